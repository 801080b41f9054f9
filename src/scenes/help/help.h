// Builds the tutorials' overlays into the scenes that they teach.
#pragma once

namespace kolvash {

class ButtonManager;
class CoreControllerFruit;
class Object;
struct MainScene;

/// The tags by which a player's stand-in finds what a tutorial asks for: a hand's object lies at its
/// fingertip, and the other goes on when it is tapped.
inline constexpr const char* helpHandTag = "helpHand";
inline constexpr const char* helpGoOnTag = "help";

// Each needs the buttons that it copies, so it comes last in its scene.
void buildShopHelp(CoreControllerFruit& hub, Object& root);
void buildMapHelp(MainScene& scene);
void buildUpgradeHelp(ButtonManager& flow, Object& root);

}  // namespace kolvash
