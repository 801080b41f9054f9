/*
 * Builds the panels for inviting friends: progress and the player's code, the place of a shared
 * picture, the entry of a friend's code, and the prize. Two components on one object drive them,
 * one for invitations and one for sharing; the builders hand them the panels and labels that they
 * fill or show later. The reward tiers are read first, because the progress bar draws a stop for
 * each. Many labels start empty and get their words only while the game runs.
 */
#include "engine/data.h"
#include "engine/unicode.h"
#include "online/share_script.h"
#include "scenes/online/parts.h"
#include "scenes/online/pieces.h"

namespace kolvash {
namespace {

using kit::Tone;

constexpr float barWidth = 760;

void readTiers(Game& game, InvitedScript& script) {
  const DataNode table = game.data("invite_rewards.json");
  // The script's own array decides how many tiers there are; the table's items are matched to it
  // by position, and so are the numbered gem pictures. The order of the items in the data is
  // therefore the order along the bar.
  for (std::size_t i = 0; i < script.InviteReward.size(); ++i) {
    const int gem = table.item(i)["gem"].integer(1, 10'000);
    const std::string reward = amount(gem) + " " + game.text("online.gems");
    script.InviteReward[i] = {.txtReward = reward,
                              .txtRewardMessage = " " + reward,
                              .txtFriends = amount(table.item(i)["friends"].integer()),
                              .spriteReward = game.sprite("online/gems/" + std::to_string(i + 1)),
                              // Up to the middle of its own picture.
                              .fillAmount = (i + 0.5f) / script.InviteReward.size(),
                              .gem = gem};
  }
}

// Needs readTiers() to have run, as the stops take their place, picture and number from the tiers.
void buildTierBar(Object& body, InvitedScript& script) {
  const kit::ProgressBar bar =
      kit::addProgressBar(body, "progress", {0, -226}, {barWidth, 30}, Tone::Turquoise);
  // The bar fills from the right, so the first tier has to stand at the right end; the stops are
  // mirrored to match.
  bar.fill.fill = Image::Fill::FromRight;
  script.imgSlider = bar.fill;
  for (const auto& tier : script.InviteReward) {
    // With five tiers, say, the first has a fill of 0.1 and stands at 760 * 0.4 = 304, and the
    // last has 0.9 and stands at -304. A bar filled to a tier's amount thus ends exactly at the
    // middle of its stop.
    Object& stop = body.addChild("tier", {barWidth * (0.5f - tier.fillAmount), -226});
    Image& picture = addImage(stop, "picture", "", {0, 50});
    // The tier holds a loaded sprite and not a name, so the image is made empty and gets it here.
    picture.sprite = tier.spriteReward;
    picture.object().setScale(0.48f);
    addImage(stop, "tag", "ui/pill", {}, Vec2{72, 40});
    addLabel(stop, "gems", amount(tier.gem), {0, 1}, kit::bodyText(24));
  }
}

void buildProgressPanel(Object& group, InvitedScript& script, ShareScript& share) {
  kit::Panel& panel =
      kit::addPanel(group, "panelInviteReward", onlineText(group, "inviteTitle"), {.size = {900, 600}});
  script.panelInviteReward = panel.object();
  Object& body = *panel.body;
  addLabel(body, "hint", onlineText(body, "inviteHint"), {0, 210}, kit::bodyText(24, {810, 56}));

  Object& next = kit::addWell(body, "next", {-240, 28}, {330, 290});
  kit::addGlow(next, "glow", {0, 30}, 230);
  // Only a first picture; the script keeps the image, and so can change it to the reward that
  // comes next.
  script.imgReward = addImage(next, "reward", "online/gems/1", {0, 36});
  script.imgReward->object().setScale(1.2f);
  kit::bob(script.imgReward->object());
  script.txtMessageInviteReward = addLabel(next, "line", "", {0, -100}, kit::headingText(24, {316, 40}));

  Object& card = kit::addCard(body, "card", {175, 28}, {460, 290});
  addLabel(card, "caption", onlineText(body, "yourCode"), {0, 106}, kit::noteText(24));
  kit::addPlate(card, "plate", kit::lapis, {0, 36}, {400, 80});
  script.inviteCode = addLabel(card, "code", "", {0, 36}, kit::outlinedText(42, {380, 70}));
  script.inviteCode->foreign = true;
  addOnlineButton(card, "btnShare", "share", {104, -72}, {Tone::Green, {196, 72}, "icon/share"},
                  [&share] { share.OnShareButtonClick(); });
  addOnlineButton(card, "btnCopy", "copy", {-104, -72}, {Tone::Turquoise, {196, 72}, "icon/missions"},
                  [&script] { script.CopyToCipBoard(); });
  // Built hidden and given to the script, which can show it once the code is copied.
  script.objCopy =
      kit::addSpeechBox(card, "copied", onlineText(body, "copied"), {0, 120}, {220, 64}).object.hide();
  buildTierBar(body, script);
}

/// Where the picture went, on a device without a share sheet: the folder's path reads left to right on a
/// plate of its own, so that however long it is, it leaves the words above it as they are.
void buildSharedPanel(Object& group, ShareScript& share) {
  // The look names no sprite, which leaves the picture empty for the swaying portrait added below.
  const PicturePanel made =
      addPicturePanel(group, "panelShared", {"sharedTitle", "shared", "", 440, true, layers::Message});
  kit::sway(kit::addIcon(made.picture, "face", "figures/guide/portrait", {}, 190).object(), 3);
  share.panelShared = made.panel.object();
  kit::addPlate(made.column, "plate", kit::cream, {0, 0}, {440, 104});
  // At the smallest size that text takes, so that as much of a long path as can be is read.
  TextStyle path = kit::noteText(20, {416, 92}, Align::Left);
  // With both sizes equal the text cannot shrink to fit; a long path breaks inside words instead.
  path.minSize = path.size;
  path.breaksWords = true;
  share.txtPicturePath = addLabel(made.column, "path", "", {0, 0}, path);
  // The folder's name is the player's own, in any script.
  share.txtPicturePath->foreign = true;
  addOnlineButton(made.column, "btnOpenFolder", "openFolder", {112, -120}, {Tone::Turquoise, {212, 76}},
                  [&share] { share.OpenPictureFolder(); });
  // Uses the kit's button directly, because its text is not among those with the \"online.\"
  // prefix that addOnlineButton() puts in front. The capture binds to the panel that `made.panel`
  // refers to, not to the local `made`, so it stays valid after this function returns.
  kit::addButton(made.column, "ok", group.game().text("shared.ok"), {-112, -120}, {Tone::Green, {212, 76}},
                 [&panel = made.panel] { panel.close(); });
}

void buildFriendPanel(Object& group, InvitedScript& script) {
  const PicturePanel made =
      addPicturePanel(group, "panelInvite", {"friendTitle", "friendHint", "online/gems/6"});
  // Scales the picture alone; the glow and sparkles belong to the niche around it and keep their
  // size.
  made.picture.setScale(1.35f);
  script.panelInvite = made.panel.object();
  InputField& field = kit::addInputField(made.column, "inputCode", onlineText(group, "friendCode"), {0, -4});
  field.digitsOnly = true;
  field.characterLimit = 15;
  // Does not close the panel: the field goes to the script, which also holds the panel and decides
  // what follows. The cancel button below closes it at once.
  addOnlineButton(made.column, "btnSend", "send", {112, -120}, {Tone::Green, {212, 76}},
                  [&script, &field] { script.SetInvitedCode(field); });
  addOnlineButton(made.column, "btnCancel", "noCode", {-112, -120}, {Tone::Saffron, {212, 76}},
                  [&script, &panel = made.panel] {
                    script.CancelInvate();
                    panel.close();
                  });
}

void buildWonPanel(Object& group, InvitedScript& script) {
  // Without a close button the prize can be left only by collecting it, which the Back key does as
  // well. That way subtractCountReward() runs before the panel closes.
  kit::Panel& panel = kit::addPanel(group, "panelMessageReward", onlineText(group, "wonTitle"),
                                    {.size = {600, 460}, .closable = false});
  script.panelMessageReward = panel.object();
  kit::addConfetti(panel.object());
  kit::addGlow(*panel.body, "glow", {0, 74}, 250);
  kit::pulse(addImage(*panel.body, "gems", "online/gems/2", {0, 80}).object());
  script.txtMessageReward = addLabel(*panel.body, "won", "", {0, -44}, kit::headingText(32, {500, 60}));
  addCollectButton(*panel.body, {0, -134}, "icon/gem", [&script, &panel] {
    script.subtractCountReward();
    panel.close();
  }).clickSound = "ui/gem";
}

}  // namespace

InvitedScript& buildInvitations(Object& root, UIController& ui) {
  Object& group = root.addChild("invitations");
  auto& script = group.add<InvitedScript>();
  auto& share = group.add<ShareScript>();
  // Both components work with the same controller, and both sit on the group, so a caller holding
  // one can get the other from its object.
  script.uiController = share.uiController = ui;
  readTiers(root.game(), script);
  buildProgressPanel(group, script, share);
  buildSharedPanel(group, share);
  buildFriendPanel(group, script);
  buildWonPanel(group, script);
  return script;
}

}  // namespace kolvash
