// A player who does anything at all, and checks after each step what must hold whatever is done.
#pragma once

#include <initializer_list>
#include <map>

#include "drive/driver.h"
#include "monkey/trials.h"
#include "server/game_server.h"

namespace kolvash {
class CoreControllerFruit;
}

namespace kolvash::monkey {

struct Surroundings {
  bool console = false;
  bool server = false;
};

class Monkey {
public:
  Monkey(const Trial& trial, Surroundings surroundings);
  ~Monkey();

  Driver& driver() { return driver_; }
  Random& random() { return random_; }
  void note(const std::string& action);

  /// Starts the game, closing it first if it is open.
  void launch();
  /// As if the player had found the way there.
  void load(std::string_view scene);
  void tap(const TapTarget& target);
  void wait(double seconds);
  void draw();
  /// Takes so many random actions, and then finds the map.
  void play(int actions);
  /// Whether the player's own cloud record must stay restorable; a save of nonsense needn't be.
  bool recordIsPlayed = true;

  // routes.cpp
  /// Taps the first of these that is within reach, by the end of its path.
  bool tapOneOf(std::initializer_list<std::string_view> paths);
  /// Closes whatever is open over the scene.
  void dismissPanels();
  /// Throws unless taps lead there.
  void walkToTheMap();
  /// Gives up when something is in the way, such as a lack of lives.
  void walkIntoALevel();
  /// Lets the bot play the open level, if there is one, to its end or for so many seconds.
  void letTheBotPlay(double seconds);
  /// Throws when the level can't be brought to its end.
  void finishLevel();

private:
  DriverOptions options(Surroundings surroundings);
  void act();
  Vec2 anyPoint();
  std::optional<TapTarget> anyTarget();
  void tapTarget();
  void tapTwice();
  void tapBlindly();
  void holdTarget();
  void drag();
  void turnWheel();
  void type();
  void dial();
  void pressBack();
  void pause();
  void waitLong();
  void jumpClock();
  void playAWhile();
  /// Follows every step: starts a game that was quit again, and runs the checks.
  void settle();

  // routes.cpp
  bool closeConsole();
  bool closePanel();
  /// For a prompt or a tutorial, which leaves little choice.
  void tapWhatIsOffered();
  bool onTheMap();
  bool inALevel() const;

  // checks.cpp
  void checkStocks();
  void checkRecord();
  void checkCustomers();
  void checkTime();

  const Trial& trial_;
  Random random_;
  TemporaryFolder serverFolder_;
  std::optional<server::GameServer> server_;
  /// How far the device's clock has been set away from the server's.
  std::chrono::seconds clockError_{};
  /// Null outside the shop scenes.
  CoreControllerFruit* level_ = nullptr;
  const Object* pausePanel_ = nullptr;
  bool finishCounted_ = false;
  /// How often each target was drawn.
  std::map<std::string, int> taps_;
  Driver driver_;
};

}  // namespace kolvash::monkey
