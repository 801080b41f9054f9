// A game that is killed while it buys and plays, on a real save file.
#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/bot.h"
#include "level/incom_manager_core.h"
#include "level/main_class_core.h"
#include "monkey/process.h"
#include "monkey/trials.h"
#include "online/replies.h"
#include "online/server_paths.h"
#include "platform/desktop/save_file.h"
#include "progression/assistant_table.h"
#include "progression/interior_table.h"
#include "progression/powerup_engine.h"
#include "shell/catalog.h"
#include "support/tutorials.h"

namespace kolvash::monkey {
namespace {

constexpr int killsInATrial = 20;
// What the save starts with. The audit counts from these balances, so makeRichSave must write the
// same ones.
constexpr Price purse{1'000'000, 100'000};

/// What the victim tells its killer as it goes.
struct Diary {
  struct Entry {
    // Tells which commit a save file holds when it is read again after the kill.
    std::size_t digest;
    /// What the finish panels have shown since the save was new.
    long earned;
    long levels;
    /// What the gift service has handed over since then, in how many answers.
    Price granted;
    long giftAnswers;
  };
  // The victim writes these and its killer reads them. Begun rises once the entry is complete and
  // done rises once the file is written, so they differ by one inside a commit and otherwise not
  // at all.
  std::atomic<long> frames, commitsBegun, commitsDone;
  /// By the number of the commit.
  Entry entries[2];
};

// Order counts: the same pairs listed in another order give another digest.
std::size_t digestOf(const Store& store) {
  std::size_t digest = 0;
  for (const auto& [key, value] : store.values()) {
    digest = (digest * 31 + std::hash<std::string>()(key)) * 31 + std::hash<Store::Value>()(value);
  }
  return digest;
}

/// A gift service that grants a few coins and gems to every code, and hears no other request.
class GiftService : public Network {
public:
  using Granted = std::function<void(Price)>;
  GiftService(Random& random, Granted granted) : random_(random), granted_(std::move(granted)) {}

  bool reachable() const override { return true; }
  std::shared_ptr<const WebRequest> get(const std::string& url) override { return post(url, {}); }
  // A gift request is returned unfinished and answered in a later poll. Any other request,
  // including one made through get, is done at once with an error.
  std::shared_ptr<const WebRequest> post(const std::string& url, const FormFields&) override {
    auto request = std::make_shared<WebRequest>();
    if (url.ends_with(paths::gifts)) {
      asked_.push_back(request);
    } else {
      *request = {.done = true, .error = "offline"};
    }
    return request;
  }
  /// Books a gift in the frame in which the game hears of it.
  void poll() override {
    // The exchange empties the list first, so no request is answered twice.
    for (const auto& request : std::exchange(asked_, {})) {
      // Only this list still holds the request, so the game has dropped it. A gift booked for it
      // would never reach the balances or the kept gifts, and the audit would fail.
      if (request.use_count() == 1) continue;
      // A gift of 120 coins and 7 gems is sent as two entries, -1 with 120 and -4 with 7. The
      // audit tells kept gifts apart by the same -1.
      const Price gift{random_.range(1, 500), random_.range(1, 50)};
      *request = {.done = true, .text = fmt::format("done\n-1\n{}\n---\n-4\n{}\n---\n", gift.coin, gift.gem)};
      granted_(gift);
    }
  }

private:
  Random& random_;
  Granted granted_;
  std::vector<std::shared_ptr<WebRequest>> asked_;
};

/// Buys, plays and dials gift codes without end, by taps. It earns only in levels and from gifts, and uses no
/// power-up.
class Victim {
public:
  // The books go on from the first entry of the diary, so the killer must fill that entry before
  // it starts the victim.
  Victim(const std::string& folder, Diary& diary, Trail& trail, int seed)
      : diary_(diary),
        trail_(trail),
        random_(seed),
        books_(diary.entries[0]),
        driver_({.adjustPlatform = [&](Platform& platform) {
          platform.saves = std::make_unique<WatchedFile>(folder, *this);
          platform.network = std::make_unique<GiftService>(random_, [this](Price gift) {
            books_.granted = {books_.granted.coin + gift.coin, books_.granted.gem + gift.gem};
            ++books_.giftAnswers;
          });
        }}) {}

  // Ends only by the kill or by an exception, which the killer reports as a failure.
  [[noreturn]] void live() {
    driver_.start();
    for (;;) {
      const int shop = random_.range(0, 3);
      driver_.store().setInt(keys::nowLevel, shop * levelsPerShop + random_.range(2, 5));
      // Of seven equal draws, 0 buys an assistant, 1 and 2 play, 3 to 5 buy in a shop and 6 dials
      // a gift code.
      const int errand = random_.range(0, 7);
      if (errand == 0) {
        visit(scenes::main.name);
        tapSome("btnShagerd");
        // Goes for the one right after the chosen assistant. The audit relies on this order when
        // it counts every assistant up to the chosen one as paid.
        tapSome(fmt::format("assistant{}/btnBuy", chosenAssistant(driver_.game()).id + 1));
      } else if (errand == 6) {
        dialAGift();
      } else if (errand <= 2) {
        play(shop);
      } else {
        buy(shop);
      }
    }
  }

private:
  class WatchedFile : public SaveFile {
  public:
    WatchedFile(const std::string& folder, Victim& victim) : SaveFile(folder), victim_(victim) {}

    // Writes the diary around the real commit, so that the killer can name the state of the file
    // wherever the kill falls. A commit without changes counts as a frame but gets no entry.
    std::optional<std::string> commit() override {
      Diary& diary = victim_.diary_;
      ++diary.frames;
      // Comes before the entry is stored, so that a level's income is booked no later than the
      // commit that may carry its coins.
      victim_.bookFinish();
      if (progress.changedKeys().empty()) return SaveFile::commit();
      victim_.books_.digest = digestOf(progress);
      // With 4 commits done, the fifth goes to slot 1 while slot 0 still describes the fourth. A
      // kill halfway through this copy harms nothing that is read, because begun still says 4.
      diary.entries[(diary.commitsDone + 1) % 2] = victim_.books_;
      ++diary.commitsBegun;
      if (const auto error = SaveFile::commit()) throw std::runtime_error(*error);
      ++diary.commitsDone;
      return std::nullopt;
    }

  private:
    Victim& victim_;
  };

  void visit(std::string_view scene) {
    trail_.note(fmt::format("load {}", scene));
    driver_.load(scene);
    if (scene == scenes::main.name) driver_.wait(1.1);
  }

  /// Taps one of the targets whose paths hold the text, if there are any.
  void tapSome(std::string_view text) {
    // The text may stand anywhere in the path. When nothing matches, nothing happens, so a chain
    // of steps runs on past one that isn't on offer.
    std::vector<TapTarget> targets = driver_.targets();
    std::erase_if(targets, [&](const auto& each) { return each.object->path().find(text) == text.npos; });
    if (targets.empty()) return;
    const TapTarget& target = targets[random_.range(0, std::ssize(targets))];
    trail_.note("tap " + target.object->path());
    driver_.tap(target.point);
    driver_.wait(0.3);
  }

  void buy(int shop) {
    // Builds end while the player is away.
    driver_.jumpClock(std::chrono::hours(random_.range(0, 24)));
    visit(scenes::preLevel[shop].name);
    tapSome("canvasUpgrade/tab");
    // Each round picks a card at random and then tries to upgrade it, so the same card may come up
    // again.
    for (int card = 0; card < 3; ++card) {
      tapSome("/list/");
      tapSome("btnUpgrade");
    }
    // The order matters, as a later button may show only after an earlier step has opened its
    // panel.
    for (const char* step : {"ShokolatPowerUp", "panelAddPowerup/body/btnBuy", "btnNext", "/card",
                             "card/btnBuy", "price/btnUpgrade"}) {
      tapSome(step);
    }
  }

  /// Collects none, one or both of its gifts. Gifts kept from before are offered as the scene opens.
  void dialAGift() {
    visit(scenes::main.name);
    // One digit is enough, since the gift service grants something to every code.
    for (const char* step : {"btnSettings", "btnGiftCode", "key1", "btnDial"}) tapSome(step);
    for (int i = random_.range(0, 3); i > 0; --i) tapSome("gift/btnCollect");
  }

  void play(int shop) {
    visit(scenes::shops[shop].name);
    // Set before the bot starts, because the finish is noticed from inside the commits that run
    // while it plays.
    level_ = &driver_.find<CoreControllerFruit>();
    Bot(driver_).play();
  }

  // Runs in each commit. Clearing the pointer as the income is read makes a finished level count
  // once, however many frames its finish panel stays up.
  void bookFinish() {
    if (!level_ || !level_->mainRef->isFinishGame) return;
    books_.earned += std::exchange(level_, nullptr)->incomeRef->totalIncome;
    ++books_.levels;
  }

  Diary& diary_;
  Trail& trail_;
  Random random_;
  Diary::Entry books_;
  CoreControllerFruit* level_ = nullptr;
  // Declared last because its platform hooks use the random numbers, the books and the diary
  // above.
  Driver driver_;
};

void expectEqual(std::string_view what, long found, long expected) {
  if (found != expected) throw std::runtime_error(fmt::format("{} is {}, not {}", what, found, expected));
}

/// Holds the balances against all that the save owns and the gifts it was granted, and returns the number
/// of purchases. Each gift has been paid once or is still offered.
int audit(Game& game, const Diary::Entry& books, bool giftsOffered) {
  const Store& store = game.store();
  Price offered;
  // A value that isn't an array counts as no gifts kept.
  const auto kept = parseReply(store.getString(keys::grantedGifts));
  for (const auto& gift : kept.is_array() ? kept : nlohmann::ordered_json::array()) {
    const int amount = gift.at(1).get<int>();
    offered = gift.at(0) == -1 ? Price{offered.coin + amount, offered.gem}
                               : Price{offered.coin, offered.gem + amount};
  }
  // The window must be open exactly when something is still kept: an open window without gifts is
  // as wrong as gifts without a window.
  if (giftsOffered != (offered.coin + offered.gem > 0)) {
    throw std::runtime_error(fmt::format("gifts of {} coins and {} gems are kept, but the window is {}",
                                         offered.coin, offered.gem, giftsOffered ? "open" : "shut"));
  }
  Price spent;
  int purchases = 0;
  const auto paid = [&](Price price) {
    spent = {spent.coin + price.coin, spent.gem + price.gem};
    ++purchases;
  };
  const auto auditCard = [&](const Upgradable& card) {
    // A card at level 3 has paid prices[0] and prices[1], and its stored value must be values[2].
    for (int step = 1; step < card.level(store); ++step) paid(card.prices[step - 1]);
    expectEqual(card.valueKey, card.value(store), card.values[card.level(store) - 1]);
  };
  for (const ShopInfo& shop : game.service<Catalog>().shops()) {
    for (const StationInfo& station : shop.stations) {
      std::ranges::for_each(station.products, auditCard);
      auditCard(station.machine);
      auditCard(station.crate);
    }
    int bonuses = 0;
    for (const InteriorInfo& item : game.service<InteriorTable>().items(shop.index)) {
      // An item at level 2 has paid for steps 0 and 1 and gives the bonuses of both.
      for (int built = 0; built < item.level(store); ++built) {
        const InteriorStep& step = item.steps[built];
        paid(step.price);
        bonuses += step.addCustomer + step.addTime + step.addTipAmount;
      }
      // A step under construction is paid for when it begins, but its bonus isn't expected until
      // the level rises.
      if (item.building(store)) paid(item.steps[item.level(store)].price);
    }
    // The three bonuses are compared as one sum, as they were added up above.
    expectEqual("the interior's bonus",
                store.getInt(shop.strAddCustomer) + store.getInt(shop.strAddTime) +
                    store.getInt(shop.strAddTipAmount),
                bonuses);
  }
  for (const AssistantInfo& assistant : assistants(game)) {
    // The first assistant costs nothing, and each later one up to the chosen one was bought.
    if (assistant.id > 1 && assistant.id <= chosenAssistant(game).id) paid({assistant.coin, assistant.gem});
  }
  const PowerupOffer pack = readPowerupOffers(game)[powerups::chocolateIndex];
  // Works back from the stock: with 3 to begin with and packs of 5, a count of 13 steps to 8 and
  // then 3, which makes two packs. This holds only as long as the victim uses none.
  for (int count = powerups::chocolate.count(store); count > powerups::chocolate.defalutCount;
       count -= pack.countAdd) {
    paid({.gem = pack.gem});
  }
  // Gifts still on offer were granted but not yet paid out, so they come off. With 300 earned, 120
  // granted and still offered, and 500 spent, 1,000,000 coins must have become 999,800.
  expectEqual(keys::coin, store.getInt(keys::coin),
              purse.coin + books.earned + books.granted.coin - offered.coin - spent.coin);
  // Levels pay only coins, so no earnings enter here.
  expectEqual(keys::gem, store.getInt(keys::gem), purse.gem + books.granted.gem - offered.gem - spent.gem);
  return purchases;
}

// The tutorials are marked as seen so that they don't stand in the way of the victim's taps. The
// file is closed on return, before a victim opens it.
Diary::Entry makeRichSave(const std::string& folder) {
  SaveFile file(folder);
  markTutorialsSeen(file.progress);
  file.progress.setInt(keys::maxLevel, lastLevel);
  file.progress.setInt(keys::coin, purse.coin);
  file.progress.setInt(keys::gem, purse.gem);
  if (const auto error = file.commit()) throw std::runtime_error(*error);
  return {digestOf(file.progress), 0, 0, {}, 0};
}

/// While the file is opened, at any frame, or just as a commit begins.
void awaitMoment(Child& victim, const Diary& diary, Random& random) {
  using std::chrono::microseconds;
  // Kind 0 doesn't wait for a frame, 1 to 4 strike up to 10 milliseconds after a chosen frame, and
  // 5 to 9 wait beyond that frame for a commit to begin.
  const int kind = random.range(0, 10);
  // Half of the frames are drawn below 600 and half below 12000, so early moments get more than
  // their share.
  const int frame = kind == 0 ? 0 : random.range(0, random.range(0, 2) ? 600 : 12000);
  while (diary.frames < frame && victim.running()) std::this_thread::sleep_for(microseconds(200));
  if (kind < 5) return std::this_thread::sleep_for(microseconds(random.range(0, 10000)));
  // The check on the victim ends the loop if it dies by itself. Without it the killer would wait
  // forever for a commit.
  for (const long begun = diary.commitsBegun; diary.commitsBegun == begun && victim.running();) {
    std::this_thread::yield();
  }
  // Spins instead of sleeping, because a sleep can easily outlast so short a span.
  const auto end = std::chrono::steady_clock::now() + microseconds(random.range(0, 150));
  while (std::chrono::steady_clock::now() < end) continue;
}

}  // namespace

void killWhilePlaying(const Trial& trial) {
  const TemporaryFolder folder;
  Random random(trial.seed);
  Diary::Entry kept = makeRichSave(folder.path());
  // Each audit counts the purchases of the whole save, so the last result stands for the trial and
  // must not be summed.
  int purchases = 0;
  for (int life = 0; life < killsInATrial; ++life) {
    const Shared<Diary> diary;
    // The victim takes its books from here, and if it dies before its first commit this entry is
    // what the file must match.
    diary->entries[0] = kept;
    const int seed = random.range(0, 1 << 30);
    Child victim([&] { Victim(folder.path(), *diary, trial.trail, seed).live(); });
    awaitMoment(victim, *diary, random);
    if (!victim.kill()) throw std::runtime_error("the game ended by itself: " + victim.failure());
    trial.trail.note(fmt::format("killed at frame {}", diary->frames.load()));
    ++trial.trail.kills;
    // Adds 1 when the kill fell between the two counters, and otherwise 0.
    trial.trail.killsInsideACommit += diary->commitsBegun - diary->commitsDone;

    // Every other time a copy is audited, so that the next victim meets the file as the kill left it.
    const TemporaryFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    Driver driver({.dataDir = life % 2 ? folder.path() : copy.path()});
    // A kill at any moment must leave a file that opens without repair.
    if (driver.game().platform().saves->repair != SaveRepair::None) {
      throw std::runtime_error("after a kill the save looks damaged");
    }
    // Taken before the game starts, since starting may change the store.
    const std::size_t digest = digestOf(driver.store());
    kept = diary->entries[diary->commitsDone % 2];
    // The file may already hold a commit that was never counted as done. Then the entry of the
    // commit last begun must match.
    if (digest != kept.digest) kept = diary->entries[diary->commitsBegun % 2];
    if (digest != kept.digest) throw std::runtime_error("the save is neither the last commit nor the next");
    driver.start();
    driver.waitUntil([&] { return driver.scene() == scenes::main.name; });
    driver.frames(2);
    const bool giftsOffered = driver.visible("giftsWindow");
    purchases = audit(driver.game(), kept, giftsOffered);
    trial.trail.giftsStillOffered += giftsOffered;
    // On odd lives the audit ran in the victims' own folder and may have written to it. The next
    // victim's first entry needs the digest of what is there now; the other books stay true, as
    // the audit plays no level.
    if (life % 2) kept.digest = digestOf(driver.store());
  }
  trial.trail.purchases += purchases;
  trial.trail.levelsFinished += kept.levels;
  trial.trail.giftAnswers += kept.giftAnswers;
}

}  // namespace kolvash::monkey
