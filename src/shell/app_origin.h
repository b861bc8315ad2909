#pragma once

#include <string_view>

namespace sorvanta {

// True when `uri` is a page of the app's own origin ("sorvanta://localhost"):
// the origin itself or anything below it, and nothing that merely starts with
// the same letters (another host, a port, user info).
bool is_app_page(std::string_view uri, std::string_view app_origin);

enum class NavigationVerdict {
  Load,            // the app's own pages (and the empty page)
  OpenExternally,  // http and https addresses go to the system browser
  Refuse,          // anything else stays out of the window
};

// What the main frame does with a navigation to `uri`.
NavigationVerdict main_frame_navigation(std::string_view uri, std::string_view app_origin);

}  // namespace sorvanta
