/*
 * Loads the assistants from assistants.json into a game service and finds the one the player has
 * chosen. Ids come from the order of the rows, so moving a row changes whom a stored id means.
 */
#include "progression/assistant_table.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

#include "engine/data.h"
#include "engine/game.h"
#include "shell/keys.h"

namespace kolvash {
namespace {

std::vector<float> stepTimes(const DataNode& node, std::size_t count) {
  std::vector<float> times = node.numbers();
  if (times.size() != count) node.reject("must hold " + std::to_string(count) + " times");
  return times;
}

struct AssistantTable {
  std::vector<AssistantInfo> rows;

  explicit AssistantTable(Game& game) {
    for (const DataNode& row : game.data("assistants.json").items()) {
      // The size is read before the row is added, so the first row gets id 1.
      rows.push_back({.id = static_cast<int>(rows.size()) + 1,
                      .name = row["name"].text(),
                      .motto = row["motto"].text(),
                      .life = row["life"].integer(1, heartSlots),
                      .coin = row["coin"].integer(0, INT_MAX),
                      .gem = row["gem"].integer(0, INT_MAX),
                      .cleanStepTime = stepTimes(row["cleanStepTime"], 9),
                      .fullStepTime = stepTimes(row["fullStepTime"], 3),
                      .assisNesabat = row["assisNesabat"].number()});
      if (rows.back().assisNesabat <= 0) row["assisNesabat"].reject("must be positive");
    }
  }
};

}  // namespace

int AssistantInfo::time() const {
  // The sum is rounded, not each step: three steps of 1.4 make 4.2 and show as 4, not 3.
  return static_cast<int>(std::lround(std::accumulate(fullStepTime.begin(), fullStepTime.end(), 0.f)));
}

const std::vector<AssistantInfo>& assistants(Game& game) { return game.service<AssistantTable>().rows; }

const AssistantInfo& chosenAssistant(Game& game) {
  const auto& rows = assistants(game);
  // With four rows a stored 9 is clamped to 4 and picks index 3; a stored 0 picks index 0.
  return rows[std::clamp(game.store().getInt(keys::assistantId, 1), 1, static_cast<int>(rows.size())) - 1];
}

}  // namespace kolvash
