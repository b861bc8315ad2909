// The page's commands: name, mode, and how each reads its arguments before
// handing them to the subsystem that owns it.
#include <array>

#include "account/account_commands.h"
#include "account/apple_sign_in.h"
#include "account/qr_login.h"
#include "account/store_commands.h"
#include "account/web_billing.h"
#include "account/website_pricing.h"
#include "app/app_info.h"
#include "app/command_names.h"
#include "app/dispatcher.h"
#include "files/files_commands.h"
#include "service/service_commands.h"
#include "updater/updater_commands.h"

namespace sorvanta {
namespace {

constexpr std::array<std::string_view, 5> kApiMethods = {"GET", "POST", "PUT", "PATCH", "DELETE"};
constexpr std::array<std::string_view, 9> kPricingLocales = {"en", "zh-Hans", "zh-Hant", "ja", "ko",
                                                             "es", "pt",      "id",      "th"};
constexpr std::array<std::string_view, 2> kDownloadKinds = {"pdf", "video"};

using Fn = void (*)(CommandCall&);

// Commands whose only argument is an optional language.
template <auto Command>
void with_language(CommandCall& c) {
  std::optional<std::string> language;
  if (!c.optional_text("language", language)) return;
  c.finish(Command(c.env(), language));
}

// Commands that take one required text and an optional language.
template <auto Command>
void with_text_and_language(CommandCall& c, std::string_view key) {
  std::string text;
  std::optional<std::string> language;
  if (!c.text(key, text) || !c.optional_text("language", language)) return;
  c.finish(Command(c.env(), text, language));
}

template <auto Command>
void with_id_and_language(CommandCall& c, std::string_view key) {
  std::uint64_t id = 0;
  std::optional<std::string> language;
  if (!c.u64(key, id) || !c.optional_text("language", language)) return;
  c.finish(Command(c.env(), id, language));
}

template <auto Command>
void login_with_code(CommandCall& c, std::string_view key) {
  std::string contact;
  std::string code;
  std::optional<std::string> language;
  if (!c.text(key, contact) || !c.text("code", code) || !c.optional_text("language", language)) {
    return;
  }
  c.finish(Command(c.env(), contact, code, language));
}

constexpr std::array<CommandSpec, command_names::kCommandNames.size()> kCommands = {{
    {"app_info", CommandMode::Main, [](CommandCall& c) { c.finish(app_info(*c.env().config)); }},
    {"has_access_token", CommandMode::Main,
     [](CommandCall& c) { c.finish(has_access_token(c.env())); }},
    {"clear_access_token", CommandMode::Main,
     [](CommandCall& c) { c.finish(clear_access_token(c.env())); }},
    {"api_get", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<api_get>(c, "path"); }},
    {"api_request", CommandMode::Task,
     [](CommandCall& c) {
       std::string method;
       std::string path;
       std::optional<json> body;
       std::optional<std::string> language;
       if (!c.one_of("method", kApiMethods, method) || !c.text("path", path) ||
           !c.optional_json("body", body) || !c.optional_text("language", language)) {
         return;
       }
       c.finish(api_request(c.env(), method, path, body, language));
     }},
    {"auth_send_email_code", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<auth_send_email_code>(c, "email"); }},
    {"auth_send_phone_code", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<auth_send_phone_code>(c, "phone"); }},
    {"account_send_email_code", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<account_send_email_code>(c, "email"); }},
    {"account_send_phone_code", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<account_send_phone_code>(c, "phone"); }},
    {"auth_login_email", CommandMode::Task,
     [](CommandCall& c) { login_with_code<auth_login_email>(c, "email"); }},
    {"auth_login_phone", CommandMode::Task,
     [](CommandCall& c) { login_with_code<auth_login_phone>(c, "phone"); }},
    {"auth_login_apple", CommandMode::Task, with_language<auth_login_apple>},
    {"account_bind_apple", CommandMode::Task, with_language<account_bind_apple>},
    {"auth_qr_start", CommandMode::Task, with_language<auth_qr_start>},
    {"auth_qr_poll", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<auth_qr_poll>(c, "sessionId"); }},
    {"auth_qr_cancel", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<auth_qr_cancel>(c, "sessionId"); }},
    {"store_products", CommandMode::Task,
     [](CommandCall& c) { c.finish(store_products(c.env())); }},
    {"store_purchase", CommandMode::Task,
     [](CommandCall& c) { with_text_and_language<store_purchase>(c, "productId"); }},
    {"store_restore", CommandMode::Task, with_language<store_restore>},
    {"open_web_billing", CommandMode::Task, with_language<open_web_billing>},
    {"open_website_pricing", CommandMode::Main,
     [](CommandCall& c) {
       std::string locale;
       if (!c.one_of("locale", kPricingLocales, locale)) return;
       c.finish(open_website_pricing(c.env(), locale));
     }},
    {"select_and_parse_document", CommandMode::Task, with_language<select_and_parse_document>},
    {"select_and_upload_image", CommandMode::Task, with_language<select_and_upload_image>},
    {"select_and_upload_avatar", CommandMode::Task, with_language<select_and_upload_avatar>},
    {"select_and_upload_character_reference", CommandMode::Task,
     [](CommandCall& c) {
       with_id_and_language<select_and_upload_character_reference>(c, "characterId");
     }},
    {"select_and_upload_feedback_screenshot", CommandMode::Task,
     with_language<select_and_upload_feedback_screenshot>},
    {"select_and_upload_storyboard_image", CommandMode::Task,
     [](CommandCall& c) {
       with_id_and_language<select_and_upload_storyboard_image>(c, "storyboardId");
     }},
    {"save_remote_file", CommandMode::Task,
     [](CommandCall& c) {
       std::string url;
       std::string suggested_name;
       std::string kind;
       if (!c.text("url", url) || !c.text("suggestedName", suggested_name) ||
           !c.one_of("kind", kDownloadKinds, kind)) {
         return;
       }
       c.finish(save_remote_file(c.env(), url, suggested_name, kind));
     }},
    {"desktop_update_status", CommandMode::Main,
     [](CommandCall& c) { c.finish(desktop_update_status(c.env())); }},
    {"desktop_update_check", CommandMode::Task,
     [](CommandCall& c) { c.finish(desktop_update_check(c.env())); }},
    {"desktop_update_download", CommandMode::Task,
     [](CommandCall& c) {
       std::string version;
       Channel on_progress;
       if (!c.text("version", version) || !c.channel("onProgress", on_progress)) return;
       c.finish(desktop_update_download(c.env(), version, on_progress));
     }},
    {"desktop_update_install", CommandMode::Task,
     [](CommandCall& c) {
       std::string version;
       bool confirmed = false;
       if (!c.text("version", version) || !c.boolean("confirmed", confirmed)) return;
       c.finish(desktop_update_install(c.env(), version, confirmed));
     }},
}};

// The table holds the commands of commands.json, in its order, and no others.
constexpr bool matches_command_list() {
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    if (kCommands[i].name != command_names::kCommandNames[i]) return false;
  }
  return true;
}
static_assert(matches_command_list(), "the command table differs from src/app/commands.json");

}  // namespace

std::span<const CommandSpec> command_table() { return kCommands; }

}  // namespace sorvanta
