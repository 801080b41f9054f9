// Enciphers and authenticates saved values, each bound to the name of its key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolvash {

class Seal {
public:
  static std::string newSecret();
  static bool isSecret(std::string_view bytes);

  explicit Seal(std::string secret);

  std::string close(std::string_view key, std::string_view value) const;
  /// Nothing when the bytes were edited, or sealed for another key or under another secret.
  std::optional<std::string> open(std::string_view key, std::string_view sealed) const;
  const std::string& secret() const { return secret_; }

private:
  std::string secret_;
};

}  // namespace kolvash
