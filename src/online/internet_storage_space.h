// Keeps the player's progress on the game server: timed saves, the phone account, recovery and the reset.
#pragma once

#include <functional>
#include <optional>

#include "engine/button.h"
#include "engine/input_field.h"
#include "engine/label.h"
#include "online/snapshot.h"
#include "platform/clock.h"

namespace kolvash {

class GoToScene;
class UIController;

/// What a registration sends. A profile value of 0 is not given, and the stored one goes in its place.
struct UpdateUserInfo {
  std::string phoneNumber, pass;
  int gender = 0, age = 0, province = 0;
};

/// A panel that asks for a phone number and a password.
struct CredentialsForm {
  Ref<Object> panel;
  Ref<InputField> inputPhone, inputPass;
  Ref<Object> imgErrorPhone, imgErrorPass;

  /// Marks and focuses the first field that is too short; without one, clears the marks.
  bool check() const;
};

/// A panel that offers a record from the server.
struct RecordOffer {
  Ref<Object> panel;
  Ref<Label> txtLevel, txtCoin, txtGem;
  std::optional<Snapshot> record;

  void open(Snapshot found);
};

class InternetStorageSpace : public Component {
public:
  /// For its wait and message panels.
  Ref<UIController> uiController;
  Ref<GoToScene> goToScene;
  CredentialsForm panelSave, panelRecovery;
  Ref<Button> btnUpdateInfo, btnOptionalSave;
  RecordOffer panelConfirmRecovery, panelAutoRetrive;
  /// The tutorial's overlay and the object of its component, which give way to an offer; optional.
  Ref<Object> panelHelp, helpScript;

  void BtnSaveSetting();
  void BtnSaveInPanelSave();
  /// With `ErrorHandle` the player asked for it, and is told when it fails.
  void SaveData(bool ErrorHandle) { startRoutine(save(ErrorHandle)); }
  void LoadData();
  void ConfirmLoad();
  void AutoRetrive();
  void declineAutoRetrive();
  void resetGame();

protected:
  void awake() override;

private:
  enum AccountState { Undecided = -1, NoRecord = 0, HasRecord = 1 };

  Store& plain() const;
  std::string deviceIdentifier() const;
  void saveByTiming();
  void saveAndSchedule(Moment wake);
  /// A record holding a value that play can't give its key is none.
  std::optional<Snapshot> readRecord(std::string_view text);
  /// Begins the game anew once no answer that may pay is on its way, as doing so ends every request of the
  /// scene.
  void beginAnew(std::function<void()> begin);
  void restore(const Snapshot& record);
  void showMessage(std::string_view text);

  Routine checkAccount();
  Routine countDown(long remaining, Moment wake);
  Routine save(bool ErrorHandle);
  Routine updateInfo(UpdateUserInfo info);
  Routine loadDataRetrive(std::string phoneNumber, std::string pass);
  Routine afterPayingAnswers(std::function<void()> begin);

  RoutineHandle beginning_;
};

}  // namespace kolvash
