// The benchmark's instruments: a stopwatch, percentiles and the memory in use.
#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kolvash::bench {

class Stopwatch {
public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

using Samples = std::vector<double>;

/// `share` is 0..1.
inline double percentile(Samples samples, double share) {
  if (samples.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(samples);
  return samples[std::min<std::size_t>(share * samples.size(), samples.size() - 1)];
}

inline double median(const Samples& samples) { return percentile(samples, 0.5); }

/// Of this process: "VmRSS:" is what is resident now, "VmHWM:" the most that ever was.
inline double megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
  }
  throw std::runtime_error("the system does not report " + field);
}

}  // namespace kolvash::bench
