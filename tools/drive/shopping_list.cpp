/*
 * Works out what the player would buy next and what the open steps would cost. shoppingList
 * gathers cards, interior items and the next assistant from the game's tables and store, drops
 * what the gems can't pay for, and sorts the rest. nextPurchase looks at the head of that list,
 * while costOfList adds up its coins.
 */
#include "drive/shopping_list.h"

#include <algorithm>

#include "engine/data.h"
#include "engine/game.h"
#include "progression/assistant_table.h"
#include "progression/interior_table.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

/// How often the upgrade screen has suggested a card up to a level.
int timesSuggested(const DataNode& suggestions, const std::string& card, int level) {
  if (!suggestions.has(card)) return 0;
  return std::ranges::count_if(suggestions[card].items(),
                               [&](const DataNode& entry) { return entry.integer() <= level; });
}

void addCards(std::vector<Wish>& list, Game& game, const StationInfo& station, int level) {
  const DataNode suggestions = game.data("suggestions.json");
  const auto add = [&](const Upgradable& card) {
    // A card starts at level 1, so the steps bought are also the index of the next price.
    const int bought = card.level(game.store()) - 1;
    if (card.levelUnlock > level || bought == std::ssize(card.prices)) return;
    list.push_back({Wish::Kind::Card, card.name, card.prices[bought],
                    bought < timesSuggested(suggestions, card.name, level)});
  };
  std::ranges::for_each(station.products, add);
  add(station.machine);
  add(station.crate);
}

void addInterior(std::vector<Wish>& list, Game& game, const ShopInfo& shop) {
  for (const InteriorInfo& item : game.service<InteriorTable>().items(shop.index)) {
    const int built = item.level(game.store());
    if (built == item.topLevel() || item.building(game.store())) continue;
    list.push_back({Wish::Kind::Interior, item.name, item.steps[built].price});
  }
}

/// One rung of the ladder in the middle of each shop.
void addAssistant(std::vector<Wish>& list, Game& game, int level) {
  const int hired = chosenAssistant(game).id;
  // If a shop had 40 levels, the assistant after number 1 would be offered from level 20, and the
  // one after number 2 from level 60.
  if (hired == std::ssize(assistants(game)) || level < hired * levelsPerShop - levelsPerShop / 2) return;
  const AssistantInfo& next = assistants(game)[hired];
  list.push_back({Wish::Kind::Assistant, "assistant" + std::to_string(next.id), {next.coin, next.gem}, true});
}

std::vector<Wish> shoppingList(Game& game, int level) {
  const ShopInfo& shop = game.service<Catalog>().shopOfLevel(level);
  std::vector<Wish> list;
  for (const StationInfo& station : shop.stations) addCards(list, game, station, level);
  addInterior(list, game, shop);
  addAssistant(list, game, level);
  std::erase_if(list, [&](const Wish& wish) { return wish.price.gem > game.store().getInt(keys::gem); });
  // False sorts before true, so urgent wishes come first, then the cheaper ones.
  std::ranges::stable_sort(list, {},
                           [](const Wish& wish) { return std::pair(!wish.urgent, wish.price.coin); });
  return list;
}

}  // namespace

std::optional<Wish> nextPurchase(Game& game, int level) {
  const std::vector<Wish> list = shoppingList(game, level);
  // Nothing further down is tried. With 500 coins, an urgent wish for 800 holds back another for
  // 100.
  if (list.empty() || list.front().price.coin > game.store().getInt(keys::coin)) return {};
  return list.front();
}

int costOfList(Game& game, int level) {
  int coins = 0, gems = game.store().getInt(keys::gem);
  for (const Wish& wish : shoppingList(game, level)) {
    // Gems are spent in list order: with 5 of them, a wish for 3 is counted and a later one for 4
    // is left out.
    if (wish.kind == Wish::Kind::Assistant || wish.price.gem > gems) continue;
    gems -= wish.price.gem;
    coins += wish.price.coin;
  }
  return coins;
}

}  // namespace kolvash
