/*
 * Takes the brand mark out of the embedded assets, decompresses it and makes it the window's icon,
 * leaving the window as it is when the asset is absent or does not decompress.
 */
#include "platform/brand_mark_icon.h"

#include "shell/asset_protocol.h"

namespace sorvanta {

void set_window_icon(GtkWindow* window, const AssetTable& assets) {
  auto stream = find_asset(assets, "/brand-mark.png");
  if (!stream) return;
  std::optional<std::string> png = brotli_decode(*stream);
  if (!png) return;
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  GError* error = nullptr;
  const bool written = gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png->data()),
                                               png->size(), &error);
  // A loader is always closed, also after a failed write.
  const bool closed = gdk_pixbuf_loader_close(loader, written ? &error : nullptr);
  if (written && closed) {
    gtk_window_set_icon(window, gdk_pixbuf_loader_get_pixbuf(loader));
  } else {
    g_warning("window icon not set: %s", error != nullptr ? error->message : "unreadable");
    g_clear_error(&error);
  }
  // The pixbuf belongs to the loader, so the loader is released only after the window has taken
  // its own reference.
  g_object_unref(loader);
}

}  // namespace sorvanta
