// Things found in homes, offices and workshops, on a 100 x 100 canvas: the
// recyclables, household and medical items and the workshop's instruments.
#include <cmath>

#include "motifs.h"

namespace artwork {
namespace {

// Light grey that serves as the first choice in Casing, as the body of the screen variant of
// HandRadio, and as the colour of keys, buttons and other light parts across the motifs.
constexpr Rgb kAppliance = Hex(0xd9dde2);

// Picks the body colour for motifs whose casing varies. The index comes from look.variant.Pick(5),
// and that 5 has to match the five entries of kChoices or the lookup reads past the table. Each
// call makes its own pick, so a motif that calls Casing twice gets matching parts only when both
// picks agree.
Rgb Casing(Look& look) {
  constexpr Rgb kChoices[] = {kAppliance, Hex(0x3d4149), Hex(0xb84a3e),
                              Hex(0x4a78a8), Hex(0xe0c15a)};
  return kChoices[look.variant.Pick(5)];
}

// Draws a display: the rounded panel first, then one accent bar from 15% to 60% of the width at
// 30% of the height, so the bar lies on the panel.
void Screen(cairo_t* cr, double x, double y, double w, double h, Rgb accent) {
  RoundRect(cr, x, y, w, h, 2);
  Lit(cr, kScreen);
  // The bar is 18% of the panel height thick, capped at 3.5. A 24-high screen gives 4.32, which is
  // capped to 3.5, while a 10-high one gives 1.8.
  Line(cr, {x + w * 0.15, y + h * 0.3}, {x + w * 0.6, y + h * 0.3}, accent,
       std::fmin(h * 0.18, 3.5));
}

// The white pointer runs from the centre straight up for 70% of the radius, so every knob reads as
// set to the same position.
void Knob(cairo_t* cr, double cx, double cy, double r) {
  Circle(cr, cx, cy, r);
  Part(cr, kGunmetal);
  Line(cr, {cx, cy}, {cx, cy - r * 0.7}, kWhite, 1.5);
}

// Draws a dark disc with a 5 by 5 lattice of holes, each hole 0.33 of the radius from its
// neighbours.
void Grille(cairo_t* cr, double cx, double cy, double r) {
  Circle(cr, cx, cy, r);
  Part(cr, kDarkMetal);
  for (int i = -2; i <= 2; ++i) {
    for (int j = -2; j <= 2; ++j) {
      // Skips only the four corner cells, where i*i+j*j is 8, which leaves 21 holes. The farthest
      // kept hole, at (2,1), has its centre about 0.74r out and its edge about 0.83r out, so every
      // hole stays inside the disc.
      if (i * i + j * j > 5) continue;
      Circle(cr, cx + i * r * 0.33, cy + j * r * 0.33, r * 0.09);
      Fill(cr, kInk);
    }
  }
}

// Shared slab for box-shaped appliances: a rounded rectangle with corner radius 5 in a Casing
// colour, drawn before the details that sit on it.
void Box(cairo_t* cr, Look& look, double x, double y, double w, double h) {
  RoundRect(cr, x, y, w, h, 5);
  Part(cr, Casing(look));
}

// The legs come first so the body circle covers their upper ends. The brass bells follow, then the
// casing circle over their lower halves, then the white face inside it.
void AlarmClock(cairo_t* cr, Look& look) {
  Line(cr, {30, 78}, {22, 90}, kInk, 6);
  Line(cr, {70, 78}, {78, 90}, kInk, 6);
  Circle(cr, 26, 24, 12);
  Part(cr, kBrass);
  Circle(cr, 74, 24, 12);
  Part(cr, kBrass);
  Circle(cr, 50, 54, 34);
  Part(cr, Casing(look));
  Circle(cr, 50, 54, 26);
  Part(cr, kWhite);
  // The ink hand points straight up for 18 units, and the accent hand runs toward the lower right.
  Line(cr, {50, 54}, {50, 36}, kInk, 3.5);
  Line(cr, {50, 54}, {63, 60}, look.accent, 3.5);
}

// The frame is wood or gunmetal, chosen by one even look.variant.Chance(0.5).
void WallClock(cairo_t* cr, Look& look) {
  Circle(cr, 50, 50, 40);
  Part(cr, look.variant.Chance(0.5) ? kWood : kGunmetal);
  Circle(cr, 50, 50, 32);
  Part(cr, kWhite);
  // Twelve ticks at 30 degree steps (i*pi/6), each a radial segment from radius 25 to 29, all
  // inside the white face of radius 32.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Line(cr, {50 + 25 * std::cos(a), 50 + 25 * std::sin(a)},
         {50 + 29 * std::cos(a), 50 + 29 * std::sin(a)}, kInk, 2.5);
  }
  Line(cr, {50, 50}, {50, 28}, kInk, 3.5);
  Line(cr, {50, 50}, {66, 40}, look.accent, 3.5);
}

// Shared body for two handheld sets. The screen flag chooses between a grey body with a display
// and an olive body with a speaker grille; everything else is identical.
void HandRadio(cairo_t* cr, Look& look, bool screen) {
  // The antenna is drawn before the body so the body covers its base. The ink pass is 7 wide, and
  // the gunmetal pass is 3 wide and stops one unit lower, which leaves a dark tip and dark edges
  // along the sides.
  Line(cr, {34, 28}, {34, 4}, kInk, 7);
  Line(cr, {34, 28}, {34, 5}, kGunmetal, 3);
  RoundRect(cr, 24, 22, 48, 72, 10);
  Part(cr, screen ? kAppliance : Hex(0x4b5a3c));
  if (screen) {
    Screen(cr, 32, 32, 32, 24, look.accent);
  } else {
    Grille(cr, 48, 42, 14);
  }
  RoundRect(cr, 34, 66, 28, 8, 2);
  Lit(cr, look.accent);
  Knob(cr, 40, 84, 3.5);
  Knob(cr, 56, 84, 3.5);
}

// Thin wrappers that fix the screen flag of HandRadio: true gives the display version, false the
// grille version.
void BabyMonitor(cairo_t* cr, Look& look) { HandRadio(cr, look, true); }
void WalkieTalkie(cairo_t* cr, Look& look) { HandRadio(cr, look, false); }

// The display sits near the top, and two ink pads at 0.25 fill the lower half, left and right of
// centre.
void BathroomScale(cairo_t* cr, Look& look) {
  RoundRect(cr, 14, 14, 72, 72, 14);
  Part(cr, Casing(look));
  Screen(cr, 34, 22, 32, 14, look.accent);
  RoundRect(cr, 22, 44, 24, 34, 8);
  Fill(cr, kInk, 0.25);
  RoundRect(cr, 54, 44, 24, 34, 8);
  Fill(cr, kInk, 0.25);
}

// Drawn in order: handle bar, rod, barrel with an accent band, base, then the hose last so it
// crosses over the base and barrel.
void BicyclePump(cairo_t* cr, Look& look) {
  Line(cr, {50, 12}, {50, 30}, kInk, 6);
  RoundRect(cr, 28, 8, 44, 10, 4);
  Part(cr, kRubber);
  RoundRect(cr, 40, 26, 20, 60, 4);
  Part(cr, Casing(look));
  RoundRect(cr, 40, 50, 20, 8, 1);
  Lit(cr, look.accent);
  RoundRect(cr, 24, 84, 52, 8, 3);
  Part(cr, kGunmetal);
  // The hose curve is built twice, first as a wide ink stroke and then as a narrow rubber one on
  // the same path, giving an outlined tube. The Kettle handle and the Umbrella shaft use the same
  // two passes.
  cairo_move_to(cr, 60, 80);
  cairo_curve_to(cr, 86, 80, 90, 50, 76, 40);
  Stroke(cr, kInk, 6);
  cairo_move_to(cr, 60, 80);
  cairo_curve_to(cr, 86, 80, 90, 50, 76, 40);
  Stroke(cr, kRubber, 2.5);
}

// Lid, then a tapering glass jar, then a second polygon for the contents. At y 40 the jar walls
// lie near x 33.1 and 66.9, so the contents edge from 34 to 66 stays just inside them.
void Blender(cairo_t* cr, Look& look) {
  RoundRect(cr, 30, 8, 40, 8, 3);
  Part(cr, kRubber);
  Poly(cr, {{30, 16}, {70, 16}, {64, 62}, {36, 62}});
  Part(cr, kGlass);
  Poly(cr, {{34, 40}, {66, 40}, {64, 62}, {36, 62}});
  Lit(cr, Hex(0xf08a7a));
  RoundRect(cr, 26, 62, 48, 28, 6);
  Part(cr, Casing(look));
  Circle(cr, 50, 76, 6);
  Lit(cr, look.accent);
}

