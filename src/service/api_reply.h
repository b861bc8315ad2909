#pragma once

#include <cstdint>

#include "core/json_text.h"
#include "core/outcome.h"
#include "service/api_client.h"

namespace sorvanta {

// The HTTP status of a reply (any status) and its JSON body, or the stand-in
// envelope when the body was not JSON. Written to the page as {status, body}.
struct ApiResult {
  std::uint16_t status = 0;
  json body;
};

ordered_json to_page_json(const ApiResult& result);
// The text of to_page_json(result), written without copying the body: a long
// project detail is answered often.
std::string page_text(const ApiResult& result);

// {"error": status, "message": SORVANTA_IMAGE_TOO_LARGE | SORVANTA_SERVICE_UNAVAILABLE |
// SORVANTA_INVALID_RESPONSE} for a body that is not JSON.
json stand_in_envelope(std::uint16_t status);

// Turns a reply into an ApiResult. Fails with "SORVANTA_NETWORK_ERROR" when
// the body could not be read to its end, and with "Sorvanta API response
// exceeded the desktop safety limit" when it declared or delivered more than
// kReplyLimitBytes. A body that is not exactly one JSON value (a byte-order
// mark, trailing bytes, nesting past the limit) gets the stand-in envelope.
Outcome<ApiResult> read_api_response(const ApiReply& reply);

// The relay's own texts for transport failures.
inline constexpr const char* kNetworkError = "SORVANTA_NETWORK_ERROR";
inline constexpr const char* kReplyTooLarge =
    "Sorvanta API response exceeded the desktop safety limit";

}  // namespace sorvanta
