// One view of a customer: on the street, or at a station's counter.
#pragma once

#include <array>

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/skeleton.h"

namespace kolvash {

/// An order bubble's first and second line, which go as they are delivered.
struct OrderPrefabs {
  Ref<Object> order1;
  Ref<Object> order2;
};

class CustomerPrefab : public Component {
public:
  enum class Status { Walking, InPlace, Leaving };

  /// The street view's clips to and from each standing place.
  static constexpr std::array walkIn{"Walk01", "Walk00", "Walk11", "Walk10"};
  static constexpr std::array walkOut{"WalkOut01", "WalkOut00", "WalkOut11", "WalkOut10"};

  int numberOfCharacter = 0;
  /// The standing place: 0 or 1 at station 0, 2 or 3 at station 1.
  int indexPos = 0;
  /// Patience, from 1 down to 0. Only the street view's counts.
  float timeToWait = 1;
  Status status = Status::Walking;

  Ref<Skeleton> skeleton;
  /// Shown while the customer speaks.
  Ref<Object> objDialog;
  /// Walks the view in and out.
  Ref<Animator> animCustomer;
  Ref<Image> sprTimeToWait;
  /// Carries the order bubble.
  Ref<Object> orderCloud;
  OrderPrefabs order;
};

}  // namespace kolvash