// The arms are laid down in two passes over the same four segments: all four in ink 9 wide, then
// all four in gunmetal 4 wide. This puts every outline under every fill, so the crossing at the
// hub shows no dark seam.
void Drone(cairo_t* cr, Look& look) {
  Line(cr, {50, 50}, {20, 24}, kInk, 9);
  Line(cr, {50, 50}, {80, 24}, kInk, 9);
  Line(cr, {50, 50}, {22, 78}, kInk, 9);
  Line(cr, {50, 50}, {68, 68}, kInk, 9);
  Line(cr, {50, 50}, {20, 24}, kGunmetal, 4);
  Line(cr, {50, 50}, {80, 24}, kGunmetal, 4);
  Line(cr, {50, 50}, {22, 78}, kGunmetal, 4);
  Line(cr, {50, 50}, {68, 68}, kGunmetal, 4);
  // Only three arms get a rotor ellipse. The fourth ends at (68,68), where the polyline below is
  // stroked instead.
  for (Point p : {Point{20, 24}, Point{80, 24}, Point{22, 78}}) {
    Ellipse(cr, p.x, p.y, 14, 4);
    Part(cr, kDarkMetal);
  }
  Poly(cr, {{68, 68}, {74, 66}, {72, 74}, {78, 80}});
  Stroke(cr, kInk, 2);
  // The body goes on last to cover the arm joints, with the accent light at its centre.
  RoundRect(cr, 38, 40, 24, 20, 6);
  Part(cr, kAppliance);
  Circle(cr, 50, 50, 5);
  Lit(cr, look.accent);
}

// Dark body and screen, then a 4 by 4 key grid. Columns step 10.5 and keys are 8 wide, so the grid
// spans x 30 to 69.5, lining up with the 40-wide screen that starts at 30.
void Calculator(cairo_t* cr, Look& look) {
  RoundRect(cr, 22, 10, 56, 80, 7);
  Part(cr, Hex(0x3d4149));
  Screen(cr, 30, 18, 40, 16, look.accent);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      RoundRect(cr, 30 + i * 10.5, 42 + j * 11, 8, 8, 2);
      // The accent goes only to the right-hand column (i is 3) in its bottom two rows (j is 2 or
      // 3). Every other key is kAppliance.
      Fill(cr, (i == 3 && j > 1) ? look.accent : kAppliance);
    }
  }
}

// Base disc, blue canister with an accent band, burner ring, then three flame triangles 12 apart,
// each with its tip leaning up and left of its base.
void CampingStove(cairo_t* cr, Look& look) {
  Ellipse(cr, 50, 82, 26, 8);
  Part(cr, kGunmetal);
  RoundRect(cr, 26, 48, 48, 34, 6);
  Part(cr, Hex(0x3f6fb0));
  RoundRect(cr, 26, 58, 48, 8, 1);
  Lit(cr, look.accent);
  Ellipse(cr, 50, 40, 30, 8);
  Part(cr, kSteel);
  for (int i = 0; i < 3; ++i) {
    Poly(cr, {{38 + i * 12.0, 36}, {32 + i * 12.0, 20}, {44 + i * 12.0, 26}});
    Fill(cr, Hex(0x56a8ff));
  }
}

// A knob sits at each end. The five preset buttons step 8.4 and are 6 wide, so they span x 30 to
// 69.6, under the 40-wide screen that starts at 30.
void CarRadio(cairo_t* cr, Look& look) {
  RoundRect(cr, 8, 30, 84, 40, 4);
  Part(cr, Hex(0x2c3036));
  Screen(cr, 30, 38, 40, 14, look.accent);
  Knob(cr, 18, 50, 7);
  Knob(cr, 82, 50, 7);
  for (int i = 0; i < 5; ++i) {
    RoundRect(cr, 30 + i * 8.4, 58, 6, 6, 1);
    Fill(cr, kSteel);
  }
}

// The antenna line is drawn first so the wooden cabinet covers its lower end. The tuning window
// gets a single accent needle at x 72.
void VintageRadio(cairo_t* cr, Look& look) {
  Line(cr, {70, 26}, {86, 6}, kInk, 5);
  RoundRect(cr, 10, 24, 80, 62, 12);
  Part(cr, kWood);
  Grille(cr, 36, 55, 20);
  RoundRect(cr, 62, 36, 20, 14, 2);
  Lit(cr, Hex(0xf3d9a0));
  Line(cr, {72, 38}, {72, 48}, look.accent, 2);
  Knob(cr, 66, 68, 5);
  Knob(cr, 80, 68, 5);
}

// The mount comes first. Each of the four blades is then drawn inside its own save/restore, so the
// translate to the hub at (50,46) and the rotation reach neither the next blade nor the hub.
void CeilingFan(cairo_t* cr, Look& look) {
  RoundRect(cr, 46, 6, 8, 24, 2);
  Part(cr, kGunmetal);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50, 46);
    // Blades are 90 degrees apart with a 0.4 radian offset, so none lies on an axis. Each starts 6
    // units from the hub centre, and the hub disc of radius 12 drawn afterwards covers their inner
    // ends.
    cairo_rotate(cr, i * M_PI / 2 + 0.4);
    RoundRect(cr, 6, -7, 40, 14, 6);
    Part(cr, kWood);
    cairo_restore(cr);
  }
  Circle(cr, 50, 46, 12);
  Part(cr, kAppliance);
  Circle(cr, 50, 46, 5);
  Lit(cr, look.accent);
}

// The body is one 8-point outline. It runs full width to x 80 at the top, narrows to 70 between y
// 24 and 80, and widens to 82 at the base.
void CoffeeMaker(cairo_t* cr, Look& look) {
  Poly(cr, {{18, 10},
            {80, 10},
            {80, 24},
            {70, 24},
            {70, 80},
            {82, 80},
            {82, 90},
            {18, 90}});
  Part(cr, Casing(look));
  // The carafe is built with direct cairo path calls and closed. The coffee polygon after it
  // shares the carafe's bottom corners (28,80) and (64,80) and stops at y 62, so it fills only the
  // lower part of the glass.
  cairo_move_to(cr, 30, 46);
  cairo_line_to(cr, 62, 46);
  cairo_line_to(cr, 64, 80);
  cairo_line_to(cr, 28, 80);
  cairo_close_path(cr);
  Part(cr, kGlass);
  Poly(cr, {{30, 62}, {63, 62}, {64, 80}, {28, 80}});
  Lit(cr, Hex(0x5a3520));
  RoundRect(cr, 28, 16, 30, 8, 2);
  Lit(cr, look.accent);
}

// The cable is drawn before the body, so the body covers the point where the cable joins it.
void Mouse(cairo_t* cr, Look& look) {
  Cable(cr, {{50, 20}, {50, 8}, {70, 6}}, kGunmetal);
  Ellipse(cr, 50, 56, 24, 36);
  Part(cr, Casing(look));
  // The centre seam and the accent wheel come after the body so they sit on it.
  Line(cr, {50, 22}, {50, 46}, kInk, 2.5);
  RoundRect(cr, 46, 28, 8, 12, 3);
  Lit(cr, look.accent);
}

// Drawn in order: handle grip, battery with an accent strip, the barrel over the top of the
// handle, the chuck, then the bit. The barrel takes one of two fixed colours, chosen by an even
// Chance(0.5).
void Drill(cairo_t* cr, Look& look) {
  Poly(cr, {{30, 40}, {48, 40}, {46, 78}, {30, 78}});
  Part(cr, kDarkMetal);
  RoundRect(cr, 22, 76, 34, 16, 3);
  Part(cr, kDarkMetal);
  RoundRect(cr, 24, 80, 30, 6, 1);
  Lit(cr, look.accent);
  RoundRect(cr, 16, 20, 56, 24, 8);
  Part(cr, look.variant.Chance(0.5) ? Hex(0xe0b530) : Hex(0x2f8a4a));
  RoundRect(cr, 70, 25, 10, 14, 2);
  Part(cr, kGunmetal);
  Poly(cr, {{80, 29}, {94, 31}, {94, 33}, {80, 35}});
  Part(cr, kSteel);
}

// The arm is two segments, each a wide ink stroke under a narrower steel one. Both ink passes come
// first, so the steel runs unbroken through the elbow at (24,48).
void DeskLamp(cairo_t* cr, Look& look) {
  Ellipse(cr, 32, 86, 22, 6);
  Part(cr, kGunmetal);
  Line(cr, {32, 84}, {24, 48}, kInk, 8);
  Line(cr, {24, 48}, {56, 26}, kInk, 8);
  Line(cr, {32, 84}, {24, 48}, kSteel, 4);
  Line(cr, {24, 48}, {56, 26}, kSteel, 4);
  // The light cone is a quadrilateral filled with lightened accent at 0.35. It is drawn before the
  // shade so the shade covers its narrow end.
  Poly(cr, {{90, 62}, {70, 72}, {52, 36}, {62, 24}});
  Fill(cr, Lighter(look.accent, 0.6), 0.35);
  Poly(cr, {{48, 26}, {64, 14}, {86, 46}, {66, 58}});
  Part(cr, Casing(look));
  // The elbow joint is drawn last, over both arm segments.
  Circle(cr, 24, 48, 5);
  Part(cr, kGunmetal);
}

