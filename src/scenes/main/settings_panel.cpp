/*
 * Builds the settings panel with its sound switches and credits, and gives features a way to add
 * buttons to it. buildSettings stores the Setting and the panel in the scene and makes the
 * "buttons" holder before it calls addCredits, which needs all three. MainScene::addButton puts a
 * button in that holder, and arrange then lays out the whole group again. What the switches and
 * buttons do is left to Setting and to the actions handed in.
 */
#include "engine/data.h"
#include "scenes/main/parts.h"
#include "scenes/shared/title.h"
#include "shell/decorations.h"
#include "shell/setting.h"

namespace kolvash {
namespace {

using kit::Tone;

// The name serves as object name, by which arrange finds the button, and as the end of its text
// key, as in "main.btnEmail".
struct ButtonLook {
  const char* name;
  const char* icon;
  Tone tone;
};

/// In the order of SettingsButton.
constexpr ButtonLook buttonLooks[] = {
    {"btnGiftCode", "icon/phone", Tone::Saffron}, {"btnSupport", "icon/person", Tone::Lapis},
    {"btnEmail", "icon/mail", Tone::Lapis},       {"btnReset", "icon/restart", Tone::Red},
    {"btnCredits", "icon/info", Tone::Turquoise},
};

/// In centred rows of three, from the right.
void arrange(Object& buttons) {
  // Collected in the order of the table, so the order in which features add their buttons does not
  // matter.
  std::vector<Object*> present;
  for (const ButtonLook& look : buttonLooks) {
    if (Object* button = buttons.find(look.name)) present.push_back(button);
  }
  const int count = static_cast<int>(present.size()), rows = (count + 2) / 3;
  for (int i = 0; i < count; ++i) {
    const int row = i / 3, inRow = std::min(3, count - row * 3);
    // Five buttons make two rows: the first at x 270, 0 and -270 and y 43, the second at 135 and
    // -135 and y -43.
    present[i]->position = {((inRow - 1) / 2.f - i % 3) * 270, ((rows - 1) / 2.f - row) * 86};
  }
}

void addSoundSwitches(Setting& setting, Object& body) {
  constexpr struct {
    MixerGroup group;
    const char* name;
    const char* icon;
  } looks[] = {{MixerGroup::Music, "music", "icon/music"},
               {MixerGroup::Voices, "voices", "icon/voice"},
               {MixerGroup::Effects, "effects", "icon/sound"}};
  Game& game = body.game();
  setting.sprActive = game.sprite(kit::toned("ui/button", Tone::Green));
  setting.sprDeActive = game.sprite(kit::toned("ui/button", Tone::Grey));
  setting.clrActive = kit::outlineOn(Tone::Green);
  setting.clrDeactive = kit::outlineOn(Tone::Grey);
  float x = 270;
  for (const auto& look : looks) {
    Object& card = kit::addCard(body, look.name, {x, 102}, {244, 236});
    addImage(card, "disc", "ui/disc", {0, 62}, Vec2{84, 84}).color = kit::turquoise;
    kit::addIcon(card, "icon", look.icon, {0, 62}, 54);
    addLabel(card, "caption", game.text(std::string("main.") + look.name), {0, -2}, kit::bodyText(25));
    // The caption starts empty; label and face go to Setting, which has the sprites and colours of
    // both states from above. The group is captured by value, since the table is gone when this
    // function returns.
    const kit::TextButton button =
        kit::addButton(card, "switch", "", {0, -64}, {.size = {190, 68}},
                       [&setting, group = look.group] { setting.BtnChange(group); });
    setting.switches.push_back({look.group, button.label, button.face});
    x -= 270;
  }
}

void addCredits(MainScene& scene) {
  Game& game = scene.root.game();
  kit::Panel& panel =
      kit::addPanel(scene.root, "panelCredits", game.text("main.btnCredits"), {.size = {760, 600}});
  const auto entries = game.data("texts/main.json")["credits"].items();
  const int count = static_cast<int>(entries.size());
  // Two rows more than there are entries: the logo stands between rows 0 and 1, and entry 0 begins
  // at row 2.
  const kit::ScrollList list =
      kit::addScrollList(*panel.body, "credits", {8, -10}, {620, 480}, count + 2, 130);
  addLogo(list.content, (list.row(0) + list.row(1)) / 2 + Vec2{0, 10}, 0.8f);
  for (int i = 0; i < count; ++i) {
    Object& row = list.content.addChild("entry", list.row(i + 2));
    addImage(row, "divider", "ui/divider", {0, 58});
    addLabel(row, "role", entries[i]["role"].text(), {0, 18}, kit::noteText(24));
    addLabel(row, "names", entries[i]["names"].text(), {0, -22}, kit::headingText(29, {600, 50}));
  }

  auto& roll = scene.setting->object().add<AutoScrollCreator>();
  roll.scrPanelCreator = list.view;
  // Added to the close button's own action and not put in its place, so a click still closes the
  // panel as well.
  panel.closeButton->alsoOnClick([&roll] { roll.closePanelCreator(); });
  scene.addButton(SettingsButton::Credits, [&panel, &roll] {
    panel.open();
    roll.openPanelCreator();
  });
}

}  // namespace

kit::TextButton MainScene::addButton(SettingsButton which, Button::Action action) const {
  // The enum value is the index, so a new button needs its row at the same place in the table.
  const ButtonLook& look = buttonLooks[static_cast<int>(which)];
  // The panel and its holder must exist by now, so features can add their buttons only after
  // buildSettings has made them.
  Object& buttons = settingsPanel->body->at("buttons");
  const kit::TextButton button =
      kit::addButton(buttons, look.name, root.game().text(std::string("main.") + look.name), {},
                     {look.tone, {244, 68}, look.icon}, std::move(action));
  arrange(buttons);
  return button;
}

void buildSettings(MainScene& scene) {
  auto& setting = scene.root.addChild("setting").add<Setting>();
  setting.uiController = scene.ui;
  kit::Panel& panel = kit::addPanel(scene.root, "panelSettings", scene.root.game().text("main.settings"),
                                    {.size = {950, 590}});
  scene.setting = setting;
  scene.settingsPanel = panel;
  kit::addRoundButton(
      scene.hud, "btnSettings", "icon/settings", {590, 316}, Tone::Turquoise, [&panel] { panel.open(); }, 70);

  addSoundSwitches(setting, *panel.body);
  addImage(*panel.body, "divider", "ui/divider", {0, -44});
  panel.body->addChild("buttons", {0, -154});
  addCredits(scene);
}

}  // namespace kolvash
