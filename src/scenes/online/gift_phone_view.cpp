/*
 * Builds the toy telephone on which a gift code is dialled, and the window that shows how the
 * request goes. The service, the phone and the window are linked in a chain: the service knows the
 * phone, the phone knows the window, and the window and its gift section know the service again.
 * Buttons only forward to these components, which get pointers to the labels and sections they
 * change later. The phone's screen starts hidden, and the window is its sibling, not its child, so
 * each can be shown without the other.
 */
#include "engine/stage.h"
#include "scenes/figures/figures.h"
#include "scenes/online/parts.h"
#include "scenes/online/pieces.h"

namespace kolvash {
namespace {

using kit::Tone;
using namespace Tornelo;

/// Tells the phone when a finger rests on its display.
class PhoneScreen : public Widget {
public:
  PhoneScreen(Vec2 areaSize, Phone& phone) : Widget(areaSize), phone_(phone) {}
  void pointerDown(Vec2) override { phone_.ScreenText_Touched(); }
  void pointerUp(bool) override { phone_.ScreenText_Detouched(); }

private:
  Phone& phone_;
};

/// A short rattle, then a rest.
Clip ringing(float degrees, float period) {
  Keys turns{{0, 0}};
  // The eight swings fall at 0.06 to 0.48, odd ones to `degrees` and even ones to its opposite,
  // and the turn is back at 0 by 0.54. The length of the rattle does not depend on `period`, which
  // must be longer than 0.54 to keep the keys in order.
  for (int swing = 1; swing <= 8; ++swing) turns.push_back({swing * 0.06f, swing % 2 ? degrees : -degrees});
  turns.insert(turns.end(), {{0.54f, 0}, {period, 0}});
  return Clip().loop().rotate("", turns);
}

void buildKeypad(Object& body, Phone& phone) {
  // The string view leaves out the literal's closing null, which would otherwise become a
  // thirteenth key.
  for (int index = 0; const char key : std::string_view("123456789*0#")) {
    const std::string name = key == '*' ? "keyStar" : key == '#' ? "keyHash" : std::string("key") + key;
    // Three keys to a row, counted from the left and the top; the division is between integers, so
    // it gives the row. The 0 has index 10, that is column 1 and row 3, and lands at x 0 and y 56
    // - 216 = -160.
    const Vec2 at{(index % 3 - 1) * 106.f, 56.f - index / 3 * 72};
    Object& face = addImage(body, name, "online/key", at).object();
    // The key is captured by value, because the loop variable is gone by the time of a click. The
    // button's own click sound is cleared here; the phone has a key sound of its own, set in
    // buildTelephone().
    face.add<Button>(Vec2{100, 70}, [&phone, key] { phone.KeypadButton_Click(key); }).clickSound.clear();
    addLabel(face, "label", shape(std::string(1, key)), {0, key == '*' ? -5.f : 4.f}, kit::bodyText(38));
    ++index;
  }
  kit::addRoundButton(
      body, "btnReset", "icon/restart", {-112, -260}, Tone::Saffron, [&phone] { phone.ResetButton_Click(); },
      76)
      .button.clickSound.clear();
  kit::addRoundButton(
      body, "btnDial", "online/dial", {0, -260}, Tone::Green, [&phone] { phone.DialButton_Click(); }, 94)
      .button.clickSound = "ui/ring";
  kit::addRoundButton(
      body, "btnBackSpace", "online/backspace", {112, -260}, Tone::Lapis,
      [&phone] { phone.BackSpaceButton_Click(); }, 76)
      .button.clickSound.clear();
}

void buildTelephone(Object& root, Phone& phone) {
  Object& body = kit::popOnShow(addImage(root, "body", "online/phone", {-190, -4}).object(), 0.8f);
  kit::decorate(addImage(body, "clapper", "online/clapper", {0, 214}).object(), ringing(11, 4));
  kit::sway(addImage(body, "handset", "online/handset", {-236, 112}).object(), 1.2f, 3);

  Object& screen = body.addChild("screen", {0, 158});
  // The area that feels the finger is larger than the mask below, so a touch on the rim of the
  // display counts too.
  screen.add<PhoneScreen>(Vec2{340, 80}, phone);
  TextStyle digits = kit::bodyText(38, {312, 60});
  digits.color = Color::hex(0x2f5a34);
  // As the keys show them; what is dialled keeps the digits as typed.
  digits.persianDigits = true;
  screen.add<Mask>(Vec2{322, 60});
  phone.screenText = addLabel(screen, "text", "", {}, digits);
  phone.dialButtonSoundEffect = addAudioSource(body, "keySound", "ui/key");
  buildKeypad(body, phone);

  // Hidden from the start, above the display; the phone gets the object itself, to show it when it
  // wants.
  phone.pasteButton =
      kit::popOnShow(addOnlineButton(body, "btnPaste", "paste", {0, 232}, {Tone::Plum, {180, 68}},
                                     [&phone] { phone.PasteButton_Click(); })
                         .object)
          .hide();
  const kit::RoundButton close = kit::addRoundButton(
      body, "close", "icon/cross", {178, 262}, Tone::Red, [&phone] { phone.CloseButton_Click(); }, 68);
  close.button.clickSound = "ui/close";
  // The Back key hangs up through the same button, so both ways out run the same handler.
  kit::pressOnBack(close.button);

  Skeleton& guide = buildGuideFigure(root, "guide");
  guide.object().setScale(1.25f).position = {330, -335};
  guide.play("point");
  kit::addSpeechBox(root, "hint", onlineText(root, "giftHint"), {340, 180}, {480, 190});
}

// Makes one of the window's messages, a picture over a line of text, and passes the line back
// through `label`. An empty `text` gives an empty line for the caller to fill later. The picture
// hangs on a \"stand\" object, which lets the caller animate it apart from the words.
Object& addNotice(Object& body, std::string name, const char* sprite, const std::string& text,
                  Label*& label) {
  Object& section = body.addChild(std::move(name));
  addImage(section.addChild("stand", {0, 84}), "picture", sprite);
  label = &addLabel(section, "text", text.empty() ? "" : onlineText(body, text), {0, -48},
                    kit::bodyText(27, {500, 96}));
  return section;
}

GiftSection& buildGiftSection(Object& body, FetchGifts& service) {
  Object& root = kit::popOnShow(body.addChild("gift"), 0.7f);
  auto& section = root.add<GiftSection>();
  section.service = service;
  kit::addGlow(root, "glow", {0, 104}, 220);
  section.itemImage = addImage(root, "item", "online/gift", {0, 108});
  kit::pulse(section.itemImage->object());
  kit::addBurst(root, "burst", {0, 104}, 140);
  // This name and the picture above are placeholders: the section keeps pointers to both, to put
  // the actual gift in.
  section.itemNameText =
      addLabel(root, "name", onlineText(body, "someGift"), {0, 4}, kit::headingText(36, {500, 56}));
  section.reasonText = addLabel(root, "reason", "", {0, -66}, kit::bodyText(25, {520, 86}));
  section.reasonText->foreign = true;
  section.reasonText->object().add<Mask>(Vec2{530, 92});
  // The Back key is not tied to this button, unlike in the other prize panels, because the window
  // has its own rule for that key.
  addCollectButton(
      root, {0, -160}, "icon/gift", [&section] { section.CollectButton_Click(); }, false)
      .clickSound = "ui/reward";
  return section;
}

GiftsWindow& buildWindow(Object& root, FetchGifts& service) {
  kit::Panel& panel = kit::addPanel(root, "giftsWindow", onlineText(root, "giftCode"), {.size = {640, 500}});
  auto& window = panel.object().add<GiftsWindow>();
  Object& body = *panel.body;
  window.service = service;
  window.closeButton = panel.closeButton->object();
  // Closing goes through the window component, so that it can end its own state along with the
  // panel.
  panel.closeButton->onClick = [&window] { window.Deactivate(); };

  Label* label = nullptr;
  window.waiting = addNotice(body, "waiting", "online/ringing", "calling", label);
  kit::decorate(window.waiting->at("stand"), ringing(7, 1.1f));
  kit::spin(kit::addIcon(*window.waiting, "spinner", "ui/spinner", {0, -140}, 64).object(), 1);
  window.noGiftsSection = addNotice(body, "noGifts", "online/empty-box", "noGifts", label);
  window.noGiftsSection->position.y = -30;
  window.errorSection = addNotice(body, "error", "online/no-answer", "", label);
  // `label` is overwritten by each addNotice(), so it has to be read right after the error notice
  // is made. The labels of the other two notices keep their fixed texts and are not stored.
  window.errorText = label;
  addOnlineButton(*window.errorSection, "btnRetry", "retry", {0, -156},
                  {Tone::Green, {240, 76}, "icon/restart"}, [&window] { window.RetryButton_Click(); });
  window.giftSection = buildGiftSection(body, service);
  // While it rings or offers a gift it has no close button, and only a tap on the gift ends it.
  kit::holdBack(panel.object(), [&close = *window.closeButton] { return !close.shown(); });
  return window;
}

}  // namespace

FetchGifts& buildGiftPhone(Object& root) {
  Game& game = root.game();
  Object& group = root.addChild("giftService");
  auto& service = group.add<FetchGifts>();
  // The {0} is left in the text as the place for the gift's amount.
  service.categories = {{gemCategory, game.sprite("online/gems/2"), "{0} " + onlineText(root, "gems")},
                        {coinCategory, game.sprite("online/coins"), "{0} " + onlineText(root, "coins")}};
  service.noInternetErrorMessage = onlineText(root, "noInternet");
  service.serverNotAvailableErrorMessage = onlineText(root, "serverNotAvailable");
  service.generalErrorMessage = onlineText(root, "generalError");

  Object& screen = group.addChild("phone").hide();
  screen.layer = layers::Panel;
  screen.sortingGroup = true;
  auto& phone = screen.add<Phone>();
  service.phone = phone;
  kit::addDimmer(screen).get<Image>()->color = kit::night;
  kit::addGlow(screen, "glow", {-200, 0}, 860, kit::saffron.withAlpha(0.5f));
  kit::addSparkles(screen, "stars", {}, {1220, 660}, 24, kit::saffron);
  buildTelephone(screen, phone);
  // Comes last since the window needs the service, and the phone has to exist before it can be
  // given the window.
  phone.giftsWindow = buildWindow(group, service);
  return service;
}

}  // namespace kolvash
