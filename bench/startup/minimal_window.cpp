// The floor for the start-up benchmark: a bare GTK 3 + WebKitGTK window that
// loads the same built page from disk (no asset table, no decompression, no
// bridge), drivable by WebKitWebDriver like the program's test build.
//   minimal_window <dist dir>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace {

// These two are globals because the callbacks are registered with null user data and have no other
// way to reach them. main fills dist_dir before the scheme is registered.
std::string dist_dir;
WebKitWebView* view = nullptr;

// The suffix test is case-sensitive: "/app.js" gives text/javascript, while "/APP.JS" or a font
// falls through to the generic binary type.
const char* content_type(const std::string& path) {
  auto ends = [&](const char* suffix) { return path.ends_with(suffix); };
  if (ends(".html")) return "text/html";
  if (ends(".js")) return "text/javascript";
  if (ends(".css")) return "text/css";
  if (ends(".json")) return "application/json";
  if (ends(".jpg")) return "image/jpeg";
  if (ends(".png")) return "image/png";
  if (ends(".webp")) return "image/webp";
  return "application/octet-stream";
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  gchar* bytes = nullptr;
  gsize size = 0;
  // A path with no file behind it, such as "/settings", gets the index page. The path is replaced
  // too, so that the content type below becomes text/html.
  if (!g_file_get_contents((dist_dir + path).c_str(), &bytes, &size, nullptr)) {
    path = "/index.html";
    g_file_get_contents((dist_dir + path).c_str(), &bytes, &size, nullptr);
  }
  // The stream takes over the buffer and releases it with g_free, so it must not be freed here.
  GInputStream* stream = g_memory_input_stream_new_from_data(bytes, size, g_free);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_content_type(response, content_type(path));
  // The response takes ownership of these headers when they are set, which is why only the
  // response and the stream are unreferenced at the end.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Access-Control-Allow-Origin", "bench://localhost");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
}

// The driver's request for a web view is met with the one main already created, so the driver
// steers the visible window.
WebKitWebView* automation_view(WebKitAutomationSession*, gpointer) { return view; }

// The driver matches the name and version set here against the capabilities it was asked for.
void automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "minimal-window");
  webkit_application_info_set_version(info, 1, 0, 0);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(automation_view), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // The check form returns false when there is no display, which ends the program with 1 instead
  // of aborting it.
  if (argc < 2 || !gtk_init_check(nullptr, nullptr)) return 1;
  dist_dir = argv[1];
  WebKitWebContext* context = webkit_web_context_new();
  // The scheme has to be registered before the load below, or the page's address has no handler.
  webkit_web_context_register_uri_scheme(context, "bench", serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "bench");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bench");
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(automation_started), nullptr);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  // Both properties can be set only at construction, hence g_object_new. Without the automation
  // flag the view could not be handed to a driver session.
  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                      "is-controlled-by-automation", TRUE, nullptr));
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(view, "bench://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
