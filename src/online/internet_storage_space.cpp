#include "online/internet_storage_space.h"

#include "engine/game.h"
#include "engine/input.h"
#include "engine/unicode.h"
#include "online/progress_keys.h"
#include "online/replies.h"
#include "online/request.h"
#include "online/server_paths.h"
#include "shell/game_resets.h"
#include "shell/go_to_scene.h"
#include "shell/keys.h"
#include "shell/main_audio.h"
#include "shell/moment.h"
#include "shell/scene_ids.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

namespace chrono = std::chrono;

constexpr chrono::minutes saveInterval{3};
constexpr std::size_t shortestPhone = 11, shortestPassword = 4;

/// The same text always gives the same fingerprint, in every run of the game.
std::string fingerprintOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037u;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return std::to_string(text.size()) + ":" + std::to_string(hash);
}

bool isLongEnough(InputField& field, std::size_t shortest, Object& mark) {
  const bool enough = toCodePoints(field.text()).size() >= shortest;
  mark.setShown(!enough);
  if (!enough) field.game().input().focus(&field);
  return enough;
}

}  // namespace

bool CredentialsForm::check() const {
  return isLongEnough(*inputPhone, shortestPhone, *imgErrorPhone) &&
         isLongEnough(*inputPass, shortestPassword, *imgErrorPass);
}

void RecordOffer::open(Snapshot found) {
  const int level = found.ints[Snapshot::levelPosition];
  const auto balance = [&](std::size_t position) {
    return amount(found.ints[position] == -1 ? 0 : found.ints[position]);
  };
  txtLevel->setText(std::to_string(level == 0 || level == -1 ? 1 : level));
  txtCoin->setText(balance(Snapshot::coinPosition));
  txtGem->setText(balance(Snapshot::gemPosition));
  record = std::move(found);
  panel->show();
}

Store& InternetStorageSpace::plain() const { return game().plainStore(); }

std::string InternetStorageSpace::deviceIdentifier() const {
  return store().getString(keys::deviceUniqueIdentifier);
}

void InternetStorageSpace::showMessage(std::string_view text) { uiController->showMessage("خطا", text); }

void InternetStorageSpace::awake() {
  if (deviceIdentifier().empty()) {
    store().setString(keys::deviceUniqueIdentifier, game().platform().deviceId + std::string(deviceMark));
  }
  log("Uniq: " + deviceIdentifier());
  plain().addInt(keys::plain::counterSave, 1);
  if (plain().getInt(keys::plain::isAccount, Undecided) == Undecided) {
    startRoutine(checkAccount());
  } else {
    saveByTiming();
  }
}

Routine InternetStorageSpace::checkAccount() {
  const ServerRequest request(game(), paths::checkAccount, {{deviceField, deviceIdentifier()}});
  co_await request.finished();
  if (request.failed()) co_return log("checkAccount failed: " + request.error());
  const std::string reply = request.reply();
  if (reply == "0") {
    plain().deleteKey(keys::plain::unreadableRecord);
    plain().setInt(keys::plain::isAccount, NoRecord);
    SaveData(false);
    co_return;
  }
  // Anything but a whole record and its status is an answer that didn't arrive: a page in between, or a
  // record cut off in transfer, must never lead to an upload over the record.
  const std::string_view text = std::string_view(reply).substr(0, reply.size() - 1);
  if (!reply.ends_with('1') || (!text.empty() && !isWholeJson(text))) {
    co_return log("checkAccount: not an answer");
  }
  if (auto record = readRecord(text)) {
    plain().deleteKey(keys::plain::unreadableRecord);
    // The state stays undecided until the player answers. Until then no timed save can replace what may
    // be the only copy, and every start offers it again.
    if (panelHelp) panelHelp->hide();
    if (helpScript) helpScript->hide();
    panelAutoRetrive.open(std::move(*record));
    co_return;
  }
  // A record that arrives whole and still can't be read may yet be read after an update of the game, so it
  // is left alone once. Brought again, nobody can restore it, and this device's own progress matters more.
  const std::string fingerprint = fingerprintOf(text);
  if (plain().getString(keys::plain::unreadableRecord) != fingerprint) {
    plain().setString(keys::plain::unreadableRecord, fingerprint);
    co_return log("checkAccount: the record can't be read; it is kept until the next start");
  }
  log("checkAccount: the record can't be read again; back to timed saves over it");
  plain().setInt(keys::plain::isAccount, HasRecord);
}