// The lens is a steel ring, then a disc mixing kScreen with the accent at 0.35, then a white glint
// at 0.8 set up and left of centre.
void DigitalCamera(cairo_t* cr, Look& look) {
  RoundRect(cr, 58, 18, 20, 10, 2);
  Part(cr, kGunmetal);
  RoundRect(cr, 10, 26, 80, 54, 8);
  Part(cr, kDarkMetal);
  Circle(cr, 50, 54, 20);
  Part(cr, kSteel);
  Circle(cr, 50, 54, 13);
  Lit(cr, Mix(kScreen, look.accent, 0.35));
  Circle(cr, 45, 49, 4);
  Fill(cr, kWhite, 0.8);
  RoundRect(cr, 16, 32, 14, 8, 2);
  Lit(cr, look.accent);
}

// The handle goes first, as a curve stroked wide in ink and then narrow in rubber, so the body
// drawn later hides its ends at x 68 to 70.
void Kettle(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 68, 30);
  cairo_curve_to(cr, 90, 30, 90, 70, 70, 70);
  Stroke(cr, kInk, 11);
  cairo_move_to(cr, 68, 30);
  cairo_curve_to(cr, 90, 30, 90, 70, 70, 70);
  Stroke(cr, kRubber, 5);
  // The spout and the body each call Casing, so they match only when both picks agree.
  Poly(cr, {{30, 40}, {12, 30}, {14, 26}, {32, 30}});
  Part(cr, Casing(look));
  Poly(cr, {{30, 22}, {70, 22}, {76, 82}, {24, 82}});
  Part(cr, Casing(look));
  // The base band spans y 80 to 90 and overlaps the bottom of the body, which ends at 82.
  RoundRect(cr, 20, 80, 60, 10, 3);
  Part(cr, kRubber);
  RoundRect(cr, 34, 40, 8, 30, 3);
  Lit(cr, look.accent);
}

// The cord comes first so the strip drawn over it covers the cord's start at (20,70).
void ExtensionCord(cairo_t* cr, Look& look) {
  Cable(cr, {{20, 70}, {14, 86}, {40, 92}, {70, 84}, {86, 90}}, kRubber);
  // The strip and sockets are drawn in a frame centred at (50,46) and turned by -0.35 radians.
  // Save and restore keep that turn off anything drawn after this motif.
  cairo_save(cr);
  cairo_translate(cr, 50, 46);
  cairo_rotate(cr, -0.35);
  RoundRect(cr, -40, -14, 80, 28, 8);
  Part(cr, kAppliance);
  for (int i = 0; i < 3; ++i) {
    // Three sockets 20 apart, at x -22, -2 and 18. Each gets two short vertical pin slots 3 units
    // to either side of its centre.
    Circle(cr, -22 + i * 20, 0, 7);
    Fill(cr, Hex(0xb7bcc3));
    Line(cr, {-25 + i * 20.0, 0}, {-25 + i * 20.0, 1}, kInk, 2.5);
    Line(cr, {-19 + i * 20.0, 0}, {-19 + i * 20.0, 1}, kInk, 2.5);
  }
  // The switch spans x 28 to 36, inside the strip's right end at 40.
  RoundRect(cr, 28, -5, 8, 10, 2);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// The hose comes first so the valve and tank cover its start at (58,18). The white label band
// crosses the tank and carries an accent window.
void Extinguisher(cairo_t* cr, Look& look) {
  Cable(cr, {{58, 18}, {80, 22}, {84, 50}}, kRubber);
  RoundRect(cr, 38, 8, 24, 14, 3);
  Part(cr, kGunmetal);
  RoundRect(cr, 30, 20, 40, 72, 14);
  Part(cr, kRed);
  RoundRect(cr, 30, 46, 40, 20, 1);
  Part(cr, kWhite);
  RoundRect(cr, 36, 52, 28, 8, 2);
  Lit(cr, look.accent);
}

// The beam comes first. It is a quadrilateral opening to the right, filled with lightened accent
// at 0.3, so the head covers its narrow end.
void Flashlight(cairo_t* cr, Look& look) {
  Poly(cr, {{66, 30}, {96, 14}, {96, 86}, {66, 70}});
  Fill(cr, Lighter(look.accent, 0.7), 0.3);
  RoundRect(cr, 8, 40, 48, 20, 6);
  Part(cr, kDarkMetal);
  // The head flares from 24 high at the barrel to 40 at the lens, and the lens ellipse at x 70
  // sits on its wide end.
  Poly(cr, {{54, 38}, {70, 30}, {70, 70}, {54, 62}});
  Part(cr, kGunmetal);
  Ellipse(cr, 70, 50, 5, 20);
  Lit(cr, kWhite);
  RoundRect(cr, 26, 36, 10, 6, 2);
  Lit(cr, look.accent);
}

// The outline is one closed path: a straight top edge from 26 to 74, a curve down each grip, and a
// straight inner edge from 62 to 38 at y 62.
void Gamepad(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 26, 30);
  cairo_line_to(cr, 74, 30);
  cairo_curve_to(cr, 92, 30, 98, 74, 86, 78);
  cairo_curve_to(cr, 76, 82, 70, 64, 62, 62);
  cairo_line_to(cr, 38, 62);
  cairo_curve_to(cr, 30, 64, 24, 82, 14, 78);
  cairo_curve_to(cr, 2, 74, 8, 30, 26, 30);
  cairo_close_path(cr);
  Part(cr, Casing(look));
  Cross(cr, 28, 46, 9, 5, kDarkMetal);
  // Four face buttons sit on a circle of radius 7 around (72,46), at 0, 90, 180 and 270 degrees.
  // Only i 0, the button at (79,46) on the right, takes the accent.
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    Circle(cr, 72 + 7 * std::cos(a), 46 + 7 * std::sin(a), 3.5);
    Fill(cr, i == 0 ? look.accent : kDarkMetal);
  }
}

// The coil is drawn in two passes over three concentric ellipses that shrink by 7 per ring: first
// every ring in ink 10 wide, then every ring in green 5.5 wide.
void GardenHose(cairo_t* cr, Look& look) {
  const Rgb hose = Hex(0x3f9a4a);
  // Running all the ink first matters. Rings are 7 apart, so a ring's 10-wide ink reaches 5
  // outward, while the green of the next ring out starts only 2.75 inside its own line. Drawn ring
  // by ring, the inner ring's ink would cover part of the outer ring's green.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 3; ++i) {
      Ellipse(cr, 44, 50, 32 - i * 7, 28 - i * 7);
      Stroke(cr, pass == 0 ? kInk : hose, pass == 0 ? 10 : 5.5);
    }
  }
  // The loose end runs to the accent nozzle, which spans x 76 to 92 and y 78 to 90.
  Cable(cr, {{70, 66}, {82, 82}}, hose);
  RoundRect(cr, 76, 78, 16, 12, 3);
  Part(cr, look.accent);
}

// The handle polygon comes first so the barrel drawn over it hides its top. Handle and barrel each
// call Casing, so their colours match only when both picks agree.
void HairDryer(cairo_t* cr, Look& look) {
  Poly(cr, {{30, 50}, {46, 50}, {42, 90}, {28, 90}});
  Part(cr, Casing(look));
  RoundRect(cr, 10, 22, 60, 32, 16);
  Part(cr, Casing(look));
  // The nozzle starts at x 66 and overlaps the barrel, which reaches x 70. The accent disc marks
  // the back of the barrel.
  RoundRect(cr, 66, 26, 24, 24, 3);
  Part(cr, kDarkMetal);
  Circle(cr, 26, 38, 8);
  Lit(cr, look.accent);
}

// The band is the arc from pi to 2pi, which in cairo's y-down space is the upper half circle of
// radius 34 about (50,54). It is stroked wide in ink, then narrower in a Casing colour.
void Headphones(cairo_t* cr, Look& look) {
  cairo_arc(cr, 50, 54, 34, M_PI, 2 * M_PI);
  Stroke(cr, kInk, 12);
  cairo_arc(cr, 50, 54, 34, M_PI, 2 * M_PI);
  Stroke(cr, Casing(look), 6);
  // The side variable takes only -1 and 1, which puts one cup on each end of the band, centred at
  // x 16 and x 84.
  for (int side = -1; side <= 1; side += 2) {
    RoundRect(cr, 50 + side * 34 - 12, 46, 24, 38, 10);
    Part(cr, kDarkMetal);
    RoundRect(cr, 50 + side * 34 - 6, 54, 12, 22, 5);
    Lit(cr, look.accent);
  }
}

// The body is a six-point outline that slopes inward toward the top. Two dark burners sit on it,
// and only the left one gets a hot ring.
void HotPlate(cairo_t* cr, Look& look) {
  Poly(cr, {{8, 60}, {24, 34}, {76, 34}, {92, 60}, {92, 74}, {8, 74}});
  Part(cr, Casing(look));
  Ellipse(cr, 34, 48, 14, 7);
  Part(cr, kDarkMetal);
  Ellipse(cr, 66, 48, 14, 7);
  Part(cr, kDarkMetal);
  Ellipse(cr, 34, 48, 8, 4);
  Stroke(cr, Hex(0xff6a3a), 2.5);
  Knob(cr, 50, 66, 4);
  RoundRect(cr, 70, 62, 12, 6, 2);
  Lit(cr, look.accent);
}

