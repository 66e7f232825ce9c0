// Crafting materials and workshop parts on a 100 x 100 canvas.
#include <cmath>

#include "motifs.h"

namespace artwork {
namespace {

// Unlike the path-only hexagons elsewhere, this draws a whole bolt: a hex head with a corner at
// 30°, painted steel, and a dark hole at 0.45 r.
void Bolt(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI / 3 * i + M_PI / 6;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  Part(cr, kSteel);
  Circle(cr, cx, cy, r * 0.45);
  Fill(cr, kDarkMetal);
}

void MetalParts(cairo_t* cr, Look& look) {
  // A bracket plate with two ink holes.
  Poly(cr, {{14, 56}, {58, 40}, {76, 60}, {32, 78}});
  Part(cr, kSteel);
  Circle(cr, 28, 62, 3);
  Fill(cr, kInk);
  Circle(cr, 60, 50, 3);
  Fill(cr, kInk);
  RoundRect(cr, 50, 16, 12, 40, 2);
  Part(cr, kGunmetal);
  // The bolts come after the strip. The first sits on the strip's top end, and the second is loose
  // at the lower right.
  Bolt(cr, 56, 18, 11);
  Bolt(cr, 76, 78, 12);
  RoundRect(cr, 18, 70, 20, 6, 2);
  Lit(cr, look.accent);
}

void PlasticParts(cairo_t* cr, Look& look) {
  const Rgb tints[] = {Hex(0x4aa3df), Hex(0xf0c330), Hex(0xe86a4a),
                       Hex(0xf2f2f2)};
  // The three pieces take consecutive tints mod 4, so they always differ; for example, first = 3
  // gives tints 3, 0 and 1. `Pick(4)` must stay below 4 to index `tints`.
  const int first = look.variant.Pick(4);
  Poly(cr, {{16, 40}, {46, 28}, {56, 56}, {24, 70}});
  Part(cr, tints[first]);
  Poly(cr, {{50, 62}, {84, 50}, {86, 82}, {56, 86}});
  Part(cr, tints[(first + 1) % 4]);
  RoundRect(cr, 52, 16, 30, 30, 8);
  Part(cr, tints[(first + 2) % 4]);
  Circle(cr, 67, 31, 6);
  Fill(cr, kInk, 0.5);
  Circle(cr, 30, 80, 7);
  Lit(cr, look.accent);
}

void RubberParts(cairo_t* cr, Look& look) {
  Circle(cr, 42, 46, 30);
  Part(cr, kRubber);
  Circle(cr, 42, 46, 15);
  Fill(cr, kInk);
  // Twelve tread marks every 30° run between radius 22 and 28 on the 30-unit tyre.
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Line(cr, {42 + 22 * std::cos(a), 46 + 22 * std::sin(a)},
         {42 + 28 * std::cos(a), 46 + 28 * std::sin(a)}, Hex(0x55565e), 2.5);
  }
  RoundRect(cr, 58, 64, 30, 20, 6);
  Part(cr, Hex(0x45464d));
  RoundRect(cr, 58, 70, 30, 5, 1);
  Lit(cr, look.accent);
}

void Fabric(cairo_t* cr, Look& look) {
  const Rgb cloth = look.variant.Chance(0.5) ? kFabric : Hex(0x8e9a72);
  for (int i = 0; i < 3; ++i) {
    // The layers stack upward at y = 64, 46 and 28. Each is shifted 4 right and 4 narrower than
    // the one below, and the middle one is lighter.
    const double y = 64 - i * 18;
    RoundRect(cr, 14 + i * 4, y, 72 - i * 4, 20, 6);
    Part(cr, i == 1 ? Lighter(cloth, 0.15) : cloth);
    cairo_move_to(cr, 20 + i * 4, y + 10);
    cairo_line_to(cr, 80, y + 10);
    // A 3-on, 3-off dash draws the stitches. The dash is cleared after each stroke so no later
    // stroke comes out dashed.
    constexpr double kStitch[] = {3, 3};
    cairo_set_dash(cr, kStitch, 2, 0);
    Stroke(cr, Darker(cloth, 0.45), 1.6);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  RoundRect(cr, 60, 22, 8, 62, 1);
  Lit(cr, look.accent);
}

void Wires(cairo_t* cr, Look& look) {
  // All three loops get their ink outline in the first pass and their colour in the second, so no
  // outline covers a coloured loop. The middle loop takes the accent.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 3; ++i) {
      Ellipse(cr, 46 + i * 3, 48 - i * 2, 30 - i * 4, 22 - i * 3);
      Stroke(cr, pass == 0 ? kInk : (i == 1 ? look.accent : kCopper),
             pass == 0 ? 9 : 4.5);
    }
  }
  // A loose cable end, ink under copper, leads to the plug.
  cairo_move_to(cr, 74, 56);
  cairo_curve_to(cr, 84, 66, 80, 78, 70, 84);
  Stroke(cr, kInk, 9);
  cairo_move_to(cr, 74, 56);
  cairo_curve_to(cr, 84, 66, 80, 78, 70, 84);
  Stroke(cr, kCopper, 4.5);
  RoundRect(cr, 56, 78, 16, 12, 2);
  Part(cr, kGunmetal);
  Line(cr, {56, 81}, {48, 81}, kBrass, 2.5);
  Line(cr, {56, 87}, {48, 87}, kBrass, 2.5);
}

