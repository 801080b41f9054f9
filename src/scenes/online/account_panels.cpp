/*
 * Builds the panels for keeping the game online: a form to save, a form to recover, two offers of
 * a record that was found, and the question before a reset. buildCloudSave puts an
 * InternetStorageSpace on a group object and hangs the panels below it. The helpers fill the form
 * and offer structs inside that storage, while the clicks call its methods or switch panels. The
 * result pairs the storage with the reset panel.
 */
#include "scenes/figures/figures.h"
#include "scenes/online/parts.h"
#include "scenes/online/pieces.h"

namespace kolvash {
namespace {

using kit::Tone;

// Both buttons of the save form stand here, one over the other, so they are not meant to show
// together.
constexpr Vec2 formButtonAt{0, -182};
constexpr Vec2 formButtonSize{320, 76};

/// Makes the save button say that it has done its work.
class SavedCaption : public Component {
public:
  explicit SavedCaption(const kit::TextButton& button) : button_(button) {}

protected:
  void update() override {
    // Looks at the button on each update and takes its being disabled as the sign that the save is
    // done.
    if (button_.button.interactable) return;
    button_.label.setText(onlineText(object(), "saved"));
    button_.icon.setSprite("icon/check");
    // The component stops itself here, so the caption is set once and not changed back.
    setEnabled(false);
  }

private:
  kit::TextButton button_;
};

InputField& addField(Object& column, const std::string& name, const std::string& text, const char* icon,
                     float y) {
  kit::addIcon(column, name + "Icon", icon, {196, y});
  // Centred at -30 and 380 wide, the field ends at 160, which leaves the icon its place at 196.
  InputField& field = kit::addInputField(column, name, onlineText(column, text), {-30, y}, {380, 64});
  field.characterLimit = 32;
  return field;
}

Object& addErrorMark(Object& column, std::string name, const std::string& text, float y) {
  TextStyle style = kit::noteText(21);
  style.color = kit::pomegranate;
  Object& mark = addLabel(column, std::move(name), onlineText(column, text), {-30, y}, style).object();
  // The icon hangs on the text, so showing or hiding the mark takes both along.
  kit::addIcon(mark, "icon", "icon/warning", {168, 0}, 28);
  return kit::popOnShow(mark).hide();
}

Object& buildForm(Object& root, CredentialsForm& form, std::string name, const std::string& title) {
  // The title's key also gives that of the hint: "save" leads to "saveHint".
  const PicturePanel made =
      addPicturePanel(root, std::move(name), {title, title + "Hint", "online/cloud-shop", 540});
  form.panel = made.panel.object();
  form.inputPhone = addField(made.column, "inputPhone", "phone", "icon/phone", 56);
  form.inputPhone->digitsOnly = true;
  // Replaces the 32 set by addField; the password keeps that limit.
  form.inputPhone->characterLimit = 15;
  form.imgErrorPhone = addErrorMark(made.column, "errorPhone", "phoneError", 4);
  form.inputPass = addField(made.column, "inputPass", "password", "icon/lock", -52);
  form.inputPass->masked = true;
  form.imgErrorPass = addErrorMark(made.column, "errorPass", "passwordError", -104);
  return made.column;
}

// The name is the caption's text key too. The value starts empty, and its label is returned so
// that the offer can be filled in later.
Label& addRecordValue(Object& column, const std::string& name, const char* icon, float x) {
  Object& card = kit::addCard(column, name, {x, -4}, {142, 140});
  kit::addIcon(card, "icon", icon, {0, 38}, 46);
  Label& value = addLabel(card, "value", "", {0, -6}, kit::headingText(30, {128, 44}));
  addLabel(card, "caption", onlineText(column, name), {0, -42}, kit::noteText(20));
  return value;
}

/// `decline` gives the record up, which takes a tap, and Back does nothing. Without it the panel merely
/// closes, on Back as well.
void buildOffer(Object& root, RecordOffer& offer, std::string name, const std::string& title, int layer,
                Button::Action accept, Button::Action decline) {
  const PicturePanel made =
      addPicturePanel(root, std::move(name), {title, title + "Hint", "online/cloud-shop", 500, false, layer});
  offer.panel = made.panel.object();
  offer.txtLevel = addRecordValue(made.column, "level", "icon/star", 150);
  offer.txtCoin = addRecordValue(made.column, "coins", "icon/coin", 0);
  offer.txtGem = addRecordValue(made.column, "gems", "icon/gem", -150);
  addOnlineButton(made.column, "btnRestore", "restore", {104, -150}, {Tone::Green, {232, 76}},
                  std::move(accept));
  // The action is passed as a copy and not moved, since the test below still has to see whether
  // there was one.
  Button& no =
      addOnlineButton(made.column, "btnDecline", "decline", {-124, -150}, {Tone::Red, {192, 76}}, decline)
          .button;
  if (decline) return kit::holdBack(made.panel.object());
  // Takes the place of the empty action given above, and Back then presses this same button.
  no.onClick = [&panel = made.panel] { panel.close(); };
  kit::pressOnBack(no);
}

Object& buildResetPanel(Object& root, InternetStorageSpace& storage) {
  const PicturePanel made = addPicturePanel(root, "panelReset", {"reset", "resetHint"});
  Skeleton& worried = buildCustomerFigure(made.picture, "figure", 5);
  worried.object().setScale(0.95f).position = {0, -142};
  worried.play("negaran");
  kit::addIcon(made.column, "warning", "icon/warning", {0, 0}, 72);
  addOnlineButton(made.column, "btnKeep", "resetNo", {112, -120}, {Tone::Green, {212, 76}},
                  [&panel = made.panel] { panel.close(); });
  // This tap calls resetGame directly; the panel asks nothing further.
  addOnlineButton(made.column, "btnWipe", "resetYes", {-112, -120}, {Tone::Red, {212, 76}, "icon/trash"},
                  [&storage] { storage.resetGame(); });
  return made.panel.object();
}

}  // namespace

CloudSave buildCloudSave(Object& root, UIController& ui, GoToScene& goToScene) {
  Object& group = root.addChild("cloudSave");
  auto& storage = group.add<InternetStorageSpace>();
  storage.uiController = ui;
  storage.goToScene = goToScene;

  Object& save = buildForm(group, storage.panelSave, "panelSave", "save");
  const kit::ButtonLook look{Tone::Green, formButtonSize, "icon/cloud"};
  // The two buttons differ in what they call: this one BtnSaveInPanelSave, the next
  // SaveData(true). The storage keeps a reference to both.
  storage.btnUpdateInfo = addOnlineButton(save, "btnUpdateInfo", "register", formButtonAt, look, [&storage] {
                            storage.BtnSaveInPanelSave();
                          }).button;
  const kit::TextButton saveNow = addOnlineButton(save, "btnOptionalSave", "saveNow", formButtonAt, look,
                                                  [&storage] { storage.SaveData(true); });
  saveNow.object.add<SavedCaption>(saveNow);
  storage.btnOptionalSave = saveNow.button;

  // Under the picture, which moves up to make room.
  Object& niche = save.parent()->at("niche");
  niche.at("picture").position.y = niche.at("glow").position.y = 44;
  addOnlineButton(niche, "btnRecovery", "haveAccount", {0, -162}, {Tone::Lapis, {250, 68}, "icon/restart"},
                  [&storage] {
                    // Swaps the forms, so that the two are not open together.
                    storage.panelSave.panel->hide();
                    storage.panelRecovery.panel->show();
                  });

  Object& recovery = buildForm(group, storage.panelRecovery, "panelRecovery", "recovery");
  addOnlineButton(recovery, "btnLoad", "recover", formButtonAt, {Tone::Green, formButtonSize, "icon/restart"},
                  [&storage] { storage.LoadData(); });

  // With an empty decline the button just closes the panel, and so does Back. The offer after it
  // passes one, so turning that record down reaches the storage.
  buildOffer(group, storage.panelConfirmRecovery, "panelConfirmRecovery", "found", layers::Panel,
             [&storage] { storage.ConfirmLoad(); }, {});
  // It comes unasked, so it has to lie over whatever is open.
  buildOffer(
      group, storage.panelAutoRetrive, "panelAutoRetrive", "welcomeBack", layers::LevelPanel,
      [&storage] { storage.AutoRetrive(); }, [&storage] { storage.declineAutoRetrive(); });
  return {storage, buildResetPanel(group, storage)};
}

}  // namespace kolvash
