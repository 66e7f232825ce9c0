// Valuables and things of nature on a 100 x 100 canvas.
#include <cmath>

#include "motifs.h"

namespace artwork {
namespace {

constexpr Rgb kGold = Hex(0xf0c04a);
constexpr Rgb kSilver = Hex(0xd4d8de);

void Gem(cairo_t* cr, double cx, double cy, double r, Rgb color) {
  Poly(cr, {{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}});
  Lit(cr, color);
  Poly(cr, {{cx, cy - r * 0.6}, {cx + r * 0.35, cy}, {cx, cy}});
  Fill(cr, kWhite, 0.6);
}

void PocketWatch(cairo_t* cr, Look& look) {
  // The bow circle is traced twice. A 7-wide ink stroke goes down first and a 3-wide gold stroke
  // goes on top, leaving a 2-unit dark edge on each side of the gold.
  Circle(cr, 50, 14, 8);
  Stroke(cr, kInk, 7);
  Circle(cr, 50, 14, 8);
  Stroke(cr, kGold, 3);
  RoundRect(cr, 44, 20, 12, 10, 2);
  Part(cr, kGold);
  // A case radius of 34 and a face radius of 26 leave an 8-wide gold band around the face.
  Circle(cr, 50, 58, 34);
  Part(cr, kGold);
  Circle(cr, 50, 58, 26);
  Part(cr, kWhite);
  // Both hands start at the face centre. One runs up to (50, 40) and the other down-right to (62,
  // 64).
  Line(cr, {50, 58}, {50, 40}, kInk, 3);
  Line(cr, {50, 58}, {62, 64}, kInk, 3);
  // Gems sit at 0, 90, 180 and 270 degrees, 30 from the centre, inside the band between radius 26
  // and 34. For example, i = 1 gives (50, 88).
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 2;
    Gem(cr, 50 + 30 * std::cos(a), 58 + 30 * std::sin(a), 5, look.accent);
  }
}

void Compass(cairo_t* cr, Look& look) {
  Circle(cr, 50, 52, 38);
  Part(cr, kBrass);
  Circle(cr, 50, 52, 29);
  Part(cr, kPaper);
  // Both needle halves share the base from x 43 to 57 at y 52. One points up to y 26 and the other
  // down to y 78, and the hub dot drawn afterwards covers the joint.
  Poly(cr, {{50, 26}, {57, 52}, {43, 52}});
  Lit(cr, kRed);
  Poly(cr, {{50, 78}, {57, 52}, {43, 52}});
  Lit(cr, kSteel);
  Circle(cr, 50, 52, 4);
  Fill(cr, kInk);
  // Radius 33 lies between the paper face at 29 and the brass edge at 38, so the accent ring falls
  // on the brass.
  Circle(cr, 50, 52, 33);
  Stroke(cr, look.accent, 3);
}

void Decanter(cairo_t* cr, Look& look) {
  Circle(cr, 50, 12, 7);
  Part(cr, kGlass);
  // The neck runs from y 20 to 36, then two curves swell out to about x 84 and x 16 before meeting
  // the flat base at y 90.
  cairo_move_to(cr, 42, 20);
  cairo_line_to(cr, 58, 20);
  cairo_line_to(cr, 58, 36);
  cairo_curve_to(cr, 84, 44, 86, 86, 70, 90);
  cairo_line_to(cr, 30, 90);
  cairo_curve_to(cr, 14, 86, 16, 44, 42, 36);
  cairo_close_path(cr);
  Part(cr, kGlass);
  // The liquid is painted after the glass body, so it lies over its lower part. Its colour blends
  // a fixed tone with the accent at weight 0.3.
  Poly(cr, {{24, 60}, {76, 60}, {74, 84}, {26, 84}});
  Lit(cr, Mix(Hex(0xa0521e), look.accent, 0.3));
  Line(cr, {30, 48}, {36, 78}, kWhite, 2.5);
}

void GoldRing(cairo_t* cr, Look& look) {
  // This uses the same double stroke as the watch bow: 16-wide ink, then 9-wide gold, for a
  // 3.5-unit dark edge on either side.
  Ellipse(cr, 50, 60, 32, 26);
  Stroke(cr, kInk, 16);
  Ellipse(cr, 50, 60, 32, 26);
  Stroke(cr, kGold, 9);
  // The highlight ellipse is 4 higher and smaller than the band, so it runs along the band's upper
  // inside.
  Ellipse(cr, 50, 56, 30, 22);
  Stroke(cr, Lighter(kGold, 0.5), 2);
  // The band's top is at y 34 (60 - 26). A gem of radius 14 at y 30 spans y 16 to 44 and so
  // straddles it.
  Gem(cr, 50, 30, 14, look.accent);
}

// The necklace (pearls true) and the locket (pearls false) both use this. The same 13 points form
// the chain; only the bead size and the hanging piece differ.
void Pendant(cairo_t* cr, Look& look, bool pearls) {
  for (int i = 0; i <= 12; ++i) {
    // a runs from 0.15π to 0.85π in 12 steps, and adding π flips both cos and sin, so x = 50 - 38
    // cos a and y = 30 + 28 sin a. Thus i = 0 lands near (16, 43), i = 6 at (50, 58) and i = 12
    // near (84, 43), a U-shaped chain.
    const double a = M_PI * 0.15 + M_PI * 0.7 * i / 12;
    const double x = 50 + 38 * std::cos(a + M_PI);
    const double y = 30 - 28 * std::sin(a + M_PI);
    if (pearls) {
      Circle(cr, x, y, 5);
      Part(cr, Hex(0xf4efe6));
    } else {
      Circle(cr, x, y, 2.5);
      Fill(cr, kSilver);
    }
  }
  if (pearls) {
    // The pearl drop hangs at y 72 with the gem below it at y 88, both under the chain's lowest
    // bead at y 58.
    Circle(cr, 50, 72, 10);
    Part(cr, Hex(0xf4efe6));
    Gem(cr, 50, 88, 6, look.accent);
  } else {
    Ellipse(cr, 50, 70, 16, 20);
    Part(cr, kSilver);
    Ellipse(cr, 50, 70, 9, 12);
    Lit(cr, look.accent);
  }
}

void PearlNecklace(cairo_t* cr, Look& look) { Pendant(cr, look, true); }
void Locket(cairo_t* cr, Look& look) { Pendant(cr, look, false); }

void Figurine(cairo_t* cr, Look& look) {
  const Rgb china = Hex(0xf3f1ec);
  RoundRect(cr, 26, 82, 48, 10, 3);
  Part(cr, look.accent);
  Poly(cr, {{36, 82}, {42, 44}, {58, 44}, {64, 82}});
  Part(cr, china);
  Circle(cr, 50, 32, 12);
  Part(cr, china);
  // The arm is an open curve stroked in ink rather than a filled shape.
  cairo_move_to(cr, 42, 52);
  cairo_curve_to(cr, 30, 52, 28, 40, 34, 34);
  Stroke(cr, kInk, 3);
  Line(cr, {40, 66}, {60, 66}, Hex(0x6a8ac8), 3);
}

void Coin(cairo_t* cr, Look& look) {
  // The darker disc sits 4 lower than the face circle of the same radius. Only a crescent along
  // the bottom stays visible, giving the coin an edge.
  Ellipse(cr, 50, 54, 36, 36);
  Part(cr, Darker(kGold, 0.15));
  Circle(cr, 50, 50, 36);
  Part(cr, kGold);
  Circle(cr, 50, 50, 27);
  Stroke(cr, Darker(kGold, 0.3), 2.5);
  // The ten points alternate between the outer tips and inner corners of a five-pointed star,
  // starting at the top tip (50, 32).
  Poly(cr, {{50, 32},
            {55, 45},
            {68, 45},
            {58, 53},
            {62, 66},
            {50, 58},
            {38, 66},
            {42, 53},
            {32, 45},
            {45, 45}});
  Lit(cr, look.accent);
}

void VinylRecord(cairo_t* cr, Look& look) {
  // The sleeve spans x 8 to 70, while the disc of radius 36 at x 58 reaches x 94, so the record
  // sticks out to the right.
  RoundRect(cr, 8, 12, 62, 76, 3);
  Part(cr, Hex(0xc2533a));
  Circle(cr, 58, 50, 36);
  Part(cr, Hex(0x1d1e22));
  // The groove radii are 18.5, 25 and 31.5, all outside the label of radius 11 and inside the disc
  // edge at 36.
  for (int i = 1; i <= 3; ++i) {
    Circle(cr, 58, 50, 12 + i * 6.5);
    Stroke(cr, Hex(0x3a3c44), 1.2);
  }
  Circle(cr, 58, 50, 11);
  Lit(cr, look.accent);
  Circle(cr, 58, 50, 2.5);
  Fill(cr, kInk);
}

void Leaf(cairo_t* cr, Look& look) {
  // Each blade is drawn in local coordinates with its base at the origin and its tip at (0, -78).
  // The origin is first moved to (50, 88) and rotated by -0.5, 0 or 0.5 radians, and save/restore
  // keeps the rotations from adding up.
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 50, 88);
    cairo_rotate(cr, (i - 1) * 0.5);
    cairo_move_to(cr, -8, 0);
    cairo_curve_to(cr, -12, -40, -6, -60, 0, -78);
    cairo_curve_to(cr, 6, -60, 12, -40, 8, 0);
    cairo_close_path(cr);
    Part(cr, i == 1 ? Hex(0x6fb85a) : Hex(0x5aa048));
    // The vein is drawn before the restore, so it turns with its blade.
    Line(cr, {0, -6}, {0, -60}, Lighter(Hex(0x6fb85a), 0.4), 1.8);
    cairo_restore(cr);
  }
  // This is drawn after all three blades, so the dot lies over the point where their bases meet.
  Circle(cr, 50, 88, 5);
  Lit(cr, look.accent);
}

