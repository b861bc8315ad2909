/*
 * Drives commands one after another, blocking for each answer, and compares three views of the
 * result: what the page is told, what the service has recorded and what the credential store
 * holds. invoke turns the callback-style answer into a return value, and run_sign_in_flow builds
 * the sequence on it. The steps depend on their order, since each one uses the state left by the
 * step before.
 */
#pragma once
// The whole code sign-in as the page drives it, through the real dispatcher
// and task runner against the fake service: send a code, sign in, use the
// session, sign out. Shared by the in-memory and the system-keyring tests.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "app/dispatcher.h"
#include "core/task_runner.h"
#include "service/saved_session.h"
#include "support/fake_service.h"

namespace sorvanta::testing {

// The text is the command's answer when ok is true and the error text otherwise.
struct PageAnswer {
  bool ok = false;
  std::string text;
};

inline PageAnswer invoke(const CommandEnv& env, const std::string& name, json args) {
  // Shared with both callbacks, so an answer that arrives after the timeout below still finds a
  // live promise.
  auto promise = std::make_shared<std::promise<PageAnswer>>();
  std::future<PageAnswer> answered = promise->get_future();
  CommandAnswer answer{[promise](std::string text) {
                         promise->set_value({true, std::move(text)});
                       },
                       [promise](std::string error) {
                         promise->set_value({false, std::move(error)});
                       }};
  // The texts "unknown" and "no answer" are made here, for a name the dispatcher does not take and
  // for a command silent for 90 s.
  if (!dispatch_command(name, std::move(args), env, std::move(answer))) return {false, "unknown"};
  if (answered.wait_for(std::chrono::seconds(90)) != std::future_status::ready) {
    return {false, "no answer"};
  }
  return answered.get();
}

// The one token the fake service has handed out.
inline std::string issued_token(FakeServiceControl& fake) {
  json state = fake.get("/state");
  EXPECT_EQ(state["sessions"].size(), 1u);
  // The sessions object is keyed by token. EXPECT_EQ does not leave the function, so the empty
  // case needs its own result before begin() is used.
  return state["sessions"].empty() ? std::string() : state["sessions"].begin().key();
}

inline void run_sign_in_flow(CredentialStore& store) {
  FakeServiceControl& fake = FakeServiceControl::instance();
  fake.reset();
  // The environment keeps only pointers, so the objects behind them have to outlive the commands.
  static const AppConfig config = app_config();
  ThreadTaskRunner tasks;
  CommandEnv env;
  env.config = &config;
  env.credentials = &store;
  env.tasks = &tasks;

  // The store is passed in and may still hold a token from an earlier run, so the flow starts by
  // removing it.
  PageAnswer cleared = invoke(env, "clear_access_token", json::object());
  ASSERT_TRUE(cleared.ok) << cleared.text;

  // The blanks and capitals are deliberate: the code is looked up below under the trimmed,
  // lower-case address.
  PageAnswer sent = invoke(env, "auth_send_email_code", {{"email", " Demo@Sorvanta.test "}});
  ASSERT_TRUE(sent.ok) << sent.text;
  EXPECT_EQ(json::parse(sent.text)["status"], 200);
  json code = fake.get("/codes?contact=email:demo@sorvanta.test")["code"];
  ASSERT_TRUE(code.is_string());

  PageAnswer signed_in =
      invoke(env, "auth_login_email",
             {{"email", "demo@sorvanta.test"}, {"code", code}, {"language", "en"}});
  ASSERT_TRUE(signed_in.ok) << signed_in.text;
  const std::string token = issued_token(fake);
  ASSERT_FALSE(token.empty());
  // The page must not see the token, so neither its field name nor its value may occur anywhere in
  // the answer.
  EXPECT_EQ(signed_in.text.find("accessToken"), std::string::npos);
  EXPECT_EQ(signed_in.text.find(token), std::string::npos);
  EXPECT_EQ(json::parse(signed_in.text)["body"]["error"], 0);

  Outcome<std::optional<std::string>> saved = store.read(kSessionService, kSessionAccount);
  ASSERT_TRUE(saved.ok()) << saved.error();
  EXPECT_EQ(saved.value(), token);
  EXPECT_EQ(invoke(env, "has_access_token", json::object()).text, "true");

  PageAnswer user =
      invoke(env, "api_request",
             {{"method", "GET"}, {"path", "/v1/users/get_user_info"}, {"body", nullptr}});
  ASSERT_TRUE(user.ok) << user.text;
  json reply = json::parse(user.text);
  EXPECT_EQ(reply["status"], 200);
  EXPECT_EQ(reply["body"]["data"]["email"], "demo@sorvanta.test");
  json records = fake.requests("path=/v1/users/get_user_info");
  ASSERT_EQ(records.size(), 1u);
  // The request above named no token, so this header shows that the command added the stored one
  // itself.
  EXPECT_EQ(record_header(records[0], "authorization"), "Bearer " + token);

  EXPECT_EQ(invoke(env, "clear_access_token", json::object()).text, "null");
  EXPECT_EQ(invoke(env, "has_access_token", json::object()).text, "false");
  EXPECT_EQ(store.read(kSessionService, kSessionAccount).value(), std::nullopt);

  PageAnswer after =
      invoke(env, "api_request", {{"method", "GET"}, {"path", "v1/users/get_user_info"}});
  // Without a saved token the command fails before anything is sent: the service's record count
  // for this path stays at 1.
  EXPECT_FALSE(after.ok);
  EXPECT_EQ(after.text, "SORVANTA_AUTH_REQUIRED");
  EXPECT_EQ(fake.requests("path=/v1/users/get_user_info").size(), 1u);
}

}  // namespace sorvanta::testing
