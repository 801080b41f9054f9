#include "shell/setting.h"

#include "engine/unicode.h"
#include "shell/audio_setting.h"
#include "shell/ui_controller.h"

namespace kolvash {

void Setting::start() {
  log("start Setting");
  showSwitches();
}

void Setting::BtnChange(MixerGroup group) {
  AudioSetting& audio = *uiController->audioSetting;
  audio.turn(group, !audio.isOn(group));
  showSwitches();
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
