// The stand-in server's own certificate for this machine's loopback names.
#pragma once

#include <string>

namespace kolvash::server {

struct CertificateFiles {
  /// What a client is told to trust.
  std::string certificate;
  std::string key;
};

/// Makes the folder and both files on first use. Throws when it can't.
CertificateFiles ensureCertificate(const std::string& folder);

}  // namespace kolvash::server
