#pragma once

#include <gtk/gtk.h>

#include "core/config.h"
#include "shell/shell_window.h"

namespace sorvanta {

// The window "main" on GTK: a top-level window built from the window record,
// holding the web view. Created hidden; the setup step shows it.
class GtkShellWindow final : public ShellWindow {
 public:
  GtkShellWindow(const WindowConfig& record, GtkWidget* content);

  GtkWindow* gtk_window() const { return window_; }

  std::optional<PhysicalSize> inner_size() override;
  std::optional<LogicalRect> work_area() override;
  Outcome<Done> set_logical_size(std::uint32_t width, std::uint32_t height) override;
  Outcome<Done> center() override;
  Outcome<Done> show() override;
  Outcome<Done> focus() override;
  Outcome<Done> start_dragging() override;
  Outcome<Done> toggle_maximize() override;

 private:
  GdkMonitor* monitor() const;
  static gboolean remember_press(GtkWidget* widget, GdkEventButton* event, gpointer self);

  GtkWindow* window_;
  // The last button press in the page: a drag starts from it.
  struct Press {
    guint button = 0;
    gint root_x = 0;
    gint root_y = 0;
    guint32 time = GDK_CURRENT_TIME;
  } press_;
};

}  // namespace sorvanta
