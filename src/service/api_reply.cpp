#include "service/api_reply.h"

namespace sorvanta {

ordered_json to_page_json(const ApiResult& result) {
  ordered_json out = ordered_json::object();
  out["status"] = result.status;
  out["body"] = to_ordered(result.body);
  return out;
}

std::string page_text(const ApiResult& result) {
  // Texts from the service need not be valid UTF-8; never throw on them.
  return R"({"status":)" + std::to_string(result.status) + R"(,"body":)" +
         result.body.dump(-1, ' ', false, json::error_handler_t::replace) + "}";
}

// For example, 413 gives the image text, 503 the unavailable text, and a 200 or 404 whose body is
// not JSON gives SORVANTA_INVALID_RESPONSE.
json stand_in_envelope(std::uint16_t status) {
  const char* message = "SORVANTA_INVALID_RESPONSE";
  if (status == 413) {
    message = "SORVANTA_IMAGE_TOO_LARGE";
  } else if (status >= 500) {
    message = "SORVANTA_SERVICE_UNAVAILABLE";
  }
  json envelope = json::object();
  envelope["error"] = status;
  envelope["message"] = message;
  return envelope;
}

Outcome<ApiResult> read_api_response(const ApiReply& reply) {
  switch (reply.body_read) {
    case ApiReply::BodyRead::TooLarge:
      return fail(kReplyTooLarge);
    case ApiReply::BodyRead::Failed:
      return fail(kNetworkError);
    case ApiReply::BodyRead::Complete:
      break;
  }
  // A body of exactly 8388608 bytes still passes; the size is checked before parsing so an
  // oversized text is never parsed.
  if (reply.body.size() > kReplyLimitBytes) return fail(kReplyTooLarge);
  std::optional<json> value = parse_json(reply.body);
  if (!value) return ApiResult{reply.status, stand_in_envelope(reply.status)};
  return ApiResult{reply.status, std::move(*value)};
}

}  // namespace sorvanta