// Everything is drawn in a frame centred at (50,52) and turned by -0.3 radians, which is restored
// at the end.
void Keyboard(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 52);
  cairo_rotate(cr, -0.3);
  RoundRect(cr, -44, -20, 88, 40, 5);
  Part(cr, kDarkMetal);
  // 3 rows of 8 keys, 10 apart and 8 wide. They cover x -39 to 39 and y -15 to 13, inside the
  // case, which spans -44 to 44 by -20 to 20.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 8; ++c) {
      RoundRect(cr, -39 + c * 10, -15 + r * 10, 8, 8, 1.5);
      Fill(cr, kAppliance);
    }
  }
  // The accent bar spans y 14 to 18, between the last key row (ending at 13) and the case edge at
  // 20.
  RoundRect(cr, -20, 15 - 1, 40, 4, 1);
  Fill(cr, look.accent);
  cairo_restore(cr);
}

// The lid comes first, then the base trapezoid, which widens from the lid's 60 to 88 at y 84. The
// trackpad is ink at 0.3 on the base.
void Laptop(cairo_t* cr, Look& look) {
  Poly(cr, {{20, 14}, {80, 14}, {80, 60}, {20, 60}});
  Part(cr, kDarkMetal);
  Screen(cr, 25, 19, 50, 36, look.accent);
  Poly(cr, {{20, 60}, {80, 60}, {94, 84}, {6, 84}});
  Part(cr, Casing(look));
  RoundRect(cr, 40, 74, 20, 6, 2);
  Fill(cr, kInk, 0.3);
}

// Drawn in order: a Box slab, the dark door frame, the window, then a control column on the right
// with an accent display and two knobs.
void Microwave(cairo_t* cr, Look& look) {
  Box(cr, look, 8, 22, 84, 58);
  RoundRect(cr, 14, 28, 52, 46, 3);
  Part(cr, kScreen);
  RoundRect(cr, 20, 34, 40, 34, 2);
  Fill(cr, Hex(0x3a4c5c));
  RoundRect(cr, 72, 30, 14, 8, 1.5);
  Lit(cr, look.accent);
  Knob(cr, 79, 50, 5);
  Knob(cr, 79, 64, 5);
}

// A line at y 36 splits the slab into an upper and a lower door. Each door gets its own steel
// handle at x 66.
void MiniFridge(cairo_t* cr, Look& look) {
  Box(cr, look, 22, 8, 56, 84);
  Line(cr, {22, 36}, {78, 36}, kInk, 3);
  RoundRect(cr, 66, 16, 5, 14, 2);
  Part(cr, kSteel);
  RoundRect(cr, 66, 44, 5, 26, 2);
  Part(cr, kSteel);
  RoundRect(cr, 30, 14, 16, 6, 2);
  Lit(cr, look.accent);
}

// The base bar, stem and three casters come first, so the seat and back drawn after them cover the
// top of the stem.
void OfficeChair(cairo_t* cr, Look& look) {
  Line(cr, {50, 70}, {50, 84}, kInk, 6);
  Line(cr, {24, 88}, {76, 88}, kInk, 6);
  Circle(cr, 24, 90, 4);
  Fill(cr, kInk);
  Circle(cr, 76, 90, 4);
  Fill(cr, kInk);
  Circle(cr, 50, 90, 4);
  Fill(cr, kInk);
  RoundRect(cr, 28, 8, 44, 44, 12);
  Part(cr, kDarkMetal);
  RoundRect(cr, 20, 54, 60, 16, 6);
  Part(cr, kDarkMetal);
  RoundRect(cr, 36, 18, 28, 6, 2);
  Lit(cr, look.accent);
}

// The upper is one path: a straight shaft down to (56,54), a curve out to (92,76), then back along
// y 82. The sole band from 80 to 90 overlaps its bottom edge.
void Boot(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 24, 10);
  cairo_line_to(cr, 54, 10);
  cairo_line_to(cr, 56, 54);
  cairo_curve_to(cr, 80, 56, 92, 62, 92, 76);
  cairo_line_to(cr, 92, 82);
  cairo_line_to(cr, 20, 82);
  cairo_close_path(cr);
  Part(cr, Hex(0x7a5236));
  RoundRect(cr, 16, 80, 80, 10, 3);
  Part(cr, kRubber);
  // Four accent laces 9 apart, at y 20 to 47.
  for (int i = 0; i < 4; ++i) {
    Line(cr, {30, 20 + i * 9.0}, {50, 20 + i * 9.0}, look.accent, 2.5);
  }
}

// The white upper comes first, then the grey sole, an accent curve along the side, and two ink
// lace marks.
void Sneaker(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 10, 44);
  cairo_curve_to(cr, 14, 34, 30, 32, 40, 36);
  cairo_line_to(cr, 60, 48);
  cairo_curve_to(cr, 80, 52, 92, 56, 92, 70);
  cairo_line_to(cr, 8, 70);
  cairo_close_path(cr);
  Part(cr, kWhite);
  RoundRect(cr, 6, 68, 88, 10, 4);
  Part(cr, Hex(0x9aa0a6));
  cairo_move_to(cr, 22, 60);
  cairo_curve_to(cr, 40, 50, 56, 58, 80, 62);
  Stroke(cr, look.accent, 5);
  Line(cr, {40, 40}, {44, 48}, kInk, 2);
  Line(cr, {48, 44}, {52, 52}, kInk, 2);
}

// Drawn in order: a Box slab, a dark window with four orange bars 9 apart, a knob, then an accent
// panel beside it.
void PortableHeater(cairo_t* cr, Look& look) {
  Box(cr, look, 14, 16, 72, 70);
  RoundRect(cr, 22, 24, 56, 40, 3);
  Part(cr, kDarkMetal);
  for (int i = 0; i < 4; ++i) {
    Line(cr, {28, 32 + i * 9.0}, {72, 32 + i * 9.0}, Hex(0xff7a3a), 3);
  }
  Knob(cr, 30, 74, 5);
  RoundRect(cr, 48, 70, 22, 8, 2);
  Lit(cr, look.accent);
}

// The pressure flag comes from one even Chance(0.5) taken before any drawing. It chooses a tall
// gunmetal knob on the lid (y 16 to 32) or a short rubber one (y 22 to 30).
void Pot(cairo_t* cr, Look& look) {
  const bool pressure = look.variant.Chance(0.5);
  // The side handles come first so the steel body covers their inner ends. The lid ellipse is
  // steel lightened by 0.2, drawn over the top of the body.
  RoundRect(cr, 4, 48, 18, 8, 3);
  Part(cr, kRubber);
  RoundRect(cr, 78, 48, 18, 8, 3);
  Part(cr, kRubber);
  RoundRect(cr, 18, 38, 64, 50, 8);
  Part(cr, kSteel);
  Ellipse(cr, 50, 36, 34, 9);
  Part(cr, Lighter(kSteel, 0.2));
  RoundRect(cr, 42, pressure ? 16 : 22, 16, pressure ? 16 : 8, 3);
  Part(cr, pressure ? kGunmetal : kRubber);
  RoundRect(cr, 18, 62, 64, 8, 1);
  Lit(cr, look.accent);
}

// The paper tray behind comes first, then the Box body over its bottom, then the output sheet with
// two gunmetal text lines.
void Printer(cairo_t* cr, Look& look) {
  Poly(cr, {{30, 30}, {32, 8}, {70, 8}, {72, 30}});
  Part(cr, kWhite);
  Box(cr, look, 10, 28, 80, 44);
  RoundRect(cr, 24, 64, 52, 24, 2);
  Part(cr, kWhite);
  Line(cr, {32, 74}, {64, 74}, kGunmetal, 2);
  Line(cr, {32, 80}, {56, 80}, kGunmetal, 2);
  RoundRect(cr, 66, 36, 16, 6, 2);
  Lit(cr, look.accent);
}

// Shared coat outline: one 12-point polygon with a sleeve hanging at each side. The cloth argument
// sets the fabric colour, and fur chooses between a fabric collar ellipse and a collar polygon in
// cloth darkened by 0.15.
void Jacket(cairo_t* cr, Look& look, Rgb cloth, bool fur) {
  Poly(cr, {{34, 12},
            {66, 12},
            {90, 30},
            {92, 78},
            {78, 78},
            {76, 46},
            {74, 90},
            {26, 90},
            {24, 46},
            {22, 78},
            {8, 78},
            {10, 30}});
  Part(cr, cloth);
  // The centre seam runs from just under the collar down to the hem at 90.
  Line(cr, {50, 18}, {50, 90}, kInk, 2.5);
  if (fur) {
    Ellipse(cr, 50, 14, 20, 8);
    Part(cr, kFabric);
  } else {
    Poly(cr, {{36, 12}, {50, 24}, {64, 12}, {58, 4}, {42, 4}});
    Part(cr, Darker(cloth, 0.15));
  }
  RoundRect(cr, 30, 56, 12, 10, 2);
  Lit(cr, look.accent);
}

// Wrappers that fix the cloth colour and collar style for each coat.
void RainJacket(cairo_t* cr, Look& look) {
  Jacket(cr, look, Hex(0xe8c23a), false);
}

void WinterCoat(cairo_t* cr, Look& look) {
  Jacket(cr, look, Hex(0x3f5f8a), true);
}

