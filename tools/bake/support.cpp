/*
 * Reads and writes whole files, splits text, shares jobs among threads and refuses duplicate
 * names, reporting failures as exceptions.
 */
#include "support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <thread>

namespace kolvash::bake {

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("can't read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushing here makes a failed write of buffered bytes show before the stream closes.
  if (!(file << bytes).flush()) throw std::runtime_error("can't write " + path.string());
}

std::vector<std::string> words(std::string text) {
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  // The core count may be reported as 0, and at least one worker must then remain.
  std::vector<std::future<void>> workers(
      std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic counter hands each index to one worker; a worker whose job throws takes no
      // more.
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  // If this rethrows, the remaining futures still wait for their threads, which use these locals.
  for (auto& worker : workers) worker.get();
}

void NameRegister::claim(const std::string& name, const std::string& source) {
  const auto [first, fresh] = sources_.emplace(name, source);
  if (!fresh) throw std::runtime_error(name + " is in both " + first->second + " and " + source);
}

}  // namespace kolvash::bake
