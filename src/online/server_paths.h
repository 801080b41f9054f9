// The paths of the game server's operations, which follow its base address.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kolvash::paths {

inline constexpr const char* checkAccount = "/Quenlor/Kolvash/storage1.php?f=checkAccount";
inline constexpr const char* setData = "/Quenlor/Kolvash/storage1.php?f=setData";
inline constexpr const char* updateInfo = "/Quenlor/Kolvash/storage1.php?f=updateInfo";
inline constexpr const char* loadDataRetrive = "/Quenlor/Kolvash/storage1.php?f=loadDataRetrive";
inline constexpr const char* getInvitedCodeNew = "/Quenlor/Kolvash/storage1.php?f=getInvitedCodeNew";
inline constexpr const char* setInvitedCode = "/Quenlor/Kolvash/storage1.php?f=setInvitedCode";
inline constexpr const char* getCountInvitedStatus = "/Quenlor/Kolvash/storage1.php?f=getCountInvitedStatus";
inline constexpr const char* changeInvitedStatus = "/Quenlor/Kolvash/storage1.php?f=changeInvitedStatus";
inline constexpr const char* getInfo = "/Quenlor/Kolvash/getinfo.php";
inline constexpr const char* insertComment = "/Quenlor/Kolvash/insertComment.php";
inline constexpr const char* gifts = "/Quenlor/Kolvash/gifts.php";
inline constexpr const char* time = "/Quenlor/Time.php";

}  // namespace kolvash::paths

namespace kolvash {

/// A saved game, of a device or of an account: the most that the server keeps, and so the most that the
/// game reads back.
inline constexpr std::size_t mostRecordBytes = 128 * 1024;

/// The form field by which the account operations name a device.
inline constexpr const char* deviceField = "deviceUniqueIdentifier";
/// The cloud save keeps the device's identifier in the saves, followed by this mark, and sends it so.
inline constexpr std::string_view deviceMark = "02";
/// The identifier that one kept with its mark names; empty for a text that bears no mark.
inline std::string unmarkedDeviceId(std::string_view kept) {
  return kept.ends_with(deviceMark) ? std::string(kept.substr(0, kept.size() - deviceMark.size())) : "";
}

}  // namespace kolvash
