/*
 * Builds the title picture in layers added from the back forward: sky, lights, two skylines over
 * bands of colour, then the festive pieces and the logo. Every piece is made under the parent it
 * is given, so one object carries the whole picture.
 */
#include "scenes/shared/title.h"

#include "scenes/kit/kit.h"

namespace kolvash {

Object& addLogo(Object& parent, Vec2 at, float scale) {
  Object& logo = addImage(parent, "logo", "town/logo", at).object().setScale(scale);
  const std::string name = parent.game().text("shared.game");
  TextStyle style{.size = 92, .color = kit::ink, .outline = 7};
  addLabel(logo, "shadow", name, {0, -7}, style);
  style.color = Color::hex(0xffd45e);
  // The same style is reused in yellow, 6 units above the dark copy, which so shows as a shadow.
  addLabel(logo, "name", name, {0, -1}, style);
  kit::addSparkles(logo, "sparkles", {}, {420, 170}, 5);
  return logo;
}

void addSky(Object& parent, std::string_view sky, float horizon) {
  // The image is stretched between the horizon and the stage's top, so the horizon must lie below
  // that top.
  const float top = stageRect.max.y;
  addImage(parent, "sky", "town/sky/" + std::string(sky), {0, (top + horizon) / 2},
           Vec2{stageSize.x, top - horizon});
}

Object& addSkyline(Object& parent, float foot, Color color) {
  // The origin lies on the foot line, so a caller can flatten the returned object and its foot
  // stays put.
  Object& skyline = parent.addChild("skyline", {0, foot});
  for (const float side : {-1.f, 1.f}) {
    Image& half = addImage(skyline, "half", "town/skyline");
    half.color = color;
    half.object().scale.x = side;
  }
  return skyline;
}

void addBunting(Object& parent, float height) {
  for (const float x : {-480.f, -160.f, 160.f, 480.f}) {
    Object& flags = addImage(parent, "bunting", "town/bunting", {x, height}).object();
    // Periods run from about 2.07 at the left to 3.13 at the right, so the strings drift out of
    // step.
    const float period = 2.6f + x / 900;
    kit::decorate(flags, Clip().loop().scaleY("", {{0, 1}, {period / 2, 0.88f}, {period, 1}}));
  }
}

Object& addTitlePicture(Object& parent) {
  Object& picture = parent.addChild("titlePicture");
  addSky(picture, "dusk", stageRect.min.y);
  kit::addSparkles(picture, "stars", {0, 220}, {900, 200}, 9, kit::cream);
  kit::addGlow(picture, "sun", {0, -110}, 620, Color::hex(0xffe9a8, 0.8f));
  addSkyline(picture, -190, Color::hex(0xb85f7d)).scale = {1, 1.05f};
  addRectangle(picture, "haze", Color::hex(0xb85f7d), {0, -220}, {stageSize.x, 62});
  addSkyline(picture, -250, Color::hex(0x74406f)).scale = {1.2f, 0.62f};
  // This band spans −360 to −248 and so hides the foot of the nearer skyline at −250.
  addRectangle(picture, "ground", Color::hex(0x472a55), {0, -304}, {stageSize.x, 112});
  addBunting(picture, 290);
  for (const float side : {-1.f, 1.f}) {
    Object& lantern =
        addImage(picture, "lantern", "town/lantern", {side * 385, 275}).object().setScale(1.15f);
    addImage(lantern, "light", "ui/glow", {0, -118}, Vec2{170, 170}).color = Color::hex(0xffe07a, 0.6f);
    kit::sway(lantern, 3 * side, 3);
    addImage(picture, "gateway", "town/gateway", {side * 640, 360}).object().scale.x = -side;
  }
  addImage(picture, "basket", "town/basket", {0, -256}).object().setScale(1.08f);
  addLogo(picture, {0, 150}, 1.1f);

  return picture;
}

}  // namespace kolvash
