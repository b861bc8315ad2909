/*
 * Downloads a PDF or video over HTTPS into a temporary file and gives it the chosen name only once
 * the content has passed its checks. A Transfer holds the state shared by the steps. FileWriter
 * fills it as the reply arrives: the head is judged first and creates the temporary file, then
 * each chunk is counted and written. After the exchange, download_to_chosen_path either reports
 * why it ended early or lets finish check, sync and commit the file.
 */
#include "files/remote_file_download.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/ascii_text.h"
#include "files/http_status_text.h"
#include "files/temp_download.h"

namespace sorvanta {
namespace {

constexpr std::array<std::uint8_t, 5> kPdfHeader = {'%', 'P', 'D', 'F', '-'};
constexpr std::array<std::string_view, 4> kVideoExtensions = {"webm", "mp4", "mov", "m4v"};
constexpr char kTooLarge[] = "The Sorvanta file is larger than the desktop safety limit";

// A declared length; one too long to hold in 64 bits counts as the largest.
std::optional<std::uint64_t> declared_length(std::string_view value) {
  // An empty value or any character other than a digit, a sign or space included, means no
  // declared length.
  if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  std::uint64_t length = 0;
  for (char c : value) {
    auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests for overflow before multiplying. With 1844674407370955161 read so far, a next digit of
    // 5 still fits exactly, while 6 would not and gives the maximum, which exceeds either download
    // limit.
    if (length > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
      return std::numeric_limits<std::uint64_t>::max();
    }
    length = length * 10 + digit;
  }
  return length;
}

std::optional<std::string> url_path(CURLU* url) {
  char* value = nullptr;
  if (curl_url_get(url, CURLUPART_PATH, &value, 0) != CURLUE_OK) return std::nullopt;
  std::string path(value);
  // The string was allocated by libcurl and must be released with curl_free, after the copy is
  // made.
  curl_free(value);
  return path;
}

struct Transfer {
  DownloadKind kind = DownloadKind::Pdf;
  std::uint64_t limit = 0;
  std::string path;
  // Borrowed from the caller, so it must stay valid for the whole transfer.
  const std::filesystem::path* chosen = nullptr;

  std::optional<std::uint64_t> declared;
  std::string content_type;

  // Empty until the head is accepted; the wording of an interruption error depends on that.
  std::optional<TempDownload> temp;
  std::optional<std::string> stopped;  // why this side ended the transfer
  // Set only by on_chunk, which needs the temporary file to exist already.
  bool remove_temp = false;
  std::uint64_t total = 0;
  // The first bytes of the content, kept for the PDF check because they may arrive spread over
  // several chunks.
  std::array<std::uint8_t, 5> head{};
  std::size_t head_length = 0;
};

// Either sign is enough: a video/ content type in any letter case, or a listed extension in the
// URL path. So /a/clip.mp4 passes even when sent as application/octet-stream.
bool plays_as_video(const Transfer& t) {
  if (lower_ascii(t.content_type).starts_with("video/")) return true;
  std::size_t dot = t.path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string_view extension = std::string_view(t.path).substr(dot + 1);
  return std::find(kVideoExtensions.begin(), kVideoExtensions.end(), extension) !=
         kVideoExtensions.end();
}

// The checks on a complete reply head, then the temporary file.
std::optional<std::string> accept_head(Transfer& t, long status) {
  // The status, length and type are checked before the file is created, so a refused reply leaves
  // nothing on disk.
  if (status < 200 || status > 299) {
    return "Sorvanta file download returned " + http_status_text(status);
  }
  if (t.declared && *t.declared > t.limit) return std::string(kTooLarge);
  if (t.kind == DownloadKind::Video && !plays_as_video(t)) {
    return std::string("Sorvanta returned an unexpected video file");
  }
  Outcome<TempDownload> temp = TempDownload::create(*t.chosen);
  if (!temp) return "could not prepare the selected save location: " + temp.error();
  t.temp.emplace(std::move(temp).value());
  return std::nullopt;
}

class FileWriter final : public HttpReceiver {
 public:
  explicit FileWriter(Transfer& t) : t_(t) {}

  bool on_head(const HttpHead& head) override {
    // The last of each header counts, as a reply read line by line would have it.
    for (const auto& [name, value] : head.headers) {
      if (equals_ignoring_ascii_case(name, "content-length")) {
        t_.declared = declared_length(value);
      } else if (equals_ignoring_ascii_case(name, "content-type")) {
        t_.content_type = value;
      }
    }
    // No value means the head was accepted. Otherwise the reason is kept for
    // download_to_chosen_path, and returning false asks for the transfer to stop.
    t_.stopped = accept_head(t_, head.status);
    return !t_.stopped;
  }

