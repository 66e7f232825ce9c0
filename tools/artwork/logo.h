// The product's mark: the logo picture and the application icon made from it.
#ifndef KRELVANE_TOOLS_ARTWORK_LOGO_H_
#define KRELVANE_TOOLS_ARTWORK_LOGO_H_

#include <cairo.h>

#include "image_io.h"

namespace artwork {

inline constexpr int kLogoSize = 1024;

// A new opaque RGB24 surface of kLogoSize x kLogoSize.
cairo_surface_t* RenderLogo();

// The icon file: the logo at 256 (PNG) and 128, 64, 48, 32, 16 (bitmaps).
Bytes BuildIcon(cairo_surface_t* logo);

}  // namespace artwork

#endif  // KRELVANE_TOOLS_ARTWORK_LOGO_H_
