// One card of the upgrade screen: a product, a machine or a crate, which fills the info panel when chosen.
#pragma once

#include <vector>

#include "engine/image.h"
#include "engine/label.h"
#include "shell/catalog.h"

namespace kolvash {

class ProductManager;

class ProductEleman : public Component {
public:
  ProductEleman(ProductManager& manager, const Upgradable& entry) : productManager(manager), item(entry) {}

  ProductManager& productManager;
  /// Its name, values and prices.
  const Upgradable& item;

  /// The group of the pips, which a locked card shows `objLock` in place of.
  Ref<Object> objLevels, objLock;
  Ref<Object> objNew, objSug;
  /// By level − 1.
  std::vector<const Sprite*> spriteLevel, spriteBgLevel;
  const Sprite* sprProperty = nullptr;
  Ref<Image> imgBg, imgPicture;
  std::vector<Object*> imgLevels;
  Ref<Label> txtName, txtValue;
  /// The room that the picture has in the info panel.
  Vec2 pictureBox;
  /// What an upgrade improves.
  std::string property = "درآمد";
  /// The daily missions' number for its kind of goods.
  int indexCategory = 0;
  /// The tab that it is suggested on.
  int indexCatSug = 0;
  /// The levels before which it is suggested.
  std::vector<int> levelSug;

  bool unlocked() const;
  int level() const { return item.level(store()); }
  /// Writes its keys as its level has them, for the shop scene to read.
  void storeLevel(int level);

  void SetLevel();
  void Select();
  void BtnUpgrade();

protected:
  void start() override;

private:
  void showInfo();
  void showPrice(Price price);
};

}  // namespace kolvash