void Feather(cairo_t* cr, Look& look) {
  cairo_save(cr);
  // The feather is drawn about its centre and tilted by π/5 (36 degrees). The transform lasts
  // until the restore at the end.
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, M_PI / 5);
  cairo_move_to(cr, 0, -44);
  cairo_curve_to(cr, 22, -26, 18, 18, 2, 30);
  cairo_line_to(cr, -2, 30);
  cairo_curve_to(cr, -18, 18, -22, -26, 0, -44);
  cairo_close_path(cr);
  Part(cr, Hex(0xe8e2d2));
  // This is an accent band across the vane between local y -16 and -4, with curved top and bottom
  // edges.
  cairo_move_to(cr, -14, -16);
  cairo_curve_to(cr, -4, -18, 4, -18, 14, -16);
  cairo_line_to(cr, 14, -4);
  cairo_curve_to(cr, 4, -6, -4, -6, -14, -4);
  cairo_close_path(cr);
  Fill(cr, look.accent, 0.8);
  // The shaft runs to local y 46, 16 past the vane's lower end at 30, forming the quill.
  Line(cr, {0, -40}, {0, 46}, Hex(0x8a7a5a), 2.5);
  cairo_restore(cr);
}

void Mushroom(cairo_t* cr, Look& look) {
  const Rgb cap = look.variant.Chance(0.5) ? Hex(0xb0764a) : Hex(0x8a6aa8);
  // The stem is painted first, so the cap's flat bottom at y 52 lies over the stem's top at y 50.
  cairo_move_to(cr, 40, 50);
  cairo_curve_to(cr, 38, 70, 34, 84, 36, 90);
  cairo_line_to(cr, 64, 90);
  cairo_curve_to(cr, 66, 84, 62, 70, 60, 50);
  cairo_close_path(cr);
  Part(cr, Hex(0xeee6d4));
  cairo_move_to(cr, 10, 52);
  // With both control points at y 12, the dome peaks at y 22 (at t = 0.5: 0.25 × 52 + 0.75 × 12).
  // The spots at y 26 to 42 therefore fall inside it.
  cairo_curve_to(cr, 10, 12, 90, 12, 90, 52);
  cairo_close_path(cr);
  Part(cr, cap);
  for (Point p : {Point{32, 36}, Point{56, 26}, Point{70, 42}}) {
    Circle(cr, p.x, p.y, 4.5);
    Fill(cr, Lighter(look.accent, 0.5));
  }
}

