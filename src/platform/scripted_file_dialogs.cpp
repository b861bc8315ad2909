/*
 * Turns each dialog question into one blocking JSON POST to loopback and reads the chosen path
 * from the reply. Both public methods funnel into ask(), which differs between them only by the
 * kind and the suggested name. A failure at any step, from creating the curl handle to finding a
 * string under "path", ends in nullopt, so a caller sees the same result as for a cancelled
 * dialog.
 */
#include "platform/scripted_file_dialogs.h"

#include <curl/curl.h>

#include <memory>

#include "core/json_text.h"

namespace sorvanta {
namespace {

// libcurl may deliver one reply in several pieces, so each is appended. Returning a count other
// than the bytes offered would make it abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

std::optional<std::filesystem::path> ScriptedFileDialogs::ask(
    const std::string& kind, const std::string& title, const std::string& suggested_name,
    const std::vector<FileFilter>& filters) {
  json question = {{"kind", kind},
                   {"title", title},
                   {"suggestedName", suggested_name},
                   {"filters", json::array()}};
  for (const FileFilter& filter : filters) {
    question["filters"].push_back({{"name", filter.name}, {"extensions", filter.extensions}});
  }
  // CURLOPT_POSTFIELDS keeps only the pointer, so this string must live until the transfer is
  // done.
  const std::string body = question.dump();
  const std::string url = "http://127.0.0.1:" + std::to_string(control_port_) + "/dialogs/answer";

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return std::nullopt;
  std::string reply;
  curl_slist* headers = curl_slist_append(nullptr, "content-type: application/json");
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // "*" exempts every host, so a proxy set in the environment cannot divert the loopback request.
  curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, 10'000L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);
  const CURLcode done = curl_easy_perform(curl.get());
  // The list is borrowed by the handle during the transfer and can be freed only afterwards.
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (done != CURLE_OK || status != 200) return std::nullopt;

  const std::optional<json> answer = parse_json(reply);
  if (!answer || !answer->is_object()) return std::nullopt;
  const auto path = answer->find("path");
  if (path == answer->end() || !path->is_string()) return std::nullopt;
  return std::filesystem::path(path->get<std::string>());
}

std::optional<std::filesystem::path> ScriptedFileDialogs::pick_file(
    const std::string& title, const std::vector<FileFilter>& filters) {
  return ask("open", title, "", filters);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::save_file(
    const std::string& title, const std::string& suggested_name,
    const std::vector<FileFilter>& filters) {
  return ask("save", title, suggested_name, filters);
}

}  // namespace sorvanta
