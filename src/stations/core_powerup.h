// The power-ups within a level: those chosen before it, and the chocolate that cheers a customer up.
#pragma once

#include "engine/signal.h"
#include "level/core_controller_fruit.h"

namespace kolvash {

/// The chocolate button of a station, with its count.
class ShokolatPowerUp : public Component {
public:
  Ref<Button> btnShokolat;
  Ref<Object> objTedad;
  Ref<Label> txtTedad;
  /// Takes the count's place when none is left; the power-up shop gives it its action.
  Ref<Button> objBtnAdd;

  void initilize();

protected:
  void onEnable() override { initilize(); }
};

class Corepowerup : public Component {
public:
  explicit Corepowerup(CoreControllerFruit& hub) : coreController(hub) {}

  CoreControllerFruit& coreController;
  PerStation<Ref<ShokolatPowerUp>> shokolatPowerup;
  PerStation<Ref<Button>> shokolatButtons;
  PerStation<Ref<Object>> objShokolat;
  /// The first is for the station views, the second for the shop front.
  std::array<Ref<Button>, 2> FastAssistantButtons;

  /// 2 with the double tip.
  int powerupTipAmount = 1;
  bool autoDeliver = false;
  bool fastAssistant = false;
  /// Raised with the station whose customer got a chocolate.
  Signal<int> cheered;

  /// With the fast assistant, its button stands in for the clean button (true) or a refill button.
  void manangeButtonsAssistant(bool statusClean);
  void btnShokolat(int indexStore);
  /// The tutorial's chocolate, which is free.
  void btnShokolatHelp(int indexStore);

protected:
  void awake() override;

private:
  bool cheerCustomer(int indexStore);
};

}  // namespace kolvash
