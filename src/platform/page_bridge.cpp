/*
 * Carries requests from the page to the commands and their answers back. A script message reaches
 * on_message(), and handle() checks the page's origin, parses the text and routes the command with
 * an answer object bound to the current page load. Answers and channel messages meet in deliver(),
 * which queues them for the main loop and drops those whose page load has passed. The view, the
 * window and the load count are read and changed on the main thread; other threads only carry the
 * load number they were given.
 */
#include "platform/page_bridge.h"

#include <memory>

#include "core/channel.h"
#include "shell/app_origin.h"
#include "shell/injected_scripts.h"
#include "shell/ipc_message.h"
#include "shell/shell_commands.h"

namespace sorvanta {
namespace {

// Channel messages of one request, tagged for the page load that created the channel.
class PageChannelSink final : public ChannelSink {
 public:
  PageChannelSink(PageBridge& bridge, std::uint64_t page_load, std::uint64_t gen)
      : bridge_(bridge), page_load_(page_load), gen_(gen) {}

  // May be called from a command's thread: it touches only values fixed at construction and leaves
  // the page check to deliver().
  void send(std::uint64_t channel_id, std::string json_text) override {
    bridge_.deliver(page_load_, channel_envelope(gen_, channel_id, json_text));
  }

 private:
  PageBridge& bridge_;
  std::uint64_t page_load_;
  std::uint64_t gen_;
};

}  // namespace

void PageBridge::listen(WebKitUserContentManager* manager) {
  // The detail after "::" limits the signal to this one handler name. Connecting before
  // registering means no message can arrive unheard.
  const std::string signal = "script-message-received::" + std::string(kIpcHandlerName);
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(&PageBridge::on_message), this);
  webkit_user_content_manager_register_script_message_handler(manager, kIpcHandlerName.data());
}

void PageBridge::attach(WebKitWebView* view, ShellWindow* window) {
  view_ = view;
  window_ = window;
  // Answers that finish after the window closed have nowhere to go.
  g_signal_connect_swapped(view, "destroy", G_CALLBACK(+[](PageBridge* bridge) {
                             bridge->view_ = nullptr;
                             bridge->window_ = nullptr;
                           }),
                           this);
}

void PageBridge::on_message(WebKitUserContentManager*, WebKitJavascriptResult* message,
                            gpointer self) {
  auto* bridge = static_cast<PageBridge*>(self);
  JSCValue* value = webkit_javascript_result_get_js_value(message);
  // Requests travel as text; a message of any other type is dropped without an answer.
  if (!jsc_value_is_string(value)) return;
  gchar* text = jsc_value_to_string(value);
  bridge->handle(text);
  g_free(text);
}

void PageBridge::handle(const std::string& text) {
  // Only the app's own pages may call commands; anything else is not answered.
  const gchar* page = view_ != nullptr ? webkit_web_view_get_uri(view_) : nullptr;
  // The address is checked for every message, because the view may have navigated since the last
  // one. A null address, as after the view is destroyed, also ends here.
  if (page == nullptr || !is_app_page(page, app_origin_)) return;

  std::optional<IpcRequest> request = parse_ipc_request(text);
  if (!request) return;

  // Copied now, since the member may have moved on by the time an answer is ready.
  const std::uint64_t page_load = page_load_;
  const std::uint64_t gen = request->gen;
  const std::uint64_t id = request->id;
  // The request's channels; kept alive by its answer, which may come from a
  // task long after the message handler returned.
  auto channels = std::make_shared<PageChannelSink>(*this, page_load, gen);
  // Both callbacks hold the channels, so the raw pointer passed to route_command() stays valid as
  // long as a copy of the answer exists.
  CommandAnswer answer{
      [this, channels, page_load, gen, id, held_tag = request->held_tag](std::string value_json) {
        deliver(page_load, held_tag ? repeated_resolve_envelope(gen, id, value_json, *held_tag)
                                    : resolve_envelope(gen, id, value_json));
      },
      [this, channels, page_load, gen, id](std::string error) {
        deliver(page_load, reject_envelope(gen, id, error));
      }};
  // A refusal found while parsing is answered first, so such a request never reaches the commands.
  if (request->refusal) return answer.reject(*request->refusal);
  if (!request->cmd) return answer.reject("invalid request: the command name must be a string");
  route_command(dispatch_, *request->cmd, std::move(request->args), channels.get(), opener_,
                window_, std::move(answer));
}

void PageBridge::deliver(std::uint64_t page_load, std::string envelope) {
  main_loop_.post([this, page_load, envelope = std::move(envelope)]() {
    // Checked when the work runs, not when it is posted: an answer for load 1 that is still queued
    // when load 2 commits is dropped here.
    if (view_ == nullptr || page_load != page_load_) return;
    const std::string script = delivery_script(envelope);
    webkit_web_view_evaluate_javascript(view_, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

}  // namespace sorvanta
