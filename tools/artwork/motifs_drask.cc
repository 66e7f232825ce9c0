// Parts of the DRASK machines on a 100 x 100 canvas: dark hexagonal armour
// with light sources in the rarity colour, so they read as one family.
#include <cmath>

#include "motifs.h"

namespace artwork {
namespace {

constexpr Rgb kHull = Hex(0x3a3f4a);

// Builds only the path, so the caller chooses how to paint it. `cairo_new_sub_path` keeps the
// first vertex from joining an earlier path. With `turn` 0 a corner points along +x. With π/6 the
// corners sit at 30°, 90° and so on, so one points straight down.
void Hexagon(cairo_t* cr, double cx, double cy, double r, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 3 * i + turn;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Four nested layers scaled by `r`: a dark ring, a lit iris at 0.68 r, an ink pupil at 0.3 r and a
// highlight shifted up and left. For r = 12 the iris is 8.16 and the pupil 3.6.
void Lens(cairo_t* cr, double cx, double cy, double r, Rgb accent) {
  Circle(cr, cx, cy, r);
  Part(cr, kDarkMetal);
  Circle(cr, cx, cy, r * 0.68);
  Lit(cr, accent);
  Circle(cr, cx, cy, r * 0.3);
  Fill(cr, kInk);
  Circle(cr, cx - r * 0.28, cy - r * 0.28, r * 0.16);
  Fill(cr, kWhite, 0.85);
}

void DraskCore(cairo_t* cr, Look& look) {
  Hexagon(cr, 50, 50, 40, M_PI / 6);
  Part(cr, kHull);
  // Three spokes at 30°, 150° and 270° run from radius 26 to 38. That keeps them outside the
  // 24-unit ring drawn next and inside the 40-unit hull.
  for (int i = 0; i < 3; ++i) {
    const double a = M_PI / 3 * (2 * i) + M_PI / 6;
    Line(cr, {50 + 26 * std::cos(a), 50 + 26 * std::sin(a)},
         {50 + 38 * std::cos(a), 50 + 38 * std::sin(a)}, kInk, 4);
  }
  Circle(cr, 50, 50, 24);
  Part(cr, kGunmetal);
  Circle(cr, 50, 50, 17);
  Lit(cr, look.accent);
  Circle(cr, 50, 50, 9);
  Fill(cr, Lighter(look.accent, 0.7));
}

void DraskHeart(cairo_t* cr, Look& look) {
  // A big core held by two clamps, with torn cables on top.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 50 + side * 12, 24);
    cairo_curve_to(cr, 50 + side * 20, 10, 50 + side * 34, 16, 50 + side * 40,
                   8);
    Stroke(cr, kInk, 8);
    cairo_move_to(cr, 50 + side * 12, 24);
    cairo_curve_to(cr, 50 + side * 20, 10, 50 + side * 34, 16, 50 + side * 40,
                   8);
    Stroke(cr, kCopper, 3.5);
  }
  Hexagon(cr, 50, 56, 38, 0);
  Part(cr, kHull);
  Circle(cr, 50, 56, 25);
  Part(cr, kDarkMetal);
  Circle(cr, 50, 56, 19);
  Lit(cr, look.accent);
  Circle(cr, 50, 56, 10);
  Fill(cr, Lighter(look.accent, 0.75));
  // The clamps come after the core so they lie over its sides. They are 12 wide and centred at x =
  // 18 and x = 82.
  for (double side : {-1.0, 1.0}) {
    RoundRect(cr, 50 + side * 32 - 6, 34, 12, 44, 4);
    Part(cr, kGunmetal);
  }
}

void DraskLens(cairo_t* cr, Look& look) {
  Hexagon(cr, 50, 50, 42, 0);
  Part(cr, kHull);
  Lens(cr, 50, 50, 28, look.accent);
  // Six rivets at radius 36 sit inside the 42-unit hull, one toward each corner.
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 3 * i;
    Circle(cr, 50 + 36 * std::cos(a), 50 + 36 * std::sin(a), 2.5);
    Fill(cr, kSteel);
  }
}

void DraskSensorArray(cairo_t* cr, Look& look) {
  RoundRect(cr, 12, 26, 76, 48, 10);
  Part(cr, kHull);
  Lens(cr, 30, 50, 12, look.accent);
  Lens(cr, 56, 50, 9, look.accent);
  Lens(cr, 76, 50, 6, look.accent);
  Line(cr, {30, 26}, {24, 8}, kInk, 5);
  Circle(cr, 24, 8, 4);
  Lit(cr, look.accent);
}

void DraskChip(cairo_t* cr, Look& look) {
  Hexagon(cr, 50, 50, 40, M_PI / 6);
  Part(cr, kHull);
  Hexagon(cr, 50, 50, 26, M_PI / 6);
  Part(cr, kDarkMetal);
  // The traces use a lighter accent so they stand out against the dark inner hexagon.
  const Rgb trace = Lighter(look.accent, 0.3);
  Line(cr, {50, 30}, {50, 70}, trace, 2.5);
  Line(cr, {34, 42}, {66, 58}, trace, 2.5);
  Line(cr, {34, 58}, {66, 42}, trace, 2.5);
  Circle(cr, 50, 50, 8);
  Lit(cr, look.accent);
  // The pads sit at 0°, 60° and so on, between the hull's corners at 30°, 90° and so on. At radius
  // 40 they lie just outside each edge, whose midpoint is at about 34.6.
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 3 * i;
    RoundRect(cr, 50 + 40 * std::cos(a) - 3, 50 + 40 * std::sin(a) - 3, 6, 6,
              1);
    Fill(cr, kBrass);
  }
}

