#pragma once

#include <string>
#include <string_view>

#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// A one-time hand-off code: 40 to 128 ASCII letters, digits, "-" or "_".
bool is_handoff_code(std::string_view text);

// The hand-off link made safe to open: on the product web site (`host`) at
// "/app/web-handoff", one "locale" field of the nine site locales and a
// "code=" fragment. Answers the link in its normalised form, which is what is
// opened; any other link is "WEB_BILLING_UNTRUSTED_URL".
Outcome<std::string> check_handoff_url(std::string_view link, std::string_view host);

// The trusted link of a hand-off reply, or the error the page is told.
Outcome<std::string> check_billing_reply(long status, const json& body, std::string_view host);

}  // namespace sorvanta
