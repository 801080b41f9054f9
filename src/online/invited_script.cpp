#include "online/invited_script.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/input.h"
#include "online/replies.h"
#include "online/request.h"
#include "online/server_paths.h"
#include "shell/balance.h"
#include "shell/keys.h"
#include "shell/ui_controller.h"

namespace kolvash {
namespace {

constexpr std::size_t codeLength = 10;
constexpr int gemsForJoining = 100;

/// An error page that comes with a good status must not be kept as the player's code for ever.
bool isCode(std::string_view reply) {
  return reply.size() >= codeLength && reply.size() <= 4 * codeLength &&
         reply.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::string invite(std::string_view code) {
  if (code.size() < codeLength) return {};
  return fmt::format("{0}  {1}  {2}", code.substr(0, 3), code.substr(3, 3), code.substr(6, 4));
}

std::string InvitedScript::storedCode() const { return store().getString(keys::inviteCode); }

// The identifier that the cloud save sends, without the mark that it adds, so that both speak of one device
// even where the saves came with an identifier of another.
std::string InvitedScript::deviceId() const {
  const std::string kept = unmarkedDeviceId(store().getString(keys::deviceUniqueIdentifier));
  return kept.empty() ? game().platform().deviceId : kept;
}
int InvitedScript::rewardsReceived() const { return std::max(0, store().getInt(keys::countRewardReceived)); }

void InvitedScript::ShowMessage(std::string_view text) {
  uiController->showMessage(game().text("online.inviteMessageTitle"), text);
}

void InvitedScript::start() {
  const int help = store().getInt(keys::help);
  if (help > 3 && store().getInt(keys::cancelInvite) == 0) panelInvite->show();
  if (storedCode().empty()) {
    startRoutine(IEGetInvitedCode());
    return;
  }
  showCode();
  reportOrAskStatus();

  if (store().getInt(keys::enterFromSplash) != 1) return;
  store().setInt(keys::enterFromSplash, 0);
  const int entries = store().addInt(keys::showInvitePanelCount, 1);
  if (entries % 2 != 0 || help < 7) return;
  GetCountInvitedStatus();
  if (entries > 100) store().setInt(keys::showInvitePanelCount, 0);
}

void InvitedScript::showCode() {
  inviteCode->setText("0" + invite(storedCode()));
  btnInvite->show();
}

Routine InvitedScript::IEGetInvitedCode() {
  const ServerRequest request(game(), paths::getInvitedCodeNew, {{"uniqcode", deviceId()}});
  co_await request.finished();
  if (!isCode(request.reply())) co_return;
  store().setString(keys::inviteCode, request.reply());
  showCode();
}

void InvitedScript::SetInvitedCode(InputField& field) {
  const std::string code = field.text();
  if (code.empty()) {
    game().input().focus(&field);
  } else if (code.size() != codeLength + 1 || !(code.starts_with("095") || code.starts_with("098"))) {
    ShowMessage("لطفا کد را به درستي وارد کنيد");
  } else {
    startRoutine(IESetInvitedCode(code));
  }
}

Routine InvitedScript::IESetInvitedCode(std::string code) {
  // The wait panel stays until the answer, which ends at the latest after a silence of the network, so
  // that the player can't leave the scene and with it a "1" that the server has already counted.
  uiController->panelWait->show();
  const ServerRequest request(game(), paths::setInvitedCode,
                              {{"uniqcode", deviceId()}, {"invitedCode", code.substr(1)}}, Awaited::Pays);
  co_await request.finished();
  uiController->panelWait->hide();

  const std::string reply = request.reply();
  if (reply == "1") {
    addBalance(store(), keys::gem, gemsForJoining, 5);
    uiController->SetText();
    game().playSound("ui/reward");
    ShowMessage("شما برنده 100 الماس شديد");
  } else if (reply == "2") {
    ShowMessage("شما قبلا کد دعوت را وارد کرده ايد");
  } else {
    // The player waited for this answer: one that never came, or can't be read, is told as the
    // account's requests tell it, and the panel stays for another try.
    ShowMessage(reply == "3" ? "کد وارد شده صحيح نمي باشد" : networkFailureText());
    co_return;
  }
  panelInvite->hide();
  CancelInvate();
}

void InvitedScript::CancelInvate() { store().setInt(keys::cancelInvite, 1); }

void InvitedScript::CopyToCipBoard() {
  game().platform().otherApps->setClipboard("0" + storedCode());
  startRoutine(copyToast());
}

Routine InvitedScript::copyToast() {
  objCopy->show();
  co_await seconds(2.5);
  objCopy->hide();
}

void InvitedScript::showTier(int tier, bool pastLastTier) {
  const inviteReward& reward = InviteReward[tier];
  imgSlider->fillAmount = reward.fillAmount;
  imgReward->sprite = reward.spriteReward;
  const std::string friends = pastLastTier ? "نفر بعدي" : reward.txtFriends + " نفر";
  txtMessageInviteReward->setText("جايزه دعوت از " + friends + ": " + reward.txtReward);
}

void InvitedScript::GetCountInvitedStatus() {
  showTier(std::min(rewardsReceived(), lastTier), rewardsReceived() > lastTier);
  if (!storedCode().empty()) panelInviteReward->show();
  reportOrAskStatus();
}

void InvitedScript::reportOrAskStatus() {
  if (store().getInt(keys::countReward) > 0) {
    report();
  } else {
    startRoutine(IEGetCountInvitedStatus());
  }
}

Routine InvitedScript::IEGetCountInvitedStatus() {
  const int collectionsBefore = collections_;
  const ServerRequest request(game(), paths::getCountInvitedStatus, {{"inviteCode", storedCode()}});
  co_await request.finished();
  const auto status = readInvitedStatus(request.reply());
  if (!status || collections_ != collectionsBefore) co_return;
  store().setInt(keys::countRewardReceived, status->countRewardReceived);
  if (status->countRewardNotReceived == 0) co_return;
  countNotReceived = status->countRewardNotReceived;
  CheckCountReward();
}

void InvitedScript::CheckCountReward() {
  const int tier = std::min(rewardsReceived(), lastTier);
  showTier(std::min(tier + 1, lastTier), false);
  if (!storedCode().empty() && store().getInt(keys::helpStep) > 21) panelInviteReward->show();
  txtMessageReward->setText("شما برنده" + InviteReward[tier].txtRewardMessage + " شديد");
  if (!announcement_.running()) announcement_ = startRoutine(IEOpenPanelDelayed());
}

Routine InvitedScript::IEOpenPanelDelayed() {
  co_await seconds(1.9);
  rewardAnnounced_ = true;
  panelMessageReward->show();
}

void InvitedScript::subtractCountReward() {
  if (!std::exchange(rewardAnnounced_, false)) return;
  announcement_.stop();
  ++collections_;
  addBalance(store(), keys::gem, InviteReward[std::min(rewardsReceived(), lastTier)].gem);
  store().addInt(keys::countRewardReceived, 1);
  store().addInt(keys::countReward, 1);
  uiController->SetText();
  if (--countNotReceived > 0) {
    CheckCountReward();
  } else {
    report();
  }
}

// One report at a time: the server would take a second one for further friends.
void InvitedScript::report() {
  if (acknowledgement_.running()) return;
  acknowledgement_ = startRoutine(IECangeInvitedStatus(store().getInt(keys::countReward)));
}

Routine InvitedScript::IECangeInvitedStatus(int count) {
  // What is collected while a report is on its way goes into the next.
  while (count > 0) {
    const ServerRequest request(game(), paths::changeInvitedStatus,
                                {{"inviteCode", storedCode()}, {"count", std::to_string(count)}});
    co_await request.finished();
    if (request.reply() != std::to_string(count)) co_return;
    count = store().addInt(keys::countReward, -count);
  }
}

}  // namespace kolvash
