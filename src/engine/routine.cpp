#include "engine/routine.h"

#include <algorithm>

#include "engine/guard.h"

namespace kolvash {

struct RunningRoutine {
  Scheduler& scheduler;
  Component& owner;
  Routine root;
  /// The root and the routines that it is waiting for, innermost last.
  std::vector<Routine::Frame> calls{};
  bool ended = false;
  bool waiting = false;
  long lastFrame = 0;

  // What it waits for: a condition, else a deadline, else the next frame.
  std::function<bool()> condition{};
  bool timed = false;
  /// The deadline is in real seconds, not scaled ones.
  bool real = false;
  double deadline = 0;
};

void Routine::await_suspend(Frame caller) {
  RunningRoutine* running = caller.promise().running;
  frame_.promise().running = running;
  running->calls.push_back(frame_);
}

void SecondsWait::await_suspend(Routine::Frame caller) const {
  RunningRoutine& routine = *caller.promise().running;
  const Scheduler::Clock& clock = routine.scheduler.clock(real);
  // Counting on from the last deadline keeps chained waits from drifting. Waits shorter than a frame
  // must not build up a credit, so no more than one frame is carried over.
  const bool chained = routine.timed && routine.real == real;
  const double from = chained ? std::max(routine.deadline, clock.time - clock.delta) : clock.time;
  routine.timed = duration > 0;
  routine.real = real;
  routine.deadline = from + duration;
  routine.waiting = true;
}

void ConditionWait::await_suspend(Routine::Frame caller) {
  RunningRoutine& routine = *caller.promise().running;
  routine.condition = std::move(condition_);
  routine.timed = false;
  routine.waiting = true;
}

bool RoutineHandle::running() const {
  const auto routine = routine_.lock();
  return routine && !routine->ended;
}

void RoutineHandle::stop() const {
  if (const auto routine = routine_.lock()) routine->ended = true;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  const Routine::Frame frame = routine.frame_;
  const auto running = std::make_shared<RunningRoutine>(*this, owner, std::move(routine));
  frame.promise().running = running.get();
  running->calls.push_back(frame);
  routines_.push_back(running);
  resume(*running);
  return RoutineHandle(running);
}

void Scheduler::stopAll(const Component& owner) {
  for (const auto& routine : routines_) {
    if (&routine->owner == &owner) routine->ended = true;
  }
}

void Scheduler::beginFrame(double scaledDelta, double realDelta) {
  ++frame_;
  for (auto [clock, delta] : {std::pair{&scaled_, scaledDelta}, std::pair{&real_, realDelta}}) {
    clock->delta = delta;
    clock->time += delta;
  }
}

void Scheduler::resumeDue() {
  // By index: a routine may start others.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RunningRoutine& routine = *routines_[i];
    if (!routine.ended && routine.lastFrame != frame_ && isDue(routine)) resume(routine);
  }
  sweep();
}

void Scheduler::sweep() {
  std::erase_if(routines_, [](const auto& routine) { return routine->ended; });
}

bool Scheduler::isDue(RunningRoutine& routine) const {
  // Frame times are floats, so sixty of them may fall short of a second by a hair.
  constexpr double slack = 1e-5;
  if (routine.condition) return guarded(routine.owner, routine.condition);
  const Clock& now = clock(routine.real);
  return !routine.timed || (now.delta > 0 && routine.deadline <= now.time + slack);
}

void Scheduler::resume(RunningRoutine& routine) {
  routine.lastFrame = frame_;
  routine.condition = nullptr;
  routine.waiting = false;
  while (!routine.waiting && !routine.ended) {
    const Routine::Frame frame = routine.calls.back();
    frame.resume();
    if (!frame.done()) continue;
    routine.calls.pop_back();
    const std::exception_ptr error = frame.promise().error;
    if (error || routine.calls.empty()) routine.ended = true;
    if (error) guarded(routine.owner, [&] { std::rethrow_exception(error); });
  }
}

}  // namespace kolvash
