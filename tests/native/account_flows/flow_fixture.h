#pragma once

#include <gtest/gtest.h>

#include <string>

#include "account/qr_login_state.h"
#include "account_flows/fake_wait_clock.h"
#include "account_flows/recording_opener.h"
#include "app/dispatcher.h"
#include "service/saved_session.h"
#include "support/fake_service.h"
#include "support/memory_credential_store.h"

namespace sorvanta {

struct Answer {
  bool ok = false;
  std::string text;
  json value() const { return json::parse(text); }
};

// The real dispatcher against the fake service, with an in-memory keyring, a
// recording browser opener and a clock that moves only when a flow waits.
class FlowTest : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }

  // A clean service, keyring, opener, QR state and clock, for each case of a table.
  void fresh() {
    service().reset();
    store_.emplace();
    opener_.emplace();
    qr_state_.emplace();
    clock_.emplace();
    env_.config = &config_;
    env_.credentials = &*store_;
    env_.opener = &*opener_;
    env_.qr_login = &*qr_state_;
    env_.wait_clock = &*clock_;
  }

  static testing::FakeServiceControl& service() { return testing::FakeServiceControl::instance(); }

  // No task runner: task commands run inline and have answered on return.
  Answer dispatch(const std::string& name, const json& args = json::object()) {
    Answer answer;
    bool handled = dispatch_command(name, args, env_,
                                    CommandAnswer{[&](std::string text) {
                                                    answer = {true, std::move(text)};
                                                  },
                                                  [&](std::string error) {
                                                    answer = {false, std::move(error)};
                                                  }});
    EXPECT_TRUE(handled) << name;
    return answer;
  }

  std::optional<std::string> saved_token() {
    return store_->entry(kSessionService, kSessionAccount);
  }
  void save_token(const std::string& token) {
    store_->set_entry(kSessionService, kSessionAccount, token);
  }

  json requests(const std::string& path) { return service().requests("path=" + path); }

  AppConfig config_ = app_config();
  std::optional<testing::MemoryCredentialStore> store_;
  std::optional<RecordingOpener> opener_;
  std::optional<QrLoginState> qr_state_;
  std::optional<FakeWaitClock> clock_;
  CommandEnv env_;
};

}  // namespace sorvanta