void DraskThruster(cairo_t* cr, Look& look) {
  Poly(cr, {{24, 70}, {34, 40}, {66, 40}, {76, 70}});
  Part(cr, kGunmetal);
  RoundRect(cr, 18, 16, 64, 28, 8);
  Part(cr, kHull);
  Circle(cr, 50, 30, 6);
  Lit(cr, look.accent);
  Ellipse(cr, 50, 72, 28, 9);
  Part(cr, kDarkMetal);
  Ellipse(cr, 50, 72, 20, 6);
  Lit(cr, look.accent);
  // The exhaust flame sits under the nozzle ellipse and is drawn at 0.75 opacity.
  Poly(cr, {{36, 78}, {64, 78}, {50, 96}});
  Fill(cr, Lighter(look.accent, 0.5), 0.75);
}

void DraskPlate(cairo_t* cr, Look& look) {
  // The plate is drawn about the origin under a tilt of −0.25 to 0.25 rad, and the restore returns
  // the caller's transform.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, look.variant.Range(-0.25, 0.25));
  Poly(cr, {{-38, -26}, {-12, -38}, {38, -30}, {40, 20}, {14, 40}, {-36, 30}});
  Part(cr, kHull);
  Poly(cr, {{-26, -18}, {-8, -26}, {26, -20}, {28, 12}, {10, 26}, {-24, 20}});
  Part(cr, Lighter(kHull, 0.15));
  Line(cr, {-20, 0}, {22, -6}, look.accent, 4);
  for (Point p :
       {Point{-30, -20}, Point{32, -24}, Point{32, 16}, Point{-28, 24}}) {
    Circle(cr, p.x, p.y, 3);
    Fill(cr, kSteel);
  }
  cairo_restore(cr);
}

void DraskServo(cairo_t* cr, Look& look) {
  RoundRect(cr, 44, 46, 44, 16, 5);
  Part(cr, kGunmetal);
  // The arm is turned −1 rad about the hub at (36, 54). The hub circle drawn after it hides the
  // arm's root.
  cairo_save(cr);
  cairo_translate(cr, 36, 54);
  cairo_rotate(cr, -1.0);
  RoundRect(cr, 0, -8, 42, 16, 5);
  Part(cr, kHull);
  cairo_restore(cr);
  Circle(cr, 36, 54, 22);
  Part(cr, kHull);
  Circle(cr, 36, 54, 13);
  Part(cr, kSteel);
  Circle(cr, 36, 54, 6);
  Lit(cr, look.accent);
  Circle(cr, 84, 54, 7);
  Part(cr, kSteel);
}

void DraskTargeting(cairo_t* cr, Look& look) {
  RoundRect(cr, 14, 24, 72, 52, 8);
  Part(cr, kHull);
  Lens(cr, 38, 50, 16, look.accent);
  // The reticle ring at radius 22 stands outside the 16-unit lens, and the two ticks cross its top
  // and bottom.
  Circle(cr, 38, 50, 22);
  Stroke(cr, look.accent, 2);
  Line(cr, {38, 22}, {38, 30}, look.accent, 2.5);
  Line(cr, {38, 70}, {38, 78}, look.accent, 2.5);
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, 64, 34 + i * 11, 14, 6, 1.5);
    // Only the first of the three status bars takes the accent.
    Fill(cr, i == 0 ? look.accent : kSteel);
  }
}

void DraskCoolant(cairo_t* cr, Look& look) {
  RoundRect(cr, 36, 8, 28, 12, 3);
  Part(cr, kHull);
  RoundRect(cr, 28, 18, 44, 72, 10);
  Part(cr, kHull);
  RoundRect(cr, 36, 28, 28, 52, 6);
  // The coolant is a fixed cyan pulled 35% toward the rarity colour.
  Lit(cr, Mix(Hex(0x6fe3ff), look.accent, 0.35));
  Circle(cr, 46, 44, 4);
  Fill(cr, kWhite, 0.7);
  Circle(cr, 54, 62, 3);
  Fill(cr, kWhite, 0.7);
  Line(cr, {28, 54}, {72, 54}, kInk, 3);
}

void DraskMesh(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, 0.25);
  RoundRect(cr, -36, -34, 72, 68, 6);
  Part(cr, kHull);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // Odd rows shift by 8 units, so the cells interlock like a honeycomb; 16 cells fill the
      // tilted plate.
      Hexagon(cr, -24 + i * 16 + (j % 2) * 8, -22 + j * 15, 6.5, M_PI / 6);
      Fill(cr, Mix(kDarkMetal, look.accent, 0.55));
    }
  }
  cairo_restore(cr);
}

}  // namespace

std::span<const MotifRule> DraskMotifs() {
  // Several names share a motif, such as the optic lens and the warden eye. The rules with an
  // empty keyword only filter by category and come after every keyword rule.
  static constexpr MotifRule kRules[] = {
      {"", "drask power core", DraskCore},
      {"", "drask titan heart", DraskHeart},
      {"", "drask optic lens", DraskLens},
      {"", "drask warden eye", DraskLens},
      {"", "drask sensor", DraskSensorArray},
      {"", "drask cortex", DraskChip},
      {"", "drask circuitry", DraskChip},
      {"", "drask hover thruster", DraskThruster},
      {"", "drask servo", DraskServo},
      {"", "drask targeting", DraskTargeting},
      {"", "drask coolant", DraskCoolant},
      {"", "drask fiber mesh", DraskMesh},
      {"", "drask armor", DraskPlate},
      {"", "drask scrap", DraskPlate},
      {"DRASK Drop", "", DraskPlate},
      {"DRASK Material", "", DraskMesh},
      {"Boss Drop", "", DraskCore},
  };
  return kRules;
}

}  // namespace artwork
