// What every part of the baker needs: files, words, unique names and work spread over the cores.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kolvash::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view bytes);

/// Splits at spaces and commas.
std::vector<std::string> words(std::string text);

/// Calls `job` for 0..count-1 on all cores, and rethrows the first failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// Sees to it that no name comes from two sources.
class NameRegister {
public:
  void claim(const std::string& name, const std::string& source);

private:
  std::map<std::string, std::string> sources_;
};

}  // namespace kolvash::bake
