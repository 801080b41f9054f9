// A player of the whole game. Like the bot it acts by taps alone, and drags to scroll. It spends only what
// it earns, closes every ad, and puts the game away for some hours when its lives are gone.
#pragma once

#include <map>

#include "drive/bot.h"
#include "drive/shopping_list.h"

namespace kolvash {

/// One play of a level.
struct CampaignRow {
  int level = 0;
  LevelResult result;
  double seconds = 0;
  /// The balances that the player took into the level, with the shopping done.
  int coins = 0;
  int gems = 0;
  /// What it could still have spent coins on then.
  int leftToBuy = 0;

  static std::string heading();
  std::string text() const;
};

struct CampaignOptions {
  double tapsPerSecond = 2;
  /// Otherwise it buys only what a tutorial makes it buy.
  bool buys = true;
};

class Campaign {
public:
  /// Launches the game on the driver's save.
  explicit Campaign(Driver& driver, CampaignOptions options = {});

  /// The last level is won.
  bool finished() const;
  /// Plays the newest level, or before a shut gate the earlier ones in turn, the weakest first. Throws when
  /// the way into the level can't be found.
  CampaignRow playNext();

private:
  void waitFor(const std::function<bool()>& arrived);
  /// Makes one move outside a level's play, and lets the pause between two taps pass.
  void step();
  void press(const Object& target);
  void scrollTo(const Object& target);
  void takeBreak();

  // Each gives what to tap next; the first two give null when they have nothing to do.
  const Object* closeUnasked();
  const Object* collectRewards();
  const Object* chooseInMain();
  const Object* chooseOnMap();
  const Object* chooseBeforeLevel();
  const Object* buyCard(const std::string& name);
  const Object* buyInterior(const std::string& name);

  int levelToPlay();
  std::optional<Wish> purchase(int level);
  bool inShop() const;

  Driver& driver_;
  CampaignOptions options_;
  /// How often each level has been played.
  std::map<int, int> plays_;
};

}  // namespace kolvash
