#pragma once

#include <optional>
#include <string>

#include "core/json_text.h"
#include "service/api_reply.h"

namespace sorvanta {

// What an upload command answers: the name of the file the user picked (not
// the name it was sent under) and the service's reply, whatever its status.
struct UploadResult {
  std::string file_name;
  ApiResult response;
};

ordered_json to_page_json(const UploadResult& result);
// A cancelled picker answers null.
ordered_json to_page_json(const std::optional<UploadResult>& result);

}  // namespace sorvanta
