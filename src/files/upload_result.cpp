/*
 * Builds the JSON answer for an upload, with the service's reply nested under "response" and null
 * for no result.
 */
#include "files/upload_result.h"

namespace sorvanta {

ordered_json to_page_json(const UploadResult& result) {
  ordered_json out = ordered_json::object();
  out["fileName"] = result.file_name;
  out["response"] = to_page_json(result.response);
  return out;
}

ordered_json to_page_json(const std::optional<UploadResult>& result) {
  return result ? to_page_json(*result) : ordered_json(nullptr);
}

}  // namespace sorvanta
