// save_remote_file: a result file of the service, from a trusted host, to a
// place the user chooses; the chosen path only ever receives a whole,
// checked file.
#include <cctype>

#include "files/download_names.h"
#include "files/file_dialogs.h"
#include "files/file_names.h"
#include "files/file_url.h"
#include "files/files_commands.h"
#include "files/remote_file_download.h"

namespace sorvanta {

ordered_json to_page_json(const SavedRemoteFile& saved) {
  ordered_json out = ordered_json::object();
  out["bytes"] = saved.bytes;
  out["path"] = saved.path;
  return out;
}

ordered_json to_page_json(const std::optional<SavedRemoteFile>& saved) {
  return saved ? to_page_json(*saved) : ordered_json(nullptr);
}

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// byte above 127 gives where char is signed.
std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The address is checked before the dialog opens, so the user is not asked for a place when the
// address is refused. A cancelled dialog is a success that holds an empty optional, not a failure.
Outcome<std::optional<SavedRemoteFile>> save_remote_file(const FilesEnv& env,
                                                         const std::string& url,
                                                         const std::string& suggested_name,
                                                         const std::string& kind_name) {
  // Only the exact text "pdf" selects the PDF kind; another name, even "PDF", is handled as video.
  DownloadKind kind = kind_name == "pdf" ? DownloadKind::Pdf : DownloadKind::Video;
  Outcome<CurlUrl> checked = check_file_url(url, file_host_rules(*env.config));
  if (!checked) return checked.failure();
  std::string proposed = download_file_name(suggested_name, kind);

  if (env.dialogs == nullptr) return fail("file dialogs are not available");
  std::string extension(download_extension(kind));
  std::optional<std::filesystem::path> chosen =
      env.dialogs->save_file("", proposed, {FileFilter{upper_ascii(extension), {extension}}});
  if (!chosen) return std::optional<SavedRemoteFile>();

  // Built only once a place is chosen, so a cancelled dialog costs no client setup.
  Outcome<FileDownloadClient> client = file_download_client(*env.config);
  if (!client) return client.failure();
  Outcome<std::uint64_t> bytes = download_to_chosen_path(*client, checked->get(), kind, *chosen);
  if (!bytes) return bytes.failure();
  // The download works on the native path; only the answer carries it as text.
  return std::optional<SavedRemoteFile>(SavedRemoteFile{*bytes, lossy_utf8(chosen->native())});
}

}  // namespace sorvanta
