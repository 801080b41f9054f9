// A server that tells the time when the test lets it, and answers nothing else.
#pragma once

#include <utility>

#include "platform/network.h"
#include "shell/moment.h"

namespace kolvash {

class TimeServer : public Network {
public:
  bool reachable() const override { return true; }
  std::shared_ptr<const WebRequest> get(const std::string& url) override {
    auto request = std::make_shared<WebRequest>();
    if (url.ends_with("Time.php")) waiting_.push_back(request);
    return request;
  }
  std::shared_ptr<const WebRequest> post(const std::string&, const FormFields&) override {
    return std::make_shared<WebRequest>();
  }
  void poll() override {
    if (!time) return;
    for (const auto& request : std::exchange(waiting_, {})) *request = {true, "", calendarText(*time)};
  }

  std::optional<Moment> time;

private:
  std::vector<std::shared_ptr<WebRequest>> waiting_;
};

}  // namespace kolvash
