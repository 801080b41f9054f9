// The driver's fingers and eyes.
#include <fmt/core.h>

#include "drive/driver.h"
#include "engine/label.h"
#include "engine/unicode.h"

namespace kolvash {
namespace {

using Kind = InputEvent::Kind;

// Compares whole names from the end of the path upwards. For "panelStart/btnStart", the object
// must be btnStart; what is left, "panelStart/", must end in a slash, and "panelStart" is then
// matched against the parent. "Start" alone does not match btnStart.
bool hasPath(const Object& object, std::string_view path) {
  if (path == object.name) return true;
  if (!path.ends_with(object.name) || !object.parent()) return false;
  path.remove_suffix(object.name.size());
  return path.ends_with('/') && hasPath(*object.parent(), path.substr(0, path.size() - 1));
}

// Lists a parent before its children, which settles what "first" means in search.
void gather(Object& object, std::string_view path, std::vector<Object*>& found) {
  if (hasPath(object, path)) found.push_back(&object);
  for (const auto& child : object.children()) gather(*child, path, found);
}

bool isOnStage(const Label& label, const Placement& placement) {
  // The added unit gives even a label with an empty box an extent that can meet the clip.
  const Rect extent = placement.transform.bounds(Rect::around({}, label.style.box + Vec2{1, 1}));
  return placement.tint.a > 0 && !extent.intersection(placement.clip).empty();
}

}  // namespace

void Driver::send(InputEvent event) {
  game_->input().push(std::move(event));
  frames();
}

void Driver::tap(Vec2 point) {
  send({Kind::PointerDown, point});
  send({Kind::PointerUp, point});
}

void Driver::tap(std::string_view path) {
  const auto point = reach(path);
  if (!point) outOfReach(path);
  tap(*point);
}

void Driver::tap(const Object& target) {
  const auto point = game_->input().reach(target);
  if (!point) outOfReach(target.path());
  tap(*point);
}

void Driver::tapWhenReady(std::string_view path, double maxSeconds) {
  // Running out of time throws nothing here. The tap below then fails with the reason and the list
  // of what is within reach.
  for (int waited = 0; waited < maxSeconds * framesPerSecond && !canTap(path); ++waited) frames();
  tap(path);
}

std::optional<Vec2> Driver::reach(std::string_view path) {
  if (!visible(path)) return std::nullopt;
  for (const TapTarget& target : targets()) {
    if (hasPath(*target.object, path)) return target.point;
  }
  return std::nullopt;
}

// Tells three cases apart: no object has the path, one exists but none is live, or a live one
// can't be touched.
void Driver::outOfReach(std::string_view path) {
  const Object* found = search(path);
  const char* reason = !found           ? "there is no such object"
                       : !found->live() ? "it is hidden"
                                        : "it is covered, off the stage or takes no taps";
  std::string others;
  for (const TapTarget& target : targets()) others += " " + target.object->path();
  throw DriverError(fmt::format("can't tap {} in {}: {}. Within reach:{}", path, scene(), reason, others));
}

void Driver::drag(Vec2 from, Vec2 to) {
  constexpr int steps = 8;
  send({Kind::PointerDown, from});
  // Eight moves of one frame each, the last exactly on `to`: from x = 0 to x = 80 they land on 10,
  // 20 and so on. With the press, the ten still frames and the release, that makes 20 frames.
  for (int step = 1; step <= steps; ++step) send({Kind::PointerMove, from + (to - from) * step / steps});
  frames(10);
  send({Kind::PointerUp, to});
}

void Driver::wheel(Vec2 point, float notches) { send({Kind::Wheel, point, notches}); }

void Driver::type(std::string_view text) {
  if (!game_->input().focused()) throw DriverError("no input field has the focus");
  // Goes by code points, so a letter of several bytes stays one event. The whole text is queued
  // first and shares a single frame.
  for (const char32_t character : toCodePoints(text)) {
    const Kind kind = character == U'\b' ? Kind::Backspace : character == U'\n' ? Kind::Enter : Kind::Text;
    game_->input().push({.kind = kind, .text = toUtf8({&character, 1})});
  }
  frames();
}

void Driver::back() { send({Kind::Back}); }
void Driver::quit() { send({Kind::Quit}); }
void Driver::hideWindow() { send({Kind::Hidden}); }
void Driver::showWindow() { send({Kind::Shown}); }

std::vector<VisibleText> Driver::texts() {
  std::vector<VisibleText> found;
  for (const PlacedObject& placed : game_->stage().place()) {
    const Label* label = placed.object->get<Label>();
    if (label && label->active() && !label->text().empty() && isOnStage(*label, placed.placement)) {
      found.push_back({placed.object->path(), label->text()});
    }
  }
  return found;
}

bool Driver::shows(std::string_view text) {
  // Both sides go through shape, so that they are compared in the same form.
  const std::string wanted = shape(text);
  return std::ranges::any_of(
      texts(), [&](const VisibleText& shown) { return shape(shown.text).find(wanted) != std::string::npos; });
}

bool Driver::visible(std::string_view path) {
  const Object* found = search(path);
  return found && found->live();
}

std::string Driver::text(std::string_view path) { return find<Label>(path).text(); }

long long Driver::number(std::string_view path) {
  std::string digits;
  for (const char32_t character : toCodePoints(text(path))) {
    const char32_t latin = toLatinDigit(character);
    // Everything but digits is skipped, so "1,250" gives 1250 and "3 of 10" gives 310. A minus
    // counts just before the first digit.
    if ((latin >= U'0' && latin <= U'9') || (latin == U'-' && digits.empty()))
      digits += static_cast<char>(latin);
  }
  // A lone minus is caught here because stoll would throw an exception that is no DriverError.
  if (digits.empty() || digits == "-")
    throw DriverError(fmt::format("{} shows no number: {}", path, text(path)));
  return std::stoll(digits);
}

Object* Driver::search(std::string_view path) {
  std::vector<Object*> found;
  gather(game_->sceneRoot(), path, found);
  gather(game_->keptObjects(), path, found);
  // Liveness outranks place: a live kept object is preferred to a hidden one in the scene. Without
  // a live one, the first found serves, and null means that nothing has the path.
  const auto live = std::ranges::find_if(found, &Object::live);
  return live != found.end() ? *live : found.empty() ? nullptr : found.front();
}

Object& Driver::object(std::string_view path) {
  Object* found = search(path);
  if (!found) throw DriverError(fmt::format("there is no object {} in {}", path, scene()));
  return *found;
}

}  // namespace kolvash
