/*
 * Answers WebKit's requests for a custom URI scheme. Registration installs the handler, which asks
 * answer_asset_request for each address and finishes the request with a not-found error or a 200
 * response. The AssetServing object is shared by all requests and not owned here, so it must
 * outlive its use by the context.
 */
#include "platform/asset_scheme.h"

#include <libsoup/soup.h>

namespace sorvanta {
namespace {

void answer(WebKitURISchemeRequest* request, gpointer data) {
  const auto* serving = static_cast<const AssetServing*>(data);
  Outcome<AssetResponse> served = answer_asset_request(*serving->table, serving->policy,
                                                       webkit_uri_scheme_request_get_uri(request));
  if (!served) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, served.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  AssetResponse& response = *served;
  // Read before the body is moved out below.
  const auto size = static_cast<gint64>(response.body.size());
  // WebKit may read the stream after this function has returned, so the text moves to the heap.
  // The free function deletes it when the last reference to the bytes is dropped.
  auto* body = new std::string(std::move(response.body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer text) { delete static_cast<std::string*>(text); },
      body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream keeps its own reference to the bytes, as the reply later does to the stream, so the
  // local ones are released.
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, size);
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(reply, 200, nullptr);
  webkit_uri_scheme_response_set_content_type(reply, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", response.content_type.c_str());
  soup_message_headers_append(headers, "Access-Control-Allow-Origin",
                              response.allow_origin.c_str());
  if (response.content_security_policy) {
    soup_message_headers_append(headers, "Content-Security-Policy",
                                response.content_security_policy->c_str());
  }
  // The reply takes ownership of the headers, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(reply, headers);
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, const AssetServing* serving) {
  // The const_cast only fits the gpointer parameter; the handler reads the object as const. No
  // destroy function is given, since the object is not owned.
  webkit_web_context_register_uri_scheme(context, kAssetScheme, answer,
                                         const_cast<AssetServing*>(serving), nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAssetScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAssetScheme);
}

}  // namespace sorvanta
