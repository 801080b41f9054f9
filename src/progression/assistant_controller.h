// The assistant shop: a card for each rung of the ladder, and the purchase of a higher one.
#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/label.h"
#include "progression/assistant_table.h"

namespace kolvash {

class AssistantController;
class LifeController;
class PanelController;

class AssistantPrefab : public Component {
public:
  Ref<AssistantController> shop;
  Ref<const AssistantInfo> assistant;
  /// What the shop's buttons show while this assistant is chosen.
  const Sprite* sprBtnAssistant = nullptr;

  Ref<Label> txtName, txtTime, txtCoin, txtGem;
  std::vector<Object*> imgEnergy;
  /// The price group.
  Ref<Object> imgCost;
  Ref<Button> btnBuyAssistant;
  Ref<Label> txtBtnShagerd;
  /// The marks of the chosen assistant and of one lower on the ladder.
  Ref<Object> objActive, objOwned;

  void Setup();
  void BtnBuy();
};

class AssistantController : public Component {
public:
  Ref<LifeController> lifeController;
  Ref<PanelController> panelController;
  Ref<Animator> animPanelShagerd;
  std::vector<Image*> imgBtnShagerd;
  /// In the order of the table.
  std::vector<AssistantPrefab*> assistnatPrefab;

  void setUp();

protected:
  void start() override { setUp(); }
};

}  // namespace kolvash
