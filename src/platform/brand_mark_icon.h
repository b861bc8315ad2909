#pragma once

#include <gtk/gtk.h>

#include "shell/asset_table.h"

namespace sorvanta {

// Gives the window the brand mark from the embedded front end as its icon;
// a window without one is no failure.
void set_window_icon(GtkWindow* window, const AssetTable& assets);

}  // namespace sorvanta
