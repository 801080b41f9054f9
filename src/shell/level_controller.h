// The level map: its two pages, the star gates of the later shops, the level panel and a level's start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "shell/catalog.h"

namespace kolvash {

class GoToScene;
class MainHelp;
class UIController;

/// A service of the game. A player who left for a level comes back to the map, not to the home view.
struct MapVisit {
  bool leftForLevel = false;
};

struct GoodsArray {
  const Sprite* sprGoods = nullptr;
  std::string name;
  /// It is shown in a dish, without its name.
  bool satl = false;
  Vec2 scale{1, 1};
  Vec2 position;
};

/// Starts when the map is first shown.
class LevelController : public Component {
public:
  static constexpr int mostNewGoods = kolvash::mostNewGoods;

  struct Page {
    Ref<Object> content;
    Vec2 size;
  };
  /// A shop that opens only to a player with enough stars from the levels before it.
  struct Gate {
    int levelBegin = 0;
    int starLimit = 0;
    std::string strTitlePanelNewStore;
    const Sprite* sprStoreActive = nullptr;
    const Sprite* sprPanelNewStore = nullptr;
    Ref<Image> imgStore;
    Ref<Label> txtSumStar;
    /// Shown while the shop is shut.
    Ref<Object> lock;
    bool activeStore = false;
  };
  struct NewGoodView {
    /// The dish, and the parent of the other two.
    Ref<Image> imgNewGoods;
    Ref<Image> imgTag;
    Ref<Label> txtNewGoods;
  };

  Ref<UIController> uiController;
  Ref<GoToScene> goToScene;
  Ref<MainHelp> mainHelp;

  Ref<ScrollView> srPanelMap;
  std::array<Page, 2> pages;
  Ref<Button> btnNextMap, btnPreviousMap;
  /// In the order of their levels.
  std::vector<Gate> gates;

  Ref<Object> panelLevel, panelNewGoods, btnStart;
  Ref<Label> txtTitlePanel;
  std::array<Ref<Label>, 3> txtStar;
  /// The goods that a level introduces, at most four.
  std::function<std::vector<GoodsArray>(int level)> newGoods;
  std::array<NewGoodView, mostNewGoods> newGoodViews;
  const Sprite* sprZarf = nullptr;

  Ref<Object> panelNewStore;
  Ref<Label> txtStarNow, txtStarLimit, txtPanelNewStore, txtTitlePanelNewStore;
  Ref<Image> imgPanelNewStore;

  /// The level chosen in the panel.
  int levelStart = 1;

  void SetMapPosition(int level);
  /// The level's shop has no gate, or an open one.
  bool shopIsOpen(int level) const;
  void openPanelLevel(int level);
  void StartLevel();
  void OpenPanelNewStore(int gateIndex);

protected:
  void start() override;

private:
  int starsBefore(int level) const;
  void showNewGoods(int level);
};

}  // namespace kolvash
