/*
 * Makes a self-signed P-256 certificate and its private key as two PEM files, or returns the paths
 * of a pair that already exists. ensureCertificate builds both in memory, with own and require
 * turning failed OpenSSL calls into exceptions, and writes the files only once the certificate is
 * signed.
 */
#include "server/certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/desktop/files.h"

namespace kolvash::server {
namespace {

constexpr long day = 24 * 60 * 60;

void require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("can't make the server's certificate");
}

// Throws on null, so a failed OpenSSL allocation never reaches a later call; otherwise the result
// is freed with its matching function.
template <class T, class Free>
std::unique_ptr<T, Free> own(T* made, Free free) {
  require(made);
  return {made, free};
}

void addExtension(X509* certificate, int kind, const char* value) {
  const auto extension = own(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value), X509_EXTENSION_free);
  require(X509_add_ext(certificate, extension.get(), -1));
}

// The bytes still belong to the memory BIO, so they must be written out before it is freed.
template <class Write>
void writePem(const std::string& path, Write write) {
  const auto memory = own(BIO_new(BIO_s_mem()), BIO_free);
  require(write(memory.get()));
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &bytes);
  writePrivateFile(path, std::string_view(bytes, size));
}

}  // namespace

CertificateFiles ensureCertificate(const std::string& folder) {
  const CertificateFiles files{folder + "/certificate.pem", folder + "/key.pem"};
  // If either file is missing both are made anew, since a certificate fits only its own key.
  if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.key)) return files;
  std::filesystem::create_directories(folder);

  const auto key = own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const auto owner = own(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Dated a day back, so that a client whose clock runs somewhat behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -day);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 20 * 365 * day);
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Kolvash stand-in server");
  require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
  // Issuer and subject are the same name, as a self-signed certificate needs.
  require(X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()));
  addExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // Whoever trusts it must not be trusting anything else that its key might sign.
  addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // The signature covers all the fields and extensions, so it comes after them.
  require(X509_sign(certificate, key.get(), EVP_sha256()));

  writePem(files.key, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  writePem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
  return files;
}

}  // namespace kolvash::server