void Chemicals(cairo_t* cr, Look& look) {
  // Flask with liquid and a stopper.
  RoundRect(cr, 40, 10, 20, 10, 2);
  Part(cr, kWood);
  cairo_move_to(cr, 42, 20);
  cairo_line_to(cr, 58, 20);
  cairo_line_to(cr, 58, 40);
  cairo_line_to(cr, 82, 80);
  cairo_curve_to(cr, 84, 86, 80, 90, 74, 90);
  cairo_line_to(cr, 26, 90);
  cairo_curve_to(cr, 20, 90, 16, 86, 18, 80);
  cairo_line_to(cr, 42, 40);
  cairo_close_path(cr);
  Part(cr, kGlass);
  const Rgb liquid = look.variant.Chance(0.5) ? Hex(0x9be05a) : Hex(0xe8d44d);
  // The liquid polygon fills the flask's lower part, from y = 60 to just above the base.
  Poly(cr, {{30, 60}, {70, 60}, {80, 80}, {76, 86}, {24, 86}, {20, 80}});
  Lit(cr, liquid);
  Circle(cr, 44, 74, 4);
  Fill(cr, Lighter(liquid, 0.6));
  Circle(cr, 58, 68, 2.5);
  Fill(cr, Lighter(liquid, 0.6));
  RoundRect(cr, 42, 28, 16, 6, 1);
  Lit(cr, look.accent);
}

void Battery(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  // The tilt ranges from −0.5 to −0.3 rad about the centre.
  cairo_rotate(cr, look.variant.Range(-0.5, -0.3));
  RoundRect(cr, -10, -44, 20, 10, 2);
  Part(cr, kSteel);
  RoundRect(cr, -20, -36, 40, 78, 6);
  Part(cr, kDarkMetal);
  RoundRect(cr, -20, -36, 40, 22, 6);
  Part(cr, look.accent);
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, -12, -6 + i * 14, 24, 9, 2);
    Fill(cr, Lighter(look.accent, 0.35));
  }
  cairo_restore(cr);
}

void PowerCell(cairo_t* cr, Look& look) {
  // A glowing cylinder cell in a cage.
  Ellipse(cr, 50, 82, 26, 9);
  Part(cr, kGunmetal);
  RoundRect(cr, 24, 24, 52, 58, 4);
  Lit(cr, Mix(look.accent, kWhite, 0.25));
  // The bars sit at x = 24, 39.3, 54.6 and 69.9. At 6 units wide, the last ends at 75.9, inside
  // the cell's right edge at 76.
  for (int i = 0; i < 4; ++i) {
    RoundRect(cr, 24 + i * 15.3, 24, 6, 58, 2);
    Part(cr, kGunmetal);
  }
  // The steel top ellipse and brass terminal come last, over the upper ends of the bars.
  Ellipse(cr, 50, 22, 26, 9);
  Part(cr, kSteel);
  RoundRect(cr, 44, 10, 12, 10, 2);
  Part(cr, kBrass);
}

void CarBattery(cairo_t* cr, Look& look) {
  const bool industrial = look.variant.Chance(0.5);
  // Two terminals, red and steel, sit on top; the case drawn next covers their lower edges.
  RoundRect(cr, 22, 18, 14, 12, 2);
  Part(cr, kRed);
  RoundRect(cr, 64, 18, 14, 12, 2);
  Part(cr, kSteel);
  RoundRect(cr, 12, 28, 76, 58, 6);
  Part(cr, industrial ? Hex(0x4f6b4a) : kDarkMetal);
  RoundRect(cr, 12, 28, 76, 12, 4);
  Part(cr, kGunmetal);
  RoundRect(cr, 22, 50, 56, 22, 3);
  Lit(cr, look.accent);
  // A bolt glyph in ink on the lit label.
  Poly(cr, {{52, 52}, {40, 63}, {50, 63}, {46, 71}, {60, 58}, {50, 58}});
  Fill(cr, kInk);
}

