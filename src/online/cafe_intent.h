// The app store's side of the game: the version check, the prompt to rate or comment, and the store page.
#pragma once

#include "engine/animator.h"
#include "engine/input_field.h"
#include "platform/other_apps.h"

namespace kolvash {

class PanelController;
class UIController;

class CafeIntent : public Component {
public:
  Ref<UIController> uiController;
  Ref<PanelController> panelController;
  Ref<Object> panelComment, panelUpdate, btnClosePanelUpdate;
  Ref<Animator> panelSendMessage;
  Ref<InputField> inputComment;

  // The prompt's two choices: to write, and to rate.
  void openPanelSendMessage();
  void btnAre();
  void btnSendComment() { startRoutine(IESendComment()); }

  void Like(const std::string& package) { openStorePage(Intent::Action::Edit, package); }
  void OpenAPP(const std::string& package) { openStorePage(Intent::Action::View, package); }

protected:
  void start() override;

private:
  void openPanelComment();
  void openStorePage(Intent::Action action, const std::string& package);
  Routine IEGetApp(int bundleCodeVersion);
  Routine IESendComment();
};

}  // namespace kolvash