// Drawn in a frame centred at (50,50) and turned by 0.5 radians: a red top button, a 4 by 3 grid
// of buttons 8 across and 9 down, and an accent key at the bottom.
void Remote(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, 0.5);
  RoundRect(cr, -14, -42, 28, 84, 8);
  Part(cr, Hex(0x2f333a));
  Circle(cr, 0, -30, 5);
  Fill(cr, kRed);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      Circle(cr, -8 + c * 8, -12 + r * 9, 3);
      Fill(cr, kAppliance);
    }
  }
  RoundRect(cr, -8, 26, 16, 8, 2);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// The body ellipse and head circle share one yellow. The beak and eye come next, and an accent
// curve sits on the body.
void RubberDuck(cairo_t* cr, Look& look) {
  const Rgb yellow = Hex(0xf5c842);
  Ellipse(cr, 50, 66, 38, 22);
  Part(cr, yellow);
  Circle(cr, 38, 36, 20);
  Part(cr, yellow);
  Poly(cr, {{16, 36}, {4, 42}, {18, 46}});
  Part(cr, Hex(0xf08a2a));
  Circle(cr, 34, 32, 3.5);
  Fill(cr, kInk);
  cairo_move_to(cr, 50, 64);
  cairo_curve_to(cr, 60, 54, 76, 56, 80, 66);
  Stroke(cr, look.accent, 4);
}

// Drawn in order: wooden base, an upside-down L-shaped casing (a column at the left and an arm
// across the top), then the head at the arm's end. The casing and the head call Casing separately.
void SewingMachine(cairo_t* cr, Look& look) {
  RoundRect(cr, 8, 76, 84, 14, 3);
  Part(cr, kWood);
  Poly(cr, {{16, 76}, {16, 24}, {84, 24}, {84, 42}, {34, 42}, {34, 76}});
  Part(cr, Casing(look));
  RoundRect(cr, 70, 40, 10, 20, 2);
  Part(cr, Casing(look));
  // The needle runs from the bottom of the head at 60 down to 72, just above the base at 76.
  Line(cr, {75, 60}, {75, 72}, kSteel, 2.5);
  Circle(cr, 26, 32, 6);
  Part(cr, kSteel);
  RoundRect(cr, 40, 28, 30, 8, 2);
  Lit(cr, look.accent);
}

// Shared handheld slab: a w by h body centred at (50,50) and turned by -0.2 radians. The screen is
// inset 5 at the sides and 8 at top and bottom, and two bars inside it are 60% and 40% of w-20
// wide. The screen and bars keep a positive size only while w exceeds 20 and h exceeds 16.
void Slab(cairo_t* cr, Look& look, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.2);
  RoundRect(cr, -w / 2, -h / 2, w, h, 8);
  Part(cr, kDarkMetal);
  RoundRect(cr, -w / 2 + 5, -h / 2 + 8, w - 10, h - 16, 2);
  Lit(cr, Mix(kScreen, look.accent, 0.3));
  RoundRect(cr, -w / 2 + 10, -h / 2 + 14, (w - 20) * 0.6, 6, 2);
  Fill(cr, look.accent);
  RoundRect(cr, -w / 2 + 10, -h / 2 + 26, (w - 20) * 0.4, 6, 2);
  Fill(cr, kWhite, 0.6);
  cairo_restore(cr);
}

// The phone at 40 by 80 gets a 30 by 64 screen with bars 12 and 8 long. The tablet at 68 by 84
// gets a 58 by 68 screen with bars 28.8 and 19.2 long.
void Smartphone(cairo_t* cr, Look& look) { Slab(cr, look, 40, 80); }
void Tablet(cairo_t* cr, Look& look) { Slab(cr, look, 68, 84); }

void SmokeDetector(cairo_t* cr, Look& look) {
  Ellipse(cr, 50, 58, 40, 22);
  Part(cr, kAppliance);
  Ellipse(cr, 50, 50, 40, 22);
  Part(cr, Lighter(kAppliance, 0.3));
  Ellipse(cr, 50, 50, 22, 12);
  Part(cr, kAppliance);
  for (int i = -1; i <= 1; ++i) {
    Line(cr, {38, 50.0 + i * 5}, {62, 50.0 + i * 5}, kGunmetal, 1.6);
  }
  Circle(cr, 76, 50, 3.5);
  Lit(cr, look.accent);
}

// A Box body with two grilles, radius 13 above radius 18, and an accent strip at the foot.
void SpeakerBox(cairo_t* cr, Look& look) {
  Box(cr, look, 22, 8, 56, 84);
  Grille(cr, 50, 32, 13);
  Grille(cr, 50, 66, 18);
  RoundRect(cr, 44, 84, 12, 4, 1);
  Fill(cr, look.accent);
}

void Telephone(cairo_t* cr, Look& look) {
  RoundRect(cr, 16, 40, 68, 48, 10);
  Part(cr, Casing(look));
  Circle(cr, 50, 64, 16);
  Part(cr, kAppliance);
  // Eight holes stepped by pi/5 (36 degrees) cover 0 to 252 degrees, which leaves a 108-degree arc
  // with no hole.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 5;
    Circle(cr, 50 + 10 * std::cos(a), 64 + 10 * std::sin(a), 2.5);
    Fill(cr, kInk);
  }
  // The handset is one curve, stroked wide in ink and then narrow in a Casing colour darkened by
  // 0.1. That Casing call is a separate pick, so the handset follows the body colour only when
  // both picks agree.
  cairo_move_to(cr, 12, 34);
  cairo_curve_to(cr, 10, 14, 90, 14, 88, 34);
  Stroke(cr, kInk, 14);
  cairo_move_to(cr, 12, 34);
  cairo_curve_to(cr, 10, 14, 90, 14, 88, 34);
  Stroke(cr, Darker(Casing(look), 0.1), 8);
  // The accent centre is drawn last so it sits on the dial disc.
  Circle(cr, 50, 64, 4);
  Lit(cr, look.accent);
}

void TennisRacket(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, M_PI / 4);
  RoundRect(cr, -5, 10, 10, 38, 3);
  Part(cr, kRubber);
  Ellipse(cr, 0, -16, 24, 30);
  Stroke(cr, kInk, 10);
  Ellipse(cr, 0, -16, 24, 30);
  Stroke(cr, look.accent, 5);
  // Five vertical strings 8 apart and five horizontal strings 9 apart, drawn after the rim so they
  // lie on top of it.
  for (int i = -2; i <= 2; ++i) {
    Line(cr, {i * 8.0, -40}, {i * 8.0, 8}, kWhite, 1.2);
    Line(cr, {-20, -16 + i * 9.0}, {20, -16 + i * 9.0}, kWhite, 1.2);
  }
  cairo_restore(cr);
}

// The toast slices come first so the casing covers their lower parts. The slots are ink on the
// casing top, with the lever on the right edge and an accent band near the bottom.
void Toaster(cairo_t* cr, Look& look) {
  RoundRect(cr, 30, 14, 16, 20, 3);
  Part(cr, Hex(0xd9a05a));
  RoundRect(cr, 54, 18, 16, 16, 3);
  Part(cr, Hex(0xd9a05a));
  RoundRect(cr, 12, 28, 76, 56, 14);
  Part(cr, Casing(look));
  RoundRect(cr, 28, 28, 20, 5, 2);
  Fill(cr, kInk);
  RoundRect(cr, 52, 28, 20, 5, 2);
  Fill(cr, kInk);
  RoundRect(cr, 74, 48, 16, 6, 2);
  Part(cr, kGunmetal);
  RoundRect(cr, 12, 62, 76, 6, 1);
  Lit(cr, look.accent);
}

// Drawing order sets the overlaps: antenna and bulb, head, arms, legs, then the torso last so it
// covers the tops of the arms and legs, with the brass plate on it.
void ToyRobot(cairo_t* cr, Look& look) {
  Line(cr, {50, 14}, {50, 6}, kInk, 4);
  Circle(cr, 50, 6, 4);
  Lit(cr, look.accent);
  RoundRect(cr, 32, 14, 36, 26, 5);
  Part(cr, kSteel);
  Circle(cr, 42, 27, 4.5);
  Lit(cr, look.accent);
  Circle(cr, 58, 27, 4.5);
  Lit(cr, look.accent);
  RoundRect(cr, 14, 46, 14, 26, 5);
  Part(cr, kSteel);
  RoundRect(cr, 72, 46, 14, 26, 5);
  Part(cr, kSteel);
  RoundRect(cr, 36, 72, 10, 20, 2);
  Part(cr, kGunmetal);
  RoundRect(cr, 54, 72, 10, 20, 2);
  Part(cr, kGunmetal);
  RoundRect(cr, 26, 40, 48, 36, 5);
  Part(cr, kRed);
  RoundRect(cr, 38, 48, 24, 14, 2);
  Part(cr, kBrass);
}

