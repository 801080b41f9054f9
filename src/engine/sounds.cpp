/*
 * Loads an index of names, files and lengths once, then looks sounds up by name.
 */
#include "engine/sounds.h"

#include <fstream>

#include "engine/fault.h"

namespace kolvash {

Sounds::Sounds(const std::string& directory) {
  const auto path = directory + "/index";
  const Fault damaged("missing or invalid sound index: " + path);
  std::ifstream index(path);
  for (std::string name, file; index >> name;) {
    float length = 0;
    // A name without a file and a length after it makes the whole index invalid.
    if (!(index >> file >> length)) throw damaged;
    sounds_[name] = {directory + "/" + file, length};
  }
  // An unopened file also ends here, having yielded no names.
  if (sounds_.empty()) throw damaged;
}

const Sound* Sounds::sound(std::string_view name) const {
  const auto found = sounds_.find(name);
  if (found == sounds_.end()) throw Fault("unknown sound: " + std::string(name));
  return &found->second;
}

}  // namespace kolvash
