// The main scene's own pieces, in the order in which they are built.
#pragma once

#include "scenes/main/main_scene.h"

namespace kolvash {

/// The market square with its shops, passers-by, lights and weather.
void buildHomeView(Object& home);
/// Sets `levels`.
void buildMap(MainScene& scene);
/// The level panel and the panel of a shut shop. Sets `powerUpArea` and `levelPanelSide`.
void buildMapPanels(MainScene& scene);
/// With the credits. Sets `setting` and `settingsPanel`.
void buildSettings(MainScene& scene);

/// A shop from the street, about 330 by 350 units, with its name on its sign.
Image& addShopFront(Object& parent, std::string name, std::string_view sprite, std::string title, Vec2 foot,
                    float scale);
/// `shop` counts from 0.
std::string shopPicture(int shop, bool open);

}  // namespace kolvash
