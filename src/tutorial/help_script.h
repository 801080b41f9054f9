// The step machine of every tutorial. A script is a list of steps, and a step a list of cues: the first
// step opens the help, and each advance performs the next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "shell/keys.h"

namespace kolvash {

class HelpScript : public Component {
public:
  /// The number of the step that the next advance performs.
  int step = 0;

  bool running() const { return next_ < script_.steps.size(); }
  /// A step has begun and has cues left.
  bool midStep() const { return midStep_; }

protected:
  struct Cue {
    std::function<void()> action;
    float delay = 0;
    std::function<bool()> condition;
  };
  using Step = std::vector<Cue>;
  struct Script {
    /// Precedes the step's number in the log; empty for a script that logs nothing.
    std::string logPrefix;
    /// The number of the step after the opening.
    int firstStep = 0;
    std::vector<Step> steps;
    /// Logged at each advance, before the step's number.
    std::string advanceNote = {};
  };

  /// One help at a time: it does nothing while another runs.
  void play(Script script);
  /// Does nothing in the middle of a step, so a hasty second tap neither repeats nor skips one.
  void advance();
  /// Performs the step that has begun once more, beside it.
  void repeatStep();
  /// Drops the script and takes away what it shows.
  void abandon();

  virtual void stepBegins() {}
  virtual void scriptEnded() {}

  static Cue act(std::function<void()> action) { return {std::move(action)}; }
  static Cue wait(float delay) { return {.delay = delay}; }
  static Cue waitUntil(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
  static Cue show(Ref<Object> object);
  static Cue hide(Ref<Object> object);
  /// Shows the object until the next advance.
  Cue offer(Ref<Object> object);
  /// Shows a page in place of the last one; an empty reference leaves none.
  Cue turnTo(Ref<Object> page);
  Cue write(keys::Key key, int value = 1);
  Cue note(std::string line);
  Cue send(std::string event, std::optional<float> value = {});

  void offerNow(Object& object);

private:
  Routine perform(std::size_t index);
  void withdrawOffers();
  void setPage(Object* page);

  Script script_;
  std::size_t next_ = 0;
  bool midStep_ = false;
  Object* page_ = nullptr;
  std::vector<Object*> offered_;
};

}  // namespace kolvash
