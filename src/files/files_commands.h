/*
 * Declares the commands that send a file picked by the user to the service, or save a remote file
 * on this machine. They take their surroundings through FilesEnv, whose pointers start out null,
 * so whoever builds it fills them in before the call. Results are layered: a failure carries a
 * message, while success holds an optional that may be empty, so test the outcome before looking
 * inside.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/outcome.h"
#include "files/files_env.h"
#include "files/saved_remote_file.h"
#include "files/upload_result.h"

namespace sorvanta {

// Each picker command answers nullopt (null to the page) when the user cancels.
Outcome<std::optional<UploadResult>> select_and_parse_document(
    const FilesEnv& env, const std::optional<std::string>& language);
Outcome<std::optional<UploadResult>> select_and_upload_image(
    const FilesEnv& env, const std::optional<std::string>& language);
Outcome<std::optional<UploadResult>> select_and_upload_avatar(
    const FilesEnv& env, const std::optional<std::string>& language);
Outcome<std::optional<UploadResult>> select_and_upload_character_reference(
    const FilesEnv& env, std::uint64_t character_id, const std::optional<std::string>& language);
Outcome<std::optional<UploadResult>> select_and_upload_feedback_screenshot(
    const FilesEnv& env, const std::optional<std::string>& language);
Outcome<std::optional<UploadResult>> select_and_upload_storyboard_image(
    const FilesEnv& env, std::uint64_t storyboard_id, const std::optional<std::string>& language);
// `kind` is "pdf" or "video", as the command layer has already checked.
Outcome<std::optional<SavedRemoteFile>> save_remote_file(const FilesEnv& env,
                                                         const std::string& url,
                                                         const std::string& suggested_name,
                                                         const std::string& kind);

}  // namespace sorvanta
