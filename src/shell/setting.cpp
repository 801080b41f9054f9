/*
 * Connects the settings panel to the audio setting, the gift service and the support channels. The
 * subscription made at start routes collected gifts into the stored balances. The switches are
 * redrawn from the audio setting's own state, at start and after each change, so the panel keeps
 * no copy that could drift from it.
 */
#include "shell/setting.h"

#include "engine/game.h"
#include "engine/unicode.h"
#include "online/gift_phone.h"
#include "shell/audio_setting.h"
#include "shell/balance.h"
#include "shell/keys.h"
#include "shell/settings.h"
#include "shell/ui_controller.h"

namespace kolvash {

void Setting::start() {
  gifts_ = Tornelo::Phone::OnCollected(game()).subscribe(
      [this](int category, int item) { Gifts_Collected(category, item); });
  log("start Setting");
  showSwitches();
}

void Setting::BtnChange(MixerGroup group) {
  AudioSetting& audio = *uiController->audioSetting;
  audio.turn(group, !audio.isOn(group));
  showSwitches();
}

void Setting::OpenPhone() { giftService->Activate(); }

void Setting::Gifts_Collected(int category, int item) {
  log("category " + std::to_string(category) + ", item " + std::to_string(item));
  if (category == Tornelo::gemCategory) addBalance(store(), keys::gem, item, 10);
  if (category == Tornelo::coinCategory) addBalance(store(), keys::coin, item, 10);
  // Comes after the balances are stored, because the counters are read from the store. A category
  // that is neither gems nor coins is logged and adds nothing.
  uiController->SetText();
}

void Setting::ConnectToSupport() {
  log("Support Called");
  game().platform().otherApps->openSupport(store().getString(keys::deviceUniqueIdentifier));
}

void Setting::SendEmail() {
  game().platform().otherApps->openUrl(mailUrl(game().service<Settings>().supportMail, "گزارش کلواش", ""));
}

void Setting::showSwitches() {
  for (const SoundSwitch& each : switches) {
    const bool on = uiController->audioSetting->isOn(each.group);
    each.txtBtn->setText(shape(on ? "فعال" : "غيرفعال"));
    each.txtBtn->style.outlineColor = on ? clrActive : clrDeactive;
    each.imgBtn->sprite = on ? sprActive : sprDeActive;
  }
}

}  // namespace kolvash
