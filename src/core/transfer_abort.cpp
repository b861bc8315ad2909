/*
 * Installs a progress callback whose nonzero answer makes libcurl abort.
 */
#include "core/transfer_abort.h"

#include "core/shutdown.h"

namespace sorvanta {
namespace {

int on_progress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return shutdown_requested() ? 1 : 0;
}

}  // namespace

CURLcode abort_transfer_on_shutdown(CURL* handle) {
  CURLcode code = curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &on_progress);
  // libcurl calls no progress function while NOPROGRESS holds its default of 1.
  if (code == CURLE_OK) code = curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  return code;
}

}  // namespace sorvanta
