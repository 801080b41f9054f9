// The tutorials of a shop scene: the introductions of four levels, and the helps of power-ups and buttons.
#pragma once

#include "level/core_controller_fruit.h"
#include "tutorial/help_script.h"

namespace kolvash {

class Blocker;

class CoreMiveHelp : public HelpScript {
public:
  Ref<CoreControllerFruit> coreControll;

  /// The whole overlay; destroyed at the start of a level in which no help can fall due.
  Ref<Object> canvasHelp;
  /// The parent of the speech box, the hand and the copies.
  Ref<Object> helpPanel;
  /// Lets the player through only to the station or the machine that a step asks for.
  Ref<Blocker> panelLock;
  /// The help target: a tap anywhere goes on.
  Ref<Object> colider;
  /// The speech box, which holds the pages.
  Ref<Object> box1;
  Ref<Object> handHelp;
  std::vector<Object*> Lvl41Steps;
  std::vector<Object*> powerUpSteps;

  // The highlighted copies of the things to tap. Only those that this level can need are wired.
  PerStation<Ref<Object>> machines, btnBacks;
  Ref<Object> hotdog, kalbas, proteinWeight, chips, robGoje, checkTanagholat;
  Ref<Object> shahi, piazche, btnRozname, kiwi, sib, btnTarazoo;
  Ref<Object> paltoBanafsh, taZadan, kafshNike, kafshSize, kafshBox;
  PerStation<Ref<Object>> shokolatButtonsHelp, btnFullShelf, btnTrash;
  Ref<Object> btnClean;

  // Whether this level's introduction has yet to be finished: levels 1, 3, 31 and 61.
  bool inLvl1() const;
  bool inLvl3() const;
  bool inLvl41() const;
  bool inLvl61() const;
  bool inIntroduction() const { return inLvl1() || inLvl3() || inLvl41() || inLvl61(); }
  /// An introduction is on screen, up to its last tap, which may come after its key is written.
  bool introducing() const { return introducing_ && running(); }
  // Whether this is the level of a power-up's help, and the help is unseen: levels 5, 8, 15 and 20.
  bool shokolatHelpDue() const;
  bool shagerdSariHelpDue() const;
  bool tahvilAutoHelpDue() const;
  bool anam2XHelpDue() const;

  /// A help leaves the player only what it asks for.
  bool locksShop() const;
  /// Whether a tap on the front may open the station now: under the lock, only the one pointed at.
  bool letsOpen(int station) const { return !locksShop() || pointedStation_ == station; }

  // The player has done what a step of an introduction asks.
  void nextStepLvl1() { advance(); }
  void nextStepLvl3() { advance(); }
  void nextStepLvl41() { advance(); }
  void nextStepLvl61();
  /// Hides the hand while a machine works, and shows it again when the machine is done.
  void DeactiveBox(bool shown);

  // The helps' openings. One that falls due during another help is skipped, and comes at its next trigger.
  // The last three test their own seen keys.
  void showHelpShokolat(int storeIndex);
  void showHelpTahvilAuto();
  void showHelpAnam2X();
  void showHelpFullShelf();
  void showHelpTrash();
  void showHelpClean();

  // The handlers of the helps' own buttons.
  void nextStepShokolat() { advance(); }
  void nextStepFullShelf() { advance(); }
  void nextStepTrash() { advance(); }
  void nextStepClean() { advance(); }

protected:
  void start() override;
  void update() override;
  void stepBegins() override;
  void scriptEnded() override;

private:
  void showHelpLvl1();
  void showHelpLvl3();
  void showHelpLvl41();
  void showHelpLvl61();
  void showHelpShagerdSari();

  Script helpLvl1();
  Script helpLvl3();
  Script helpLvl41();
  Script helpLvl61();
  Script helpShokolat(int storeIndex);
  Script helpShagerdSari();
  Script helpTahvilAuto();
  Script helpAnam2X();
  Script helpFullShelf();
  Script helpTrash();
  Script helpClean();

  bool anyHelpDue() const;
  bool seen(keys::Key seenKey) const { return store().getInt(seenKey) != 0; }
  void introduce(Script script);
  void begin(Script script);
  Routine awaitShokolatCustomer(int storeIndex);

  /// The pause between a step's page and its target.
  static Cue beat() { return wait(0.1f); }
  /// Locks the shop, and shows the overlay after a delay.
  Cue openAfter(float delay);
  Cue closeOverlay();
  Cue page(int index) { return turnTo(Lvl41Steps.at(index)); }
  Cue box(Vec2 at);
  /// Stays mirrored for this step only.
  Cue mirroredBox(Vec2 at);
  Cue tapAnywhere() { return offer(colider); }
  /// The hand at a place, over a copy; without a place, on the copy's middle.
  Cue pointAt(Ref<Object> copy, std::optional<Vec2> at = {});
  /// As `pointAt`, for the open station's copy.
  Cue pointAtOwn(PerStation<Ref<Object>> copies, std::optional<Vec2> at = {});
  Cue pointAtStation(int station, Vec2 at);
  Cue pointAtMachine(int station, std::optional<Vec2> at = {});
  /// A page that speaks of an order waits until a quick player can see that order.
  Cue awaitOrder(int station);
  /// A package can only be handed to a customer who has reached the counter.
  Cue awaitCustomer(int station);
  Cue bringCustomer(int station, std::optional<float> timePassed = {});
  Cue enableMachines(bool enabled);
  Cue restartClock(float secondsUsed, float elapsed);
  Cue letCustomersCome();
  /// Brings out the real button that a help has taught.
  Cue revealButtons();

  RoutineHandle shokolatWait_;
  /// The station that the step points at on the shop front.
  std::optional<int> pointedStation_;
  /// The automatic delivery would do an introduction's steps for the player, so it waits for the end.
  bool autoDeliverHeld_ = false;
  bool introducing_ = false;
};

}  // namespace kolvash
