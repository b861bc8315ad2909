#pragma once

#include <webkit2/webkit2.h>

#include "core/config.h"
#include "shell/url_opener.h"

namespace sorvanta {

// The web context of the window: persistent website data under the user's
// XDG directories; in test and demo builds also WebKit automation and the
// fake service's certificate and loopback route.
WebKitWebContext* create_web_context(const AppConfig& config);

// The shell's scripts, injected into the top frame at document start before
// the page's own.
WebKitUserContentManager* create_content_manager();

// The window's web view. Devtools exist in debug builds only.
WebKitWebView* create_web_view(const AppConfig& config, WebKitWebContext* context,
                               WebKitUserContentManager* content);

// Keeps the main frame on the app's origin: http and https addresses go to
// the system browser through `opener`, everything else and every new window
// is refused. `opener` must outlive the view.
void guard_navigation(WebKitWebView* view, const AppConfig& config, UrlOpener* opener);

// Test and demo builds: answers a WebDriver session with `view` itself.
void serve_automation(WebKitWebContext* context, WebKitWebView* view, const AppConfig& config);

}  // namespace sorvanta
