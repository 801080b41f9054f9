#include "online/internet_storage_space.h"

#include "engine/game.h"
#include "engine/input.h"
#include "engine/unicode.h"
#include "online/progress_keys.h"
#include "online/replies.h"
#include "online/request.h"
#include "online/server_paths.h"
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

std::string networkFailure(const char* betweenSentences) {
  return std::string("ارتباط با سرور با خطا مواجه شده است.") + betweenSentences + "اينترنت خود را چک نماييد";
}

chrono::year yearOf(Moment moment) {
  return chrono::year_month_day(chrono::floor<chrono::days>(moment)).year();
}
chrono::seconds intoItsYear(Moment moment) { return moment - chrono::local_days(yearOf(moment) / 1 / 1); }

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
    return std::to_string(found.ints[position] == -1 ? 0 : found.ints[position]);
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
    store().setString(keys::deviceUniqueIdentifier, game().platform().deviceId + "02");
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
  const std::string reply = request.reply();
  // A record that was cut off after a zero must not pass for the status "none".
  if (reply.ends_with('0') && !isCutOffJson(reply.substr(0, reply.size() - 1))) {
    plain().setInt(keys::plain::isAccount, NoRecord);
    SaveData(false);
  } else if (reply.ends_with('1')) {
    auto record = progressKeys(game()).read(reply.substr(0, reply.size() - 1));
    if (!record) co_return;
    // The state stays undecided until the player answers. Until then no timed save can replace what may
    // be the only copy, and every start offers it again.
    if (panelHelp) panelHelp->hide();
    if (helpScript) helpScript->hide();
    panelAutoRetrive.open(std::move(*record));
  }
}

void InternetStorageSpace::saveByTiming() {
  const Moment now = game().now();
  const auto due = parseDayOfYear(plain().getString(keys::plain::saveTime));
  const bool ahead = due && yearOf(*due) >= yearOf(now) && intoItsYear(*due) > intoItsYear(now);
  if (ahead) {
    startRoutine(countDown((intoItsYear(*due) - intoItsYear(now)).count(), now));
  } else {
    saveAndSchedule(now);
  }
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
    uiController->panelWait->hide();
    log("No Save Data");
    co_return;
  }

  const ServerRequest request(game(), paths::setData,
                              {{"phone", store().getString(keys::phoneNumber)},
                               {"pass", store().getString(keys::pass)},
                               {deviceField, deviceIdentifier()},
                               {"gameData", progressKeys(game()).GetData(store())}});
  co_await request.finished();
  if (request.failed()) {
    if (ErrorHandle) showMessage(networkFailure(""));
  } else if (request.reply() != "2") {
    plain().setInt(keys::plain::isFirstSave, 1);
    if (ErrorHandle) btnOptionalSave->interactable = false;
  }
  uiController->panelWait->hide();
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
                               {deviceField, deviceIdentifier()}});
  co_await request.finished();
  const std::string reply = request.reply();
  if (reply == "1" || reply == "0") {
    store().setString(keys::phoneNumber, info.phoneNumber);
    store().setString(keys::pass, info.pass);
    BtnSaveSetting();
    SaveData(true);
    co_return;
  }
  if (request.failed()) showMessage(networkFailure("\n"));
  if (reply == "4") showMessage("اين شماره قبلا ثبت شده است");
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
  if (request.failed()) co_return;
  // The refusal, "4", is no record either.
  if (auto record = progressKeys(game()).read(request.reply())) {
    panelRecovery.panel->hide();
    panelConfirmRecovery.open(std::move(*record));
  } else {
    showMessage("اطلاعات وارد شده نامعتبر است");
  }
}

void InternetStorageSpace::restore(const Snapshot& record) {
  progressKeys(game()).SetData(store(), record);
  game().loadScene(scenes::splash.buildIndex);
}

void InternetStorageSpace::ConfirmLoad() {
  if (panelConfirmRecovery.record) restore(*panelConfirmRecovery.record);
}

void InternetStorageSpace::AutoRetrive() {
  if (!panelAutoRetrive.record) return;
  plain().setInt(keys::plain::isAccount, HasRecord);
  if (Object* music = game().keptObjects().find(MainAudio::id)) music->destroy();
  restore(*panelAutoRetrive.record);
}

void InternetStorageSpace::declineAutoRetrive() {
  plain().setInt(keys::plain::isAccount, HasRecord);
  panelAutoRetrive.panel->hide();
  // The tutorial that gave way to the offer begins only with its scene.
  if (helpScript) goToScene->btnGoToScene(scenes::main.name);
}

void InternetStorageSpace::resetGame() {
  // A save or a reply that is still due must not write into the emptied stores.
  stopAllRoutines();
  store().deleteAll();
  plain().deleteAll();
  goToScene->btnGoToScene(scenes::splash.name);
}

}  // namespace kolvash
