/*
 * Builds the assistant's figures and the buttons for errands and power-ups, and hands them to the
 * rules, which decide when they are seen. A walk is written as a Route of timed legs, which
 * becomes an animation clip under the errand's name. Times come from the chosen assistant's data.
 * addAssistant must run before addPowerups, which reads the assistant from the hub.
 */
#include "scenes/stations/staff_view.h"

#include <fmt/core.h>

#include "level/main_class_core.h"
#include "scenes/figures/figures.h"
#include "scenes/kit/kit.h"
#include "scenes/stations/station_look.h"
#include "stations/assistant_fruit.h"
#include "stations/core_powerup.h"
#include "stations/shelf.h"

namespace kolvash::stations {
namespace {

constexpr Vec2 refillButton{498, 292};
constexpr Vec2 chocolateButton{-284, 292};
constexpr Vec2 counterRest{600, -180};

/// Where a figure is at the end of each leg of a walk.
class Route {
public:
  // A facing of 1 is the body as drawn, and -1 mirrors it.
  explicit Route(Vec2 start) : places_{{0, start}}, facing_{{0, 1, Ease::Step}} {}

  Route& to(Vec2 place, float duration) {
    // Copies the last key, so the values stay good when push_back moves the list.
    const auto [time, from, ease] = places_.back();
    // The figures carry their things on the right, and lead with them.
    if (place.x != from.x) facing_.push_back({time + 0.001f, place.x > from.x ? 1.f : -1.f, Ease::Step});
    places_.push_back({time + duration, place, Ease::Linear});
    return *this;
  }
  /// By way of a corner, at an even pace.
  Route& via(Vec2 corner, Vec2 place, float duration) {
    // The time is shared out by length: with 30 to the corner and 10 beyond it, a walk of 2 s
    // takes 1.5 s and then 0.5 s.
    const float first = distance(places_.back().value, corner);
    const float share = first / (first + distance(corner, place));
    return to(corner, duration * share).to(place, duration * (1 - share));
  }
  Route& stay(float duration) { return to(places_.back().value, duration); }
  /// The figure grows as it comes down the stage, towards the viewer.
  Clip clip(float scale) const {
    Keys scales;
    for (const auto& place : places_) {
      // Compared with the start of the route, so the first key is exactly the given scale; 140
      // further down adds 0.1.
      scales.push_back({place.time, scale + (places_[0].value.y - place.value.y) / 1400, Ease::Linear});
    }
    // Place and size belong to the root but the mirroring to the body, so that turning around
    // doesn't disturb the growth.
    return Clip().move("", places_).scale("", scales).scaleX("body", facing_);
  }

private:
  std::vector<Keyframe<Vec2>> places_;
  Keys facing_;
};

// Both ways start and end at the rest place, so the idle pose follows without a jump. The
// hypermarket's walk uses eight times and the other nine, and the assistant's list must be at
// least that long.
Route mopRoute(const FrontPlaces& front, const std::vector<float>& time, bool hypermarket) {
  const auto [first, last] = front.mopWay;
  const Vec2 middle = (first + last) / 2;
  // The assistant keeps to the gap between the counters, and so passes in front of the customers.
  const Vec2 aisle = middle + Vec2{0, 30};
  Route route(front.assistantRest);
  if (hypermarket) {
    // Two of the times are spent standing at the far end, which is why they are added together.
    route.via(aisle, first, time[0]).stay(time[1]).to(last, time[2]).stay(time[3] + time[4]);
    return route.to(first, time[5]).stay(time[6]).via(aisle, front.assistantRest, time[7]);
  }
  route.to(middle, time[0]).stay(time[1]).to(last, time[2]).stay(time[3]).to(first, time[4]);
  return route.stay(time[5]).to(middle, time[6]).stay(time[7]).to(front.assistantRest, time[8]);
}

AssistantFigure addFigure(Object& parent, const AssistantInfo& assistant, Vec2 rest, float scale,
                          const std::string& errand, const Route& route) {
  Object& root = parent.addChild("assistant", rest).setScale(scale);
  root.sortingGroup = true;
  Object& body = root.addChild("body");
  Animator& animator = root.add<Animator>();
  animator.decorative = true;
  // A route without legs has one key for each property, and thus puts the figure back at rest,
  // facing right at its usual size.
  animator.add(AssistantFruit::animationIdle, Route(rest).clip(scale));
  // Every errand exists twice: at its normal pace, and with "Tiz" added to its name, sped up by
  // the assistant's own factor. The rules must use the same names to find them.
  animator.add(errand, route.clip(scale))
      .add(errand + "Tiz", route.clip(scale).faster(assistant.assisNesabat));
  // Front and back figures share one body, so they walk and turn together, and it starts with the
  // front in view. Assistants are numbered from 1 but their pictures from 0.
  const AssistantFigure figure{root, animator,
                               buildAssistantFigure(body, "front", assistant.id - 1, Facing::Front),
                               buildAssistantFigure(body, "back", assistant.id - 1, Facing::Back)};
  figure.back->object().hide();
  return figure;
}

/// A hidden button that bears the face of the assistant who will do the job.
Button& addErrandButton(Object& parent, std::string name, std::string_view icon, Vec2 at, kit::Tone tone,
                        const AssistantInfo& assistant, Button::Action action) {
  const auto button = kit::addRoundButton(parent, std::move(name), icon, at, tone, std::move(action));
  kit::addIcon(button.object, "who", fmt::format("figures/assistant/{}/portrait", assistant.id - 1),
               {38, -20}, 46);
  button.object.hide().order = orders::Buttons;
  return button.button;
}

/// Calls attention to the refill button while anything on the station's shelves has run out.
void addRefillAlert(Object& button, const std::vector<Shelf*>& shelves) {
  Object& alert =
      kit::pulse(kit::addIcon(button, "alert", "icon/warning", {-36, 26}, 42).object(), 0.25f, 0.7f);
  for (Shelf* shelf : shelves) {
    // Each shelf's change looks at the whole station again, as filling one shelf must not clear
    // the alert while another is empty. The list is held by reference and has to outlive the
    // button.
    redrawOn(button, shelf->changed, [&alert, &shelves] {
      // A locked shelf has no stock to run out of, so it doesn't count.
      alert.setShown(
          std::ranges::any_of(shelves, [](Shelf* each) { return each->unlocked && each->needsRefill(); }));
    });
  }
}

void addChocolate(Object& view, Corepowerup& powerups, int station) {
  const auto button =
      kit::addRoundButton(view, "btnShokolat", "icon/chocolate", chocolateButton, kit::Tone::Plum,
                          [&powerups, station] { powerups.btnShokolat(station); });
  button.object.hide().order = orders::Buttons;
  // The component sits on the button and gets the parts it works with: the plate with the count,
  // its label and the plus badge.
  ShokolatPowerUp& chocolate = button.object.add<ShokolatPowerUp>();
  chocolate.btnShokolat = button.button;
  chocolate.objTedad = kit::addPlate(button.object, "count", kit::ink, {30, -28}, {42, 30}).object();
  chocolate.txtTedad = addLabel(*chocolate.objTedad, "number", "", {}, {.size = 22, .color = kit::white});
  Object& add = button.object.addChild("btnAdd");
  kit::addIcon(
      addImage(add, "badge", kit::toned("ui/round", kit::Tone::Green), {30, -26}).object().setScale(0.48f),
      "icon", "icon/plus", {0, 2}, 54);
  // Uses the size of the chocolate button itself, so a tap anywhere on it can reach the plus and
  // not just its small badge.
  chocolate.objBtnAdd = add.add<Button>(button.button.size);
  powerups.shokolatPowerup[station] = chocolate;
  powerups.shokolatButtons[station] = button.button;
  powerups.objShokolat[station] = button.object;

  Object& hearts = kit::addBurst(view, "hearts", {-460, -10}, 130, "icon/heart", kit::white).hide();
  hearts.order = orders::Popups;
  keep(view, powerups.cheered.subscribe(
                 [&hearts, station](int cheered) { hearts.hide().setShown(cheered == station); }));
  // A burst starts over whenever it is shown, which a reopened view must not do.
  keep(view, powerups.coreController.fruitPreparation->changed[station].subscribe([&hearts, &view] {
    if (!view.shown()) hearts.hide();
  }));
}

}  // namespace

void addAssistant(CoreControllerFruit& hub, Object& root, const FrontPlaces& front) {
  const AssistantInfo& chosen = chosenAssistant(root.game());
  AssistantFruit& assistant = root.add<AssistantFruit>(hub, chosen);
  hub.assistantFruit = assistant;
  assistant.assistantCharachter =
      addFigure(*front.floor, chosen, front.assistantRest, 0.6f, AssistantFruit::animationCleanName,
                mopRoute(front, chosen.cleanStepTime, hub.inHypermarket()));
  assistant.btnClean = addErrandButton(root, "btnClean", "icon/mop", cornerButton, kit::Tone::Turquoise,
                                       chosen, [&assistant] { assistant.clean(); });
  hub.mainRef->panelDontDeactives.push_back(&assistant.btnClean->object());

  const std::vector<float>& time = chosen.fullStepTime;
  // In from the right in two legs, then back in one, at a fixed height. The same route serves both
  // stations and uses three times from the assistant's list.
  Route refill(counterRest);
  refill.to({330, counterRest.y}, time[0]).to({190, counterRest.y}, time[1]).to(counterRest, time[2]);
  // Each of the two stations has its own figure, refill button and alert, while the mopping figure
  // above exists once.
  for (const int station : {0, 1}) {
    Object& view = *hub.mainRef->panels[station];
    assistant.assistantInternal[station] =
        addFigure(view, chosen, counterRest, 0.68f, AssistantFruit::animationInFull, refill);
    assistant.assistantInternal[station].root->order = orders::Assistant;
    hub.fruitPreparation->btnFullShelf[station] =
        addErrandButton(view, "btnFullShelf", "icon/refill", refillButton, kit::Tone::Green, chosen,
                        [&assistant, station] { assistant.fullShelfFruit(station); });
    // Needs the button stored just above, since the alert hangs on it.
    addRefillAlert(hub.fruitPreparation->btnFullShelf[station]->object(),
                   hub.fruitPreparation->shelf[station]);
  }
}

void addPowerups(CoreControllerFruit& hub, Object& root) {
  Corepowerup& powerups = root.add<Corepowerup>(hub);
  hub.corePowerup = powerups;
  // Taken from the hub, so the assistant has to be there already.
  AssistantFruit& assistant = *hub.assistantFruit;
  for (const int i : {0, 1}) {
    addChocolate(*hub.mainRef->panels[i], powerups, i);
    // The first button takes the place of the stations' refill button and the second that of the
    // mop button, so those pairs are meant to take turns. Both speed up the same assistant.
    Button& fast = addErrandButton(root, i == 0 ? "btnFastStation" : "btnFastFront", "icon/fast-assistant",
                                   i == 0 ? refillButton : cornerButton, kit::Tone::Saffron,
                                   assistant.assistant, [&assistant] { assistant.assistantFast(); });
    powerups.FastAssistantButtons[i] = fast;
    hub.mainRef->panelDontDeactives.push_back(&fast.object());
  }
}

}  // namespace kolvash::stations
