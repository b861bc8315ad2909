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

// The HTTP methods that api_request accepts from the page; c.one_of is given this list before the
// service is called.
constexpr std::array<std::string_view, 5> kApiMethods = {"GET", "POST", "PUT", "PATCH", "DELETE"};
// Holds the same nine locales as the list in website_pricing.cpp, which is checked again there. A
// new locale must be added to both, or one of the two checks still refuses it.
constexpr std::array<std::string_view, 9> kPricingLocales = {"en", "zh-Hans", "zh-Hant", "ja", "ko",
                                                             "es", "pt",      "id",      "th"};
// The values accepted for the "kind" argument of save_remote_file.
constexpr std::array<std::string_view, 2> kDownloadKinds = {"pdf", "video"};

// Each subsystem's part of the environment.
constexpr auto kService = &CommandEnv::for_service;
// These are pointers to member functions. The templates below take one as Part and call it as
// (env.*Part)(), so a command receives its own subsystem's environment and not the whole
// CommandEnv.
constexpr auto kAccount = &CommandEnv::for_account;
constexpr auto kFiles = &CommandEnv::for_files;
constexpr auto kUpdater = &CommandEnv::for_updater;

// Commands whose only argument is an optional language.
template <auto Command, auto Part>
void with_language(CommandCall& c, const CommandEnv& env) {
  // Its signature is the one the table's handlers have, so an instantiation can stand in the table
  // directly. The helpers below also need a key and are therefore wrapped in a lambda.
  std::optional<std::string> language;
  // A reader that returns false ends the handler: neither the command nor finish runs. The other
  // handlers here that read arguments keep the same rule.
  if (!c.optional_text("language", language)) return;
  c.finish(Command((env.*Part)(), language));
}

// Commands that take one required text and an optional language.
template <auto Command, auto Part>
void with_text_and_language(CommandCall& c, const CommandEnv& env, std::string_view key) {
  std::string text;
  std::optional<std::string> language;
  // The arguments are read from left to right and the first failure stops the rest, so with two
  // bad arguments the language is not looked at.
  if (!c.text(key, text) || !c.optional_text("language", language)) return;
  c.finish(Command((env.*Part)(), text, language));
}

template <auto Command, auto Part>
void with_id_and_language(CommandCall& c, const CommandEnv& env, std::string_view key) {
  // The same pattern for commands that address a record by number: the id is read as an unsigned
  // 64-bit value, not as text.
  std::uint64_t id = 0;
  std::optional<std::string> language;
  if (!c.u64(key, id) || !c.optional_text("language", language)) return;
  c.finish(Command((env.*Part)(), id, language));
}

template <auto Command, auto Part>
void login_with_code(CommandCall& c, const CommandEnv& env, std::string_view key) {
  // The email address or phone number, depending on the key the table passes. The code is always
  // read from the argument named "code".
  std::string contact;
  std::string code;
  std::optional<std::string> language;
  if (!c.text(key, contact) || !c.text("code", code) || !c.optional_text("language", language)) {
    return;
  }
  c.finish(Command((env.*Part)(), contact, code, language));
}