void Spring(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  // Translating, rotating and translating back turns the spring about the canvas centre while the
  // `Coil` call keeps canvas coordinates.
  cairo_rotate(cr, -M_PI / 2 + 0.5);
  cairo_translate(cr, -50, -50);
  Coil(cr, 14, 86, 52, 20, 7, kSteel);
  cairo_restore(cr);
  Circle(cr, 78, 78, 8);
  Lit(cr, look.accent);
}

void Gear(cairo_t* cr, Look& look) {
  Cog(cr, 40, 42, 28, 10, kSteel);
  // The smaller cog's metal depends on the variant, and the lit hub marks the larger one.
  Cog(cr, 70, 70, 20, 8, look.variant.Chance(0.5) ? kBrass : kGunmetal);
  Circle(cr, 40, 42, 6);
  Lit(cr, look.accent);
}

void Circuit(cairo_t* cr, Look& look) {
  const Rgb board = look.variant.Chance(0.5) ? Hex(0x2e7d4f) : Hex(0x2d5f8a);
  RoundRect(cr, 12, 16, 76, 68, 5);
  Part(cr, board);
  const Rgb trace = Lighter(board, 0.45);
  // The traces use a lighter shade of the board colour.
  Line(cr, {20, 30}, {40, 30}, trace, 2.2);
  Line(cr, {40, 30}, {48, 40}, trace, 2.2);
  Line(cr, {20, 70}, {70, 70}, trace, 2.2);
  Line(cr, {80, 26}, {80, 60}, trace, 2.2);
  RoundRect(cr, 38, 38, 26, 24, 3);
  Part(cr, kDarkMetal);
  RoundRect(cr, 44, 44, 14, 12, 2);
  Lit(cr, look.accent);
  RoundRect(cr, 18, 46, 10, 16, 2);
  Part(cr, Hex(0xe0c070));
  Circle(cr, 74, 44, 6);
  Part(cr, kSteel);
  for (int i = 0; i < 4; ++i) {
    Circle(cr, 24 + i * 6, 78, 1.8);
    Fill(cr, kBrass);
  }
}

void MagneticCoil(cairo_t* cr, Look& look) {
  RoundRect(cr, 16, 22, 12, 58, 3);
  Part(cr, kGunmetal);
  RoundRect(cr, 72, 22, 12, 58, 3);
  Part(cr, kGunmetal);
  RoundRect(cr, 26, 30, 48, 42, 4);
  Part(cr, kCopper);
  for (int i = 0; i < 6; ++i) {
    Line(cr, {32 + i * 7.2, 31}, {32 + i * 7.2, 71}, Darker(kCopper, 0.4), 2);
  }
  RoundRect(cr, 26, 46, 48, 8, 1);
  Lit(cr, look.accent);
}

void Ingots(cairo_t* cr, Look& look) {
  const Rgb metal = look.variant.Chance(0.5) ? kSteel : Hex(0x8f9bb0);
  // Each ingot is a 48-wide, 22-tall trapezoid with a white highlight strip near its top. Two sit
  // at the bottom, one tinted 35% toward the accent in the middle and one on top.
  auto ingot = [&](double x, double y, Rgb color) {
    Poly(cr, {{x, y + 22}, {x + 8, y}, {x + 40, y}, {x + 48, y + 22}});
    Part(cr, color);
    Poly(cr,
         {{x + 10, y + 4}, {x + 38, y + 4}, {x + 40, y + 8}, {x + 8, y + 8}});
    Fill(cr, kWhite, 0.45);
  };
  ingot(6, 66, metal);
  ingot(46, 66, metal);
  ingot(26, 42, Mix(metal, look.accent, 0.35));
  ingot(26, 18, metal);
}

void Sheet(cairo_t* cr, Look& look) {
  // A woven sheet, the weave tinted by rarity.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.3);
  RoundRect(cr, -36, -30, 72, 60, 4);
  Part(cr, Hex(0x2a2d33));
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 5; ++j) {
      // Only cells where i + j is even are drawn, which gives a checkerboard of 15 of the 30
      // cells.
      if ((i + j) % 2 != 0) continue;
      RoundRect(cr, -32 + i * 11, -26 + j * 11, 9, 9, 1);
      Fill(cr, Mix(Hex(0x4a4f58), look.accent, 0.35));
    }
  }
  cairo_restore(cr);
}

