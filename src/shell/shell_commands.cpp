/*
 * Answers the page's commands by name: names starting with "plugin:" pass the permission table and
 * then a chain of name checks, the rest go to the program's dispatcher. The permission check runs
 * first, so run_shell_command sees only granted names.
 */
#include "shell/shell_commands.h"

#include <optional>

#include "shell/permissions.h"
#include "shell/url_opener.h"

namespace sorvanta {
namespace {

constexpr std::string_view kPluginPrefix = "plugin:";

void open_url(CommandCall& call, UrlOpener* opener) {
  std::string url;
  std::optional<std::string> with;
  if (!call.text("url", url) || !call.optional_text("with", with)) return;
  // The system picks the handler by the address's scheme; the page never picks a program.
  if (with) return call.reject("Not allowed to open url " + url + " with " + *with);
  // The scope is checked before the opener, so an address outside it gets the same refusal whether
  // or not an opener exists.
  if (!opener_scope_allows(url)) return call.reject("Not allowed to open url " + url);
  if (opener == nullptr) return call.reject("No opener is available to open " + url);
  call.finish(opener->open(url));
}

// Takes the request as a member pointer so that the window actions share one null check.
void window_request(CommandCall& call, ShellWindow* window,
                    Outcome<Done> (ShellWindow::*request)()) {
  if (window == nullptr) return call.reject("window not found");
  call.finish((window->*request)());
}

void run_shell_command(CommandCall& call, UrlOpener* opener, ShellWindow* window) {
  const std::string& name = call.name();
  if (name == "plugin:opener|open_url") return open_url(call, opener);
  if (name == "plugin:window|start_dragging") {
    return window_request(call, window, &ShellWindow::start_dragging);
  }
  if (name == "plugin:window|internal_toggle_maximize") {
    return window_request(call, window, &ShellWindow::toggle_maximize);
  }
  // Reached by names the permission table grants but no branch above handles, such as
  // "plugin:app|version".
  call.reject("Command " + name + " is not supported by this window shell");
}

}  // namespace

void route_command(const CommandDispatch& dispatch, const std::string& name, json args,
                   ChannelSink* channels, UrlOpener* opener, ShellWindow* window,
                   CommandAnswer answer) {
  if (name.starts_with(kPluginPrefix)) {
    if (!permission_granted(name)) return answer.reject("Command " + name + " not allowed by ACL");
    CommandCall call(name, std::move(args), channels, std::move(answer));
    return run_shell_command(call, opener, window);
  }
  // The answer is passed without std::move because it is still needed to reject a name for which
  // dispatch returns false.
  if (!dispatch(name, std::move(args), channels, answer)) {
    answer.reject("Command " + name + " not found");
  }
}

}  // namespace sorvanta