// The array's size comes from the generated name list, so a surplus row does not compile. Rows
// must also stand in that list's order, which the static_assert below compares name by name. To
// add a command, change the list and this table together.
constexpr std::array<CommandSpec, command_names::kCommandNames.size()> kCommands = {{
    {"app_info", CommandMode::Main,
     [](CommandCall& c, const CommandEnv& env) { c.finish(app_info(*env.config)); }},
    {"has_access_token", CommandMode::Main,
     [](CommandCall& c, const CommandEnv& env) { c.finish(has_access_token(env.for_service())); }},
    {"clear_access_token", CommandMode::Main,
     [](CommandCall& c, const CommandEnv& env) {
       // Commands without arguments skip the readers and go straight to finish.
       c.finish(clear_access_token(env.for_service()));
     }},
    {"api_get", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       with_text_and_language<api_get, kService>(c, env, "path");
     }},
    {"api_request", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       std::string method;
       std::string path;
       // Stays optional up to api_request, so a call without a body can be told from one that
       // carries a body.
       std::optional<json> body;
       std::optional<std::string> language;
       // The method is checked against the fixed list first; the path is read as plain text and
       // handed on without a check in this handler.
       if (!c.one_of("method", kApiMethods, method) || !c.text("path", path) ||
           !c.optional_json("body", body) || !c.optional_text("language", language)) {
         return;
       }
       c.finish(api_request(env.for_service(), method, path, body, language));
     }},
    {"auth_send_email_code", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       // The auth_ variants need no session, while the account_ variants below fail with
       // SORVANTA_AUTH_REQUIRED when none is stored. Each needs its own row, though they read the
       // same arguments.
       with_text_and_language<auth_send_email_code, kAccount>(c, env, "email");
     }},
    {"auth_send_phone_code", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       with_text_and_language<auth_send_phone_code, kAccount>(c, env, "phone");
     }},
    {"account_send_email_code", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       with_text_and_language<account_send_email_code, kAccount>(c, env, "email");
     }},
    {"account_send_phone_code", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       with_text_and_language<account_send_phone_code, kAccount>(c, env, "phone");
     }},
    {"auth_login_email", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       // The key is the argument name the page uses, and it must suit the command: "email" here,
       // "phone" in the next row.
       login_with_code<auth_login_email, kAccount>(c, env, "email");
     }},
    {"auth_login_phone", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       login_with_code<auth_login_phone, kAccount>(c, env, "phone");
     }},
    {"auth_login_apple", CommandMode::Task, with_language<auth_login_apple, kAccount>},
    {"account_bind_apple", CommandMode::Task, with_language<account_bind_apple, kAccount>},
    {"auth_qr_start", CommandMode::Task, with_language<auth_qr_start, kAccount>},
    {"auth_qr_poll", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       // The session id is text, so this uses the text helper and not the numeric one.
       with_text_and_language<auth_qr_poll, kAccount>(c, env, "sessionId");
     }},
    {"auth_qr_cancel", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       with_text_and_language<auth_qr_cancel, kAccount>(c, env, "sessionId");
     }},
    {"store_products", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) { c.finish(store_products(env.for_account())); }},
    {"store_purchase", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       // The arguments are read although store_purchase ignores them, so a productId the reader
       // rejects ends the call before the fixed refusal is given.
       with_text_and_language<store_purchase, kAccount>(c, env, "productId");
     }},
    {"store_restore", CommandMode::Task, with_language<store_restore, kAccount>},
    {"open_web_billing", CommandMode::Task, with_language<open_web_billing, kAccount>},
    {"open_website_pricing", CommandMode::Main,
     [](CommandCall& c, const CommandEnv& env) {
       std::string locale;
       // website_pricing_address would refuse an unknown locale too; checking here stops it as a
       // bad argument before the command runs.
       if (!c.one_of("locale", kPricingLocales, locale)) return;
       c.finish(open_website_pricing(env.for_account(), locale));
     }},
    {"select_and_parse_document", CommandMode::Task,
     with_language<select_and_parse_document, kFiles>},
    {"select_and_upload_image", CommandMode::Task, with_language<select_and_upload_image, kFiles>},
    {"select_and_upload_avatar", CommandMode::Task,
     with_language<select_and_upload_avatar, kFiles>},
    {"select_and_upload_character_reference", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       // Passes the numeric id of the character the picture belongs to; the storyboard row below
       // does the same with "storyboardId".
       with_id_and_language<select_and_upload_character_reference, kFiles>(c, env, "characterId");
     }},
    {"select_and_upload_feedback_screenshot", CommandMode::Task,
     with_language<select_and_upload_feedback_screenshot, kFiles>},
    {"select_and_upload_storyboard_image", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       with_id_and_language<select_and_upload_storyboard_image, kFiles>(c, env, "storyboardId");
     }},
    {"save_remote_file", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       std::string url;
       std::string suggested_name;
       std::string kind;
       // All three arguments are required and, unlike the upload commands, no language is read.
       // The kind must be "pdf" or "video".
       if (!c.text("url", url) || !c.text("suggestedName", suggested_name) ||
           !c.one_of("kind", kDownloadKinds, kind)) {
         return;
       }
       c.finish(save_remote_file(env.for_files(), url, suggested_name, kind));
     }},
    {"desktop_update_status", CommandMode::Main,
     [](CommandCall& c, const CommandEnv& env) {
       c.finish(desktop_update_status(env.for_updater()));
     }},
    {"desktop_update_check", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       c.finish(desktop_update_check(env.for_updater()));
     }},
    {"desktop_update_download", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       std::string version;
       // Filled in by c.channel from the "onProgress" argument and handed to the download. Both
       // arguments must be read before the download starts.
       Channel on_progress;
       if (!c.text("version", version) || !c.channel("onProgress", on_progress)) return;
       c.finish(desktop_update_download(env.for_updater(), version, on_progress));
     }},
    {"desktop_update_install", CommandMode::Task,
     [](CommandCall& c, const CommandEnv& env) {
       std::string version;
       // Starts as false, so nothing but the page's own argument can make it true. The value is
       // not judged here: a false one still reaches desktop_update_install, which receives it as a
       // parameter.
       bool confirmed = false;
       if (!c.text("version", version) || !c.boolean("confirmed", confirmed)) return;
       c.finish(desktop_update_install(env.for_updater(), version, confirmed));
     }},
}};

// The table holds the commands of commands.json, in its order, and no others.
constexpr bool matches_command_list() {
  // Both arrays have the same length by declaration, so one index serves both. If two rows were
  // swapped, the loop would return false at the first of them.
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    if (kCommands[i].name != command_names::kCommandNames[i]) return false;
  }
  return true;
}
// Evaluated while compiling, so a renamed, missing or misplaced command stops the build instead of
// failing when the page calls it.
static_assert(matches_command_list(), "the command table differs from src/app/commands.json");

}  // namespace

// The span refers to the table without copying it. The table has static storage, so the span stays
// valid for as long as the program runs.
std::span<const CommandSpec> command_table() { return kCommands; }

}  // namespace sorvanta
