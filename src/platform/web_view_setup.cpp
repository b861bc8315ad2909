/*
 * Builds the WebKitGTK objects behind the window and connects the handlers that steer them. The
 * context comes first, with its storage and, outside release builds, the proxy, certificate and
 * automation permission; the content manager carries the scripts, and the view is constructed from
 * both. Navigation and automation handlers are then attached to the finished objects. Their data
 * lives on the heap and is deleted by the signal connection's destroy callback.
 */
#include "platform/web_view_setup.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/app_origin.h"
#include "shell/injected_scripts.h"

namespace sorvanta {
namespace {

// Context, view and automation handler all ask this one question and must agree: a view marked as
// controlled by automation needs a context that allows it.
bool uses_fake_service(const AppConfig& config) { return config.flavor != BuildFlavor::Release; }

// Base "/data" and identifier "app" give "/data/app/webview".
std::string user_dir(const gchar* base, const AppConfig& config) {
  return (std::filesystem::path(base) / config.identifier / "webview").string();
}

// "https://api.sorvanta.test/x" -> "api.sorvanta.test".
std::string host_of(const std::string& address) {
  const std::size_t scheme = address.find("://");
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t end = address.find_first_of(":/", start);
  return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::vector<std::string> fake_service_hosts(const AppConfig& config) {
  std::vector<std::string> hosts = {host_of(config.service_base), host_of(config.website_origin),
                                    "www." + host_of(config.website_origin),
                                    host_of(config.update_manifest_url)};
  hosts.insert(hosts.end(), config.trusted_file_hosts.begin(), config.trusted_file_hosts.end());
  // The web view accepts a certificate per exact host name; these are the
  // subdomains the fake service hands out result files from.
  for (const char* file_host :
       {"media.sorvanta.test", "downloads.veltrop.test", "sorvanta-media.cos.test"}) {
    hosts.emplace_back(file_host);
  }
  return hosts;
}

// The page shows the fake service's pictures: trust its certificate for the
// test hosts, and send every address the page loads to the loopback service
// (its plain-HTTP port tunnels to the HTTPS one), so nothing leaves the machine.
void route_to_fake_service(WebKitWebContext* context, WebKitWebsiteDataManager* data,
                           const AppConfig& config) {
  // The server certificate is expected beside the configured CA file, under this fixed name.
  const std::filesystem::path certificate_file =
      std::filesystem::path(config.test_ca_file).parent_path() / "server.pem";
  GError* error = nullptr;
  GTlsCertificate* certificate =
      g_tls_certificate_new_from_file(certificate_file.string().c_str(), &error);
  if (certificate == nullptr) {
    // A missing certificate is only logged. The proxy below is still set, so the page's traffic
    // keeps going to loopback.
    g_warning("fake service certificate not loaded: %s", error->message);
    g_error_free(error);
  } else {
    for (const std::string& host : fake_service_hosts(config)) {
      webkit_web_context_allow_tls_certificate_for_host(context, certificate, host.c_str());
    }
    g_object_unref(certificate);
  }
  const std::string proxy = "http://127.0.0.1:" + std::to_string(config.loopback_port + 1);
  WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(proxy.c_str(), nullptr);
  webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM,
                                                         settings);
  webkit_network_proxy_settings_free(settings);
}

void add_script(WebKitUserContentManager* content, std::string_view source) {
  // A string_view need not end in a null byte, which the C call requires, hence the copy.
  const std::string text(source);
  WebKitUserScript* script =
      webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
}

// The origin is a copy and does not depend on the config's lifetime; the opener is borrowed.
struct NavigationGuard {
  std::string app_origin;
  UrlOpener* opener;
};

// TRUE tells WebKit that the decision has been made here; FALSE leaves it to WebKit's default
// handling.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                       WebKitPolicyDecisionType type, gpointer data) {
  const auto* guard = static_cast<const NavigationGuard*>(data);
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  // Response decisions are not judged here and take the default path.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  switch (main_frame_navigation(uri, guard->app_origin)) {
    case NavigationVerdict::Load:
      webkit_policy_decision_use(decision);
      return TRUE;
    case NavigationVerdict::OpenExternally:
      // The load is dropped before the browser is tried, so the page stays where it is even if
      // opening fails, which is only logged.
      webkit_policy_decision_ignore(decision);
      if (Outcome<Done> opened = guard->opener->open(uri); !opened) {
        g_warning("%s", opened.error().c_str());
      }
      return TRUE;
    case NavigationVerdict::Refuse:
      webkit_policy_decision_ignore(decision);
      return TRUE;
  }
  return FALSE;
}

