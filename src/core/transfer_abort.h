#pragma once

#include <curl/curl.h>

namespace sorvanta {

// Ends the transfer on `handle` once shutdown is requested: libcurl fails it
// with CURLE_ABORTED_BY_CALLBACK at its next progress check, which comes
// about once a second even while nothing arrives.
CURLcode abort_transfer_on_shutdown(CURL* handle);

}  // namespace sorvanta
