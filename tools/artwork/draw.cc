/*
 * Holds the shared drawing vocabulary for the pictures: colour mixing, a name-seeded pseudo-random
 * source, path builders and painters. RoundRect, Circle, Ellipse and Poly only add subpaths to
 * cairo's current path. Fill, Part, Lit and Stroke paint that path and clear it, so callers build
 * a shape first and then call one painter. Cross, Cog, Coil and Cable combine both steps. Part and
 * Lit share one routine that fills, shades the lower band and outlines in kInk.
 */
#include "draw.h"

#include <cmath>

namespace artwork {

// Linear interpolation per channel: t = 0 gives a and t = 1 gives b. Darker(c, 0.22) therefore
// keeps 78% of each channel.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Folds each byte of the seed into the state with an xor and then a multiply, so equal names
// always start from equal states.
Variant::Variant(std::string_view seed) : state_(0xcbf29ce484222325ULL) {
  for (unsigned char c : seed) {
    state_ ^= c;
    state_ *= 0x100000001b3ULL;
  }
}

uint64_t Variant::Next() {
  // splitmix64: the FNV hash alone varies too little in its low bits.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int Variant::Pick(int n) {
  // Returns a value in 0..n-1. n must be positive, because the modulo divides by it.
  return static_cast<int>(Next() % static_cast<uint64_t>(n));
}

double Variant::Range(double lo, double hi) {
  // The top 53 bits of Next() divided by 2^53 give a fraction in [0, 1), which is then mapped to
  // [lo, hi).
  return lo +
         (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
}

// Range(0, 1) is below 1, so p = 1 always succeeds and p = 0 never does.
bool Variant::Chance(double p) { return Range(0, 1) < p; }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the shorter side. For w = 10, h = 40, r = 8, r becomes 5 and the
  // short ends turn fully round.
  r = std::fmin(r, std::fmin(w, h) / 2);
  // A new subpath keeps cairo from joining this outline to the previous current point. The four
  // arcs then run clockwise, starting at the top-right corner.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The unit circle is scaled into the ellipse. Cairo converts path points when they are added, so
  // restoring the matrix leaves the path elliptical while later strokes stay undistorted.
  cairo_scale(cr, rx, ry);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void Poly(cairo_t* cr, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, p.x, p.y);
      first = false;
    } else {
      cairo_line_to(cr, p.x, p.y);
    }
  }
  cairo_close_path(cr);
}

void Fill(cairo_t* cr, Rgb color, double alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
  cairo_fill(cr);
}

namespace {

void Shaded(cairo_t* cr, Rgb color, double shade) {
  // Both fill_preserve and clip are followed by steps that consume the path, so it is copied here
  // and re-appended for the outline.
  cairo_path_t* path = cairo_copy_path(cr);
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_set_source_rgb(cr, color.r, color.g, color.b);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  const Rgb low = Darker(color, shade);
  cairo_set_source_rgb(cr, low.r, low.g, low.b);
  // The darker band covers the bottom 40% of the shape's extents, widened by one unit on each
  // side. For y0 = 20 and y1 = 70 it starts at y = 50. With shade 0 the band has the fill colour,
  // which is how Lit looks flat.
  cairo_rectangle(cr, x0 - 1, y0 + (y1 - y0) * 0.6, x1 - x0 + 2, y1 - y0);
  cairo_fill(cr);
  // Restoring removes the clip before the outline is stroked, so the stroke is not cut in half at
  // the shape's edge.
  cairo_restore(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
  Stroke(cr, kInk, kOutline);
}

}  // namespace

void Part(cairo_t* cr, Rgb color) { Shaded(cr, color, 0.22); }

void Lit(cairo_t* cr, Rgb color) { Shaded(cr, color, 0.0); }

void Stroke(cairo_t* cr, Rgb color, double width) {
  cairo_set_source_rgb(cr, color.r, color.g, color.b);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, Point a, Point b, Rgb color, double width) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  // Stroke paints the whole current path, so any unpainted path built before this call is stroked
  // together with the line.
  Stroke(cr, color, width);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color,
          double strength) {
  // The alpha falls from `strength` at the centre to 45% of it at 0.55 r and to zero at r, giving
  // a soft edge. Cairo's source keeps the pattern alive until the fill, so it can be destroyed
  // afterwards.
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, color.r, color.g, color.b,
                                    strength);
  cairo_pattern_add_color_stop_rgba(glow, 0.55, color.r, color.g, color.b,
                                    strength * 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, color.r, color.g, color.b, 0);
  cairo_set_source(cr, glow);
  Circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

void Cross(cairo_t* cr, double cx, double cy, double arm, double width,
           Rgb color) {
  // A twelve-vertex plus sign. `arm` is the distance from the centre to each bar end and `width`
  // is the bar thickness.
  Poly(cr, {{cx - width / 2, cy - arm},
            {cx + width / 2, cy - arm},
            {cx + width / 2, cy - width / 2},
            {cx + arm, cy - width / 2},
            {cx + arm, cy + width / 2},
            {cx + width / 2, cy + width / 2},
            {cx + width / 2, cy + arm},
            {cx - width / 2, cy + arm},
            {cx - width / 2, cy + width / 2},
            {cx - arm, cy + width / 2},
            {cx - arm, cy - width / 2},
            {cx - width / 2, cy - width / 2}});
  Lit(cr, color);
}

void Cog(cairo_t* cr, double cx, double cy, double r, int teeth, Rgb color) {
  cairo_new_sub_path(cr);
  // Each tooth takes four vertices: two at r and two at 0.8 r, giving square teeth. For example, 8
  // teeth give 32 vertices spaced 11.25 degrees apart. The first line_to has no current point and
  // acts as a move_to.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = 2 * M_PI * i / (teeth * 4);
    const double rr = (i % 4 < 2) ? r : r * 0.8;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  Part(cr, color);
  Circle(cr, cx, cy, r * 0.3);
  Fill(cr, kInk);
}

void Coil(cairo_t* cr, double x0, double x1, double cy, double r, int turns,
          Rgb color) {
  // turns must be positive. x0 = 20, x1 = 80, turns = 3 gives arches 20 units wide.
  const double step = (x1 - x0) / turns;
  // The first pass strokes the arches in ink at width 9 and the second strokes them in colour at
  // width 4.5, leaving a dark rim about 2.25 units wide on each side.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < turns; ++i) {
      const double x = x0 + i * step;
      cairo_move_to(cr, x, cy + r);
      cairo_curve_to(cr, x + step * 0.2, cy - r * 1.3, x + step * 0.8,
                     cy - r * 1.3, x + step, cy + r);
    }
    if (pass == 0) {
      Stroke(cr, kInk, 9);
    } else {
      Stroke(cr, color, 4.5);
    }
  }
}

void Cable(cairo_t* cr, std::initializer_list<Point> points, Rgb color) {
  for (int pass = 0; pass < 2; ++pass) {
    bool first = true;
    for (const Point& p : points) {
      if (first)
        cairo_move_to(cr, p.x, p.y);
      else
        cairo_line_to(cr, p.x, p.y);
      first = false;
    }
    // Same two-pass outline as Coil: ink at width 7, then colour at width 3.
    Stroke(cr, pass == 0 ? kInk : color, pass == 0 ? 7 : 3);
  }
}

}  // namespace artwork
