// The ladder of shop assistants: what each costs, how many lives it grants and how fast it works.
#pragma once

#include <string>
#include <vector>

namespace kolvash {

class Game;

inline constexpr int heartSlots = 5;

struct AssistantInfo {
  /// Counts from 1, up the ladder.
  int id = 0;
  std::string name;
  std::string motto;
  /// The maximum of lives.
  int life = 0;
  int coin = 0;
  int gem = 0;
  /// The seconds of the nine steps of a mop and the three of a refill.
  std::vector<float> cleanStepTime;
  std::vector<float> fullStepTime;
  /// The speed factor of the fast-assistant power-up.
  float assisNesabat = 1;

  /// The whole seconds of a refill, as the assistant's card shows them.
  int time() const;
};

const std::vector<AssistantInfo>& assistants(Game& game);
/// A stored id outside the table counts as the nearest assistant.
const AssistantInfo& chosenAssistant(Game& game);

}  // namespace kolvash
