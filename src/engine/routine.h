// Timed routines: coroutines that wait for seconds, frames, conditions or other routines.
//
//   Routine Lamp::blink(float pause) {   // arguments by value; never a capturing lambda
//     glow->hide();
//     co_await seconds(pause);
//     co_await until([this] { return ready; });
//     co_await fadeIn();                 // runs another routine to its end
//   }
//   handle = startRoutine(blink(0.5f));
//
// GCC 12 mishandles temporaries with destructors that are built in braces, or captured by a lambda,
// inside a co_await expression. Give such a value a name first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kolvash {

class Component;
struct RunningRoutine;

/// A routine that has not started yet.
class [[nodiscard]] Routine {
public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const {}

private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

struct SecondsWait {
  double duration;
  /// Counted in the device's seconds, which a time scale of 0 doesn't stop, and which count its sleep.
  bool real = false;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}
};

class ConditionWait {
public:
  explicit ConditionWait(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Frame caller);
  void await_resume() const {}

private:
  std::function<bool()> condition_;
};

/// Scaled time, which stands still in a pause. Zero or less ends next frame.
inline SecondsWait seconds(double duration) { return {duration}; }
/// Real time, which goes on in a pause and while the device sleeps: for what follows a clock, such as a
/// countdown to a moment.
inline SecondsWait realSeconds(double duration) { return {duration, true}; }
inline SecondsWait nextFrame() { return {0}; }
/// Tested at once and then every frame, also in a pause.
inline ConditionWait until(std::function<bool()> condition) { return ConditionWait(std::move(condition)); }

class RoutineHandle {
public:
  RoutineHandle() = default;

  bool running() const;
  /// Does nothing for an empty or finished handle.
  void stop() const;

private:
  friend class Scheduler;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

  std::weak_ptr<RunningRoutine> routine_;
};

/// Resumes a game's routines, in start order and each at most once a frame.
class Scheduler {
public:
  RoutineHandle start(Component& owner, Routine routine);
  void stopAll(const Component& owner);
  void beginFrame(double scaledDelta, double realDelta);
  void resumeDue();
  /// Frees the ended routines; their owners must still exist.
  void sweep();

  /// Scaled seconds since the game began.
  double time() const { return scaled_.time; }
  /// Real seconds, those of `realSeconds` waits.
  double realTime() const { return real_.time; }

private:
  friend struct SecondsWait;
  bool isDue(RunningRoutine& routine) const;
  void resume(RunningRoutine& routine);

  struct Clock {
    double time = 0;
    double delta = 0;
  };
  const Clock& clock(bool real) const { return real ? real_ : scaled_; }

  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  Clock scaled_, real_;
  long frame_ = 0;
};

}  // namespace kolvash
