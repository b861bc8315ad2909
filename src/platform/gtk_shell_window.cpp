/*
 * Wraps one top-level GTK window around the web view and carries out the shell's window requests
 * on it. The constructor applies the window record and hooks the content's button presses, which
 * start_dragging() later needs to begin a move. GTK sizes and positions are logical pixels; only
 * inner_size() converts to physical ones. Requests such as resizing, moving and maximizing go to
 * the window manager, so a Done outcome means the request was made, not that it has taken effect.
 */
#include "platform/gtk_shell_window.h"

#include <algorithm>

namespace sorvanta {
namespace {

// A select's popup list is a GTK tree view in a popup window. It is drawn in the page's colours,
// so that it stays dark under a theme that has no dark variant or is forced light (GTK_THEME).
constexpr const char* kPopupListStyle = R"(
window treeview.view { background-color: #141925; color: #e6eaf2; }
window treeview.view:selected { background-color: #f5a524; color: #0c0f16; }
)";

// The provider is added to the whole screen because popups are separate windows that a provider on
// this window's own style context would not reach. Application priority places it above the theme,
// and the screen keeps its own reference after the unref.
void style_popup_lists(GtkWidget* window) {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kPopupListStyle, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gtk_widget_get_screen(window),
                                            GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace

GtkShellWindow::GtkShellWindow(const WindowConfig& record, GtkWidget* content)
    : window_(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL))) {
  // The page is dark: native popups, tooltips and the file chooser match it.
  g_object_set(gtk_widget_get_settings(GTK_WIDGET(window_)), "gtk-application-prefer-dark-theme",
               TRUE, nullptr);
  style_popup_lists(GTK_WIDGET(window_));
  gtk_window_set_title(window_, record.title.c_str());
  gtk_window_set_default_size(window_, record.width, record.height);
  GdkGeometry minimum{};
  minimum.min_width = record.min_width;
  minimum.min_height = record.min_height;
  // Only the flagged field counts: GDK_HINT_MIN_SIZE makes GTK read the two minimums and ignore
  // the rest of the zeroed structure.
  gtk_window_set_geometry_hints(window_, nullptr, &minimum, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window_, record.resizable);
  gtk_window_set_decorated(window_, record.decorations);
  gtk_window_set_deletable(window_, record.closable);
  gtk_window_set_accept_focus(window_, record.focusable);
  gtk_window_set_keep_above(window_, record.always_on_top);
  gtk_window_set_keep_below(window_, record.always_on_bottom);
  gtk_window_set_skip_taskbar_hint(window_, record.skip_taskbar);
  // Placement for when the window first appears; center() moves it explicitly afterwards.
  if (record.center) gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
  gtk_container_add(GTK_CONTAINER(window_), content);
  // The handler receives this object as a raw pointer, so the object must stay at its address for
  // as long as the content can emit presses.
  g_signal_connect(content, "button-press-event", G_CALLBACK(&GtkShellWindow::remember_press),
                   this);
}

// Keeps root coordinates and the event time, since the window manager needs both to take over the
// pointer. Each press of any button replaces the one before.
gboolean GtkShellWindow::remember_press(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* window = static_cast<GtkShellWindow*>(self);
  window->press_ = Press{event->button, static_cast<gint>(event->x_root),
                         static_cast<gint>(event->y_root), event->time};
  return FALSE;  // the page still gets the press
}

// Multiplies the logical size by the monitor's integer scale: 1200 by 800 at scale 2 gives 2400 by
// 1600. A size or scale that is not positive gives no answer.
std::optional<PhysicalSize> GtkShellWindow::inner_size() {
  gint width = 0;
  gint height = 0;
  gtk_window_get_size(window_, &width, &height);
  const gint scale = gtk_widget_get_scale_factor(GTK_WIDGET(window_));
  if (width <= 0 || height <= 0 || scale <= 0) return std::nullopt;
  return PhysicalSize{static_cast<std::uint32_t>(width * scale),
                      static_cast<std::uint32_t>(height * scale)};
}

// Takes logical pixels, unlike the result of inner_size(), so a size read there has to be divided
// by the scale before it is passed here.
Outcome<Done> GtkShellWindow::set_logical_size(std::uint32_t width, std::uint32_t height) {
  gtk_window_resize(window_, static_cast<gint>(width), static_cast<gint>(height));
  return Done{};
}

// Before the window is realized it has no GdkWindow, so the primary monitor stands in. A display
// may name no primary one, as is usual on Wayland; the first monitor is then used, and null
// remains only when there is none.
GdkMonitor* GtkShellWindow::monitor() const {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
  GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(window_));
  GdkMonitor* found = native != nullptr ? gdk_display_get_monitor_at_window(display, native)
                                        : gdk_display_get_primary_monitor(display);
  return found != nullptr ? found : gdk_display_get_monitor(display, 0);
}

// The part of the monitor left free by panels and docks, in logical pixels. Its origin need not be
// zero, for instance on a second monitor.
std::optional<LogicalRect> GtkShellWindow::work_area() {
  GdkMonitor* shown_on = monitor();
  if (shown_on == nullptr) return std::nullopt;
  GdkRectangle area{};
  gdk_monitor_get_workarea(shown_on, &area);
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return LogicalRect{area.x, area.y, static_cast<std::uint32_t>(area.width),
                     static_cast<std::uint32_t>(area.height)};
}

Outcome<Done> GtkShellWindow::center() {
  const std::optional<LogicalRect> area = work_area();
  if (!area) return fail("no monitor to centre the window on");
  gint width = 0;
  gint height = 0;
  // Logical like the work area, so both go into the calculation without scaling.
  gtk_window_get_size(window_, &width, &height);
  const LogicalPoint origin =
      centred_origin(LogicalSize{static_cast<std::uint32_t>(std::max(width, 0)),
                                 static_cast<std::uint32_t>(std::max(height, 0))},
                     *area);
  gtk_window_move(window_, origin.x, origin.y);
  return Done{};
}

Outcome<Done> GtkShellWindow::show() {
  gtk_widget_show_all(GTK_WIDGET(window_));
  return Done{};
}

Outcome<Done> GtkShellWindow::focus() {
  // Presenting also shows a hidden window and restores a minimized one, besides asking for focus.
  gtk_window_present(window_);
  return Done{};
}

Outcome<Done> GtkShellWindow::start_dragging() {
  // GDK numbers buttons from 1, so 0 means that no press has been recorded yet.
  if (press_.button == 0) return fail("no pointer press to drag the window with");
  gtk_window_begin_move_drag(window_, static_cast<gint>(press_.button), press_.root_x,
                             press_.root_y, press_.time);
  return Done{};
}

Outcome<Done> GtkShellWindow::toggle_maximize() {
  // Reads the state last reported to GTK, so a change made through the window manager is taken
  // into account too.
  if (gtk_window_is_maximized(window_)) {
    gtk_window_unmaximize(window_);
  } else {
    gtk_window_maximize(window_);
  }
  return Done{};
}

}  // namespace sorvanta
