// Work in a process of its own, so that a crash or a kill can be told of by the process that remains.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>
#include <string>

namespace kolvash::monkey {

/// A T that child processes share with their parent. It must hold no pointers.
template <class T>
class Shared {
public:
  Shared() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    value_ = new (memory) T();
  }
  Shared(const Shared&) = delete;
  ~Shared() { munmap(value_, sizeof(T)); }

  T& operator*() const { return *value_; }
  T* operator->() const { return value_; }

private:
  T* value_;
};

class Child {
public:
  /// An exception is printed, and fails the process.
  explicit Child(const std::function<void()>& work);
  Child(const Child&) = delete;
  ~Child() { kill(); }

  bool running() { return !reap(false); }
  /// Waits for its end. Empty when all went well, and otherwise how it ended.
  std::string failure();
  /// With SIGKILL. False when it had ended on its own.
  bool kill();

private:
  bool reap(bool wait);

  pid_t id_;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace kolvash::monkey
