// The telephone on which gift codes are dialled, and the window that hands over their gifts.
#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/image.h"
#include "engine/label.h"
#include "engine/signal.h"
#include "online/replies.h"

namespace kolvash::Tornelo {

/// Raised with a gift's category and amount.
using giftCollected = Signal<int, int>;

/// The two categories that turn into balance.
inline constexpr int gemCategory = -4, coinCategory = -1;

struct RewardCategory {
  int categoryIndex = 0;
  const Sprite* icon = nullptr;
  /// "{0}" stands for the amount.
  std::string textFormat;
};

class FetchGifts;

/// One gift with its collect button. Its own object is the section.
class GiftSection : public Component {
public:
  giftCollected OnCollected;
  Ref<FetchGifts> service;
  Ref<Image> itemImage;
  Ref<Label> itemNameText, reasonText;

  void Activate(const GiftStruct& gift);
  void CollectButton_Click();

private:
  int catID = 0, itemID = 0;
};

/// Its own object is the window, which shows one of its four parts at a time.
class GiftsWindow : public Component {
public:
  Ref<FetchGifts> service;
  Ref<Object> waiting, errorSection, noGiftsSection, closeButton;
  Ref<GiftSection> giftSection;
  Ref<Label> errorText;

  void Activate(std::string dialled);
  /// Abandons the open request.
  void Deactivate() { object().hide(); }
  void RetryButton_Click() { Activate(code); }
  /// Opens on the first gift that was granted and not collected, if there is one.
  bool showKept();

protected:
  void awake() override;

private:
  Routine _getGifts();
  void showOnly(const Object& part);
  const std::string& GetErrorText(std::string_view error) const;
  /// They are kept in the store from the frame of the answer until each is collected, so that none is
  /// lost to a crash or a closed game, and none is paid twice.
  std::vector<GiftStruct> kept() const;
  void keep(const std::vector<GiftStruct>& gifts);

  std::string code;
  RoutineHandle request_;
  Subscription collecting_;
};

/// The keypad. Its own object is the phone.
class Phone : public Component {
public:
  Ref<Label> screenText;
  Ref<AudioSource> dialButtonSoundEffect;
  Ref<GiftsWindow> giftsWindow;
  Ref<Object> pasteButton;

  /// The game's one gift event, which outlives scenes.
  static giftCollected& OnCollected(Game& game);

  void ActivatePhone();
  void KeypadButton_Click(char key);
  void BackSpaceButton_Click();
  void ResetButton_Click();
  void DialButton_Click() { giftsWindow->Activate(screenText->text()); }
  void CloseButton_Click();
  void PasteButton_Click();
  void ScreenText_Touched();
  void ScreenText_Detouched() { isTouching = false; }

protected:
  void update() override;

private:
  bool isTouching = false;
  double touchTime = 0;
};

/// The gift service's settings, and the way into the phone.
class FetchGifts : public Component {
public:
  std::vector<RewardCategory> categories;
  std::string noInternetErrorMessage, serverNotAvailableErrorMessage, generalErrorMessage;
  Ref<Phone> phone;

  void Activate() { phone->ActivatePhone(); }

protected:
  void awake() override;
  void start() override;

private:
  Subscription forwarding_;
};

}  // namespace kolvash::Tornelo