// Drawn in order: stand, cabinet, a screen tinted by Mix of kScreen and accent at 0.3, one accent
// line, then a knob.
void TubeMonitor(cairo_t* cr, Look& look) {
  Poly(cr, {{30, 80}, {70, 80}, {76, 92}, {24, 92}});
  Part(cr, Hex(0xc9c2ae));
  RoundRect(cr, 10, 12, 80, 68, 8);
  Part(cr, Hex(0xd8d0bb));
  RoundRect(cr, 18, 20, 56, 46, 10);
  Lit(cr, Mix(kScreen, look.accent, 0.3));
  Line(cr, {26, 32}, {50, 32}, look.accent, 3);
  Knob(cr, 82, 60, 4);
}

// Paper, roller, then a body that widens downward in one of two fixed colours, chosen by
// Chance(0.5).
void Typewriter(cairo_t* cr, Look& look) {
  RoundRect(cr, 26, 10, 48, 20, 2);
  Part(cr, kPaper);
  RoundRect(cr, 14, 28, 72, 12, 5);
  Part(cr, kDarkMetal);
  Poly(cr, {{16, 40}, {84, 40}, {94, 84}, {6, 84}});
  Part(cr, look.variant.Chance(0.5) ? Hex(0x3c6a4e) : Hex(0x3d4149));
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 7; ++c) {
      // Three rows of seven keys 9.3 apart. Each row shifts right by 2, so the rows are staggered.
      Circle(cr, 22 + c * 9.3 + r * 2, 52 + r * 10, 3.2);
      Fill(cr, kAppliance);
    }
  }
  Line(cr, {30, 80}, {70, 80}, look.accent, 3.5);
}

// The handle path is built twice, stroked in ink 7 wide and then in wood 3 wide.
void Umbrella(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 50, 40);
  cairo_line_to(cr, 50, 80);
  cairo_curve_to(cr, 50, 92, 36, 92, 36, 82);
  Stroke(cr, kInk, 7);
  cairo_move_to(cr, 50, 40);
  cairo_line_to(cr, 50, 80);
  cairo_curve_to(cr, 50, 92, 36, 92, 36, 82);
  Stroke(cr, kWood, 3);
  // The canopy is one upper curve from (6,46) to (94,46), then four scallops back along the lower
  // edge. Each scallop is 22 wide (94 to 72 to 50 to 28 to 6) and bows up toward y 40 between its
  // ends.
  cairo_move_to(cr, 6, 46);
  cairo_curve_to(cr, 10, 6, 90, 6, 94, 46);
  cairo_curve_to(cr, 86, 40, 78, 40, 72, 46);
  cairo_curve_to(cr, 64, 40, 56, 40, 50, 46);
  cairo_curve_to(cr, 44, 40, 36, 40, 28, 46);
  cairo_curve_to(cr, 22, 40, 14, 40, 6, 46);
  cairo_close_path(cr);
  Part(cr, Casing(look));
  // An accent rib curves from the top down to the lower left edge.
  cairo_move_to(cr, 50, 14);
  cairo_curve_to(cr, 40, 22, 36, 34, 28, 44);
  Stroke(cr, look.accent, 3);
}

// The hose comes first, so the body and the nozzle both cover its ends.
void Vacuum(cairo_t* cr, Look& look) {
  Cable(cr, {{34, 50}, {40, 24}, {70, 12}, {80, 60}}, kRubber);
  RoundRect(cr, 70, 58, 24, 14, 3);
  Part(cr, kGunmetal);
  Ellipse(cr, 34, 66, 28, 20);
  Part(cr, Casing(look));
  Circle(cr, 20, 82, 7);
  Part(cr, kRubber);
  Circle(cr, 48, 82, 7);
  Part(cr, kRubber);
  Circle(cr, 34, 62, 7);
  Lit(cr, look.accent);
}

// Drawn in order: dark body, ink slot, a small display from Screen, then four steel buttons 11
// apart.
void VhsPlayer(cairo_t* cr, Look& look) {
  RoundRect(cr, 6, 34, 88, 34, 4);
  Part(cr, Hex(0x2c3036));
  RoundRect(cr, 14, 42, 44, 8, 2);
  Fill(cr, kInk);
  Screen(cr, 64, 42, 24, 10, look.accent);
  for (int i = 0; i < 4; ++i) {
    RoundRect(cr, 14 + i * 11, 56, 8, 5, 1);
    Fill(cr, kSteel);
  }
}

// The handle comes first so the casing disc covers its left end. The batter disc inside has radius
// 26.
void WaffleIron(cairo_t* cr, Look& look) {
  RoundRect(cr, 76, 46, 20, 8, 3);
  Part(cr, kRubber);
  Circle(cr, 44, 50, 36);
  Part(cr, Casing(look));
  Circle(cr, 44, 50, 26);
  Part(cr, Hex(0xd9a05a));
  // Five lines each way, 9 apart, in the batter colour darkened by 0.35.
  for (int i = -2; i <= 2; ++i) {
    Line(cr, {44 + i * 9.0, 26}, {44 + i * 9.0, 74},
         Darker(Hex(0xd9a05a), 0.35), 2.5);
    Line(cr, {20, 50 + i * 9.0}, {68, 50 + i * 9.0},
         Darker(Hex(0xd9a05a), 0.35), 2.5);
  }
  // The same circle is stroked again after the grid so the disc edge sits over the grid lines.
  Circle(cr, 44, 50, 26);
  Stroke(cr, kInk, kOutline);
  Circle(cr, 80, 30, 4);
  Lit(cr, look.accent);
}

// Drawn in order: stand, round Casing body, dark lens ring, glass tinted by Mix of kScreen and
// accent at 0.4, then a white glint.
void Webcam(cairo_t* cr, Look& look) {
  Poly(cr, {{40, 66}, {60, 66}, {70, 86}, {30, 86}});
  Part(cr, kDarkMetal);
  Circle(cr, 50, 42, 30);
  Part(cr, Casing(look));
  Circle(cr, 50, 42, 16);
  Part(cr, kDarkMetal);
  Circle(cr, 50, 42, 9);
  Lit(cr, Mix(kScreen, look.accent, 0.4));
  Circle(cr, 47, 39, 3);
  Fill(cr, kWhite, 0.8);
}

// Cap, neck, bottle and paper label, then an accent cross drawn with Cross.
void MedBottle(cairo_t* cr, Look& look) {
  RoundRect(cr, 40, 8, 20, 14, 3);
  Part(cr, kWhite);
  RoundRect(cr, 36, 20, 28, 10, 3);
  Part(cr, Hex(0x7c4a2a));
  RoundRect(cr, 24, 28, 52, 64, 12);
  Part(cr, Hex(0x8a5530));
  RoundRect(cr, 28, 44, 44, 32, 3);
  Part(cr, kPaper);
  Cross(cr, 50, 60, 10, 6, look.accent);
}

// Two instruments, each in its own save/restore frame at the same centre. The first is turned by
// -pi/4 and the second by +pi/4, so they cross at (50,50).
void SurgicalTools(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4);
  RoundRect(cr, -5, -2, 10, 46, 3);
  Part(cr, kSteel);
  Poly(cr, {{-5, -2}, {5, -2}, {6, -28}, {-2, -44}});
  Part(cr, kWhite);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, M_PI / 4);
  // The two blade polygons share the top edge from x -3 to 3 at y -42 and splay to opposite sides
  // at y 40, forming the open pair.
  Poly(cr, {{-3, -42}, {3, -42}, {8, 40}, {2, 40}});
  Part(cr, kSteel);
  Poly(cr, {{-3, -42}, {3, -42}, {-2, 40}, {-8, 40}});
  Part(cr, kSteel);
  RoundRect(cr, -9, 20, 18, 8, 2);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// The pump flag is one even Chance(0.5). True keeps the piston upright with a red body; false
// tilts it by -pi/4 with a gunmetal body.
void Piston(cairo_t* cr, Look& look) {
  const bool pump = look.variant.Chance(0.5);
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, pump ? 0 : -M_PI / 4);
  RoundRect(cr, -4, -46, 8, 40, 2);
  Part(cr, kSteel);
  RoundRect(cr, -16, -12, 32, 52, 4);
  Part(cr, pump ? Hex(0xc84a3a) : kGunmetal);
  RoundRect(cr, -16, 0, 32, 8, 1);
  Lit(cr, look.accent);
  // The end eyes at y -46 and 44 are drawn last, over the ends of the rod and cylinder.
  Circle(cr, 0, -46, 7);
  Part(cr, kGunmetal);
  Circle(cr, 0, 44, 7);
  Part(cr, kGunmetal);
  cairo_restore(cr);
}

// The antenna is stroked in ink and then in steel, with an accent tip, before the dark body and
// the level bars.
void Amplifier(cairo_t* cr, Look& look) {
  Line(cr, {70, 30}, {84, 6}, kInk, 5);
  Line(cr, {70, 30}, {84, 7}, kSteel, 2);
  Circle(cr, 84, 6, 4);
  Lit(cr, look.accent);
  RoundRect(cr, 10, 30, 80, 48, 6);
  Part(cr, kDarkMetal);
  for (int i = 0; i < 5; ++i) {
    // Bar i starts at 62-5i and is 8+5i high, so every bar ends at y 70 while the heights rise
    // from 8 to 28 left to right.
    RoundRect(cr, 18 + i * 8, 62 - i * 5, 6, 8 + i * 5, 1);
    Fill(cr, look.accent);
  }
  Knob(cr, 72, 52, 7);
}

