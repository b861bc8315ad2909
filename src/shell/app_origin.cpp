/*
 * Sorts addresses into the app's own pages, web links and the rest by comparing their beginnings,
 * case included.
 */
#include "shell/app_origin.h"

namespace sorvanta {

bool is_app_page(std::string_view uri, std::string_view app_origin) {
  if (app_origin.empty() || !uri.starts_with(app_origin)) return false;
  std::string_view rest = uri.substr(app_origin.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

NavigationVerdict main_frame_navigation(std::string_view uri, std::string_view app_origin) {
  if (is_app_page(uri, app_origin) || uri == "about:blank") return NavigationVerdict::Load;
  if (uri.starts_with("http://") || uri.starts_with("https://")) {
    return NavigationVerdict::OpenExternally;
  }
  return NavigationVerdict::Refuse;
}

}  // namespace sorvanta