std::optional<Snapshot> InternetStorageSpace::readRecord(std::string_view text) {
  std::string refused;
  auto record = progressKeys(game()).read(text, &refused);
  if (!refused.empty()) log("record refused: play can't give " + refused + " that value");
  return record;
}

void InternetStorageSpace::saveByTiming() {
  const Moment now = game().now();
  const auto stored = parseDayOfYear(plain().getString(keys::plain::saveTime));
  if (!stored || *stored <= now) return saveAndSchedule(now);
  // The moment is compared whole, year and all. One further ahead than an interval was stored by a clock
  // that has since been set back, and the save is due an interval from now.
  const Moment due = boundedDue(*stored, now, saveInterval);
  if (due != *stored) plain().setString(keys::plain::saveTime, dayOfYearText(due, ", "));
  startRoutine(countDown((due - now).count(), now));
}

Routine InternetStorageSpace::countDown(long remaining, Moment wake) {
  // The wake moment is on the clock, which goes on behind an ad.
  co_await realSeconds(remaining + 1);
  saveAndSchedule(wake);
}

void InternetStorageSpace::saveAndSchedule(Moment wake) {
  SaveData(false);
  plain().setString(keys::plain::saveTime, dayOfYearText(wake + saveInterval, ", "));
}

Routine InternetStorageSpace::save(bool ErrorHandle) {
  const auto isSet = [&](keys::Key key) { return plain().getInt(key) == 1; };
  if (!ErrorHandle && plain().getInt(keys::plain::isAccount, Undecided) == Undecided &&
      !isSet(keys::plain::isFirstSave) && !isSet(keys::plain::isFirstLoadedAfterInstallation) &&
      !isSet(keys::plain::isDontRetrieveAndAutoRetrieve)) {
    log("No Save Data");
    co_return;
  }

  const ServerRequest request(game(), paths::setData,
                              {{"phone", store().getString(keys::phoneNumber)},
                               {"pass", store().getString(keys::pass)},
                               {deviceField, deviceIdentifier()},
                               {"gameData", progressKeys(game()).GetData(store())}});
  co_await request.finished();
  // Only "1" says that the record is kept; "2" is a refusal, and anything else no answer at all.
  if (request.reply() == "1") {
    plain().setInt(keys::plain::isFirstSave, 1);
    if (ErrorHandle) btnOptionalSave->interactable = false;
  } else {
    log("setData not confirmed: " + (request.failed() ? request.error() : request.reply()));
    if (ErrorHandle) showMessage(networkFailureText(""));
  }
  // Only a save that the player asked for comes behind the wait panel. A timed one must not take down
  // the panel of another request, such as a friend's code whose answer may pay.
  if (ErrorHandle) uiController->panelWait->hide();
}

void InternetStorageSpace::BtnSaveSetting() {
  const std::string phoneNumber = store().getString(keys::phoneNumber);
  const std::string pass = store().getString(keys::pass);
  const bool registered = !phoneNumber.empty() || !pass.empty();
  if (registered) {
    panelSave.inputPhone->setText(phoneNumber);
    panelSave.inputPass->setText(pass);
  }
  panelSave.inputPhone->interactable = panelSave.inputPass->interactable = !registered;
  btnOptionalSave->object().setShown(registered);
  btnUpdateInfo->object().setShown(!registered);
  panelSave.panel->show();
}

void InternetStorageSpace::BtnSaveInPanelSave() {
  if (!panelSave.check()) return;
  panelSave.panel->hide();
  uiController->panelWait->show();
  startRoutine(updateInfo({panelSave.inputPhone->text(), panelSave.inputPass->text()}));
}

