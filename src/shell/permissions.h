#pragma once

#include <span>
#include <string_view>

namespace sorvanta {

// The window-shell commands the page of the window "main" may call, each
// written as the page addresses it: "plugin:" + feature + "|" + name. The
// program's own commands are not listed; they are always reachable.
std::span<const std::string_view> granted_shell_commands();

// Exact, case-sensitive membership in the table above.
bool permission_granted(std::string_view command);

// The opener's scope: only mailto:, tel:, http:// and https:// addresses may
// be handed to the system. The scheme is matched as written, so an address
// the page did not normalise is refused rather than guessed at.
bool opener_scope_allows(std::string_view url);

}  // namespace sorvanta
