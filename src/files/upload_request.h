#pragma once

#include <optional>
#include <string>

#include "core/outcome.h"
#include "files/files_env.h"
#include "service/api_reply.h"
#include "service/multipart.h"

namespace sorvanta {

// The saved token, or "SORVANTA_AUTH_REQUIRED" when there is none.
Outcome<std::string> require_session(const std::optional<std::string>& token);

// How an upload names a failure to send: the image uploads hide the cause
// behind "SORVANTA_NETWORK_ERROR", the document import shows it.
using SendFailureText = std::string (*)(const std::string& cause);

// Reads the saved session, builds the service client and POSTs one file part
// as multipart/form-data to `path` under the service base address. Any reply
// status is an answer; session, client and reply failures keep their own texts.
Outcome<ApiResult> post_file_part(const FilesEnv& env, const std::string& path,
                                  const MultipartFile& part,
                                  const std::optional<std::string>& language,
                                  SendFailureText send_failure);

}  // namespace sorvanta
