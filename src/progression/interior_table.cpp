/*
 * Reads the items of each shop once, in the constructor, and rejects data that breaks the rules
 * between entries: notification ids, step counts and extra customers. Afterwards the table is
 * read-only, and an item's changing state is looked up in the store under keys made from its name.
 */
#include "progression/interior_table.h"

#include <algorithm>
#include <set>

#include "engine/data.h"
#include "engine/game.h"
#include "progression/notification_example.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

/// A level's plan holds this many customers who come only for the interior.
constexpr int extraCustomers = 2;

InteriorStep readStep(const DataNode& node) {
  // A bonus may be left out and is then 0; the other fields are read without such a default.
  const auto bonus = [&](const char* field) { return node.has(field) ? node[field].integer(0, 99) : 0; };
  return {{node["coin"].integer(0, 999999), node["gem"].integer(0, 999)},
          node["seconds"].integer(1, 24 * 3600 - 1),
          node["gemForSkip"].integer(1, 999),
          bonus("addCustomer"),
          bonus("addTime"),
          bonus("addTipAmount"),
          node["message"].text()};
}

}  // namespace

// With three steps, a stored 5 becomes 3 and a stored -1 becomes 0, so the result can index lists
// with topLevel() + 1 entries.
int InteriorInfo::level(const Store& store) const { return std::clamp(store.getInt(name), 0, topLevel()); }

bool InteriorInfo::building(const Store& store) const {
  // A flag left at 1 on a finished item doesn't count, as there is no step left to build.
  return store.getInt(keys::building(name)) == 1 && level(store) < topLevel();
}

InteriorTable::InteriorTable(Game& game) {
  const DataNode file = game.data("interior.json");
  // Shared by the three shops and filled with the ids of the wheel and the lives, so an item can't
  // take one of those either.
  std::set<int> notifications{NotificationExample::wheelId, NotificationExample::livesId};
  for (std::size_t shop = 0; shop < shops_.size(); ++shop) {
    const DataNode list = file.item(shop)["items"];
    int customers = 0;
    for (const DataNode& node : list.items()) {
      const DataNode notification = node[node.has("notification") ? "notification" : "id"];
      InteriorInfo item{node["name"].text(), node["id"].integer(), notification.integer(),
                        node["nameFarsi"].text(), node["maziyat"].text()};
      if (!notifications.insert(item.notificationId).second)
        notification.reject("is another notification's id");
      for (const DataNode& step : node["steps"].items()) {
        customers += item.steps.emplace_back(readStep(step)).addCustomer;
      }
      if (item.topLevel() < 1 || item.topLevel() > 3) node["steps"].reject("must have one to three entries");
      shops_[shop].push_back(std::move(item));
    }
    // Summed over the steps of one shop: items that bring 1 and 1 pass, while 1, 1 and 1 are
    // rejected.
    if (customers != extraCustomers) list.reject("must bring exactly two extra customers in all");
  }
}

}  // namespace kolvash