  bool on_chunk(std::span<const std::uint8_t> chunk) override {
    const std::size_t n = chunk.size();
    // The sum stops at the maximum instead of wrapping, since a wrapped total would look small and
    // pass the limit.
    t_.total = n > std::numeric_limits<std::uint64_t>::max() - t_.total
                   ? std::numeric_limits<std::uint64_t>::max()
                   : t_.total + n;
    // Counts what really arrives, so the limit holds even if the declared length was absent or too
    // low. The chunk that crosses it is not written; a total exactly at the limit is accepted.
    if (t_.total > t_.limit) {
      t_.stopped = kTooLarge;
      t_.remove_temp = true;
      return false;
    }
    // Takes only what the head still lacks: chunks of 3 and 4 bytes contribute 3 and 2, and later
    // ones nothing.
    std::size_t copied = std::min(n, t_.head.size() - t_.head_length);
    std::memcpy(t_.head.data() + t_.head_length, chunk.data(), copied);
    t_.head_length += copied;
    Outcome<Done> written = t_.temp->write(reinterpret_cast<const char*>(chunk.data()), n);
    if (!written) {
      t_.stopped = "could not save the Sorvanta file: " + written.error();
      t_.remove_temp = true;
      return false;
    }
    return true;
  }

 private:
  Transfer& t_;
};

// An empty file is refused for both kinds. A PDF must also start with the five header bytes, so
// one shorter than that fails; a video's bytes are not examined.
bool valid_content(const Transfer& t) {
  if (t.total == 0) return false;
  if (t.kind != DownloadKind::Pdf) return true;
  return t.head_length == kPdfHeader.size() &&
         std::equal(kPdfHeader.begin(), kPdfHeader.end(), t.head.begin());
}

// Makes the download durable and gives it the chosen name.
Outcome<std::uint64_t> finish(Transfer& t) {
  // Needs the temporary file, so this may run only after a head was accepted and the exchange
  // completed.
  TempDownload& temp = *t.temp;
  if (!valid_content(t)) {
    temp.remove();
    return fail("Sorvanta returned an invalid file");
  }
  // Chunks are written straight to the file, so nothing waits in a buffer of ours.
  Outcome<Done> synced = temp.sync();
  if (!synced) return fail("could not secure the saved Sorvanta file: " + synced.error());
  // Committing comes after the sync, so the chosen name is not given to data that failed to reach
  // storage.
  Outcome<Done> committed = temp.commit();
  if (!committed) {
    temp.remove();
    return fail("could not finish the selected file: " + committed.error());
  }
  return t.total;
}

HttpsRules download_rules() {
  HttpsRules rules;
  rules.total_limit = std::chrono::seconds(900);
  rules.receive_buffer_bytes = 256 * 1024;
  return rules;
}

}  // namespace

std::uint64_t download_size_limit(DownloadKind kind) {
  // 64 MiB for a PDF and 4 GiB for a video; the latter is one more than 32 bits can hold, hence
  // the 64-bit type.
  return kind == DownloadKind::Pdf ? 67'108'864ull : 4'294'967'296ull;
}

Outcome<FileDownloadClient> file_download_client(const AppConfig& config) {
  Outcome<HttpsTransport> transport = HttpsTransport::open();
  if (!transport) return fail("could not initialize the file download: " + transport.error());
  return FileDownloadClient{std::move(transport).value(), https_route(config)};
}

Outcome<std::uint64_t> download_to_chosen_path(FileDownloadClient& client, CURLU* url,
                                               DownloadKind kind,
                                               const std::filesystem::path& chosen) {
  Transfer t;
  t.kind = kind;
  t.limit = download_size_limit(kind);
  // If the path cannot be read it counts as empty, and a video must then be recognised by its
  // content type.
  t.path = url_path(url).value_or("");
  t.chosen = &chosen;

  HttpsRequest request;
  request.parsed_url = url;
  FileWriter writer(t);
  HttpsResult result = client.transport.exchange(client.route, download_rules(), request, writer);

  // Looked at before the transport's result, so that a stop made on this side is reported with its
  // own reason.
  if (t.stopped) {
    if (t.remove_temp) t.temp->remove();
    return fail(*t.stopped);
  }
  if (result.end != HttpsEnd::Complete) {
    // Once the head was accepted the temporary file stays: the transfer was cut short.
    return fail(
        (t.temp ? "file download was interrupted: " : "could not download the Sorvanta file: ") +
        result.error);
  }
  return finish(t);
}

}  // namespace sorvanta
