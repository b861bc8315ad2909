/*
 * Asks GIO to launch the default application for an address and turns a GError into a failed
 * outcome that names the address.
 */
#include "platform/gio_url_opener.h"

#include <gio/gio.h>

namespace sorvanta {

Outcome<Done> GioUrlOpener::open(const std::string& url) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return Done{};
  std::string message = "Failed to open url " + url + ": " + error->message;
  g_error_free(error);
  return fail(std::move(message));
}

}  // namespace sorvanta