// Serves both automation callbacks. The view is borrowed, the two strings are copies.
struct Automation {
  WebKitWebView* view;
  std::string name;
  std::string version;
};

// Hands the session the existing window's view, so a test drives the real page and no second view
// is created.
WebKitWebView* automation_web_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Automation*>(data)->view;
}

void automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* automation = static_cast<Automation*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, automation->name.c_str());
  unsigned major = 0;
  unsigned minor = 0;
  unsigned micro = 0;
  // All three numbers are needed: "1.4.2" sets 1, 4 and 2, while "1.4" matches only two and leaves
  // the version unset. Text after the third number is ignored.
  if (std::sscanf(automation->version.c_str(), "%u.%u.%u", &major, &minor, &micro) == 3) {
    webkit_application_info_set_version(info, static_cast<guint64>(major),
                                        static_cast<guint64>(minor), static_cast<guint64>(micro));
  }
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // The session gets the same pointer without owning it; it stays valid until the context's
  // handler is removed.
  g_signal_connect(session, "create-web-view", G_CALLBACK(automation_web_view), automation);
}

}  // namespace

WebKitWebContext* create_web_context(const AppConfig& config) {
  const std::string data_dir = user_dir(g_get_user_data_dir(), config);
  const std::string cache_dir = user_dir(g_get_user_cache_dir(), config);
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new(
      "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  if (uses_fake_service(config)) {
    route_to_fake_service(context, data, config);
    webkit_web_context_set_automation_allowed(context, TRUE);
  }
  // The context holds its own reference to the data manager, so the local one is released once the
  // routing is set. The returned context belongs to the caller.
  g_object_unref(data);
  return context;
}

WebKitUserContentManager* create_content_manager() {
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  for (std::string_view script : injected_scripts()) add_script(content, script);
  return content;
}

WebKitWebView* create_web_view(const AppConfig& config, WebKitWebContext* context,
                               WebKitUserContentManager* content) {
  WebKitSettings* settings = webkit_settings_new();
#ifdef SORVANTA_DEBUG_BUILD
  webkit_settings_set_enable_developer_extras(settings, TRUE);
#endif
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  // Context, content manager and the automation flag can be set only at construction, hence
  // g_object_new with properties. The new view carries a floating reference, as GTK widgets do,
  // which a container takes over.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content, "settings",
      settings, "is-controlled-by-automation", uses_fake_service(config) ? TRUE : FALSE, nullptr));
  g_object_unref(settings);
  return view;
}

void guard_navigation(WebKitWebView* view, const AppConfig& config, UrlOpener* opener) {
  // Owned by the signal connection: the lambda below deletes it when the handler is disconnected,
  // at the latest when the view goes away.
  auto* guard = new NavigationGuard{config.asset_origin, opener};
  g_signal_connect_data(
      view, "decide-policy", G_CALLBACK(decide_policy), guard,
      [](gpointer data, GClosure*) { delete static_cast<NavigationGuard*>(data); },
      GConnectFlags{});
}

// Connect this before a session starts, since an earlier "automation-started" signal would find no
// handler. `view` must stay alive as long as the context can start sessions, because only its
// pointer is kept.
void serve_automation(WebKitWebContext* context, WebKitWebView* view, const AppConfig& config) {
  if (!uses_fake_service(config)) return;
  auto* automation = new Automation{view, config.product_name, config.version};
  g_signal_connect_data(
      context, "automation-started", G_CALLBACK(automation_started), automation,
      [](gpointer data, GClosure*) { delete static_cast<Automation*>(data); }, GConnectFlags{});
}

}  // namespace sorvanta
