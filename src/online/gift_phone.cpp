/*
 * Lets the player enter a code on a phone's keypad, fetches the gifts that it grants and hands
 * them over one by one. `GiftsWindow` adds granted gifts to a stored list before it shows any, and
 * the list's front is the gift on display. Collecting raises `OnCollected`, whose handler drops
 * the front and shows the next, or closes the window. A gift thus stays stored until it is
 * collected, also across a restart.
 */
#include "online/gift_phone.h"

#include <nlohmann/json.hpp>

#include "engine/game.h"
#include "engine/unicode.h"
#include "online/request.h"
#include "online/server_paths.h"
#include "shell/keys.h"

namespace kolvash::Tornelo {
namespace {

using Json = nlohmann::ordered_json;

// Limits the keypad; pasted text has its own, larger bound.
constexpr std::size_t screenLength = 20;
constexpr double holdSeconds = 0.75;
// Bounds on what comes from outside, far above any real code or reason, so that it can still be drawn.
constexpr std::size_t longestPaste = 200, longestReason = 400;

// Services are looked up by type, so the event needs a type of its own.
struct GiftEvent : giftCollected {};

/// The key for a "*", a "#" or a decimal digit of any script.
std::optional<char> keyFor(char32_t c) {
  // A script's ten digits follow its zero.
  constexpr char32_t zeros[] = {
      0x30,   0x660,  0x6f0,  0x7c0,  0x966,  0x9e6,  0xa66,  0xae6,  0xb66,  0xbe6,  0xc66,  0xce6,  0xd66,
      0xde6,  0xe50,  0xed0,  0xf20,  0x1040, 0x1090, 0x17e0, 0x1810, 0x1946, 0x19d0, 0x1a80, 0x1a90, 0x1b50,
      0x1bb0, 0x1c40, 0x1c50, 0xa620, 0xa8d0, 0xa900, 0xa9d0, 0xa9f0, 0xaa50, 0xabf0, 0xff10};
  if (c == U'*' || c == U'#') return static_cast<char>(c);
  for (const char32_t zero : zeros) {
    // U+06F5 lies 5 above the zero 0x6f0 and becomes '5'.
    if (c >= zero && c <= zero + 9) return static_cast<char>('0' + (c - zero));
  }
  return std::nullopt;
}

}  // namespace

void FetchGifts::awake() {
  phone->object().hide();
  // Passes the section's event on to the game-wide one, so listeners needn't know this phone.
  forwarding_ = phone->giftsWindow->giftSection->OnCollected.subscribe(
      [this](int category, int item) { Phone::OnCollected(game()).raise(category, item); });
}

// Gifts that were granted before the game last ended are offered again at once.
void FetchGifts::start() {
  // Runs after `awake` has hidden the phone, and brings it back when gifts are waiting.
  if (phone->giftsWindow->showKept()) phone->object().show();
}

giftCollected& Phone::OnCollected(Game& game) { return game.service<GiftEvent>(); }

void Phone::ActivatePhone() {
  giftsWindow->Deactivate();
  object().show();
  // The window closes only once the gifts are collected, however the phone was opened.
  giftsWindow->showKept();
}

void Phone::KeypadButton_Click(char key) {
  if (screenText->text().size() >= screenLength) return log("screen is full");
  screenText->setText(screenText->text() + key);
  // The pitch climbs from 0.85 for '0' to 0.985 for '9'; "*" and "#" sound like '0'.
  dialButtonSoundEffect->options.pitch = 0.85f + (key == '*' || key == '#' ? 0 : (key - '0') * 0.015f);
  dialButtonSoundEffect->play();
}

void Phone::BackSpaceButton_Click() {
  const std::string& text = screenText->text();
  // On an empty text, `size() - 1` would wrap round to a huge number.
  if (text.empty()) return;
  screenText->setText(text.substr(0, text.size() - 1));
  dialButtonSoundEffect->play();
}

void Phone::ResetButton_Click() {
  screenText->setText("");
  dialButtonSoundEffect->play();
}

void Phone::CloseButton_Click() {
  // The phone stays while the gifts window is up.
  if (!giftsWindow->object().shown()) object().hide();
}

void Phone::ScreenText_Touched() {
  isTouching = true;
  touchTime = game().time();
}

void Phone::update() {
  if (!isTouching || game().time() - touchTime < holdSeconds) return;
  // Cleared so that one touch brings up the button once, not in each later frame.
  isTouching = false;
  pasteButton->show();
}

void Phone::PasteButton_Click() {
  pasteButton->hide();
  std::string text = screenText->text();
  for (const char32_t pasted : toCodePoints(game().platform().otherApps->clipboard())) {
    // Other characters are skipped, so "12-34" adds 1234 to what is already on the screen.
    if (const auto key = keyFor(pasted); key && text.size() < longestPaste) text += *key;
  }
  screenText->setText(text);
}

void GiftsWindow::awake() {
  // In the frame in which the gift is paid.
  collecting_ = giftSection->OnCollected.subscribe([this](int, int) {
    // The front is the gift just collected, since `showKept` displays no other. The shorter list
    // is stored before the next gift is shown.
    std::vector<GiftStruct> gifts = kept();
    if (!gifts.empty()) gifts.erase(gifts.begin());
    keep(gifts);
    if (!showKept()) Deactivate();
  });
}

std::vector<GiftStruct> GiftsWindow::kept() const {
  std::vector<GiftStruct> gifts;
  // Written by the game itself, so none of the bounds on what a server sends apply.
  const Json list = Json::parse(store().getString(keys::grantedGifts), nullptr, false);
  // Text that doesn't parse gives a discarded value instead of an exception, and so counts as no
  // gifts.
  if (!list.is_array()) return gifts;
  for (const Json& gift : list) {
    // A malformed entry is passed over by itself; the others are still read.
    if (gift.is_array() && gift.size() == 3 && gift[0].is_number_integer() && gift[1].is_number_integer() &&
        gift[2].is_string()) {
      gifts.push_back({gift[0].get<int>(), gift[1].get<int>(), gift[2].get<std::string>()});
    }
  }
  return gifts;
}

void GiftsWindow::keep(const std::vector<GiftStruct>& gifts) {
  if (gifts.empty()) return store().deleteKey(keys::grantedGifts);
  Json list = Json::array();
  // The order of category, amount and reason must match what `kept` reads.
  for (const GiftStruct& gift : gifts) list.push_back({gift.CategoryID, gift.ItemID, gift.Reason});
  // With `replace`, a reason holding invalid UTF-8 is still written; the default handler would
  // throw.
  store().setString(keys::grantedGifts, list.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// Shows the front gift without removing it; false means that there was none and nothing was
// changed.
bool GiftsWindow::showKept() {
  const std::vector<GiftStruct> gifts = kept();
  if (gifts.empty()) return false;
  object().show();
  giftSection->Activate(gifts.front());
  showOnly(giftSection->object());
  return true;
}

void GiftsWindow::showOnly(const Object& part) {
  for (Object* each : {waiting.get(), errorSection.get(), noGiftsSection.get(), &giftSection->object()}) {
    each->setShown(each == &part);
  }
  // Follows the loop because it reads what the loop has set. There is no closing while a request
  // runs or a gift waits to be collected.
  closeButton->setShown(errorSection->shown() || noGiftsSection->shown());
}

void GiftsWindow::Activate(std::string dialled) {
  code = std::move(dialled);
  object().show();
  showOnly(*waiting);
  // Only the latest request may answer.
  request_.stop();
  request_ = startRoutine(_getGifts());
}

Routine GiftsWindow::_getGifts() {
  const ServerRequest request(game(), paths::gifts, {{"email", code}}, Awaited::Pays);
  co_await request.finished();
  if (request.failed()) {
    errorText->setText(GetErrorText(request.error()));
    showOnly(*errorSection);
    co_return;
  }
  // Read after the reply has come, so a gift collected during the wait isn't written back. New
  // gifts join behind those still waiting.
  std::vector<GiftStruct> gifts = kept();
  for (GiftStruct& gift : readGifts(request.wholeReply())) {
    if (isGrantable(gift.ItemID)) {
      // What can't be shown isn't kept.
      gift.Reason = toUtf8(toCodePoints(gift.Reason).substr(0, longestReason));
      gifts.push_back(std::move(gift));
    } else {
      log("gift refused: category " + std::to_string(gift.CategoryID) + ", amount " +
          std::to_string(gift.ItemID));
    }
  }
  keep(gifts);
  if (!showKept()) showOnly(*noGiftsSection);
}

const std::string& GiftsWindow::GetErrorText(std::string_view error) const {
  // The words below are in lower case, so "Could not resolve host" is matched whatever its
  // capitals and gives the no-internet message. What matches none of them gets the general one.
  const std::string lower = lowerCased(error);
  const auto says = [&](const char* words) { return lower.find(words) != std::string::npos; };
  if (says("resolve")) return service->noInternetErrorMessage;
  if (says("couldn't connect") || says("not found") || says("notfound")) {
    return service->serverNotAvailableErrorMessage;
  }
  return service->generalErrorMessage;
}

void GiftSection::Activate(const GiftStruct& gift) {
  catID = gift.CategoryID;
  itemID = gift.ItemID;
  const auto category = std::ranges::find(service->categories, catID, &RewardCategory::categoryIndex);
  if (category != service->categories.end()) {
    itemImage->sprite = category->icon;
    std::string name = category->textFormat;
    // Replaces the three characters "{0}" with the amount; a format without them is shown as it
    // is.
    if (const auto at = name.find("{0}"); at != std::string::npos) name.replace(at, 3, amount(itemID));
    itemNameText->setText(name);
  }
  // Cut by code points, not bytes, so that a character of several bytes is never split.
  reasonText->setText(shape(toUtf8(toCodePoints(gift.Reason).substr(0, longestReason))));
  object().show();
}

void GiftSection::CollectButton_Click() {
  // Hidden before the event is raised, because the window's handler may show this same section
  // again with the next gift; hiding it afterwards would take that one away.
  object().hide();
  OnCollected.raise(catID, itemID);
}

}  // namespace kolvash::Tornelo
