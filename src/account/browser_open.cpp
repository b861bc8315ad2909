/*
 * Refuses a missing opener first and a disallowed address second, then passes the opener's own
 * result back unchanged.
 */
#include "account/browser_open.h"

#include "account/site_address.h"
#include "shell/url_opener.h"

namespace sorvanta {

Outcome<Done> open_in_browser(UrlOpener* opener, const std::string& address) {
  if (opener == nullptr) return fail("no browser opener is available");
  if (!is_openable_address(address))
    return fail("the address holds blanks, control characters or non-ASCII bytes");
  return opener->open(address);
}

}  // namespace sorvanta
