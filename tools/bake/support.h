// What every part of the baker needs: whole files in and out, and work spread over the cores.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kolvash::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view bytes);

/// Calls `job` for 0..count-1 on all cores, and rethrows the first failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace kolvash::bake
