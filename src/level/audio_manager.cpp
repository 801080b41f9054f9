/*
 * Plays customers' voice lines one at a time and pauses or hides the tool sounds.
 * AssignAudioClip() picks a clip and starts a routine that shows the dialog boxes while it plays.
 * The routine's handle and the playing flag live in the time manager, and both turn requests away.
 */
#include "level/audio_manager.h"

#include <algorithm>

#include "engine/game.h"
#include "engine/sounds.h"
#include "level/time_manager.h"
#include "shell/keys.h"
#include "shell/main_audio.h"

namespace kolvash {

void AudioManager::start() {
  const auto music = game().findWithTag(MainAudio::id);
  if (!music.empty()) mainAudio = music.front()->getInChildren<AudioSource>();
  if (mainAudio) mainAudio->stop();
}

void AudioManager::AssignAudioClip(int character, eventEnum event, DialogBoxes boxes, float delay) {
  if (timeManager->isPlayingManagment || store().getInt(keys::sfxCustomer, 1) != 1) return;
  EventAudio& clips = audioList[character][static_cast<int>(event)];
  // Once all clips were used, a request just starts a new cycle and plays nothing. This also
  // catches an empty list, and ensures that the loop below finds a clip.
  if (std::ranges::all_of(clips, &AudioClass::disable)) {
    for (AudioClass& clip : clips) clip.disable = false;
    return;
  }
  AudioClass* chosen = nullptr;
  do {
    chosen = &clips[game().random().range(1000, 10000) % clips.size()];
  } while (chosen->disable);
  chosen->disable = true;
  if (timeManager->lastPlayCharacterAudioClip.running()) return;
  timeManager->lastPlayCharacterAudioClip =
      startRoutine(PlayCharacterAudioClip(boxes, chosen->audioClip, delay));
}

Routine AudioManager::PlayCharacterAudioClip(DialogBoxes boxes, const Sound* clip, float delay) {
  co_await seconds(delay);
  timeManager->isPlayingManagment = true;
  for (Object* box : boxes) box->show();
  characterAudio->stop();
  characterAudio->clip = clip;
  characterAudio->play();
  co_await seconds(clip->length + 1);
  timeManager->lastPlayCharacterAudioClip = {};
  characterAudio->stop();
  for (Object* box : boxes) box->hide();
  // The flag stays set through this pause, which keeps voice lines apart.
  co_await seconds(4);
  timeManager->isPlayingManagment = false;
}

void AudioManager::manageToolsSound(bool pause) {
  if (!pause) {
    // Empties the list before playing, so a second call resumes nothing twice.
    for (AudioSource* source : std::exchange(pausedTools_, {})) source->play();
    return;
  }
  for (const auto& [which, source] : tools) {
    if (!source->isPlaying()) continue;
    source->pause();
    pausedTools_.push_back(source.get());
  }
}

void AudioManager::DisableToolsSound() {
  for (const auto& [which, source] : tools) source->object().hide();
}

}  // namespace kolvash