Routine InternetStorageSpace::updateInfo(UpdateUserInfo info) {
  const auto profile = [&](int given, keys::Key key) {
    return std::to_string(given != 0 ? given : store().getInt(key));
  };
  const ServerRequest request(game(), paths::updateInfo,
                              {{"phone", info.phoneNumber},
                               {"pass", info.pass},
                               {"gender", profile(info.gender, keys::gender)},
                               {"age", profile(info.age, keys::age)},
                               {"province", profile(info.province, keys::province)},
                               {deviceField, deviceIdentifier()}},
                              Awaited::Registers);
  co_await request.finished();
  const std::string reply = request.reply();
  if (reply == "1" || reply == "0") {
    store().setString(keys::phoneNumber, info.phoneNumber);
    store().setString(keys::pass, info.pass);
    BtnSaveSetting();
    SaveData(true);
    co_return;
  }
  if (reply == "4") {
    showMessage("اين شماره قبلا ثبت شده است");
  } else {
    log("updateInfo failed: " + (request.failed() ? request.error() : reply));
    showMessage(networkFailureText("\n"));
  }
  uiController->panelWait->hide();
}

void InternetStorageSpace::LoadData() {
  if (!panelRecovery.check()) return;
  startRoutine(loadDataRetrive(panelRecovery.inputPhone->text(), panelRecovery.inputPass->text()));
}

Routine InternetStorageSpace::loadDataRetrive(std::string phoneNumber, std::string pass) {
  uiController->panelWait->show();
  const ServerRequest request(game(), paths::loadDataRetrive, {{"phone", phoneNumber}, {"pass", pass}});
  co_await request.finished();
  uiController->panelWait->hide();
  const std::string reply = request.reply();
  if (auto record = readRecord(reply)) {
    panelRecovery.panel->hide();
    panelConfirmRecovery.open(std::move(*record));
  } else if (reply == "4") {
    showMessage("اطلاعات وارد شده نامعتبر است");
  } else {
    // No answer, or one that is no record: the account may well be there.
    log("loadDataRetrive failed: " + (request.failed() ? request.error() : std::string("not a record")));
    showMessage(networkFailureText("\n"));
  }
}

void InternetStorageSpace::beginAnew(std::function<void()> begin) {
  if (!beginning_.running()) beginning_ = startRoutine(afterPayingAnswers(std::move(begin)));
}

// The offer of a record may open over the gift phone while it rings, and a gift that the server has
// granted must be kept before the scene goes.
Routine InternetStorageSpace::afterPayingAnswers(std::function<void()> begin) {
  const AwaitedRequests& awaited = game().service<AwaitedRequests>();
  while (awaited.open > 0) {
    uiController->panelWait->show();
    co_await until([&awaited] { return awaited.open == 0; });
  }
  uiController->panelWait->hide();
  begin();
}

void InternetStorageSpace::restore(const Snapshot& record) {
  progressKeys(game()).SetData(store(), record);
  game().loadScene(scenes::splash.buildIndex);
}

void InternetStorageSpace::ConfirmLoad() {
  if (!panelConfirmRecovery.record) return;
  beginAnew([this, record = *panelConfirmRecovery.record] { restore(record); });
}

void InternetStorageSpace::AutoRetrive() {
  if (!panelAutoRetrive.record) return;
  // All at once, so that a game that ends while it waits still offers the record at its next start.
  beginAnew([this, record = *panelAutoRetrive.record] {
    plain().setInt(keys::plain::isAccount, HasRecord);
    if (Object* music = game().keptObjects().find(MainAudio::id)) music->destroy();
    restore(record);
  });
}

void InternetStorageSpace::declineAutoRetrive() {
  plain().setInt(keys::plain::isAccount, HasRecord);
  // The tutorial that gave way to the offer begins only with its scene.
  beginAnew([this] {
    panelAutoRetrive.panel->hide();
    if (helpScript) goToScene->btnGoToScene(scenes::main.name);
  });
}

void InternetStorageSpace::resetGame() {
  // A save or a reply that is still due, here or in any other part of the game, must not write into the
  // emptied stores.
  stopAllRoutines();
  ++game().service<GameResets>().count;
  store().deleteAll();
  plain().deleteAll();
  goToScene->btnGoToScene(scenes::splash.name);
}

}  // namespace kolvash