void Moss(cairo_t* cr, Look& look) {
  const Rgb moss = Hex(0x5f8f3a);
  RoundRect(cr, 14, 62, 72, 24, 10);
  Part(cr, Hex(0x7a7064));
  // Six overlapping blobs of radius 13 cover the rock. The highest, at (44, 50), reaches y 37,
  // well above the rock's top at 62.
  for (Point p : {Point{26, 58}, Point{44, 50}, Point{62, 54}, Point{76, 62},
                  Point{36, 66}, Point{58, 66}}) {
    Circle(cr, p.x, p.y, 13);
    Part(cr, moss);
  }
  for (Point p : {Point{40, 48}, Point{64, 52}, Point{30, 60}}) {
    Circle(cr, p.x, p.y, 3.5);
    Lit(cr, look.accent);
  }
}

void Resin(cairo_t* cr, Look& look) {
  RoundRect(cr, 8, 18, 22, 74, 4);
  Part(cr, kWood);
  // The drop narrows to a tip at (56, 14) and widens to a round bottom between x 32 and 84, ending
  // at y 92.
  cairo_move_to(cr, 56, 14);
  cairo_curve_to(cr, 64, 34, 84, 52, 84, 68);
  cairo_curve_to(cr, 84, 84, 72, 92, 58, 92);
  cairo_curve_to(cr, 44, 92, 32, 84, 32, 68);
  cairo_curve_to(cr, 32, 52, 50, 34, 56, 14);
  cairo_close_path(cr);
  Lit(cr, Hex(0xe8a030));
  Ellipse(cr, 48, 66, 5, 9);
  Fill(cr, kWhite, 0.6);
  Circle(cr, 66, 76, 5);
  Fill(cr, look.accent, 0.9);
}