void FuelCan(cairo_t* cr, Look& look) {
  const Rgb can = look.variant.Chance(0.5) ? kRed : Hex(0x5f7d3f);
  RoundRect(cr, 60, 8, 12, 16, 2);
  Part(cr, kGunmetal);
  // The can outline has a cut upper right corner; the small gunmetal spout drawn before it sits on
  // that edge.
  Poly(cr, {{20, 22}, {64, 22}, {80, 38}, {80, 88}, {20, 88}});
  Part(cr, can);
  RoundRect(cr, 26, 28, 24, 10, 4);
  Fill(cr, kInk);
  // Darker crossed lines emboss the can's side.
  Line(cr, {28, 48}, {72, 80}, Darker(can, 0.35), 4);
  Line(cr, {72, 48}, {28, 80}, Darker(can, 0.35), 4);
  RoundRect(cr, 34, 56, 32, 16, 3);
  Lit(cr, look.accent);
}

void OilCan(cairo_t* cr, Look& look) {
  // The spout is drawn first so the body covers its base.
  Line(cr, {58, 34}, {88, 14}, kInk, 8);
  Line(cr, {58, 34}, {88, 14}, kBrass, 4);
  Ellipse(cr, 44, 80, 30, 9);
  Part(cr, kGunmetal);
  Poly(cr, {{16, 80}, {16, 52}, {38, 30}, {50, 30}, {72, 52}, {72, 80}});
  Part(cr, Hex(0x3c6e9c));
  RoundRect(cr, 16, 56, 56, 14, 1);
  Lit(cr, look.accent);
  Circle(cr, 44, 30, 5);
  Part(cr, kBrass);
}

void TapeRoll(cairo_t* cr, Look& look) {
  Circle(cr, 46, 46, 32);
  Part(cr, Hex(0x9aa0a6));
  Circle(cr, 46, 46, 16);
  Part(cr, kFabric);
  Circle(cr, 46, 46, 11);
  // The CLEAR operator erases everything painted inside the 11-unit hole, leaving a ring of fabric
  // core. The operator returns to OVER right away, or every later fill would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  Poly(cr, {{62, 74}, {88, 66}, {90, 84}, {70, 90}});
  Part(cr, Hex(0x9aa0a6));
  Circle(cr, 46, 46, 24);
  Stroke(cr, look.accent, 2.5);
}

void Screws(cairo_t* cr, Look& look) {
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    // Screws at x = 30, 50 and 70 alternate y between 54 and 60 and fan from 0.3 to −0.3 rad.
    cairo_translate(cr, 30 + i * 20, 54 + (i % 2) * 6);
    cairo_rotate(cr, 0.3 - i * 0.3);
    Poly(cr, {{-5, -18}, {5, -18}, {5, 18}, {0, 28}, {-5, 18}});
    Part(cr, kSteel);
    for (int t = 0; t < 5; ++t) {
      // Each thread line drops 3 units across the shank, so the threads slant.
      Line(cr, {-5, -12 + t * 7.0}, {5, -9 + t * 7.0}, kGunmetal, 1.8);
    }
    RoundRect(cr, -11, -28, 22, 10, 3);
    // Only the middle screw's head takes the accent.
    Part(cr, i == 1 ? look.accent : kSteel);
    Line(cr, {-5, -23}, {5, -23}, kInk, 2);
    cairo_restore(cr);
  }
}

void Magnet(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 20, 20);
  cairo_line_to(cr, 20, 54);
  // With y downward, the outer arc runs negatively from π to 0 through the bottom at y = 84. The
  // inner 12-unit arc runs back through the bottom as well, closing a U that opens upward.
  cairo_arc_negative(cr, 50, 54, 30, M_PI, 0);
  cairo_line_to(cr, 80, 20);
  cairo_line_to(cr, 62, 20);
  cairo_line_to(cr, 62, 54);
  cairo_arc(cr, 50, 54, 12, 0, M_PI);
  cairo_line_to(cr, 38, 20);
  cairo_close_path(cr);
  Part(cr, kRed);
  RoundRect(cr, 20, 14, 18, 14, 1);
  Part(cr, kSteel);
  RoundRect(cr, 62, 14, 18, 14, 1);
  Part(cr, kSteel);
  Line(cr, {8, 10}, {14, 16}, look.accent, 3);
  Line(cr, {92, 10}, {86, 16}, look.accent, 3);
}

