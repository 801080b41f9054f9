// The sounds of one station: its tools, and its customers' voices, of which the scene plays one at a time.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/audio.h"

namespace kolvash {

class TimeManager;

enum class Tool {
  Tying = 1,
  Cleaver = 3,
  Knife = 4,
  MachineStart = 5,
  Refill = 8,
  Mop = 9,
  Shelf = 10,
  MachineEnd = 11
};

/// Arrival, small talk, impatience, thanks, thanks for quick service, and leaving in anger.
enum class eventEnum { vorood, general, asabaniat, tashakor, tahvilsari, exit };

class AudioManager : public Component {
public:
  struct AudioClass {
    const Sound* audioClip = nullptr;
    /// Played in the current cycle.
    bool disable = false;
  };
  using EventAudio = std::vector<AudioClass>;
  using CharacterAudio = std::array<EventAudio, 6>;
  using DialogBoxes = std::array<Object*, 2>;

  std::vector<CharacterAudio> audioList;
  Ref<AudioSource> characterAudio;
  std::map<Tool, Ref<AudioSource>> tools;
  Ref<TimeManager> timeManager;
  /// The menu music, which is silent in a shop; unwired when the scene was entered without it.
  Ref<AudioSource> mainAudio;

  AudioSource& tool(Tool which) { return *tools.at(which); }
  /// Asks for a voice line, which is dropped while another plays or voices are switched off.
  void AssignAudioClip(int character, eventEnum event, DialogBoxes boxes, float delay);
  /// Pauses the tool sounds, or lets those that were paused go on.
  void manageToolsSound(bool pause);
  void DisableToolsSound();

protected:
  void start() override;

private:
  Routine PlayCharacterAudioClip(DialogBoxes boxes, const Sound* clip, float delay);

  std::vector<AudioSource*> pausedTools_;
};

}  // namespace kolvash
