/*
 * Sends commands by name with JSON arguments through dispatch_command and records which callback
 * answers. The call() helper leaves the task runner unset, so even task commands have answered
 * when it returns. Other tests supply a runner that cannot start work, or hand run_guarded a
 * handler that throws. Throughout, a known command gets an answer, with failures turned into error
 * text, while an unknown name returns false and leaves both callbacks untouched.
 */
#include "app/dispatcher.h"

#include <gtest/gtest.h>

#include <system_error>

#include "core/task_runner.h"

namespace sorvanta {
namespace {

// "done" tells whether a callback ran at all, and "ok" tells which one. An unhandled name leaves
// both false.
struct Answered {
  bool done = false;
  bool ok = false;
  std::string text;
};

Answered call(const std::string& name, json args) {
  // Static because env stores just the address; the config is built once and lives on for later
  // calls.
  static const AppConfig config = app_config();
  CommandEnv env;
  env.config = &config;
  Answered answered;
  // Both callbacks write to the local "answered" by reference. That holds because the command
  // finishes before call() returns; with a real task runner a late answer would write to a
  // variable that no longer exists.
  CommandAnswer answer{[&](std::string text) {
                         answered = {true, true, std::move(text)};
                       },
                       [&](std::string error) {
                         answered = {true, false, std::move(error)};
                       }};
  // No task runner: task commands run inline, so the answer is known on return.
  bool handled = dispatch_command(name, std::move(args), env, std::move(answer));
  // Marks the text alone. "done" stays false, which is how a test tells an unknown name from a
  // command that failed.
  if (!handled) answered.text = "unhandled";
  return answered;
}

TEST(Dispatcher, AppInfoKeepsItsKeyOrder) {
  Answered a = call("app_info", json::object());
  ASSERT_TRUE(a.ok);
  // Compared as text and not as parsed JSON, because the order of the keys is part of what is
  // checked.
  EXPECT_EQ(a.text,
            R"({"appleAuthMode":"web","distributionChannel":"direct","name":"Sorvanta Studio",)"
            R"("version":"1.0.14","platform":"linux"})");
}

TEST(Dispatcher, NamesMatchExactly) {
  // Letter case, blanks at either end and a mere prefix of a known name are not forgiven.
  for (const char* name : {"App_Info", "app_info ", " app_info", "app", "plugin:window|close"}) {
    Answered a = call(name, json::object());
    EXPECT_FALSE(a.done) << name;
    EXPECT_EQ(a.text, "unhandled") << name;
  }
}

struct Refusal {
  const char* command;
  const char* args;
  // The start of the expected error. Rows may stop early and leave the rest of the message open.
  const char* expected;
};

TEST(Dispatcher, RefusesArgumentsItCannotRead) {
  // The argument named in the error also fixes the reading order. In the first auth_login_email
  // row both the missing code and the numeric language are wrong, and "code" is reported; once the
  // code is supplied, the next row reports "language". Values are not converted either: "12" is no
  // number and "true" is no boolean.
  const Refusal cases[] = {
      {"select_and_upload_character_reference", R"({"characterId":12.5})",
       "invalid args `characterId` for command `select_and_upload_character_reference`: "},
      {"select_and_upload_character_reference", R"({"characterId":-1})",
       "invalid args `characterId` for command"},
      {"select_and_upload_character_reference", R"({"characterId":"12"})",
       "invalid args `characterId` for command"},
      {"select_and_upload_character_reference", R"({"characterId":null})",
       "invalid args `characterId` for command"},
      {"api_request", R"({"method":"get","path":"v1/x"})", "invalid args `method` for command"},
      {"api_request", R"({"method":"GET"})",
       "invalid args `path` for command `api_request`: command api_request missing required key "
       "path"},
      {"desktop_update_install", R"({"version":"1.0.15","confirmed":"true"})",
       "invalid args `confirmed` for command `desktop_update_install`"},
      {"desktop_update_install", R"({"confirmed":true})",
       "invalid args `version` for command `desktop_update_install`: command "
       "desktop_update_install missing required key version"},
      {"open_website_pricing", R"({"locale":"fr"})", "invalid args `locale` for command"},
      {"open_website_pricing", R"({"locale":"EN"})", "invalid args `locale` for command"},
      {"save_remote_file", R"({"url":"https://a","suggestedName":"x","kind":"PDF"})",
       "invalid args `kind` for command"},
      {"desktop_update_download", R"({"version":"1","onProgress":"__CHANNEL__:x"})",
       "invalid args `onProgress` for command `desktop_update_download`: invalid channel value "
       "`__CHANNEL__:x`, expected a string in the `__CHANNEL__:ID` format"},
      {"auth_login_email", R"({"email":"a@b.c","language":7})", "invalid args `code` for command"},
      {"auth_login_email", R"({"email":"a@b.c","code":"1","language":7})",
       "invalid args `language` for command"},
  };
  for (const Refusal& r : cases) {
    Answered a = call(r.command, json::parse(r.args));
    ASSERT_TRUE(a.done) << r.command << " " << r.args;
    EXPECT_FALSE(a.ok) << r.command << " " << r.args;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It prints the whole answer on failure.
    EXPECT_EQ(a.text.rfind(r.expected, 0), 0u) << a.text;
  }
}

// The large characterId is 2^64 - 1, the highest unsigned 64-bit value, so reading ids as signed
// numbers or as doubles would break this test. An explicit null for "body" or "language" is
// accepted as well.
TEST(Dispatcher, AcceptsWellFormedArguments) {
  // These reach the command itself: whatever it answers, it is not an argument refusal.
  const std::pair<const char*, const char*> cases[] = {
      {"select_and_upload_character_reference", R"({"characterId":12})"},
      {"select_and_upload_character_reference", R"({"characterId":18446744073709551615})"},
      {"api_request", R"({"method":"GET","path":"v1/x"})"},
      {"api_request", R"({"method":"POST","path":"v1/x","body":null,"language":null})"},
      {"desktop_update_download", R"({"version":"1","onProgress":"__CHANNEL__:42"})"},
      {"open_website_pricing", R"({"locale":"zh-Hant"})"},
  };
  for (const auto& [command, args] : cases) {
    Answered a = call(command, json::parse(args));
    ASSERT_TRUE(a.done) << command;
    // Success and any other failure both pass, since the commands run here without a real
    // environment behind them.
    EXPECT_EQ(a.text.find("invalid args"), std::string::npos) << command << ": " << a.text;
  }
}

TEST(Dispatcher, AnEscapingExceptionAnswersOnlyItsOwnCall) {
  CommandEnv env;
  Answered answered;
  // The call is built by hand, without a name lookup, so that a throwing handler can be run under
  // a real command's name.
  CommandCall call("api_get", json::object(), nullptr,
                   {[&](std::string text) {
                      answered = {true, true, std::move(text)};
                    },
                    [&](std::string error) {
                      answered = {true, false, std::move(error)};
                    }});
  // The exception must end inside run_guarded and come out through the call's error callback. If
  // it escaped, the caller would never get an answer.
  run_guarded([](CommandCall&, const CommandEnv&) { throw std::bad_alloc(); }, call, env);
  EXPECT_TRUE(answered.done);
  EXPECT_FALSE(answered.ok);
  EXPECT_EQ(answered.text.rfind("command api_get failed", 0), 0u) << answered.text;
}

// Behaves like a system that has no threads left: spawn throws and the job it was given never
// runs.
struct NoThreads final : TaskRunner {
  void spawn(std::function<void()>) override {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  }
};

TEST(Dispatcher, ATaskThatCannotStartIsAnsweredWithAnError) {
  static const AppConfig config = app_config();
  NoThreads tasks;
  CommandEnv env;
  env.config = &config;
  env.tasks = &tasks;
  // Each pair is a command and whether it should succeed. api_get needs the runner and fails with
  // it, while app_info is answered without a task and succeeds in the same environment.
  const std::pair<const char*, bool> cases[] = {{"api_get", false}, {"app_info", true}};
  for (const auto& [name, ok] : cases) {
    Answered answered;
    bool handled = dispatch_command(name, json::object(), env,
                                    {[&](std::string text) {
                                       answered = {true, true, std::move(text)};
                                     },
                                     [&](std::string error) {
                                       answered = {true, false, std::move(error)};
                                     }});
    // The return value says that the name was known, not that the command worked. A failed start
    // is still handled, and its error arrives through the callback.
    EXPECT_TRUE(handled) << name;
    EXPECT_TRUE(answered.done) << name;
    EXPECT_EQ(answered.ok, ok) << name << ": " << answered.text;
    if (!ok) {
      EXPECT_EQ(answered.text.rfind("command api_get could not be started: ", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace sorvanta
