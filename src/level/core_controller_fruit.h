// The hub of a shop level: it links the level's components and switches between the front and the stations.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/object.h"

namespace kolvash {

class AssistantFruit;
class AudioManager;
class Button;
class CoreMiveHelp;
class Corepowerup;
class CustomerFruit;
class FruitPreparation;
class GoToScene;
class IncomManagerCore;
class Label;
class LifeController;
class MainClassCore;
class Radepa;
class TimeManager;

template <class T>
using PerStation = std::array<T, 2>;

class CoreControllerFruit : public Component {
public:
  /// The tags of the front's two tap targets.
  static constexpr PerStation<const char*> stationTags{"Fruit", "Vegtables"};

  /// The scene's build index.
  int indexScence = 0;
  /// 0 hypermarket, 1 fruit and vegetables, 2 boutique.
  int shopIndex = 0;

  Ref<LifeController> lifeController;
  Ref<GoToScene> gotoSence;
  Ref<MainClassCore> mainRef;
  Ref<IncomManagerCore> incomeRef;
  PerStation<Ref<AudioManager>> audioManager;
  Ref<TimeManager> timeRef;
  Ref<CustomerFruit> customerFruit;
  Ref<FruitPreparation> fruitPreparation;
  Ref<CoreMiveHelp> coreMiveHelp;
  Ref<Corepowerup> corePowerup;
  Ref<Radepa> radepa;
  Ref<AssistantFruit> assistantFruit;

  /// The badge with the number of other customers, and its number.
  Ref<Object> objNumberCustomer;
  Ref<Label> txtNumberCustomer;
  /// The number of customers still to come.
  Ref<Label> txtCountCustomer;
  /// The one that is shown marks the open station.
  PerStation<Ref<Object>> panelCustomer;
  PerStation<Ref<Button>> btnTrashes;

  /// The store keys of this shop's interior bonuses.
  std::string strAddCustomer;
  std::string strAddTime;
  std::string strAddTipAmount;

  bool inHypermarket() const;
  bool inFruitShop() const;
  bool inBoutique() const;

  bool isOpen(int station) const { return panelCustomer[station]->shown(); }
  /// Empty on the shop front.
  std::optional<int> openStation() const;
  void open(int station);
  void close(int station);
  /// Goes back to the shop front without telling the tutorials, for a help that needs the front.
  void closeView(int station);

  /// Shows or hides the clean button, and one station's refill and trash buttons. In the hypermarket
  /// each waits for its help to have been seen.
  void manageButtons(bool clean, bool full, bool trash, int indexStore);
  void updateTxtNumberCustomer();

protected:
  void awake() override;
  void update() override;

private:
  void startHelpOnOpening(int station);
  void switchView(int station, bool opening);
  /// What a station's machine holds when its view opens.
  void logMachine(int station);
};

}  // namespace kolvash
