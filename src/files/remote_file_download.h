#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <filesystem>

#include "core/config.h"
#include "core/https_transport.h"
#include "core/outcome.h"
#include "files/download_names.h"

namespace sorvanta {

struct FileDownloadClient {
  HttpsTransport transport;
  HttpsRoute route;
};

// Largest file of each kind, declared or received: 64 MiB of PDF, 4 GiB of video.
std::uint64_t download_size_limit(DownloadKind kind);

// A client of its own for result files: none of the service's headers and no
// token, no proxy of any kind, no redirects, 900 seconds for the whole
// transfer. Test builds reach the fake service as the service client does.
// Fails with "could not initialize the file download: {cause}".
Outcome<FileDownloadClient> file_download_client(const AppConfig& config);

// GETs the checked address and streams the body into a hidden file beside
// `chosen`, which it replaces only once the whole body arrived, passed the
// kind's checks and reached the disk. Answers the number of bytes saved.
Outcome<std::uint64_t> download_to_chosen_path(FileDownloadClient& client, CURLU* url,
                                               DownloadKind kind,
                                               const std::filesystem::path& chosen);

}  // namespace sorvanta
