/*
 * Performs a tutorial's steps one at a time, each as a routine. play() starts the opening step;
 * once a step's cues are done, the script waits for advance(). After the last step the page is
 * cleared and scriptEnded() is called. Offered objects go at the next advance, while a page stays
 * until it is replaced or cleared.
 */
#include "tutorial/help_script.h"

#include "engine/game.h"

namespace kolvash {

void HelpScript::play(Script script) {
  // No routine runs on a hidden object, and a script that can't open would never end.
  if (running() || !object().live()) return;
  script_ = std::move(script);
  next_ = 0;
  step = script_.firstStep;
  startRoutine(perform(0));
}

void HelpScript::advance() {
  if (!running() || midStep_) return;
  if (!script_.advanceNote.empty()) log(script_.advanceNote);
  if (!script_.logPrefix.empty()) log(script_.logPrefix + std::to_string(step));
  withdrawOffers();
  startRoutine(perform(next_));
}

// next_ moves on only after the last cue, so in the middle of a step it still names that step.
void HelpScript::repeatStep() { startRoutine(perform(next_)); }

void HelpScript::abandon() {
  stopAllRoutines();
  // Putting next_ at the end makes running() false.
  next_ = script_.steps.size();
  midStep_ = false;
  withdrawOffers();
  setPage(nullptr);
}

Routine HelpScript::perform(std::size_t index) {
  midStep_ = true;
  stepBegins();
  // A cue acts first, then waits out its delay, then its condition.
  for (const Cue& cue : script_.steps[index]) {
    if (cue.action) cue.action();
    if (cue.delay > 0) co_await seconds(cue.delay);
    if (cue.condition) co_await until(cue.condition);
  }
  midStep_ = false;
  next_ = index + 1;
  // With a firstStep of 2, the opening leaves step at 2, which the next advance logs.
  step = script_.firstStep + static_cast<int>(index);
  if (running()) co_return;
  setPage(nullptr);
  scriptEnded();
}

void HelpScript::offerNow(Object& object) { offered_.push_back(&object.show()); }

void HelpScript::withdrawOffers() {
  for (Object* object : std::exchange(offered_, {})) object->hide();
}

void HelpScript::setPage(Object* page) {
  // Hiding comes first, so turning to the page already up leaves it shown.
  if (Object* last = std::exchange(page_, page)) last->hide();
  if (page) page->show();
}

HelpScript::Cue HelpScript::show(Ref<Object> object) {
  return act([object] { object->show(); });
}

HelpScript::Cue HelpScript::hide(Ref<Object> object) {
  return act([object] { object->hide(); });
}

HelpScript::Cue HelpScript::offer(Ref<Object> object) {
  return act([this, object] { offerNow(*object); });
}

HelpScript::Cue HelpScript::turnTo(Ref<Object> page) {
  return act([this, page] { setPage(page.get()); });
}

HelpScript::Cue HelpScript::write(keys::Key key, int value) {
  return act([this, key, value] { store().setInt(key, value); });
}

HelpScript::Cue HelpScript::note(std::string line) {
  return act([this, line = std::move(line)] { log(line); });
}

HelpScript::Cue HelpScript::send(std::string event, std::optional<float> value) {
  return act([this, event = std::move(event), value] {
    Analytics& analytics = game().analytics();
    value ? analytics.designEvent(event, *value) : analytics.designEvent(event);
  });
}

}  // namespace kolvash
