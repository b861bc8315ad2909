// select_and_parse_document: the user's document goes to the service's
// parser unchanged; the desktop only checks its type and size.
#include <array>
#include <string_view>

#include "files/file_dialogs.h"
#include "files/file_names.h"
#include "files/files_commands.h"
#include "files/picked_file.h"
#include "files/upload_request.h"

namespace sorvanta {
namespace {

// 2 MB here means 2 × 1024 × 1024 bytes, and the bound is inclusive: a document of exactly
// 2,097,152 bytes passes, one byte more is refused.
constexpr std::uint64_t kLargestDocument = 2'097'152;
constexpr char kSizeRefusal[] = "The selected document must be between 1 byte and 2 MB";

struct DocumentType {
  std::string_view extension;
  std::string_view content_type;
};

// A type added here also belongs in the picker's filter and in the refusal text, which each spell
// out the same three extensions.
constexpr std::array<DocumentType, 3> kDocumentTypes = {{
    {"txt", "text/plain"},
    {"md", "text/markdown"},
    {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
}};

// Goes by the name alone, not the contents. The extension arrives in lower case, so "Notes.MD"
// gives "text/markdown"; a name without an extension yields an empty string, matches no entry and
// is refused.
Outcome<std::string> content_type_of(const std::filesystem::path& path) {
  std::string extension = lower_extension(path);
  for (const DocumentType& type : kDocumentTypes) {
    if (extension == type.extension) return std::string(type.content_type);
  }
  return fail("Choose a .txt, .md, or .docx document");
}

Outcome<std::string> read_document(const std::filesystem::path& path) {
  PickedFile file = read_picked_file(path, 1, kLargestDocument);
  switch (file.status) {
    case PickedFileStatus::InspectFailed:
      return fail("could not inspect the selected document: " + file.cause);
    case PickedFileStatus::ReadFailed:
      return fail("could not read the selected document: " + file.cause);
    // Something that is not a regular file, such as a directory, gets the same answer as a wrong
    // size.
    case PickedFileStatus::NotRegular:
    case PickedFileStatus::TooSmall:
    case PickedFileStatus::TooLarge:
      return fail(kSizeRefusal);
    case PickedFileStatus::Read:
      break;
  }
  // The size is judged again on what was read: the file may have changed meanwhile.
  if (file.bytes.empty() || file.bytes.size() > kLargestDocument) return fail(kSizeRefusal);
  return std::string(file.bytes.begin(), file.bytes.end());
}

std::string show_send_failure(const std::string& cause) {
  return "could not import the selected document: " + cause;
}

}  // namespace

// Cancelling is a success holding an empty optional, so callers test the outcome first and then
// the optional. The type is settled before the file is read, so an unsupported document costs no
// read.
Outcome<std::optional<UploadResult>> select_and_parse_document(
    const FilesEnv& env, const std::optional<std::string>& language) {
  if (env.dialogs == nullptr) return fail("file dialogs are not available");
  std::optional<std::filesystem::path> chosen =
      env.dialogs->pick_file("", {FileFilter{"Sorvanta documents", {"txt", "md", "docx"}}});
  if (!chosen) return std::optional<UploadResult>();

  Outcome<std::string> content_type = content_type_of(*chosen);
  if (!content_type) return content_type.failure();
  Outcome<std::string> bytes = read_document(*chosen);
  if (!bytes) return bytes.failure();

  // A name that is not UTF-8 cannot travel as text, so a fixed one replaces it. The same name goes
  // into the upload and into the result.
  std::string file_name = utf8_file_name(*chosen).value_or("Sorvanta-document");
  // The contents are moved into the part, so `bytes` must not be used after this.
  MultipartFile part{"file", file_name, *content_type, std::move(bytes).value()};
  Outcome<ApiResult> response =
      post_file_part(env, "v1/tobrel/drama/parse-doc", part, language, show_send_failure);
  if (!response) return response.failure();
  return std::optional<UploadResult>(UploadResult{file_name, std::move(response).value()});
}

}  // namespace sorvanta
