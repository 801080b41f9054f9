/*
 * Turns the tunes of a score into WAV files by passing each through a chain: abc2midi makes MIDI
 * of its notation, the synthesizer plays that into stereo floats, sox applies the tune's effects,
 * and the result is looped or trimmed, levelled and encoded. The outside programs exchange data
 * through files that share one scratch prefix, so each tune gets a scratch folder to itself and
 * many can be baked at once. Each baked folder holds an index, and the root index is joined from
 * those, so the folders must be baked first.
 */
#include "sound.h"

#include <fmt/format.h>
#include <glib.h>

#include <cstring>
#include <sstream>

#include "cache.h"
#include "mastering.h"
#include "synth.h"

namespace kolvash::bake {
namespace {

/// Runs a program, without a shell, and returns what it printed.
std::string run(std::vector<std::string> command) {
  // The pointers lead into `command`, which is taken by value so that its words stay alive and
  // writable during the call; the null ends the list.
  std::vector<char*> arguments;
  for (auto& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  g_autofree char* output = nullptr;
  g_autofree char* errors = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output,
                    &errors, &status, nullptr)) {
    throw std::runtime_error("can't run " + command[0]);
  }
  if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}{}", command[0], output, errors));
  return output;
}

std::string toMidi(const Tune& tune, const std::string& scratch) {
  writeFile(scratch + ".abc", tune.abc);
  // abc2midi succeeds whatever it finds, even a bar of the wrong length.
  std::istringstream remarks(run({"abc2midi", scratch + ".abc", "-o", scratch + ".mid"}));
  for (std::string line; std::getline(remarks, line);) {
    // The voices of an effect may end at different times; those of a loop may not.
    if (!tune.loop && line.find("quarter notes long") != line.npos) continue;
    if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
  }
  return readFile(scratch + ".mid");
}

Wave withEffects(const std::vector<float>& stereo, const Tune& tune, const std::string& scratch) {
  writeFile(scratch + ".f32", {reinterpret_cast<const char*>(stereo.data()), stereo.size() * sizeof(float)});
  const auto rate = std::to_string(sampleRate), channels = std::to_string(tune.channels);
  // Raw floats carry no header, so sox must be told the rate and the two channels of its input.
  std::vector<std::string> command{
      "sox", "-R", "-r", rate, "-c", "2", scratch + ".f32", "-r", rate, "-c", channels, scratch + ".out.f32"};
  // sox expects effects after the output file, so they go last.
  command.insert(command.end(), tune.effects.begin(), tune.effects.end());
  run(command);
  const auto bytes = readFile(scratch + ".out.f32");
  Wave wave{tune.channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
  return wave;
}

Wave record(const Tune& tune, const std::string& scratch) try {
  const auto performance = perform(toMidi(tune, scratch), tune);
  auto wave = withEffects(performance.samples, tune, scratch);
  if (tune.loop) {
    closeLoop(wave, performance.beatFrames);
  } else {
    trim(wave);
  }
  level(wave, tune.gain);
  return wave;
} catch (const std::exception& error) {
  throw std::runtime_error(tune.name + ": " + error.what());
}

void bake(const std::vector<Tune>& tunes, const fs::path& folder) {
  // Each job writes only its own slot, so no lock is needed and the index keeps the score's order
  // whichever tune finishes first.
  std::vector<std::string> lines(tunes.size());
  inParallel(tunes.size(), [&](std::size_t i) {
    const auto scratch = folder / "scratch" / std::to_string(i);
    const auto wave = record(tunes[i], scratch / "tune");
    fs::remove_all(scratch);
    writeFile(folder / (tunes[i].name + ".wav"), encode(wave));
    // The length is in seconds: 66150 frames at 44100 a second give 1.5000.
    lines[i] = fmt::format("{} {:.4f}\n", tunes[i].name, double(wave.frames()) / sampleRate);
  });
  // This removes only an empty folder and throws otherwise, so each job must have cleared its own
  // scratch first.
  fs::remove(folder / "scratch");
  writeFile(folder / "index", fmt::format("{}", fmt::join(lines, "")));
}

}  // namespace

void bakeSounds(const fs::path& score, const fs::path& folder) {
  bakeOnce(readFile(score), folder, [&] { bake(readScore(score), folder); });
}

void indexSounds(const fs::path& root, const std::vector<std::string>& folders) {
  std::string all;
  NameRegister names;
  for (const auto& folder : folders) {
    std::istringstream index(readFile(root / folder / "index"));
    for (std::string name, length; index >> name >> length;) {
      names.claim(name, folder);
      // A line "tap 0.2500" from the folder "ui" becomes "tap ui/tap.wav 0.2500".
      all += fmt::format("{0} {1}/{0}.wav {2}\n", name, folder, length);
    }
  }
  writeFile(root / "index", all);
}

}  // namespace kolvash::bake