void Acorns(cairo_t* cr, Look& look) {
  for (int i = 0; i < 2; ++i) {
    // i = 0 places the first acorn at (36, 56), and i = 1 places the second at (66, 46), higher
    // and to the right.
    const double cx = 36 + i * 30;
    const double cy = 56 - i * 10;
    Ellipse(cr, cx, cy + 14, 16, 20);
    Part(cr, Hex(0x9a5a2a));
    // The cap spans cx ± 19, wider than the nut's half-width of 16, so it overhangs. Control
    // points at cy - 18 put the dome top at cy - 13 (0.25 × (cy + 2) + 0.75 × (cy - 18)), which is
    // where the stem line starts.
    cairo_move_to(cr, cx - 19, cy + 2);
    cairo_curve_to(cr, cx - 19, cy - 18, cx + 19, cy - 18, cx + 19, cy + 2);
    cairo_close_path(cr);
    Part(cr, Hex(0x6a4a2a));
    Line(cr, {cx, cy - 13}, {cx + 4, cy - 22}, kInk, 3.5);
  }
  // The point (66, 68) lies on the second nut, whose ellipse is centred at (66, 60).
  Circle(cr, 66, 68, 4);
  Lit(cr, look.accent);
}

void SpiderSilk(cairo_t* cr, Look& look) {
  // There are eight spokes, one every 45 degrees, each 42 long from the centre.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    Line(cr, {50, 50}, {50 + 42 * std::cos(a), 50 + 42 * std::sin(a)}, kWhite,
         1.8);
  }
  for (int r = 1; r <= 3; ++r) {
    // A new sub-path has no current point, so the first cairo_line_to acts as a move and the ring
    // does not join the previous line. Nine points (i = 0 to 8) return to the start at a = 2π,
    // closing the octagon without close_path; the radii are 12, 24 and 36.
    cairo_new_sub_path(cr);
    for (int i = 0; i <= 8; ++i) {
      const double a = i * M_PI / 4;
      cairo_line_to(cr, 50 + r * 12 * std::cos(a), 50 + r * 12 * std::sin(a));
    }
    Stroke(cr, Hex(0xdfe6ee), 1.6);
  }
  RoundRect(cr, 58, 58, 30, 30, 8);
  Part(cr, Hex(0xf2f0ea));
  for (int i = 0; i < 3; ++i) {
    // Each line on the card rises 2 from left to right, from y 66 + 7i to 64 + 7i.
    Line(cr, {62, 66 + i * 7.0}, {84, 64 + i * 7.0}, Hex(0xc8c2b4), 1.6);
  }
  Circle(cr, 50, 50, 4);
  Lit(cr, look.accent);
}

