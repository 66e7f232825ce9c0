// Drawing primitives shared by every picture, so that all of them share one
// look: flat parts with a two-tone shade and a dark outline that keeps the
// silhouette readable at 32 px on the page's dark background.
#ifndef KRELVANE_TOOLS_ARTWORK_DRAW_H_
#define KRELVANE_TOOLS_ARTWORK_DRAW_H_

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace artwork {

struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
};

constexpr Rgb Hex(uint32_t v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0,
          (v & 0xff) / 255.0};
}

Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) { return Mix(c, Hex(0xffffff), t); }
inline Rgb Darker(Rgb c, double t) { return Mix(c, Hex(0x000000), t); }

// Materials that recur across motifs.
inline constexpr Rgb kInk = Hex(0x0e0f12);
inline constexpr Rgb kSteel = Hex(0xa7b0ba);
inline constexpr Rgb kGunmetal = Hex(0x4b525c);
inline constexpr Rgb kDarkMetal = Hex(0x2c3138);
inline constexpr Rgb kBrass = Hex(0xd2a24c);
inline constexpr Rgb kCopper = Hex(0xc8703c);
inline constexpr Rgb kWood = Hex(0x9a6438);
inline constexpr Rgb kRubber = Hex(0x34353b);
inline constexpr Rgb kFabric = Hex(0xd8c7a0);
inline constexpr Rgb kPaper = Hex(0xe9e4d6);
inline constexpr Rgb kGlass = Hex(0xbfe3ef);
inline constexpr Rgb kWhite = Hex(0xf2f2f4);
inline constexpr Rgb kRed = Hex(0xe5483d);
inline constexpr Rgb kOlive = Hex(0x6f7a48);
inline constexpr Rgb kLeaf = Hex(0x5aa646);
inline constexpr Rgb kScreen = Hex(0x1d2a36);

// Width of the outline in canvas units (a square canvas is 100 units wide).
inline constexpr double kOutline = 3.4;

// Deterministic choices seeded by an item name, so that items of one kind
// differ from each other but every run draws the same picture.
class Variant {
 public:
  explicit Variant(std::string_view seed);
  uint64_t Next();
  int Pick(int n);
  double Range(double lo, double hi);
  bool Chance(double p);

 private:
  uint64_t state_;
};

struct Point {
  double x;
  double y;
};

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Poly(cairo_t* cr, std::initializer_list<Point> points);

// Fills the current path flat and clears it.
void Fill(cairo_t* cr, Rgb color, double alpha = 1.0);
// A solid part: flat fill, a darker lower band and the dark outline.
void Part(cairo_t* cr, Rgb color);
// A part that carries its own light (rarity accents, lenses, screens).
void Lit(cairo_t* cr, Rgb color);
void Stroke(cairo_t* cr, Rgb color, double width);
void Line(cairo_t* cr, Point a, Point b, Rgb color, double width);
// Recurring shapes, drawn as parts.
void Cross(cairo_t* cr, double cx, double cy, double arm, double width,
           Rgb color);
void Cog(cairo_t* cr, double cx, double cy, double r, int teeth, Rgb color);
// A helical coil seen from the side, from x0 to x1 around cy.
void Coil(cairo_t* cr, double x0, double x1, double cy, double r, int turns,
          Rgb color);

// A cable through the given points.
void Cable(cairo_t* cr, std::initializer_list<Point> points, Rgb color);

// A soft halo in the rarity colour behind an object.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color,
          double strength);

}  // namespace artwork

#endif  // KRELVANE_TOOLS_ARTWORK_DRAW_H_
