// The desktop's other programs, reached through the system's URL opener.
#pragma once

#include <memory>
#include <string>

#include "platform/other_apps.h"

namespace kolvash {

/// The support screen is a mail to `supportAddress`. The clipboard needs an open window.
std::unique_ptr<OtherApps> openDesktopApps(std::string supportAddress);

/// Hands the URL to the program that is registered for its scheme, if there is one, and waits for it. A file
/// URL names a folder, and goes to the program that shows folders.
void openWithRegisteredProgram(const std::string& url);

}  // namespace kolvash
