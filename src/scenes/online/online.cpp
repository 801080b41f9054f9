/*
 * Adds the online services to the main scene and ties its menu and settings buttons to them. Each
 * builder makes its objects under the scene's root, and the handlers keep references to the
 * components, which live on in the tree. The scene's setting component must exist before this
 * runs.
 */
#include "scenes/online/online.h"

#include "online/share_script.h"
#include "scenes/main/main_scene.h"
#include "scenes/online/parts.h"
#include "shell/setting.h"

namespace kolvash {

void addOnlineServices(MainScene& scene) {
  const CloudSave cloud = buildCloudSave(scene.root, scene.ui, scene.goToScene);
  // Captured by value since `cloud` is a local; the copy holds references, so it still reaches the
  // same storage and panel.
  scene.addButton(MenuButton::Account, [cloud] { cloud.storage.BtnSaveSetting(); });
  scene.addButton(SettingsButton::Reset, [cloud] { cloud.panelReset.show(); });

  Setting& setting = *scene.setting;
  setting.giftService = buildGiftPhone(scene.root);
  scene.addButton(SettingsButton::GiftCode, [&setting, settings = scene.settingsPanel] {
    settings->object().hide();
    setting.OpenPhone();
  });
  scene.addButton(SettingsButton::Support, [&setting] { setting.ConnectToSupport(); });
  scene.addButton(SettingsButton::Email, [&setting] { setting.SendEmail(); });

  IAPPanel& rewards = buildFreeRewards(scene.root, scene.ui);
  scene.addButton(MenuButton::Free, [&rewards] { rewards.btnFree(); });

  InvitedScript& invitations = buildInvitations(scene.root, scene.ui);
  invitations.btnInvite =
      scene.addButton(MenuButton::Invite, [&invitations] { invitations.GetCountInvitedStatus(); })
          .object.hide();
  scene.addButton(MenuButton::Share,
                  [share = invitations.object().get<ShareScript>()] { share->OnShareButtonClick(); });

  buildStorePanels(scene.root, scene.ui);
  // The push manager is created even without a console; only its button depends on one.
  addTokenSwitch(scene.root, scene.root.addChild("push").add<PushMessageManager>());
}

}  // namespace kolvash
