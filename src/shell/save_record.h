// The progress of the first two shops written out as a tree of plain records. The running game reads
// the store key by key (shell/keys.h) and does not fill these.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace kolvash::record {

/// Entry N − 1 stands for the key that ends in N.
template <class T>
using PerLevel = std::array<T, 70>;
using StarsLevel = PerLevel<int>;
using AnimStarsLevel = PerLevel<bool>;
using AnimOpenLevel = PerLevel<bool>;
using GiftFinishData = PerLevel<bool>;
/// Levels 5, 10 … 70.
using GiftLevelData = std::array<bool, 14>;

// Each field of these stands for the key made of the owner's name and that suffix.
struct Product {
  // The braces start each integer at 0; without them a record declared with no initialiser would
  // hold indeterminate values.
  int Level{}, Income{}, Unlocked{};
};
struct Machine {
  int Level{}, Time{}, Unlocked{};
};
struct Crate {
  int Level{}, Count{}, Unlocked{};
};
struct InteriorItem {
  /// Keyed by the item's name alone.
  int level{};
  int Chorno{};
  std::string Remain;
};

struct Tangholat {
  Product robGoje, chips, roghan, keyk, saboon, macaroni, roghanZeyton, koloche, adas, noshabe, pofak,
      shampoo, sosGoje, lobia, tonMahi, khiyarshoor, namak;
};
struct Khsokbar {
  Product peste, badom, gerdoo, fandogh, chaee, tokhmeAftab, tokhmeJaponi, shokolat1, shokolat2, berenj;
};
struct Labaniyat {
  Product khame, kare, shir, panir, dogh, kashk, tokhmMorgh, asal, mast;
};
struct Protein {
  Product hotdog, panirGoda, koktel, kalbasMorgh, kalbasGosht, panirMozarela, mahiShir, sosisAlmani,
      mahiSalemon, gharch;
};
struct Tajhizat {
  Machine dastgahDokhtProtein, dastgahDokhtTanagholat, dastgahStrech;
  Crate ghafaseProtein, ghafaseTanagholat, ghafaseKhoshkbar, ghafaseLabaniat;
  // Flat fields, because this set, with its Punch, matches none of Product, Machine and Crate.
  // Each name carries owner and suffix together.
  int manganeLevel{}, manganePunch{}, manganeUnlocked{};
};
struct Mive {
  Product anbe, kiwi, sib, porteghal, holo, moz, anar, angoor, totfarangi, limoo;
};
struct Sabzi {
  Product shahi, piazche, jafari, tare, sir, bamie, karafas, felfel, tarkhoon, shivid, reyhoon, torobche;
};
struct TajhizatMiveSabzi {
  Machine dastgahPressFruits, dastgahNakhpich;
  Crate ghafaseFruits, ghafaseVegetables;
};

// An empty optional says that the whole group is absent, which a group of zeros can't say. All
// start empty, so emplace a group before writing to its products; dereferencing an empty optional
// is undefined.
struct ProductDataHyper {
  // The record:: is needed: the member takes the type's own name and hides it within the struct.
  std::optional<record::Tangholat> Tangholat;
  std::optional<record::Khsokbar> Khsokbar;
  std::optional<record::Labaniyat> Labaniyat;
  std::optional<record::Protein> Protein;
  std::optional<record::Tajhizat> Tajhizat;
};
struct ProductDataMiveSabzi {
  std::optional<record::Mive> Mive;
  std::optional<record::Sabzi> Sabzi;
  std::optional<record::TajhizatMiveSabzi> TajhizatMiveSabzi;
};

struct InteriorDataHyper {
  InteriorItem abSardKon, goldan, kolerGazi, saat;
  int addCustomer{}, addTime{}, addTipAmount{};
};
struct InteriorDataMiveSabzi {
  InteriorItem SayebanFruit, TabloFruit, TabloNeonFruit, GoldanFruit;
  int addCustomerFruit{}, addTimeFruit{}, addTipAmountFruit{};
};

// A default record isn't a new player: its numbers are 0, whereas Splash::start stores 800 coins,
// 80 gems and level 1 on a first run.
struct MainData {
  int coin{}, comment{}, gem{}, join_insta{}, join_tele{}, maxLevel{}, nowLevel{}, wheaterId{};
  std::string lastLog, loginTime;
  std::optional<record::AnimStarsLevel> AnimStarsLevel;
  std::optional<record::StarsLevel> StarsLevel;
  std::optional<record::AnimOpenLevel> AnimOpenLevel;
};
struct CoreData {
  std::optional<record::GiftFinishData> GiftFinishData;
  // Entry N / 5 − 1 stands for level N: level 5 is entry 0 and level 70 is entry 13. Other levels
  // have no entry.
  std::optional<record::GiftLevelData> GiftLevelData;
};
struct InviteData {
  int cancelInvite{}, countReward{}, countRewardReceived{}, showInvitePanelCount{};
  std::string inviteCode;
};
struct AchivmentData {
  std::array<int, 30> mainAchiv{}, mainAchivGet{};
  std::string dailyAchvTime;
  int dailyAchvDay{};
};

struct GameData {
  int help{}, isSeenCleanHelp{}, isSeenCoreHelp{}, isSeenCoreHelpLvl3{}, isSeenCoreHelpLvl8{},
      isSeenCoreHelpLvl20{}, isSeenFullShelfHelp{}, isSeenTrashHelp{}, isSeenCoreHelpMive{};
  int assistantId{}, life{}, wheelChance{}, wheelVideo{};
  std::string timeLife, timeFreeWheel;
  std::optional<record::MainData> MainData;
  // The type is CoreData but the member CoreDate, so the type's name isn't hidden here and needs
  // no qualification.
  std::optional<CoreData> CoreDate;
  std::optional<record::InviteData> InviteData;
  std::optional<record::AchivmentData> AchivmentData;
  std::optional<record::InteriorDataHyper> InteriorDataHyper;
  std::optional<record::ProductDataHyper> ProductDataHyper;
  std::optional<record::InteriorDataMiveSabzi> InteriorDataMiveSabzi;
  std::optional<record::ProductDataMiveSabzi> ProductDataMiveSabzi;
};

struct UpdateUserInfo {
  std::string phoneNumber, password, gender, age, province;
};

// The root of the tree. Each optional on a path has to be checked: the level of robGoje is reached
// through GameData, ProductDataHyper and Tangholat, each of which may be empty, and then through
// plain members. Everything is held by value, so copying a UserData copies the whole tree.
struct UserData {
  std::optional<UpdateUserInfo> UserInfo;
  std::optional<record::GameData> GameData;
};

}  // namespace kolvash::record
