// Every key of the two stores, spelled once. A key holds an int unless its comment says otherwise.
#pragma once

#include <string>
#include <string_view>

namespace kolvash::keys {

using Key = std::string_view;

inline std::string numbered(Key prefix, int number) { return std::string(prefix) + std::to_string(number); }
inline std::string suffixed(Key base, Key suffix) { return std::string(base).append(suffix); }

// Levels and balances.
inline constexpr Key nowLevel = "nowLevel";
/// The highest open level; 91 once all are won.
inline constexpr Key maxLevel = "maxLevel";
inline constexpr Key coin = "coin";
inline constexpr Key gem = "gem";

inline std::string starsLevel(int level) { return numbered("starsLevel", level); }
// These four hold bools.
inline std::string animStarsLevel(int level) { return numbered("animStarsLevel", level); }
inline std::string animOpenLevel(int level) { return numbered("animOpenLevel", level); }
inline std::string giftFinish(int level) { return numbered("giftFinish", level); }
inline std::string giftLevel(int level) { return numbered("giftLevel", level); }

// Start-up, weather and sound.
inline constexpr Key setOldLevel = "setOldLevel";
inline constexpr Key enterFromSplash = "enterFromSplash";
inline constexpr Key changeWheater = "changeWheater";
inline constexpr Key wheaterId = "wheaterId";
inline constexpr Key music = "music";
inline constexpr Key sfxCustomer = "sfxCustomer";
inline constexpr Key sfxOther = "sfxOther";

// Moments in calendar form (shell/moment.h).
inline constexpr Key lastLog = "lastLog";
inline constexpr Key loginTime = "loginTime";
inline constexpr Key timeLife = "timeLife";
inline constexpr Key timeLimit = "timeLimit";
inline constexpr Key timeFreeWheel = "timeFreeWheel";
inline constexpr Key dailyAchvTime = "dailyAchvTime";

// The tutorials of the shops: 1 once seen.
inline constexpr Key isSeenCoreHelpHyper1 = "isSeenCoreHelpHyper1";
inline constexpr Key isSeenCoreHelpHyper2 = "isSeenCoreHelpHyper2";
inline constexpr Key isSeenCoreHelpMive = "isSeenCoreHelpMive";
inline constexpr Key isSeenCoreHelpBotiq = "isSeenCoreHelpBotiq";
inline constexpr Key isSeenCoreHelpShokolat = "isSeenCoreHelpShokolat";
inline constexpr Key isSeenCoreHelpShagerdSari = "isSeenCoreHelpShagerdSari";
inline constexpr Key isSeenCoreHelpTahvilAuto = "isSeenCoreHelpTahvilAuto";
inline constexpr Key isSeenCoreHelpAnam2X = "isSeenCoreHelpAnam2X";
inline constexpr Key isSeenCleanHelp = "isSeenCleanHelp";
inline constexpr Key isSeenFullShelfHelp = "isSeenFullShelfHelp";
inline constexpr Key isSeenTrashHelp = "isSeenTrashHelp";
// Only older saves hold these.
inline constexpr Key isSeenCoreHelp = "isSeenCoreHelp";
inline constexpr Key isSeenCoreHelpLvl3 = "isSeenCoreHelpLvl3";

// The tutorials of the map and the upgrade screen: the step reached.
inline constexpr Key help = "help";
inline constexpr Key helpStep = "helpStep";
inline constexpr Key helpPowerUps = "helpPowerUps";
inline constexpr Key helpShagerdSari = "helpShagerdSari";
inline constexpr Key helpTahvilAuto = "helpTahvilAuto";
inline constexpr Key helpAnam2X = "helpAnam2X";
inline constexpr Key helpAbnabat = "helpAbnabat";

// Lives and the assistant.
inline constexpr Key life = "life";
inline constexpr Key maxLife = "maxLife";
/// Counted from 1.
inline constexpr Key assistantId = "assistantId";

// Power-ups.
inline constexpr Key countShagerdSari = "countShagerdSari";
inline constexpr Key countTahvilAuto = "countTahvilAuto";
inline constexpr Key countAnam2x = "countAnam2x";
inline constexpr Key countShokolat = "countShokolat";
inline constexpr Key indexNowPower = "indexNowPower";
inline constexpr Key powerupCount = "powerupCount";
/// 1 while the power-up is chosen for the next level.
inline std::string selected(Key countKey) { return suffixed(countKey, "select"); }

// Products, machines and crates, by their names in the catalogue (shell/catalog.h).
inline std::string level(Key name) { return suffixed(name, "Level"); }
inline std::string unlocked(Key name) { return suffixed(name, "Unlocked"); }
inline std::string income(Key product) { return suffixed(product, "Income"); }
inline std::string time(Key machine) { return suffixed(machine, "Time"); }
inline std::string count(Key crate) { return suffixed(crate, "Count"); }
inline constexpr Key showTag = "showTag";
/// A JSON text.
inline constexpr Key upgradeProductList = "upgradeProductList";

// Interior items. An item's name alone keys its level; each shop's bonus keys are in the catalogue.
/// The hypermarket's, which a daily mission counts.
inline constexpr Key hypermarketItems[] = {"abSardKon", "kolerGazi", "goldan", "saat"};
inline std::string building(Key item) { return suffixed(item, "Chorno"); }
/// A moment in day-of-year form.
inline std::string buildFinish(Key item) { return suffixed(item, "Remain"); }

// Daily missions, achievements and the wheel.
inline constexpr Key dailyAchvDay = "dailyAchvDay";
/// The counter of slot 1, 2 or 3.
inline std::string dayTask(int slot) { return numbered("dayTask", slot); }
inline std::string collected(Key taskKey) { return suffixed(taskKey, "Get"); }
inline std::string dayBonus(int day) { return numbered("giftDay", day); }
inline std::string mainAchv(int number) { return numbered("mainAchv", number); }
inline std::string mainAchvGet(int number) { return numbered("mainAchvGet", number); }
inline constexpr Key wheelChance = "wheelChance";
inline constexpr Key wheelVideo = "wheelVideo";

// The account: texts.
inline constexpr Key phoneNumber = "phoneNumber";
inline constexpr Key pass = "pass";
inline constexpr Key deviceUniqueIdentifier = "deviceUniqueIdentifier";
// Its profile.
inline constexpr Key gender = "gender";
inline constexpr Key age = "age";
inline constexpr Key province = "province";

// Invitations, comments and social pages.
/// A text.
inline constexpr Key inviteCode = "inviteCode";
inline constexpr Key cancelInvite = "cancelInvite";
inline constexpr Key countReward = "countReward";
inline constexpr Key countRewardReceived = "countRewardReceived";
inline constexpr Key showInvitePanelCount = "showInvitePanelCount";
inline constexpr Key comment = "comment";
inline constexpr Key joinInsta = "join_insta";
inline constexpr Key joinTele = "join_tele";
/// The gifts that the gift service has granted and the player has not collected yet, oldest first: a JSON
/// list of [category, amount, reason].
inline constexpr Key grantedGifts = "grantedGifts";

/// The plain store, which holds only the cloud account's bookkeeping.
namespace plain {

inline constexpr Key isAccount = "isAccount";
inline constexpr Key counterSave = "counterSave";
/// A moment in day-of-year form.
inline constexpr Key saveTime = "saveTime";
inline constexpr Key isFirstSave = "isFirstSave";
inline constexpr Key isFirstLoadedAfterInstallation = "isFirstLoadedAfterInstallation";
inline constexpr Key isDontRetrieveAndAutoRetrieve = "isDontRetrieveAndAutoRetrieve";
/// A fingerprint of the last record that the account check found and could not read.
inline constexpr Key unreadableRecord = "unreadableRecord";

}  // namespace plain
}  // namespace kolvash::keys
