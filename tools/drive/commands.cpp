/*
 * Turns lines of text into actions of a `Driver` and answers each line that isn't blank with one
 * JSON object. `runCommands` reads a line, `runLine` finds its command in a table, and the handler
 * takes its arguments from the rest of the line and adds its results to the answer. What lasts
 * from one command to the next lives in the driver. A `DriverError` is answered and the run goes
 * on, while any other standard exception is answered and ends it.
 */
#include "drive/commands.h"

#include <climits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/bot.h"

namespace kolvash {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name.
class Arguments {
public:
  explicit Arguments(const std::string& line) : stream_(line) {}

  // Takes one word, up to the next white space. `what` names the missing thing in the error.
  template <class T>
  T next(const char* what) {
    T value;
    if (!(stream_ >> value)) throw DriverError(std::string("expected ") + what);
    return value;
  }
  // The braces guarantee that X is read before Y, which the arguments of an ordinary call would
  // not.
  Vec2 point() { return {next<float>("a point: X Y"), next<float>("a point: X Y")}; }
  // Skips leading white space but keeps the spaces within, so paths and texts need no quotes.
  std::string rest(const char* what) {
    std::string text;
    if (!std::getline(stream_ >> std::ws, text)) throw DriverError(std::string("expected ") + what);
    return text;
  }
  // Only peeks, so the number is still there to read. It tells "tap 12 40" from "tap
  // home/btnPlay", and is false at the end of the line. A path that begins with a digit, a sign or
  // a dot counts as a number.
  bool atNumber() {
    const int first = (stream_ >> std::ws).peek();
    return std::isdigit(first) || first == '-' || first == '+' || first == '.';
  }

private:
  std::istringstream stream_;
};

// The JSON form decides the stored type: 1 becomes an int, 1.0 a float. Floats must be tested
// first, since `is_number` holds for them too. 3000000000 doesn't fit an int and is refused, as
// are null, lists and objects.
Store::Value toValue(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_float()) return json.get<float>();
  if (json.is_number() && json.get<double>() >= INT_MIN && json.get<double>() <= INT_MAX)
    return json.get<int>();
  throw DriverError("expected a 32-bit integer, a number, a string, true or false");
}

void set(Driver& driver, Arguments& arguments, Json&) {
  const auto key = arguments.next<std::string>("a key");
  // With exceptions off, malformed JSON gives a discarded value that `toValue` refuses with a
  // `DriverError`. A parse exception would end the whole run instead.
  driver.store().set(key, toValue(Json::parse(arguments.rest("a value"), nullptr, false)));
  if (const auto error = driver.game().platform().saves->commit()) throw DriverError(*error);
}

void get(Driver& driver, Arguments& arguments, Json& answer) {
  const Store::Values& values = driver.store().values();
  const auto entry = values.find(arguments.next<std::string>("a key"));
  // Null stands for a key that is not in the store.
  answer["value"] = nullptr;
  if (entry != values.end()) std::visit([&](const auto& value) { answer["value"] = value; }, entry->second);
}