void GunParts(cairo_t* cr, Look& look) {
  // A tray of parts: barrel section, bolt and recoil spring.
  const double bore = look.variant.Range(8, 12);
  cairo_save(cr);
  cairo_translate(cr, 46, 42);
  cairo_rotate(cr, -0.7);
  RoundRect(cr, -38, -bore / 2, 72, bore, 2);
  Part(cr, kSteel);
  RoundRect(cr, 22, -bore / 2 - 3, 12, bore + 6, 2);
  Part(cr, kGunmetal);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 72, 40);
  cairo_rotate(cr, 0.35);
  RoundRect(cr, -9, -22, 18, 40, 4);
  Part(cr, kGunmetal);
  RoundRect(cr, -4, -14, 8, 10, 2);
  Fill(cr, kInk);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 24, 54);
  cairo_rotate(cr, -M_PI / 2);
  Coil(cr, -8, 30, 0, 6, 4, kSteel);
  cairo_restore(cr);
  // The tray comes after the barrel, bolt and spring and before the item chosen below, which lies
  // on it.
  Poly(cr, {{8, 62}, {92, 62}, {84, 90}, {16, 90}});
  Part(cr, kDarkMetal);
  RoundRect(cr, 8, 62, 84, 7, 2);
  Lit(cr, look.accent);
  // A result of 0 gives a magazine, 1 gives pins, and any other value gives the trigger.
  switch (look.variant.Pick(3)) {
    case 0:  // a magazine
      RoundRect(cr, 56, 70, 30, 14, 3);
      Part(cr, kGunmetal);
      break;
    case 1:  // a handful of pins
      for (int i = 0; i < 3; ++i) {
        Line(cr, {30 + i * 12.0, 80}, {38 + i * 12.0, 74}, kSteel, 3);
      }
      break;
    default:  // a trigger
      cairo_move_to(cr, 40, 84);
      cairo_curve_to(cr, 42, 72, 54, 72, 56, 80);
      Stroke(cr, kBrass, 4);
      break;
  }
}

void Toolkit(cairo_t* cr, Look& look) {
  // A wrench over a screwdriver.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  // The screwdriver lies at +45° and the wrench at −45°, crossing at the canvas centre.
  cairo_rotate(cr, M_PI / 4);
  RoundRect(cr, -5, -20, 10, 56, 3);
  Part(cr, look.accent);
  RoundRect(cr, -2, -42, 4, 24, 1);
  Part(cr, kSteel);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4);
  RoundRect(cr, -6, -26, 12, 62, 5);
  Part(cr, kSteel);
  Circle(cr, 0, -34, 14);
  Part(cr, kSteel);
  // The cleared rectangle cuts the open jaw into the top of the 14-unit head, which spans y = −48
  // to −20. It also erases whatever lay under that slot.
  Poly(cr, {{-5, -50}, {5, -50}, {5, -36}, {-5, -36}});
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_restore(cr);
}

}  // namespace

std::span<const MotifRule> MaterialMotifs() {
  // A name containing "car battery" or "industrial battery" also contains "battery", and those
  // rules are listed before the plain battery rule. Each category-only fallback comes last.
  static constexpr MotifRule kRules[] = {
      {"", "gun parts", GunParts},
      {"", "metal parts", MetalParts},
      {"", "plastic parts", PlasticParts},
      {"", "rubber parts", RubberParts},
      {"", "fabric", Fabric},
      {"", "wires", Wires},
      {"", "chemicals", Chemicals},
      {"", "car battery", CarBattery},
      {"", "industrial battery", CarBattery},
      {"", "battery", Battery},
      {"", "spring", Spring},
      {"", "mechanical components", Gear},
      {"", "gear", Gear},
      {"", "electrical components", Circuit},
      {"", "circuit board", Circuit},
      {"", "power cell", PowerCell},
      {"", "coil", MagneticCoil},
      {"", "alloy", Ingots},
      {"", "carbon fiber", Sheet},
      {"", "fuel", FuelCan},
      {"", "machine oil", OilCan},
      {"", "duct tape", TapeRoll},
      {"", "screws", Screws},
      {"", "magnet", Magnet},
      {"Basic Material", "", MetalParts},
      {"Refined Material", "", Ingots},
      {"Advanced Material", "", Circuit},
      {"Workshop Upgrade", "", Toolkit},
  };
  return kRules;
}

}  // namespace artwork
