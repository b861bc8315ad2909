/*
 * Lets a task thread put a native file dialog on the main loop and block until the user answers.
 * Both public methods fill a Request and pass it to ask(), which posts the dialog's creation to
 * the main loop and waits on a future. The response handler fulfils the matching promise there, so
 * GTK is touched only from posted work and signal handlers. Cancelling, shutdown and a call from
 * the main thread all give an empty result.
 */
#include "platform/gtk_file_dialogs.h"

#include <cctype>
#include <future>
#include <memory>

#include "core/shutdown.h"
#include "files/save_folder.h"

namespace sorvanta {
namespace {

constexpr std::chrono::milliseconds kShutdownCheck{100};

// Matches the extension in any letter case: "photo.JPG" is a jpg too.
std::string any_case_pattern(const std::string& extension) {
  // Letters become two-character sets and everything else is copied as it is: "jp2" gives
  // "*.[jJ][pP]2".
  std::string pattern = "*.";
  for (char c : extension) {
    // The character functions are undefined for negative values, which a plain char can hold for
    // bytes above 127.
    const auto letter = static_cast<unsigned char>(c);
    if (std::isalpha(letter)) {
      pattern += '[';
      pattern += static_cast<char>(std::tolower(letter));
      pattern += static_cast<char>(std::toupper(letter));
      pattern += ']';
    } else {
      pattern += c;
    }
  }
  return pattern;
}

void add_filters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters) {
  for (const FileFilter& filter : filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const std::string& extension : filter.extensions) {
      gtk_file_filter_add_pattern(gtk_filter, any_case_pattern(extension).c_str());
    }
    // The chooser takes over the new filter's floating reference, so there is nothing to unref
    // here.
    gtk_file_chooser_add_filter(chooser, gtk_filter);
  }
}

std::optional<std::filesystem::path> chosen_path(GtkFileChooser* chooser) {
  gchar* file_name = gtk_file_chooser_get_filename(chooser);
  // GTK gives null when the choice has no local file name; the caller then sees the same empty
  // answer as a cancel.
  if (file_name == nullptr) return std::nullopt;
  std::filesystem::path path(file_name);
  g_free(file_name);
  return path;
}

// The user's Downloads folder (as the desktop's user folders name it), else home.
std::optional<std::filesystem::path> save_folder() {
  // GLib owns this string, so it is not freed; it is null when no such folder is configured.
  const gchar* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  std::optional<std::filesystem::path> named;
  if (downloads != nullptr) named = std::filesystem::path(downloads);
  return save_start_folder(named, std::filesystem::path(g_get_home_dir()));
}

// Shared by the waiting task and the dialog. Once posted it belongs to the dialog's side, and
// on_response frees it.
struct Pending {
  GtkFileChooserNative* dialog;
  std::promise<std::optional<std::filesystem::path>> answer;
};

// Takes Pending back into a unique_ptr, so it must run once per dialog. The path is read before
// the last unref, while the chooser still exists.
void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  std::optional<std::filesystem::path> path;
  if (response == GTK_RESPONSE_ACCEPT) path = chosen_path(GTK_FILE_CHOOSER(dialog));
  pending->answer.set_value(std::move(path));
  g_object_unref(dialog);
}

}  // namespace

std::optional<std::filesystem::path> GtkFileDialogs::ask(Request request) {
  // The dialog runs on the main loop; waiting for it there would never end.
  if (g_main_context_is_owner(g_main_context_default())) {
    g_warning("a file dialog was requested on the main thread; answering as cancelled");
    return std::nullopt;
  }
  auto pending = std::make_unique<Pending>();
  std::future<std::optional<std::filesystem::path>> answer = pending->answer.get_future();
  // The closure carries a raw pointer because std::function needs a copyable callable, which a
  // captured unique_ptr would prevent.
  main_loop_.post([this, request = std::move(request), pending = pending.release()]() {
    const bool saving = request.action == GTK_FILE_CHOOSER_ACTION_SAVE;
    pending->dialog = gtk_file_chooser_native_new(request.title.c_str(), parent_, request.action,
                                                  saving ? "_Save" : "_Open", "_Cancel");
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(pending->dialog);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(pending->dialog), TRUE);
    if (saving) {
      gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
      if (std::optional<std::filesystem::path> folder = save_folder()) {
        gtk_file_chooser_set_current_folder(chooser, folder->c_str());
      }
      gtk_file_chooser_set_current_name(chooser, request.suggested_name.c_str());
    }
    add_filters(chooser, request.filters);
    g_signal_connect(pending->dialog, "response", G_CALLBACK(on_response), pending);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(pending->dialog));
  });
  // A dialog still open when the program closes answers as cancelled, so its
  // command can end.
  while (answer.wait_for(kShutdownCheck) != std::future_status::ready) {
    // Pending is left to the dialog: a response arriving later still sets a valid promise, whose
    // result nobody reads.
    if (shutdown_requested()) return std::nullopt;
  }
  return answer.get();
}

std::optional<std::filesystem::path> GtkFileDialogs::pick_file(
    const std::string& title, const std::vector<FileFilter>& filters) {
  return ask(Request{GTK_FILE_CHOOSER_ACTION_OPEN, title, "", filters});
}

std::optional<std::filesystem::path> GtkFileDialogs::save_file(
    const std::string& title, const std::string& suggested_name,
    const std::vector<FileFilter>& filters) {
  return ask(Request{GTK_FILE_CHOOSER_ACTION_SAVE, title, suggested_name, filters});
}

}  // namespace sorvanta
