#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

// The script-message handler the bridge posts requests to.
inline constexpr std::string_view kIpcHandlerName = "sorvantaShell";

// The page's bridge: defines window.__SORVANTA_SHELL__ (invoke, createChannel)
// and the receiver that answers arrive through.
std::string_view bridge_script();

// Sends "_blank" and Ctrl/Shift link clicks to the system's handler instead of
// navigating the window.
std::string_view link_interception_script();

// Every script the shell injects into the top frame at document start, in
// injection order: the bridge first, so later scripts can use it.
std::span<const std::string_view> injected_scripts();

// "'sha256-<base64>'" for each injected script, in injection order, for the
// script-src of the served pages' policy.
std::vector<std::string> injected_script_hashes();

}  // namespace sorvanta
