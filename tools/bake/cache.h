// Lets several checkouts share what they bake, through the folder that KOLVASH_BAKE_CACHE names.
#pragma once

#include "support.h"

namespace kolvash::bake {

/// Replaces `folder` with what `bake` writes into it, or with what it once wrote for the same `input`.
void bakeOnce(const std::string& input, const fs::path& folder, const std::function<void()>& bake);

}  // namespace kolvash::bake
