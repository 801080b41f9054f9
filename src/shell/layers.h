// The drawing layers of every scene, back to front. Taps meet them front to back.
#pragma once

namespace kolvash::layers {

enum : int {
  /// The shop front, the home view, the map.
  Default,
  /// A station's view, which covers the shop front.
  InternalMarket,
  /// Counters, the clock and the buttons at the screen's edge.
  Interface,
  /// Panels over a dimmed screen, in the main and pre-level scenes.
  Panel,
  /// A tutorial's lock, pages, hand and highlighted copies.
  Help,
  /// The pause button and a level's own panels, which no tutorial may cover.
  LevelPanel,
  /// Messages, the wait panel and ads, which may open over any panel.
  Message,
  /// Flying coins and gems.
  Effects,
  Loading,
  /// That progress can't be saved, which must be seen whatever is loading.
  Warning,
  Console,
};

}  // namespace kolvash::layers
