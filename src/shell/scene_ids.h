// The scenes' build indices and names.
#pragma once

#include <string_view>

namespace kolvash {

struct SceneId {
  int buildIndex;
  std::string_view name;
};

namespace scenes {

inline constexpr SceneId splash{0, "Splash"};
inline constexpr SceneId main{1, "Main"};
inline constexpr SceneId hypermarket{5, "Hypermarket"};
inline constexpr SceneId fruitShop{4, "FruitShop"};
inline constexpr SceneId boutique{7, "Boutique"};
/// In the order of the shops: hypermarket, fruit shop, boutique.
inline constexpr SceneId shops[] = {hypermarket, fruitShop, boutique};
inline constexpr SceneId preLevel[] = {
    {2, "InteriorAndUpgrade1"}, {3, "InteriorAndUpgrade2"}, {6, "InteriorAndUpgrade3"}};

}  // namespace scenes
}  // namespace kolvash
