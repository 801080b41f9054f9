// The cut-out figures. Each is a new child of `parent`, about 300 units tall, standing on its origin.
#pragma once

#include "engine/skeleton.h"

namespace kolvash {

enum class Facing { Front, Back };

/// `character` is 0 to 11. Clips: "adi", "idle-istadan", "walk", "negaran", "narahat", "asabani",
/// "khoshhali".
Skeleton& buildCustomerFigure(Object& parent, std::string name, int character);

/// `assistant` counts from 0. Both facings have every clip: "istadan-adi", "istadan-ba tey", and, also
/// with "-tiz" appended, "rah raftan-adi", "rah raftan-ba tey", "tey zadan", "rah raftan-ba baste" and
/// "jens chidan".
Skeleton& buildAssistantFigure(Object& parent, std::string name, int assistant, Facing facing);

/// Clips: "idle", "talk", "point", "walk".
Skeleton& buildGuideFigure(Object& parent, std::string name);

}  // namespace kolvash
