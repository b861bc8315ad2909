#include "platform/gtk_shell_window.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>

namespace sorvanta {
namespace {

struct Colour {
  double red;
  double green;
  double blue;
};

Colour background_of(GtkWidget* widget, GtkStateFlags state) {
  GdkRGBA* rgba = nullptr;
  gtk_style_context_get(gtk_widget_get_style_context(widget), state, "background-color", &rgba,
                        nullptr);
  const Colour colour{rgba->red, rgba->green, rgba->blue};
  gdk_rgba_free(rgba);
  return colour;
}

void expect_colour(Colour shown, int red, int green, int blue, const char* what) {
  EXPECT_NEAR(shown.red * 255, red, 1) << what;
  EXPECT_NEAR(shown.green * 255, green, 1) << what;
  EXPECT_NEAR(shown.blue * 255, blue, 1) << what;
}

// A select's popup list is a tree view in a popup window: under a theme forced light it is
// still drawn in the page's dark colours, its chosen row in the page's accent.
TEST(GtkShellWindow, SelectPopupListsKeepThePageColoursUnderALightTheme) {
  setenv("GTK_THEME", "Adwaita", 1);
  ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  WindowConfig record;
  record.title = "test";
  record.width = 1440;
  record.height = 900;
  GtkShellWindow window(record, gtk_label_new(""));
  GtkWidget* popup = gtk_window_new(GTK_WINDOW_POPUP);
  GtkWidget* list = gtk_tree_view_new();
  gtk_container_add(GTK_CONTAINER(popup), list);

  expect_colour(background_of(list, GTK_STATE_FLAG_NORMAL), 0x14, 0x19, 0x25, "list");
  expect_colour(background_of(list, GTK_STATE_FLAG_SELECTED), 0xf5, 0xa5, 0x24, "chosen row");
  gtk_widget_destroy(popup);
  gtk_widget_destroy(GTK_WIDGET(window.gtk_window()));
}

}  // namespace
}  // namespace sorvanta
