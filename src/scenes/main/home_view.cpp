/*
 * Builds the home view: six weathers, the town with its shops, lamps and people, and the logo. The
 * weathers are children of `home` and start hidden; showing one also hands its light to the town's
 * `Daylight`, which tints what hangs under `town`. Falling pieces belong to their weather, so they
 * show and hide with it, but their order puts them in front of the town. Things that travel across
 * the stage use looping clips made by `crossing`, which lets them start in mid-course.
 */
#include "engine/stage.h"
#include "scenes/figures/figures.h"
#include "scenes/main/parts.h"
#include "scenes/shared/title.h"
#include "shell/catalog.h"
#include "shell/decorations.h"

namespace kolvash {
namespace {

/// Where the paving meets the walls.
constexpr float kerb = -120;

// The weather's sky lies behind the town, and what falls from it in front.
enum Order { Sky = -1, Town, Falling };

/// Colours its object and everything on it.
class Daylight : public Component {
public:
  Color color;

protected:
  void adjust(Placement& placement) const override { placement.tint = placement.tint * color; }
};

/// Casts a weather's light on the town when that weather is shown.
class WeatherLight : public Component {
public:
  WeatherLight(Daylight& daylight, Color color) : daylight_(daylight), color_(color) {}

protected:
  // Nothing undoes this when the weather is hidden: the town keeps the light until another weather
  // is shown.
  void onEnable() override { daylight_.color = color_; }

private:
  Daylight& daylight_;
  Color color_;
};

/// Crosses from `from` to `to` again and again; `phase` (0..1) is how far it has come at first.
Keys crossing(float from, float to, float duration, float phase) {
  // The four keys make one round at constant speed that ends where it began. From -780 to 780 in
  // 110 s with phase 0.25, it starts at -390, reaches 780 at 82.5 s, jumps back within a
  // millisecond and is at -390 again at 110.002 s, where the loop restarts without a jolt.
  const float now = std::lerp(from, to, phase), left = duration * (1 - phase);
  return {{0, now},
          {left, to, Ease::Linear},
          {left + 0.001f, from, Ease::Step},
          {duration + 0.002f, now, Ease::Linear}};
}

void addClouds(Object& sky, int count, Color color) {
  for (int i = 0; i < count; ++i) {
    Image& cloud = addImage(sky, "cloud", "town/cloud", {0, 200 + 130 * kit::scatter(i, 1)});
    cloud.color = color;
    cloud.object().setScale(0.6f + 0.6f * kit::scatter(i, 2));
    // Spreads the clouds evenly at first: four of them start at 0.1, 0.35, 0.6 and 0.85 of the
    // way.
    const float phase = (i + 0.4f) / count;
    kit::decorate(cloud.object(),
                  Clip().loop().x("", crossing(-780, 780, 110 + 50 * kit::scatter(i), phase)));
  }
}

void addBirds(Object& sky) {
  Object& flock = sky.addChild("birds", {0, 250});
  kit::decorate(flock, Clip().loop().x("", crossing(760, -760, 34, 0.25f)));
  for (int i = 0; i < 3; ++i) {
    Object& bird = addImage(flock, "bird", "town/bird", {38.f * i, i % 2 * 22.f}).object();
    // The birds only flap, while the flock carries them along. Beats of 0.6, 0.67 and 0.74 s fall
    // out of step, and the negative scale in mid-beat turns the picture over.
    const float beat = 0.6f + 0.07f * i;
    kit::decorate(bird, Clip().loop().scaleY("", {{0, 1}, {beat / 2, -0.5f}, {beat, 1}}));
  }
}

struct Fall {
  const char* sprite;
  int count;
  // The time a piece of scale 1 takes from top to bottom.
  float seconds;
  // How far a piece moves sideways during one fall; negative is to the left.
  float drift;
  float turns;
};

void addFalling(Object& weather, const Fall& fall) {
  Object& all = weather.addChild("falling");
  all.order = Falling;
  for (int i = 0; i < fall.count; ++i) {
    Object& piece = addImage(all, "piece", fall.sprite).object().setScale(0.7f + 0.6f * kit::scatter(i, 2));
    // Larger pieces fall faster, as if nearer: with 9 s, scale 0.75 takes 12 s and scale 1.25
    // takes 7.2 s. Height, drift and rotation share this time and phase, so they all jump back at
    // the same moment, above the stage.
    const float time = fall.seconds / piece.scale.x, phase = kit::scatter(i, 1);
    // The middle of a slanted path. The range is wider than the stage by the drift, so both sides
    // stay covered at every height although the paths lean.
    const float x = (kit::scatter(i) - 0.5f) * (stageSize.x + std::abs(fall.drift));
    kit::decorate(piece, Clip()
                             .loop()
                             .y("", crossing(380, -380, time, phase))
                             .x("", crossing(x - fall.drift / 2, x + fall.drift / 2, time, phase))
                             .rotate("", crossing(0, 360 * fall.turns, time, phase)));
  }
}

// Places in `wheatherObjects` follow the calls of `add`: 0 sunny, 1 spring, 2 autumn, 3 rain, 4
// snow, 5 night. A weather put in between would shift the later ones.
void addWeathers(Object& home, Daylight& daylight) {
  auto& weathers = home.add<Wheather>();
  const auto add = [&](const char* name, const char* sky, std::uint32_t skyline, std::uint32_t light,
                       const auto& fillSky) -> Object& {
    // Hidden before its light is attached, so that building the six leaves the town's colour
    // alone.
    Object& weather = home.addChild(name).hide();
    weather.order = Sky;
    weather.add<WeatherLight>(daylight, Color::hex(light));
    addSky(weather, sky, 40);
    fillSky(weather);
    // Not under `town`, so `Daylight` doesn't reach it and it takes the light's colour directly.
    // It comes after `fillSky`, so the clouds pass behind it.
    addImage(weather, "mountain", "town/mountain", {-250, 78}).color = Color::hex(light);
    for (const float x : {-704.f, 0.f, 704.f})
      addSkyline(weather, 70, Color::hex(skyline)).setScale(0.55f).position.x = x;
    weathers.wheatherObjects.push_back(&weather);
    return weather;
  };
  const auto fair = [](Object& sky) {
    kit::spin(addImage(sky, "sun", "town/sun", {455, 222}).object(), 40);
    addClouds(sky, 4, kit::white);
    addBirds(sky);
  };
  add("sunny", "day", 0xe9d3b4, 0xffffff, fair);
  addFalling(add("spring", "day", 0xe9d3b4, 0xffffff, fair), {"town/petal", 26, 9, 320, 3});
  const auto evening = [](Object& sky) {
    addClouds(sky, 3, Color::hex(0xffc9b0));
    addBirds(sky);
  };
  addFalling(add("autumn", "dusk", 0xb86a80, 0xffe6d2, evening), {"town/leaf", 16, 8, -360, 2});
  addFalling(
      add("rain", "rain", 0x9fb0bd, 0xd9e0ec, [](Object& sky) { addClouds(sky, 8, Color::hex(0xb8c4d2)); }),
      {"town/raindrop", 70, 0.9f, -140, 0});
  addFalling(add("snow", "snow", 0xf6f9ff, 0xeaf0ff, [](Object& sky) { addClouds(sky, 5, kit::white); }),
             {"town/snowflake", 70, 9, 120, 0});
  add("night", "night", 0x39397c, 0xb4b0dc, [](Object& sky) {
    kit::addSparkles(sky, "stars", {0, 270}, {1240, 170}, 22, kit::cream);
    addImage(sky, "moon", "town/moon", {455, 232});
  });
}

/// Four posts with two lanterns each. The flames are not on the town, so the night does not dim them.
void addLamps(Object& home, Object& town) {
  auto& lights = home.add<HomeLights>();
  for (const float x : {-492.f, -166.f, 166.f, 492.f}) {
    const Vec2 foot{x, kerb - 46};
    addImage(town, "lampPost", "town/lamp-post", foot);
    for (const float arm : {-26.f, 26.f}) {
      const Vec2 hook = foot + Vec2{arm, 186};
      Image& dark = addImage(town, "lantern", "town/lantern", hook);
      dark.color = Color::hex(0xb9b0a8);
      dark.object().setScale(0.42f);
      // Uses the dark lantern's coordinates under another parent; they match because `town` lies
      // at the origin of `home`.
      Object& lit = addImage(home, "light", "town/lantern", hook).object().setScale(0.42f);
      Image& halo = addImage(lit, "halo", "ui/glow", {0, -118}, Vec2{250, 250});
      halo.color = Color::hex(0xffd95e, 0.75f);
      kit::pulse(halo.object(), 0.15f, 1.8f + x / 1000);
      lights.lightsObjects.push_back(&lit);
    }
  }
}

void addPeople(Object& town) {
  const auto stand = [](Skeleton& figure, Vec2 at, float scale) -> Object& {
    // Depends on the place, so that people don't move in step; adding 8 keeps it positive on the
    // left side too, as x = -238 gives 5.62.
    figure.phase = at.x / 100 + 8;
    Object& object = figure.object().setScale(scale);
    object.position = at;
    return object;
  };
  stand(buildGuideFigure(town, "keeper"), {-238, kerb - 52}, 0.48f);
  stand(buildCustomerFigure(town, "shopper", 7), {92, kerb - 56}, 0.46f);
  Skeleton& child = buildCustomerFigure(town, "child", 3);
  child.play("khoshhali");
  stand(child, {410, kerb - 54}, 0.46f);

  constexpr struct {
    int character;
    float y, from, seconds, phase;
  } walkers[] = {{1, -205, 760, 30, 0.32f}, {5, -228, -760, 38, 0.22f}};
  // The path travels and the figure walks on the spot at its origin. The first one starts 32% of
  // the way from 760 to -760, at about x = 274.
  for (const auto& walker : walkers) {
    Object& path = town.addChild("passerBy", {0, walker.y});
    Skeleton& figure = buildCustomerFigure(path, "figure", walker.character);
    figure.play("walk");
    stand(figure, {}, 0.5f);
    kit::decorate(path,
                  Clip().loop().x("", crossing(walker.from, -walker.from, walker.seconds, walker.phase)));
  }

  Object& cat = town.addChild("cat", {405, -326});
  kit::sway(addImage(cat, "tail", "town/cat-tail", {14, 6}).object(), 14);
  addImage(cat, "body", "town/cat");
}

}  // namespace

std::string shopPicture(int shop, bool open) {
  // Shops count from 0 and pictures from 1: shop 0 is `town/shop/1/open` or `town/shop/1/shut`.
  return "town/shop/" + std::to_string(shop + 1) + (open ? "/open" : "/shut");
}

Image& addShopFront(Object& parent, std::string name, std::string_view sprite, std::string title, Vec2 foot,
                    float scale) {
  Image& front = addImage(parent, std::move(name), sprite, foot);
  addLabel(front.object().setScale(scale), "title", std::move(title), {0, 223},
           kit::outlinedText(30, {196, 50}));
  return front;
}

void buildHomeView(Object& home) {
  Object& town = home.addChild("town");
  addWeathers(home, town.add<Daylight>());
  // The town is laid from back to front: arcade, paving, shops, lamps, then people. Moving a step
  // changes what covers what.
  for (int bay = 0; bay < 8; ++bay) addImage(town, "arcade", "town/arcade", {-560 + 160.f * bay, kerb});
  for (const float side : {-1.f, 1.f})
    addImage(town, "paving", "town/paving", {0, kerb}).object().scale.x = side;
  for (const ShopInfo& shop : home.game().service<Catalog>().shops()) {
    addShopFront(town, shop.id, shopPicture(shop.index, true), shop.title,
                 {328.f * (shop.index - 1), kerb - 14}, 0.96f);
  }
  addLamps(home, town);
  addPeople(town);

  kit::bob(addLogo(home, {0, 272}, 0.62f), 5, 3.2f).order = Falling;
}

}  // namespace kolvash
