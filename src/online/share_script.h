// Invites friends through any app, with a picture of the screen and the player's invite code.
#pragma once

#include "engine/component.h"
#include "engine/label.h"

namespace kolvash {

class UIController;

class ShareScript : public Component {
public:
  /// Tells the player where things went on a device without a share sheet.
  Ref<UIController> uiController;
  /// There, with the picture saved: the words and the picture's path, whose folder a button opens.
  Ref<Object> panelShared;
  Ref<Label> txtPicturePath;

  void OnShareButtonClick();
  /// The folder that holds the last picture, handed to the program that shows folders.
  void OpenPictureFolder();

private:
  Routine TakeSSAndShare(std::string shareMessage);

  std::string pictureFolder_;
};

/// The path as its label can hold it within its box, in lines that read left to right: whole if it fits,
/// else with a run from its middle left out. The label's text is set at one size.
std::string pathToFit(const Label& label, const std::string& path);

}  // namespace kolvash
