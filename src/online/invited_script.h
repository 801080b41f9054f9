// Invitations: the player's own code, a friend's code entered once, and a reward for each friend who joins.
#pragma once

#include <array>

#include "engine/image.h"
#include "engine/input_field.h"
#include "engine/label.h"

namespace kolvash {

class UIController;

/// "912  345  6789"; empty for a code of fewer than ten characters.
std::string invite(std::string_view code);

class InvitedScript : public Component {
public:
  struct inviteReward {
    std::string txtReward;
    std::string txtRewardMessage;
    std::string txtFriends;
    const Sprite* spriteReward = nullptr;
    float fillAmount = 0;
    int gem = 0;
  };
  static constexpr int lastTier = 5;

  std::array<inviteReward, lastTier + 1> InviteReward;
  /// For its gem counter and its wait and message panels.
  Ref<UIController> uiController;
  Ref<Image> imgSlider, imgReward;
  Ref<Label> inviteCode, txtMessageInviteReward, txtMessageReward;
  Ref<Object> btnInvite, objCopy;
  /// The friend's-code panel, the progress panel and the won panel.
  Ref<Object> panelInvite, panelInviteReward, panelMessageReward;

  void SetInvitedCode(InputField& field);
  void CancelInvate();
  void CopyToCipBoard();
  void GetCountInvitedStatus();
  /// Collects the reward that the won panel announces.
  void subtractCountReward();

protected:
  void start() override;

private:
  std::string storedCode() const;
  std::string deviceId() const;
  int rewardsReceived() const;
  void showCode();
  void showTier(int tier, bool pastLastTier);
  void ShowMessage(std::string_view text);
  void reportOrAskStatus();
  void report();
  void CheckCountReward();

  Routine IEGetInvitedCode();
  Routine IESetInvitedCode(std::string code);
  Routine IEGetCountInvitedStatus();
  Routine IECangeInvitedStatus(int count);
  Routine IEOpenPanelDelayed();
  Routine copyToast();

  int countNotReceived = 0;
  /// The won panel has announced a reward that is not collected yet.
  bool rewardAnnounced_ = false;
  /// Since the scene began. A status that was asked for before a collection is out of date.
  int collections_ = 0;
  RoutineHandle announcement_, acknowledgement_;
};

}  // namespace kolvash