// Frame at (50,50) turned by -0.35 radians: a platter of radius 22 centred at y -8, a hub, an arm
// from (20,26) toward the hub, and an accent label.
void DataDrive(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.35);
  RoundRect(cr, -32, -40, 64, 80, 5);
  Part(cr, kSteel);
  Circle(cr, 0, -8, 22);
  Part(cr, Lighter(kSteel, 0.3));
  Circle(cr, 0, -8, 5);
  Fill(cr, kGunmetal);
  Line(cr, {20, 26}, {4, -4}, kGunmetal, 4);
  RoundRect(cr, -24, 26, 22, 8, 2);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// The flame comes first, and its flat bottom edge at y 28 meets the top of the tube. Base, tube,
// accent collar and gas hose follow.
void BunsenBurner(cairo_t* cr, Look& look) {
  Poly(cr, {{50, 4}, {60, 20}, {56, 28}, {44, 28}, {40, 20}});
  Fill(cr, Hex(0x56a8ff));
  Ellipse(cr, 50, 86, 28, 7);
  Part(cr, kGunmetal);
  RoundRect(cr, 42, 28, 16, 56, 3);
  Part(cr, kSteel);
  RoundRect(cr, 40, 58, 20, 8, 2);
  Lit(cr, look.accent);
  Cable(cr, {{58, 78}, {86, 76}, {92, 62}}, kRubber);
}

// Three tubes 22 apart. The third tube's liquid is look.accent.
void ChemistrySet(cairo_t* cr, Look& look) {
  const Rgb liquids[] = {Hex(0x9be05a), Hex(0xf08a7a), look.accent};
  for (int i = 0; i < 3; ++i) {
    const double x = 22 + i * 22;
    RoundRect(cr, x, 14, 12, 60, 6);
    Part(cr, kGlass);
    // The liquid in tube i starts at 40+6i and is 34-6i high, so every level ends at 74, where the
    // tube ends (14+60), while the tops fall from left to right.
    RoundRect(cr, x, 40 + i * 6, 12, 34 - i * 6, 6);
    Lit(cr, liquids[i]);
  }
  // The rack bars are drawn after the tubes, so the upper bar at y 52 to 62 crosses in front of
  // them.
  RoundRect(cr, 10, 52, 80, 10, 2);
  Part(cr, kWood);
  RoundRect(cr, 10, 80, 80, 10, 2);
  Part(cr, kWood);
}

// Drawn in order: base, curved arm stroked in ink 12 wide and kAppliance 6 wide, stage, then the
// tube in a frame at (50,34) turned by -0.5 radians.
void Microscope(cairo_t* cr, Look& look) {
  Ellipse(cr, 50, 86, 32, 7);
  Part(cr, kDarkMetal);
  cairo_move_to(cr, 64, 84);
  cairo_curve_to(cr, 84, 70, 84, 40, 62, 30);
  Stroke(cr, kInk, 12);
  cairo_move_to(cr, 64, 84);
  cairo_curve_to(cr, 84, 70, 84, 40, 62, 30);
  Stroke(cr, kAppliance, 6);
  RoundRect(cr, 24, 62, 40, 6, 2);
  Part(cr, kGunmetal);
  cairo_save(cr);
  cairo_translate(cr, 50, 34);
  cairo_rotate(cr, -0.5);
  RoundRect(cr, -7, -26, 14, 48, 3);
  Part(cr, kAppliance);
  RoundRect(cr, -5, 20, 10, 8, 1);
  Part(cr, kGunmetal);
  RoundRect(cr, -7, -8, 14, 6, 1);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

void Calipers(cairo_t* cr, Look& look) {
  RoundRect(cr, 8, 28, 84, 12, 2);
  Part(cr, kSteel);
  // Twelve ticks 5 apart from x 30 to 85. Odd ticks end at 32 and even ticks at 35, so long and
  // short marks alternate, starting with a long one.
  for (int i = 0; i < 12; ++i) {
    Line(cr, {30 + i * 5.0, 28}, {30 + i * 5.0, i % 2 ? 32.0 : 35.0}, kInk,
         1.2);
  }
  Poly(cr, {{8, 28}, {22, 28}, {22, 86}, {14, 80}, {8, 40}});
  Part(cr, kSteel);
  Poly(cr, {{34, 22}, {50, 22}, {50, 48}, {40, 80}, {34, 76}});
  Part(cr, kGunmetal);
  Circle(cr, 42, 36, 5);
  Lit(cr, look.accent);
}

void Gauge(cairo_t* cr, Look& look) {
  RoundRect(cr, 44, 78, 12, 16, 2);
  Part(cr, kBrass);
  Circle(cr, 50, 46, 36);
  Part(cr, kBrass);
  Circle(cr, 50, 46, 28);
  Part(cr, kWhite);
  // The scale arc runs from 0.8pi to 2.2pi, 252 degrees with the gap at the bottom. The accent
  // band covers its last 0.4pi, and the red needle points up and to the right.
  cairo_arc(cr, 50, 46, 22, M_PI * 0.8, M_PI * 2.2);
  Stroke(cr, kGunmetal, 2);
  cairo_arc(cr, 50, 46, 22, M_PI * 1.8, M_PI * 2.2);
  Stroke(cr, look.accent, 4);
  Line(cr, {50, 46}, {64, 30}, kRed, 3);
  Circle(cr, 50, 46, 4);
  Fill(cr, kInk);
}

// Drawn in order: station box with a Screen and a knob, cable to the iron, then the iron in a
// frame at (70,34) turned by 0.7 radians. The grip is look.accent and the steel tip tapers to 2
// wide.
void SolderingStation(cairo_t* cr, Look& look) {
  RoundRect(cr, 8, 56, 50, 34, 5);
  Part(cr, kDarkMetal);
  Screen(cr, 14, 62, 26, 12, look.accent);
  Knob(cr, 48, 80, 5);
  Cable(cr, {{58, 70}, {70, 66}, {64, 50}}, kRubber);
  cairo_save(cr);
  cairo_translate(cr, 70, 34);
  cairo_rotate(cr, 0.7);
  RoundRect(cr, -6, -10, 12, 32, 5);
  Part(cr, look.accent);
  Poly(cr, {{-3, -10}, {3, -10}, {1, -30}, {-1, -30}});
  Part(cr, kSteel);
  cairo_restore(cr);
}

// Frame at (50,50) turned by -pi/4: shaft, rubber grip, ring head with a gunmetal socket, and an
// accent window.
void TorqueWrench(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4);
  RoundRect(cr, -6, -30, 12, 72, 4);
  Part(cr, kSteel);
  RoundRect(cr, -8, 16, 16, 30, 5);
  Part(cr, kRubber);
  Circle(cr, 0, -36, 12);
  Part(cr, kSteel);
  Circle(cr, 0, -36, 5);
  Fill(cr, kGunmetal);
  RoundRect(cr, -4, -14, 8, 20, 2);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// The flame comes first, then the torch in a frame at (46,54) turned by -pi/4. The Knob is drawn
// inside that frame too, so its pointer tilts with the torch.
void WeldingTorch(cairo_t* cr, Look& look) {
  Poly(cr, {{78, 14}, {96, 4}, {90, 22}});
  Fill(cr, Hex(0x7ec8ff));
  cairo_save(cr);
  cairo_translate(cr, 46, 54);
  cairo_rotate(cr, -M_PI / 4);
  RoundRect(cr, -7, -10, 14, 52, 5);
  Part(cr, kBrass);
  RoundRect(cr, -3, -42, 6, 34, 2);
  Part(cr, kSteel);
  Knob(cr, 10, 6, 5);
  RoundRect(cr, -7, 18, 14, 6, 1);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// Drawn in order: bottom rim, steel can, a label band in one of two fixed colours chosen by
// Chance(0.5), an accent badge, then the lighter top ellipse, which caps the body at y 26.
void CannedFood(cairo_t* cr, Look& look) {
  Ellipse(cr, 50, 82, 28, 8);
  Part(cr, kSteel);
  RoundRect(cr, 22, 26, 56, 56, 2);
  Part(cr, kSteel);
  RoundRect(cr, 22, 38, 56, 32, 1);
  Part(cr, look.variant.Chance(0.5) ? kRed : Hex(0x3c7a4a));
  Circle(cr, 50, 54, 9);
  Lit(cr, look.accent);
  Ellipse(cr, 50, 26, 28, 8);
  Part(cr, Lighter(kSteel, 0.3));
}

// Drawn in order: rusty block, three heads 19 apart darkened by 0.1, a Cog on the right edge, two
// spots at 0.8, then an accent plate.
void EngineBlock(cairo_t* cr, Look& look) {
  const Rgb rust = Hex(0x9a5a34);
  RoundRect(cr, 14, 30, 64, 50, 5);
  Part(cr, rust);
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, 20 + i * 19, 14, 14, 18, 3);
    Part(cr, Darker(rust, 0.1));
  }
  Cog(cr, 78, 64, 14, 8, kGunmetal);
  Circle(cr, 34, 56, 6);
  Fill(cr, Hex(0x5aa88a), 0.8);
  Circle(cr, 56, 46, 4);
  Fill(cr, Hex(0x5aa88a), 0.8);
  RoundRect(cr, 20, 70, 30, 6, 1);
  Lit(cr, look.accent);
}

