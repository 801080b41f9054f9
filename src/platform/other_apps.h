// The device's other apps, which the game hands things to and hears nothing back from, and the clipboard.
#pragma once

#include <string>

namespace kolvash {

struct Intent {
  enum class Action { View, Edit };

  Action action = Action::View;
  std::string uri;
  /// The one app that may receive it.
  std::string package;
};

struct Share {
  /// Empty when the picture could not be written: the text goes alone.
  std::string file;
  std::string subject;
  std::string text;
};

/// When no app takes an intent or a URL, nothing happens.
class OtherApps {
public:
  virtual ~OtherApps() = default;
  virtual void startActivity(const Intent& intent) = 0;
  virtual void openUrl(const std::string& url) = 0;
  virtual void openSupport(const std::string& deviceIdentifier) = 0;
  /// False on a device without a share sheet, where the text is left on the clipboard instead.
  virtual bool openShareSheet(const Share& share) = 0;

  virtual std::string clipboard() = 0;
  virtual void setClipboard(const std::string& text) = 0;
};

/// Percent-encodes the UTF-8 bytes of a text; a blank becomes "%20", which is what mail apps expect.
std::string escapeUrl(const std::string& text);
std::string mailUrl(const std::string& address, const std::string& subject, const std::string& body);
/// The URL of a file or folder by its absolute path: each name between the slashes percent-encoded.
std::string fileUrl(const std::string& path);

}  // namespace kolvash
