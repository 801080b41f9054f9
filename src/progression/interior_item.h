// An interior item's life: bought, built in real time by the device's clock, and adding its bonuses once.
#pragma once

#include <vector>

#include "progression/build_timer.h"
#include "progression/interior_table.h"

namespace kolvash {

class InteriorManager;

class InteriorItem : public Component {
public:
  InteriorItem(const InteriorInfo& item, const ShopInfo& itsShop) : info(item), shop(itsShop) {}

  const InteriorInfo& info;
  const ShopInfo& shop;
  /// The picture of level L + 1, at L.
  std::vector<const Sprite*> sprLevels;
  /// The item where it stands in the shop.
  Ref<Image> elemanSprite;

  /// Unwired in a shop scene, like all that follows: there the item only shows what has been built.
  Ref<InteriorManager> interiorManager;
  /// The picture on its card.
  Ref<Image> imgEleman;
  /// The tint of both pictures once bought, and before.
  Color clrActive, clrDeactive;
  /// One mark for each level.
  std::vector<Object*> imgLevels;
  /// What the step from level L brings, at L; the last is for the finished item.
  std::vector<std::string> strBenefits;
  Ref<Label> txtBenefit;
  /// Marks it in the shop while its next level can be bought.
  Ref<Object> objForSale;
  Ref<Button> btnBuy;
  BuildTimer timer;
  /// For a build that ends by gems, and for one that ends by time.
  Ref<Object> particleFinish, particleUpgrade;

  int level() const { return info.level(store()); }
  bool building() const { return info.building(store()); }
  bool forSale() const { return !building() && level() < info.topLevel(); }

  virtual void Click() = 0;
  void OpenPanel();
  void BtnUpgrade();
  void BtnFinish();

protected:
  /// Each time, because a hidden screen has no countdowns.
  void onEnable() override;

  const InteriorStep& step() const { return info.steps[level()]; }
  /// Shows the picture of the stored level.
  virtual void showLevel();
  /// Shows one second of the countdown and waits it out.
  virtual Routine passSecond(int remaining);
  // The hooks of the daily missions.
  virtual void countPurchase(Price price) = 0;
  virtual void countSkip(int /*gems*/) {}
  virtual void AddAchievement() {}

private:
  void resumeBuild();
  Routine IETimer(int remaining);
  void completeBuild();
  void showCard();

  /// The price of ending the running build now.
  int localGemForSkip = 0;
  RoutineHandle lastIETimer;
};

/// An item that is bought once.
class InteriorEleman : public InteriorItem {
public:
  using InteriorItem::InteriorItem;
  void Click() override;

protected:
  void showLevel() override;
  void countPurchase(Price price) override;
  void AddAchievement() override;
};

/// An item whose levels are bought and built in turn.
class InteriorElemanLvls : public InteriorItem {
public:
  using InteriorItem::InteriorItem;
  /// The item with this id has a picture of its own before it is bought.
  static constexpr int alwaysPresent = 2;

  void Click() override;

protected:
  void showLevel() override;
  Routine passSecond(int remaining) override;
  void countPurchase(Price price) override;
  void countSkip(int gems) override;
};

}  // namespace kolvash