void TreeBark(cairo_t* cr, Look& look) {
  cairo_save(cr);
  // This uses the same centre-and-rotate pattern as the feather, tilted by -0.4 radians. The knot
  // ellipse is also drawn in the tilted frame.
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.4);
  Poly(cr, {{-40, -22}, {-10, -28}, {40, -20}, {38, 22}, {0, 28}, {-38, 20}});
  Part(cr, Hex(0x7a5a3e));
  for (int i = 0; i < 4; ++i) {
    // The four grooves start at local x -32, -12, 8 and 28. Each wiggles from the top edge near y
    // -20 down to y 20.
    cairo_move_to(cr, -32 + i * 20, -20);
    cairo_curve_to(cr, -26 + i * 20, -6, -36 + i * 20, 6, -28 + i * 20, 20);
    Stroke(cr, Hex(0x4a3422), 2.5);
  }
  Ellipse(cr, 20, 6, 6, 4);
  Fill(cr, look.accent, 0.8);
  cairo_restore(cr);
}

void Apple(cairo_t* cr, Look& look) {
  Line(cr, {50, 30}, {54, 12}, kInk, 5);
  cairo_move_to(cr, 54, 20);
  cairo_curve_to(cr, 64, 8, 80, 12, 80, 16);
  cairo_curve_to(cr, 72, 24, 60, 24, 54, 20);
  cairo_close_path(cr);
  Part(cr, kLeaf);
  // The body starts and ends at the top dimple (50, 30) and passes through a bottom dimple at (50,
  // 86), giving two lobes.
  cairo_move_to(cr, 50, 30);
  cairo_curve_to(cr, 70, 18, 94, 34, 86, 62);
  cairo_curve_to(cr, 80, 84, 64, 94, 50, 86);
  cairo_curve_to(cr, 36, 94, 20, 84, 14, 62);
  cairo_curve_to(cr, 6, 34, 30, 18, 50, 30);
  cairo_close_path(cr);
  Part(cr, look.variant.Chance(0.5) ? Hex(0xd8453a) : Hex(0x8cc04a));
  Ellipse(cr, 32, 46, 5, 9);
  Fill(cr, kWhite, 0.5);
  Circle(cr, 66, 70, 4);
  Fill(cr, look.accent);
}

void Berries(cairo_t* cr, Look& look) {
  cairo_move_to(cr, 20, 30);
  cairo_curve_to(cr, 30, 10, 60, 10, 64, 26);
  cairo_curve_to(cr, 50, 32, 30, 34, 20, 30);
  cairo_close_path(cr);
  Part(cr, kLeaf);
  const Rgb berry = look.variant.Chance(0.5) ? Hex(0x5a3aa0) : Hex(0xc83a4a);
  for (Point p : {Point{36, 48}, Point{58, 44}, Point{46, 66}, Point{68, 64},
                  Point{30, 72}, Point{56, 84}}) {
    Circle(cr, p.x, p.y, 12);
    Part(cr, berry);
    // Each highlight sits 4 up and 4 left of its berry's centre.
    Circle(cr, p.x - 4, p.y - 4, 3);
    Fill(cr, kWhite, 0.6);
  }
  // The accent dot lands on the second berry. It is drawn after the loop so that no later berry
  // covers it.
  Circle(cr, 58, 44, 4);
  Fill(cr, look.accent);
}

}  // namespace

std::span<const MotifRule> NatureMotifs() {
  // The table has static storage, so the returned span stays valid after the call. Most rows leave
  // the first field empty and give a word in the second. The last two rows fill only the first
  // field and reuse Coin and Leaf.
  static constexpr MotifRule kRules[] = {
      {"", "pocket watch", PocketWatch},
      {"", "compass", Compass},
      {"", "decanter", Decanter},
      {"", "ring", GoldRing},
      {"", "necklace", PearlNecklace},
      {"", "locket", Locket},
      {"", "figurine", Figurine},
      {"", "coin", Coin},
      {"", "vinyl", VinylRecord},
      {"", "aloe", Leaf},
      {"", "feather", Feather},
      {"", "mushroom", Mushroom},
      {"", "moss", Moss},
      {"", "resin", Resin},
      {"", "acorn", Acorns},
      {"", "silk", SpiderSilk},
      {"", "bark", TreeBark},
      {"", "apple", Apple},
      {"", "berries", Berries},
      {"Trinket", "", Coin},
      {"Nature", "", Leaf},
  };
  return kRules;
}

}  // namespace artwork