// The panel polygon comes first, then the grid lines, then the same polygon stroked with kOutline
// so the border sits over the line ends.
void SolarCell(cairo_t* cr, Look& look) {
  Poly(cr, {{20, 20}, {90, 20}, {80, 80}, {10, 80}});
  Part(cr, Hex(0x2b4f8c));
  for (int i = 1; i < 4; ++i) {
    Line(cr, {20 - i * 2.5 + i * 17.5, 20}, {10 + i * 17.5, 80}, Hex(0x7ea6e0),
         1.6);
    Line(cr, {18.3 - 0 + 0 * i, 20 + i * 15.0}, {90 - i * 2.5, 20 + i * 15.0},
         Hex(0x7ea6e0), 1.6);
  }
  Poly(cr, {{20, 20}, {90, 20}, {80, 80}, {10, 80}});
  Stroke(cr, kInk, kOutline);
  RoundRect(cr, 36, 84, 28, 8, 2);
  Lit(cr, look.accent);
}

// Four bars, each in its own frame shifted by (i-1.5) times (6,8), so the offsets run from
// (-9,-12) to (9,12). All are turned by -pi/5, with ribs 11 apart in rust darkened by 0.4.
void Rebar(cairo_t* cr, Look& look) {
  const Rgb rust = Hex(0x8a5a3a);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50 + (i - 1.5) * 6, 50 + (i - 1.5) * 8);
    cairo_rotate(cr, -M_PI / 5);
    RoundRect(cr, -44, -4, 88, 8, 3);
    Part(cr, rust);
    for (int t = 0; t < 8; ++t) {
      Line(cr, {-38 + t * 11.0, -3}, {-34 + t * 11.0, 3}, Darker(rust, 0.4),
           1.5);
    }
    cairo_restore(cr);
  }
  // The accent tag is drawn last at the centre, with the same -pi/5 turn, on top of every bar.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 5);
  RoundRect(cr, -6, -20, 12, 40, 2);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

// Drawn in order: cloth outline, a darker fold sharing the corners (14,64), (84,80) and (30,86),
// three steel ring grommets, a stain at 0.8, then an accent tie line.
void Tarp(cairo_t* cr, Look& look) {
  const Rgb cloth = Hex(0x4f6a8a);
  Poly(cr, {{10, 30}, {60, 18}, {90, 40}, {84, 80}, {30, 86}, {14, 64}});
  Part(cr, cloth);
  Poly(cr, {{14, 64}, {60, 52}, {84, 80}, {30, 86}});
  Part(cr, Darker(cloth, 0.15));
  for (Point p : {Point{14, 32}, Point{60, 21}, Point{86, 42}}) {
    Circle(cr, p.x, p.y, 3.5);
    Stroke(cr, kSteel, 2);
  }
  Circle(cr, 44, 40, 5);
  Fill(cr, Hex(0x8a7a5a), 0.8);
  Line(cr, {24, 70}, {52, 62}, look.accent, 3);
}

// Two picks, the second turned 0.35 radians further. i 0 has an accent handle and a hook bent
// toward +x; i 1 has a gunmetal handle and a hook bent toward -x.
void Lockpick(cairo_t* cr, Look& look) {
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, -M_PI / 4 + i * 0.35);
    RoundRect(cr, -5, 6, 10, 36, 3);
    Part(cr, i == 0 ? look.accent : kGunmetal);
    // The shank and hook path is built twice, stroked in ink 6 wide and then in steel 2.5 wide.
    cairo_move_to(cr, 0, 6);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, i == 0 ? 6 : -6, -42);
    Stroke(cr, kInk, 6);
    cairo_move_to(cr, 0, 6);
    cairo_line_to(cr, 0, -36);
    cairo_line_to(cr, i == 0 ? 6 : -6, -42);
    Stroke(cr, kSteel, 2.5);
    cairo_restore(cr);
  }
}

// The glow disc and bright core come first at the upper right. The stick follows in a frame at
// (48,54) turned by pi/4, and its paper cap from -34 to -26 overlaps the stick's end at -30.
void Flare(cairo_t* cr, Look& look) {
  Circle(cr, 76, 22, 16);
  Fill(cr, Hex(0xff5a3a), 0.35);
  Circle(cr, 76, 22, 8);
  Fill(cr, Hex(0xffd0a0));
  cairo_save(cr);
  cairo_translate(cr, 48, 54);
  cairo_rotate(cr, M_PI / 4);
  RoundRect(cr, -9, -30, 18, 66, 4);
  Part(cr, kRed);
  RoundRect(cr, -9, 14, 18, 8, 1);
  Lit(cr, look.accent);
  RoundRect(cr, -9, -34, 18, 8, 2);
  Part(cr, kPaper);
  cairo_restore(cr);
}

}  // namespace

// Returns this file's lookup table. kRules has static storage, so the returned span stays valid
// after the call.
std::span<const MotifRule> WorldMotifs() {
  // Rules with an empty first string pair a keyword with a drawer, and the last six pair a
  // category name with an empty keyword. Several drawers appear more than once: Pot under
  // 'cooker', 'pot' and Household, and Gamepad, MedBottle, DataDrive, Piston and Tarp under both a
  // keyword and a category. Longer keywords such as 'car radio' and 'baby monitor' sit above
  // 'radio' and 'monitor', and a lookup that stops at its first match depends on that order.
  static constexpr MotifRule kRules[] = {
      {"", "alarm clock", AlarmClock},
      {"", "wall clock", WallClock},
      {"", "baby monitor", BabyMonitor},
      {"", "walkie", WalkieTalkie},
      {"", "bathroom scale", BathroomScale},
      {"", "bicycle pump", BicyclePump},
      {"", "blender", Blender},
      {"", "drone", Drone},
      {"", "calculator", Calculator},
      {"", "camping stove", CampingStove},
      {"", "car radio", CarRadio},
      {"", "radio", VintageRadio},
      {"", "ceiling fan", CeilingFan},
      {"", "coffee", CoffeeMaker},
      {"", "mouse", Mouse},
      {"", "drill", Drill},
      {"", "lamp", DeskLamp},
      {"", "camera", DigitalCamera},
      {"", "kettle", Kettle},
      {"", "extension cord", ExtensionCord},
      {"", "extinguisher", Extinguisher},
      {"", "flashlight", Flashlight},
      {"", "game console", Gamepad},
      {"", "hose", GardenHose},
      {"", "hair dryer", HairDryer},
      {"", "headphones", Headphones},
      {"", "hot plate", HotPlate},
      {"", "keyboard", Keyboard},
      {"", "laptop", Laptop},
      {"", "microwave", Microwave},
      {"", "fridge", MiniFridge},
      {"", "chair", OfficeChair},
      {"", "boots", Boot},
      {"", "sneakers", Sneaker},
      {"", "heater", PortableHeater},
      {"", "cooker", Pot},
      {"", "pot", Pot},
      {"", "printer", Printer},
      {"", "jacket", RainJacket},
      {"", "coat", WinterCoat},
      {"", "remote control", Remote},
      {"", "duck", RubberDuck},
      {"", "sewing", SewingMachine},
      {"", "smartphone", Smartphone},
      {"", "tablet", Tablet},
      {"", "smoke detector", SmokeDetector},
      {"", "speaker", SpeakerBox},
      {"", "telephone", Telephone},
      {"", "racket", TennisRacket},
      {"", "toaster", Toaster},
      {"", "robot", ToyRobot},
      {"", "monitor", TubeMonitor},
      {"", "typewriter", Typewriter},
      {"", "umbrella", Umbrella},
      {"", "vacuum", Vacuum},
      {"", "vhs", VhsPlayer},
      {"", "waffle", WaffleIron},
      {"", "webcam", Webcam},
      {"", "antiseptic", MedBottle},
      {"", "surgical", SurgicalTools},
      {"", "hydraulic", Piston},
      {"", "amplifier", Amplifier},
      {"", "data drive", DataDrive},
      {"", "bunsen", BunsenBurner},
      {"", "chemistry", ChemistrySet},
      {"", "microscope", Microscope},
      {"", "calipers", Calipers},
      {"", "gauge", Gauge},
      {"", "soldering", SolderingStation},
      {"", "wrench", TorqueWrench},
      {"", "welding", WeldingTorch},
      {"", "canned", CannedFood},
      {"", "engine", EngineBlock},
      {"", "solar", SolarCell},
      {"", "rebar", Rebar},
      {"", "tarp", Tarp},
      {"", "lockpick", Lockpick},
      {"", "flare", Flare},
      {"Safe to Recycle", "", Gamepad},
      {"Household", "", Pot},
      {"Medical", "", MedBottle},
      {"Electronics", "", DataDrive},
      {"Mechanical", "", Piston},
      {"Topside Material", "", Tarp},
  };
  return kRules;
}

}  // namespace artwork
