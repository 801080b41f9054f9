/*
 * Seals a value as one string: a random nonce, the ciphertext, then the tag. The key's name is
 * authenticated but not stored in it, so opening needs the same name as well as the same secret.
 * The constructor and newSecret both start libsodium, since a secret may be made before there is a
 * Seal.
 */
#include "platform/desktop/seal.h"

#include <sodium.h>

#include <stdexcept>

namespace kolvash {
namespace {

constexpr std::size_t secretSize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t nonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t tagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bufferOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("can't start the cipher library");
}

}  // namespace

std::string Seal::newSecret() {
  startSodium();
  std::string secret(secretSize, '\0');
  randombytes_buf(secret.data(), secret.size());
  return secret;
}

bool Seal::isSecret(std::string_view bytes) { return bytes.size() == secretSize; }

Seal::Seal(std::string secret) : secret_(std::move(secret)) { startSodium(); }

std::string Seal::close(std::string_view key, std::string_view value) const {
  // With a 24-byte nonce and a 16-byte tag, a 10-byte value becomes 50 bytes.
  std::string sealed(nonceSize + value.size() + tagSize, '\0');
  // The nonce must be fresh for every call: reusing one under the same secret would expose both
  // values.
  randombytes_buf(sealed.data(), nonceSize);
  crypto_aead_xchacha20poly1305_ietf_encrypt(bufferOf(sealed) + nonceSize, nullptr, bytesOf(value),
                                             value.size(), bytesOf(key), key.size(), nullptr, bytesOf(sealed),
                                             bytesOf(secret_));
  return sealed;
}

std::optional<std::string> Seal::open(std::string_view key, std::string_view sealed) const {
  // Anything shorter would make the subtraction below wrap around. Exactly 40 bytes can still
  // open, to an empty value.
  if (sealed.size() < nonceSize + tagSize) return std::nullopt;
  std::string value(sealed.size() - nonceSize - tagSize, '\0');
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          bufferOf(value), nullptr, nullptr, bytesOf(sealed) + nonceSize, sealed.size() - nonceSize,
          bytesOf(key), key.size(), bytesOf(sealed), bytesOf(secret_)) != 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kolvash
