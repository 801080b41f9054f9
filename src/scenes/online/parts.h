// The builders of the online components, each with its panels.
#pragma once

#include "online/cafe_intent.h"
#include "online/gift_phone.h"
#include "online/iap_panel.h"
#include "online/internet_storage_space.h"
#include "online/invited_script.h"
#include "online/push_message_manager.h"

namespace kolvash {

struct CloudSave {
  InternetStorageSpace& storage;
  /// Asks before the game is wiped.
  Object& panelReset;
};

CloudSave buildCloudSave(Object& root, UIController& ui, GoToScene& goToScene);
/// The caller wires `btnInvite`.
InvitedScript& buildInvitations(Object& root, UIController& ui);
Tornelo::FetchGifts& buildGiftPhone(Object& root);
CafeIntent& buildStorePanels(Object& root, UIController& ui);
IAPPanel& buildFreeRewards(Object& root, UIController& ui);
/// A button on the log console, when the scene has one.
void addTokenSwitch(Object& root, PushMessageManager& push);

}  // namespace kolvash