void setClock(Driver& driver, Arguments& arguments, Json&) {
  constexpr const char* form = "Y,M,D,h,m,s";
  std::string text = arguments.rest(form);
  // As spaces, the commas let a second `Arguments` read the six numbers. Too few of them raise an
  // error that shows the form.
  std::ranges::replace(text, ',', ' ');
  Arguments fields(text);
  int numbers[6];
  for (int& number : numbers) number = fields.next<int>(form);
  driver.setClock(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
}

void start(Driver& driver, Arguments&, Json&) {
  // An empty scene means that the game isn't running yet, so there is nothing to restart.
  if (!driver.scene().empty()) driver.restart();
  driver.start();
}

void load(Driver& driver, Arguments& arguments, Json&) {
  driver.load(arguments.next<std::string>("a scene"));
}

void wait(Driver& driver, Arguments& arguments, Json&) {
  const auto seconds = arguments.next<double>("seconds");
  // The upper bound keeps the number of frames within an int.
  if (seconds < 0 || seconds > INT_MAX / framesPerSecond) throw DriverError("can't wait that long");
  driver.wait(seconds);
}

void tap(Driver& driver, Arguments& arguments, Json&) {
  arguments.atNumber() ? driver.tap(arguments.point()) : driver.tap(arguments.rest("X Y or a path"));
}

void drag(Driver& driver, Arguments& arguments, Json&) {
  // Read in a statement of its own, so that the first two numbers are surely the start of the
  // drag.
  const Vec2 from = arguments.point();
  driver.drag(from, arguments.point());
}

void type(Driver& driver, Arguments& arguments, Json&) { driver.type(arguments.rest("a text")); }
void back(Driver& driver, Arguments&, Json&) { driver.back(); }
void hide(Driver& driver, Arguments&, Json&) { driver.hideWindow(); }
void show(Driver& driver, Arguments&, Json&) { driver.showWindow(); }

/// Like closing the window: runs frames until the game ends, and tells how long that took.
void quit(Driver& driver, Arguments&, Json& answer) {
  const double before = driver.game().unscaledTime();
  driver.quit();
  driver.waitUntil([&] { return driver.game().quitting(); }, 300);
  answer["seconds"] = driver.game().unscaledTime() - before;
}

void look(Driver& driver, Arguments&, Json& answer) {
  // Two decimals: 12.3456 becomes 12.35.
  const auto rounded = [](double value) { return std::round(value * 100) / 100; };
  answer["scene"] = driver.scene();
  answer["targets"] = Json::array();
  for (const auto& [object, point] : driver.targets()) {
    answer["targets"].push_back({{"path", object->path()}, {"x", rounded(point.x)}, {"y", rounded(point.y)}});
  }
  answer["texts"] = Json::array();
  for (const auto& [path, text] : driver.texts()) answer["texts"].push_back({{"path", path}, {"text", text}});
}

void shot(Driver& driver, Arguments& arguments, Json&) { driver.shot(arguments.rest("a file")); }

void outbox(Driver& driver, Arguments&, Json& answer) {
  // Each exchange leaves an empty list behind, so an entry is reported once and the next call
  // tells only what is new.
  answer["events"] = std::exchange(driver.device().events, {});
  answer["notifications"] = std::exchange(driver.device().notifications, {});
  answer["intents"] = std::exchange(driver.device().intents, {});
}

void play(Driver& driver, Arguments& arguments, Json& answer) {
  const double rate = arguments.atNumber() ? arguments.next<double>("taps a second") : 2;
  const LevelResult result = Bot(driver, rate).play();
  answer["stars"] = result.stars;
  answer["income"] = result.income;
  answer["served"] = result.served;
  answer["lost"] = result.lost;
  answer["customers"] = result.customers;
}

struct Command {
  void (*run)(Driver&, Arguments&, Json& answer);
  // True unless an entry says otherwise, so a new command is refused before the start by default.
  bool needsStart = true;
};

void runLine(Driver& driver, const std::string& line, Json& answer) {
  static const std::map<std::string, Command> commands{
      {"set", {set, false}},
      {"get", {get, false}},
      {"clock", {setClock, false}},
      {"start", {start, false}},
      {"outbox", {outbox, false}},
      {"load", {load}},
      {"wait", {wait}},
      {"tap", {tap}},
      {"drag", {drag}},
      {"type", {type}},
      {"back", {back}},
      {"quit", {quit}},
      {"hide", {hide}},
      {"show", {show}},
      {"look", {look}},
      {"shot", {shot}},
      {"play", {play}},
  };
  Arguments arguments(line);
  const auto name = arguments.next<std::string>("a command");
  const auto command = commands.find(name);
  if (command == commands.end()) throw DriverError("there is no command " + name);
  // A game that is quitting counts as not started. `start` is exempt and can bring it back.
  if (command->second.needsStart && (driver.scene().empty() || driver.game().quitting())) {
    throw DriverError("start the game first");
  }
  command->second.run(driver, arguments, answer);
}

}  // namespace

bool runCommands(Driver& driver, std::istream& in, std::ostream& out) {
  bool sound = true;
  for (std::string line; sound && std::getline(in, line);) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Json answer{{"ok", true}};
    try {
      runLine(driver, line, answer);
    } catch (const std::exception& error) {
      answer = {{"ok", false}, {"error", error.what()}};
      // Only a `DriverError` leaves the driver fit for the next line. After anything else the loop
      // stops, once the answer is out.
      sound = dynamic_cast<const DriverError*>(&error) != nullptr;
    }
    // Invalid UTF-8 is replaced, because an exception here would escape the `try` above. `endl`
    // flushes, so a program at the other end of a pipe has its answer before it sends the next
    // line.
    out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return sound;
}

}  // namespace kolvash
