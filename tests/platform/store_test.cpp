/*
 * Checks that Store answers with the caller's fallback when a key is absent or holds another kind
 * of value, and that addition stops at the int limits.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include <climits>

namespace kolvash {
namespace {

TEST(Store, AMissingKeyOrAnotherKindReadsAsTheFallback) {
  Store store;
  store.setString("coin", "12");
  EXPECT_EQ(store.getInt("coin", 7), 7);
  EXPECT_TRUE(store.getBool("absent", true));
  EXPECT_FALSE(store.hasKey("absent"));
}

TEST(Store, CountersStopAtTheLimitsOf32Bits) {
  Store store;
  store.setInt("coin", INT_MAX - 1);
  EXPECT_EQ(store.addInt("coin", 5), INT_MAX);
  // LL widens the product, which would overflow an int before the call.
  EXPECT_EQ(store.addInt("coin", -3LL * INT_MAX), INT_MIN);
}

}  // namespace
}  // namespace kolvash
