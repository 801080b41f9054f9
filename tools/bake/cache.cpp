#include "cache.h"

#include <glib.h>

#include <cstdlib>
#include <random>

namespace kolvash::bake {
namespace {

/// Marks a folder as the baker's own, and so as safe to empty.
constexpr auto marker = ".baked";

/// BAKER_HASH stands for the baker's own sources, so a changed baker finds nothing old.
std::string keyOf(const std::string& input) {
  char* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA1, (BAKER_HASH + input).c_str(), -1);
  const std::string key = digest;
  g_free(digest);
  return key;
}

}  // namespace

void bakeOnce(const std::string& input, const fs::path& folder, const std::function<void()>& bake) {
  if (fs::exists(folder) && !fs::is_empty(folder) && !fs::exists(folder / marker)) {
    throw std::runtime_error(folder.string() + " holds files that were not baked, and is left alone");
  }
  fs::remove_all(folder);
  writeFile(folder / marker, "");
  const char* cache = std::getenv("KOLVASH_BAKE_CACHE");
  if (!cache || !*cache) return bake();

  const auto kept = fs::path(cache) / keyOf(input);
  if (fs::exists(kept))
    return fs::copy(kept, folder, fs::copy_options::recursive | fs::copy_options::skip_existing);
  bake();

  // An entry appears whole or not at all. Failing to keep it, or losing a race to, costs only time.
  const fs::path draft = kept.string() + "." + std::to_string(std::random_device()());
  std::error_code failed;
  fs::create_directories(cache, failed);
  fs::copy(folder, draft, fs::copy_options::recursive, failed);
  if (!failed) fs::rename(draft, kept, failed);
  fs::remove_all(draft, failed);
}

}  // namespace kolvash::bake
