// The baked sounds, by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kolvash {

struct Sound {
  std::string path;
  /// Seconds.
  float length = 0;
};

class Sounds {
public:
  /// Reads the index in `directory`, the baked `sound` folder; a missing or invalid one is a fault.
  explicit Sounds(const std::string& directory);

  /// An unknown name is a fault.
  const Sound* sound(std::string_view name) const;

private:
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace kolvash
