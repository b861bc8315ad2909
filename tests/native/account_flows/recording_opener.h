#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "shell/url_opener.h"

namespace sorvanta {

// Records every address it is asked to open; can be told to fail.
class RecordingOpener final : public UrlOpener {
 public:
  Outcome<Done> open(const std::string& url) override {
    std::lock_guard<std::mutex> lock(mutex_);
    opened_.push_back(url);
    if (!failure_.empty()) return fail(failure_);
    return Done{};
  }
  void fail_with(std::string description) { failure_ = std::move(description); }
  std::vector<std::string> opened() {
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> opened_;
  std::string failure_;
};

}  // namespace sorvanta
