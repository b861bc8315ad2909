/*
 * Sends commands by name through route_command and checks both the answer and what reached the
 * fake window or the recording opener. Names that begin with "plugin:" have to be in the
 * permission table before they go to the window or the opener; other names go to the dispatcher.
 * An action that succeeds without a result answers the JSON text "null".
 */
#include "shell/shell_commands.h"

#include <gtest/gtest.h>

#include "app/dispatcher.h"
#include "fake_window.h"
#include "shell/permissions.h"
#include "shell/url_opener.h"

namespace sorvanta {
namespace {

class RecordingOpener final : public UrlOpener {
 public:
  std::vector<std::string> opened;
  // Only notes the address, so no test starts a browser.
  Outcome<Done> open(const std::string& url) override {
    opened.push_back(url);
    return Done{};
  }
};

struct Answer {
  bool ok = false;
  // JSON text when `ok` is true, a plain error message otherwise.
  std::string text;
};

struct Shell {
  RecordingOpener opener;
  FakeWindow window;
  CommandEnv env;

  Shell() {
    env.config = &app_config();
    // `env` points at a member of this same object, so a copied Shell would still use the opener
    // of the first one.
    env.opener = &opener;
  }

  // No task runner: every command answers before route_command returns.
  Answer call(const std::string& name, const char* args = "{}") {
    // Stays "unanswered" if neither callback runs, so a command that is silently dropped fails the
    // comparison of its text.
    Answer answer{false, "unanswered"};
    // The callbacks write to the local `answer` by reference, so one that ran after this function
    // returned would write to a variable that is gone.
    route_command(page_dispatch(env), name, json::parse(args), nullptr, &opener, &window,
                  CommandAnswer{[&](std::string text) {
                                  answer = {true, std::move(text)};
                                },
                                [&](std::string error) {
                                  answer = {false, std::move(error)};
                                }});
    return answer;
  }
};

TEST(ShellCommands, PluginCommandsOutsideThePermissionTableAreRefused) {
  // Names must match exactly: a capital W or a space at the end is enough for a refusal.
  // Incomplete names such as "plugin:" get the same answer, not the "not found" of ordinary
  // commands.
  for (const char* name :
       {"plugin:window|close", "plugin:window|set_size", "plugin:window|minimize",
        "plugin:opener|open_path", "plugin:shell|execute", "plugin:Window|start_dragging",
        "plugin:window|start_dragging ", "plugin:", "plugin:opener"}) {
    Shell shell;
    Answer answer = shell.call(name);
    EXPECT_FALSE(answer.ok) << name;
    EXPECT_EQ(answer.text, "Command " + std::string(name) + " not allowed by ACL");
    EXPECT_TRUE(shell.window.requests.empty()) << name;
  }
}

TEST(ShellCommands, WindowActionsOfTheDragRegionReachTheWindow) {
  Shell shell;
  EXPECT_EQ(shell.call("plugin:window|start_dragging").text, "null");
  EXPECT_EQ(shell.call("plugin:window|internal_toggle_maximize").text, "null");
  EXPECT_EQ(shell.window.requests, (std::vector<std::string>{"drag", "maximize"}));
}

TEST(ShellCommands, AWindowRequestThatFailsAnswersItsError) {
  Shell shell;
  // `failing` takes FakeWindow's own word for the request, "drag", not the name of the command.
  shell.window.failing = {"drag"};
  Answer answer = shell.call("plugin:window|start_dragging");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "drag refused by the window system");
}

TEST(ShellCommands, GrantedCommandsThisShellLacksAnswerAClearError) {
  Shell shell;
  // This name is in the permission table but has nothing behind it here, so its message differs
  // from that of a refused name.
  Answer answer = shell.call("plugin:window|inner_size");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text, "Command plugin:window|inner_size is not supported by this window shell");
  // Fixes the size of the table, so granting or withdrawing a command means changing this number
  // too.
  EXPECT_EQ(granted_shell_commands().size(), 95u);
}

struct OpenCase {
  const char* args;
  bool opens;
  const char* answer;
};

TEST(ShellCommands, OpenUrlOpensOnlyAddressesInsideTheScope) {
  // Web, mail and telephone addresses open; file, javascript, blob and the application's own
  // scheme do not. Naming a program in `with` is refused even for an https address. A missing url
  // and one of the wrong type each get their own message.
  const OpenCase cases[] = {
      {R"x({"url":"https://sorvanta.test/pricing"})x", true, "null"},
      {R"x({"url":"http://example.test/a?b=c"})x", true, "null"},
      {R"x({"url":"mailto:help@sorvanta.test"})x", true, "null"},
      {R"x({"url":"tel:+8613800138000"})x", true, "null"},
      {R"x({"url":"file:///etc/passwd"})x", false, "Not allowed to open url file:///etc/passwd"},
      {R"x({"url":"javascript:alert(1)"})x", false, "Not allowed to open url javascript:alert(1)"},
      {R"x({"url":"blob:sorvanta://localhost/1"})x", false,
       "Not allowed to open url blob:sorvanta://localhost/1"},
      {R"x({"url":"sorvanta://localhost/"})x", false,
       "Not allowed to open url sorvanta://localhost/"},
      {R"x({"url":"https://x.test","with":"xterm"})x", false,
       "Not allowed to open url https://x.test with xterm"},
      {R"x({})x", false,
       "invalid args `url` for command `plugin:opener|open_url`: command plugin:opener|open_url "
       "missing required key url"},
      {R"x({"url":7})x", false,
       "invalid args `url` for command `plugin:opener|open_url`: invalid type: integer `7`, "
       "expected a string"},
  };
  for (const OpenCase& c : cases) {
    Shell shell;
    Answer answer = shell.call("plugin:opener|open_url", c.args);
    EXPECT_EQ(answer.ok, c.opens) << c.args;
    EXPECT_EQ(answer.text, c.answer) << c.args;
    // Checks the opener as well as the answer: a refused address must not reach it.
    EXPECT_EQ(shell.opener.opened.size(), c.opens ? 1u : 0u) << c.args;
  }
}

TEST(ShellCommands, OtherNamesGoToTheDispatcherOrAreNotFound) {
  Shell shell;
  Answer info = shell.call("app_info");
  EXPECT_TRUE(info.ok);
  // Compared as text, so the order of the keys counts too.
  EXPECT_EQ(info.text,
            R"({"appleAuthMode":"web","distributionChannel":"direct","name":"Sorvanta Studio",)"
            R"("version":"1.0.14","platform":"linux"})");
  // Ordinary names are matched exactly as well, in case and spaces. "open_url" without its plugin
  // prefix does not lead to the opener, and the empty name leaves two spaces in the message.
  for (const char* name : {"App_Info", "app_info ", "open_url", ""}) {
    Answer answer = shell.call(name);
    EXPECT_FALSE(answer.ok) << name;
    EXPECT_EQ(answer.text, "Command " + std::string(name) + " not found");
  }
}

}  // namespace
}  // namespace sorvanta
