// Equipment and consumables on a 100 x 100 canvas.
#include <cmath>

#include "motifs.h"

namespace artwork {
namespace {
void Shield(cairo_t* cr, Look& look) {
  // The shield is symmetric about x = 50, with a half-width `w` of 30 to 36. The inner face reuses
  // the same curve shape at 0.7 w, so w = 30 gives an inner half-width of 21.
  const double w = look.variant.Range(30, 36);
  cairo_move_to(cr, 50, 10);
  cairo_curve_to(cr, 62, 16, 50 + w, 16, 50 + w, 18);
  cairo_curve_to(cr, 50 + w, 56, 70, 78, 50, 90);
  cairo_curve_to(cr, 30, 78, 50 - w, 56, 50 - w, 18);
  cairo_curve_to(cr, 50 - w, 16, 38, 16, 50, 10);
  cairo_close_path(cr);
  Part(cr, kGunmetal);
  cairo_move_to(cr, 50, 20);
  cairo_curve_to(cr, 58, 24, 50 + w * 0.7, 24, 50 + w * 0.7, 26);
  cairo_curve_to(cr, 50 + w * 0.7, 54, 64, 70, 50, 79);
  cairo_curve_to(cr, 36, 70, 50 - w * 0.7, 54, 50 - w * 0.7, 26);
  cairo_curve_to(cr, 50 - w * 0.7, 24, 42, 24, 50, 20);
  cairo_close_path(cr);
  Lit(cr, Mix(look.accent, kDarkMetal, 0.25));
  // Charge bars.
  const int bars = 1 + look.variant.Pick(3);
  for (int i = 0; i < bars; ++i) {
    RoundRect(cr, 40, 58 - i * 11, 20, 7, 2);
    Fill(cr, Lighter(look.accent, 0.6));
  }
}

void Augment(cairo_t* cr, Look& look) {
  // An implant chip with contact pins.
  for (int i = 0; i < 5; ++i) {
    const double p = 26 + i * 12;
    Line(cr, {p, 12}, {p, 88}, kInk, 6);
    Line(cr, {12, p}, {88, p}, kInk, 6);
    Line(cr, {p, 13}, {p, 87}, kBrass, 3);
    Line(cr, {13, p}, {87, p}, kBrass, 3);
  }
  RoundRect(cr, 20, 20, 60, 60, 8);
  Part(cr, kDarkMetal);
  RoundRect(cr, 30, 30, 40, 40, 5);
  Lit(cr, look.accent);
  // An ink zigzag across the lit core.
  cairo_move_to(cr, 38, 50);
  cairo_line_to(cr, 46, 50);
  cairo_line_to(cr, 50, 40);
  cairo_line_to(cr, 54, 60);
  cairo_line_to(cr, 58, 50);
  cairo_line_to(cr, 62, 50);
  Stroke(cr, kInk, 3);
}

void FirstAid(cairo_t* cr, Look& look) {
  // A medkit case with a bandage roll leaning on it.
  RoundRect(cr, 36, 14, 28, 14, 4);
  Stroke(cr, kInk, 8);
  RoundRect(cr, 36, 14, 28, 14, 4);
  Stroke(cr, kGunmetal, 3.5);
  RoundRect(cr, 12, 22, 76, 56, 8);
  Part(cr, kWhite);
  // A thin accent stripe across the case, below the red cross.
  RoundRect(cr, 12, 56, 76, 6, 1);
  Fill(cr, look.accent);
  Cross(cr, 50, 42, 14, 10, kRed);
  // The bandage roll is drawn after the case so it overlaps its lower right corner, and the darker
  // inner ellipse marks the roll's core.
  Ellipse(cr, 74, 74, 16, 14);
  Part(cr, kFabric);
  Ellipse(cr, 74, 74, 6, 5);
  Fill(cr, Darker(kFabric, 0.45));
}

void Injector(cairo_t* cr, Look& look) {
  // The parts are laid out along the y axis from the cap at −44 to the needle tip near 46. The
  // whole syringe is turned −45°, give or take 0.1 rad.
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4 + look.variant.Range(-0.1, 0.1));
  RoundRect(cr, -6, -44, 12, 8, 2);
  Part(cr, kGunmetal);
  RoundRect(cr, -3, -38, 6, 12, 1);
  Part(cr, kSteel);
  RoundRect(cr, -13, -28, 26, 52, 5);
  Part(cr, kWhite);
  RoundRect(cr, -8, -20, 16, 34, 3);
  Lit(cr, look.accent);
  RoundRect(cr, -10, 24, 20, 8, 2);
  Part(cr, kGunmetal);
  // The steel needle stops one unit short of its ink outline, leaving a dark tip.
  Line(cr, {0, 32}, {0, 46}, kInk, 4.5);
  Line(cr, {0, 32}, {0, 45}, kSteel, 2);
  cairo_restore(cr);
}

void Pills(cairo_t* cr, Look& look) {
  RoundRect(cr, 24, 14, 44, 14, 3);
  Part(cr, look.variant.Chance(0.5) ? kWhite : kRed);
  RoundRect(cr, 26, 26, 40, 58, 6);
  Part(cr, Hex(0xe49a3c));
  RoundRect(cr, 30, 42, 32, 24, 2);
  Part(cr, kPaper);
  Cross(cr, 46, 54, 7, 5, look.accent);
  // A 24 × 12 rounded rect with corner radius 6 has fully round ends. Lighting its right half
  // gives a two-tone capsule.
  cairo_save(cr);
  cairo_translate(cr, 76, 74);
  cairo_rotate(cr, 0.6);
  RoundRect(cr, -12, -6, 24, 12, 6);
  Part(cr, kWhite);
  RoundRect(cr, 0, -6, 12, 12, 6);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

void ShieldCell(cairo_t* cr, Look& look) {
  RoundRect(cr, 28, 10, 44, 10, 3);
  Part(cr, kGunmetal);
  RoundRect(cr, 22, 18, 56, 70, 8);
  Part(cr, kDarkMetal);
  RoundRect(cr, 30, 26, 40, 54, 4);
  Lit(cr, Mix(look.accent, kDarkMetal, 0.2));
  cairo_move_to(cr, 50, 34);
  cairo_line_to(cr, 62, 40);
  cairo_curve_to(cr, 62, 58, 56, 66, 50, 72);
  cairo_curve_to(cr, 44, 66, 38, 58, 38, 40);
  cairo_close_path(cr);
  Lit(cr, Lighter(look.accent, 0.55));
}

void FragGrenade(cairo_t* cr, Look& look) {
  const Rgb body = look.variant.Chance(0.5) ? kOlive : Hex(0x4e5a44);
  // The body's half-width ranges from 26 to 34. The bands, the top strip and the body ellipse all
  // derive from it.
  const double girth = look.variant.Range(26, 34);
  // Spoon and ring.
  Circle(cr, 70, 20, 9);
  Stroke(cr, kInk, 7);
  Circle(cr, 70, 20, 9);
  Stroke(cr, kSteel, 3);
  // The spoon polygon goes down from the cap to the body's right side. The cap drawn next covers
  // its upper end.
  Poly(cr,
       {{42, 18}, {58, 18}, {68, 32}, {74, 56}, {68, 56}, {58, 34}, {42, 30}});
  Part(cr, kSteel);
  RoundRect(cr, 38, 18, 22, 14, 3);
  Part(cr, kGunmetal);
  Ellipse(cr, 48, 60, girth, 30);
  Part(cr, body);
  const int bands = 2 + look.variant.Pick(3);
  for (int i = 0; i < bands; ++i) {
    // Bands are spread evenly over 40 units below y = 46. With 2 bands, (i + 1) · 40 / 3 gives y ≈
    // 59.3 and 72.7.
    const double y = 46 + (i + 1) * 40.0 / (bands + 1);
    Line(cr, {48 - girth + 5, y}, {48 + girth - 5, y}, Darker(body, 0.45), 2.4);
  }
  Line(cr, {48, 32}, {48, 88}, Darker(body, 0.45), 2.4);
  // The accent strip is inset 8 units from each side of the body, which makes it 2 · girth − 16
  // wide.
  RoundRect(cr, 48 - girth + 8, 38, 2 * girth - 16, 6, 2);
  Lit(cr, look.accent);
}

void CanisterGrenade(cairo_t* cr, Look& look) {
  const Rgb body = look.variant.Chance(0.5) ? Hex(0x8a9096) : Hex(0x5b6470);
  Circle(cr, 66, 14, 7);
  Stroke(cr, kInk, 6.5);
  Circle(cr, 66, 14, 7);
  Stroke(cr, kSteel, 2.5);
  Poly(cr, {{46, 14}, {58, 14}, {66, 26}, {66, 60}, {60, 60}, {58, 26}});
  Part(cr, kSteel);
  RoundRect(cr, 34, 16, 26, 12, 3);
  Part(cr, kGunmetal);
  RoundRect(cr, 26, 26, 42, 62, 6);
  Part(cr, body);
  RoundRect(cr, 26, 42, 42, 14, 1);
  Lit(cr, look.accent);
  for (int i = 0; i < 3; ++i) {
    Circle(cr, 36 + i * 11, 74, 2.6);
    Fill(cr, kInk);
  }
}

void Mine(cairo_t* cr, Look& look) {
  Ellipse(cr, 50, 64, 40, 20);
  Part(cr, kOlive);
  Ellipse(cr, 50, 54, 40, 20);
  Part(cr, Lighter(kOlive, 0.15));
  Ellipse(cr, 50, 50, 18, 9);
  Part(cr, kGunmetal);
  Ellipse(cr, 50, 47, 7, 3.5);
  Lit(cr, look.accent);
  // Half the items, by variant, get an antenna with a lit tip above the trigger.
  if (look.variant.Chance(0.5)) {
    Line(cr, {50, 42}, {50, 22}, kInk, 4);
    Circle(cr, 50, 20, 4);
    Lit(cr, look.accent);
  }
}

void Trap(cairo_t* cr, Look& look) {
  // A sprung jaw trap seen from the front.
  Ellipse(cr, 50, 72, 40, 12);
  Part(cr, kGunmetal);
  cairo_move_to(cr, 14, 68);
  cairo_curve_to(cr, 16, 20, 84, 20, 86, 68);
  Stroke(cr, kInk, 9);
  cairo_move_to(cr, 14, 68);
  cairo_curve_to(cr, 16, 20, 84, 20, 86, 68);
  Stroke(cr, kSteel, 4.5);
  for (int i = 0; i < 5; ++i) {
    const double x = 26 + i * 12;
    // `|i − 2|` lowers each tooth by 4 units per step from the centre, so the middle tooth starts
    // at 36 and the outer ones at 44.
    Poly(cr, {{x - 4, 36 + std::fabs(i - 2.0) * 4},
              {x + 4, 36 + std::fabs(i - 2.0) * 4},
              {x, 48 + std::fabs(i - 2.0) * 4}});
    Part(cr, kSteel);
  }
  RoundRect(cr, 40, 62, 20, 10, 3);
  Lit(cr, look.accent);
}

void Key(cairo_t* cr, Look& look) {
  constexpr Rgb kMetals[] = {kBrass, kSteel, kCopper};
  // `Pick(3)` indexes the three-entry `kMetals`, so its result must stay below 3.
  const Rgb metal = kMetals[look.variant.Pick(3)];
  const int bow = look.variant.Pick(3);
  const double bit = look.variant.Range(10, 18);
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4);
  // The blade runs along +x after the −45° turn. The bit's depth `bit` ranges from 10 to 18, with
  // a shallower notch at `bit − 4`.
  Poly(cr, {{4, -5},
            {44, -5},
            {44, bit},
            {36, bit},
            {36, 5},
            {30, 5},
            {30, bit - 4},
            {22, bit - 4},
            {22, 5},
            {4, 5}});
  Part(cr, metal);
  // Bow 0 is round, 1 is square and 2 is a trefoil. The trefoil's three circles form one path that
  // a single `Part` call paints.
  if (bow == 0) {
    Circle(cr, -18, 0, 22);
  } else if (bow == 1) {
    RoundRect(cr, -40, -20, 42, 40, 9);
  } else {
    Circle(cr, -14, -12, 13);
    Circle(cr, -14, 12, 13);
    Circle(cr, -30, 0, 13);
  }
  Part(cr, metal);
  // All three bow shapes cover the point (−18, 0), so the lit hole always lands on metal.
  Circle(cr, -18, 0, 8);
  Lit(cr, look.accent);
  cairo_restore(cr);
}

void Keycard(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.25 + look.variant.Range(-0.08, 0.08));
  RoundRect(cr, -38, -26, 76, 52, 6);
  Part(cr, kWhite);
  // The header band keeps the card's corner radius so its top corners match.
  RoundRect(cr, -38, -26, 76, 16, 6);
  Lit(cr, look.accent);
  RoundRect(cr, -28, -2, 18, 14, 2);
  Part(cr, kBrass);
  for (int i = 0; i < 3; ++i) {
    // The three text lines shrink to lengths of 28, 20 and 12.
    RoundRect(cr, 0, -2 + i * 7, 28 - i * 8, 3.5, 1);
    Fill(cr, kGunmetal);
  }
  Circle(cr, 28, -18, 3);
  Fill(cr, kWhite);
  cairo_restore(cr);
}

void Ration(cairo_t* cr, Look& look) {
  const Rgb wrap = look.variant.Chance(0.5) ? kOlive : Hex(0xb38f5a);
  cairo_save(cr);
  cairo_translate(cr, 50, 52);
  cairo_rotate(cr, -0.35);
  // An octagon with cut corners forms the wrapper; the lit band and the paper label sit on its
  // middle.
  Poly(cr, {{-42, -16},
            {-36, -20},
            {36, -20},
            {42, -16},
            {42, 16},
            {36, 20},
            {-36, 20},
            {-42, 16}});
  Part(cr, wrap);
  RoundRect(cr, -18, -20, 36, 40, 1);
  Lit(cr, look.accent);
  RoundRect(cr, -12, -8, 24, 16, 3);
  Part(cr, kPaper);
  cairo_restore(cr);
}

void Drink(cairo_t* cr, Look& look) {
  RoundRect(cr, 34, 12, 32, 8, 2);
  Part(cr, kSteel);
  // The bottle runs from a shoulder at y = 20 down to a rounded base at y = 90, and its body takes
  // one of two tints.
  cairo_move_to(cr, 32, 20);
  cairo_line_to(cr, 68, 20);
  cairo_curve_to(cr, 74, 28, 74, 30, 74, 36);
  cairo_line_to(cr, 74, 84);
  cairo_curve_to(cr, 74, 88, 72, 90, 68, 90);
  cairo_line_to(cr, 32, 90);
  cairo_curve_to(cr, 28, 90, 26, 88, 26, 84);
  cairo_line_to(cr, 26, 36);
  cairo_curve_to(cr, 26, 30, 26, 28, 32, 20);
  cairo_close_path(cr);
  Part(cr, look.variant.Chance(0.5) ? Hex(0xc9d0d6) : Hex(0x6aa0c0));
  RoundRect(cr, 26, 44, 48, 26, 1);
  Lit(cr, look.accent);
  Circle(cr, 50, 57, 7);
  Fill(cr, kWhite);
}

void Defibrillator(cairo_t* cr, Look& look) {
  // The cables are drawn first so the unit's body covers their upper ends.
  Cable(cr, {{30, 46}, {20, 70}, {30, 84}}, kRubber);
  Cable(cr, {{70, 46}, {80, 70}, {70, 84}}, kRubber);
  RoundRect(cr, 16, 14, 68, 40, 8);
  Part(cr, Hex(0xe8c23a));
  RoundRect(cr, 26, 22, 30, 20, 3);
  Lit(cr, kScreen);
  // An accent pulse trace across the lit screen.
  cairo_move_to(cr, 28, 32);
  cairo_line_to(cr, 36, 32);
  cairo_line_to(cr, 40, 25);
  cairo_line_to(cr, 44, 39);
  cairo_line_to(cr, 48, 32);
  cairo_line_to(cr, 54, 32);
  Stroke(cr, look.accent, 2.2);
  Circle(cr, 70, 32, 6);
  Part(cr, kRed);
  for (int side = -1; side <= 1; side += 2) {
    // `side` −1 and 1 centre the two paddles at x = 28 and x = 72.
    RoundRect(cr, 50 + side * 22 - 10, 76, 20, 16, 4);
    Part(cr, kDarkMetal);
  }
}

void Dressing(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -0.3);
  RoundRect(cr, -38, -30, 76, 60, 6);
  Part(cr, kWhite);
  RoundRect(cr, -38, -30, 76, 12, 6);
  Part(cr, look.accent);
  Cross(cr, 0, 6, 14, 9, kRed);
  for (int i = 0; i < 6; ++i) {
    // Six short ink ticks 12.8 units apart mark a tear line under the coloured header.
    Line(cr, {-32 + i * 12.8, -18}, {-28 + i * 12.8, -24}, kInk, 1.5);
  }
  cairo_restore(cr);
}

void TraumaKit(cairo_t* cr, Look& look) {
  // A soft roll-up pouch, tied with straps.
  RoundRect(cr, 10, 26, 80, 56, 14);
  Part(cr, Hex(0x7a3a34));
  RoundRect(cr, 10, 26, 80, 18, 12);
  Part(cr, Hex(0x8c4640));
  RoundRect(cr, 24, 20, 10, 66, 2);
  Part(cr, kDarkMetal);
  RoundRect(cr, 66, 20, 10, 66, 2);
  Part(cr, kDarkMetal);
  Circle(cr, 50, 60, 13);
  Part(cr, kWhite);
  Cross(cr, 50, 60, 9, 6, kRed);
  RoundRect(cr, 40, 30, 20, 6, 2);
  Lit(cr, look.accent);
}

void Tonic(cairo_t* cr, Look& look) {
  RoundRect(cr, 42, 8, 16, 10, 2);
  Part(cr, kWood);
  RoundRect(cr, 44, 16, 12, 18, 2);
  Part(cr, kGlass);
  Circle(cr, 50, 62, 30);
  Part(cr, kGlass);
  cairo_save(cr);
  // The clip radius sits half an outline inside the glass, so the liquid rectangle from y = 56
  // fills only the lower bowl. Once the clip is restored away, the outline is stroked again over
  // the cut edge.
  Circle(cr, 50, 62, 30 - kOutline / 2);
  cairo_clip(cr);
  cairo_rectangle(cr, 10, 56, 80, 40);
  Fill(cr, look.variant.Chance(0.5) ? Hex(0xf0c330) : Hex(0x9be05a));
  cairo_restore(cr);
  Circle(cr, 50, 62, 30);
  Stroke(cr, kInk, kOutline);
  // A lightning bolt in the accent over the liquid.
  Poly(cr, {{52, 52}, {42, 68}, {50, 68}, {46, 80}, {58, 62}, {50, 62}});
  Lit(cr, look.accent);
  Ellipse(cr, 36, 50, 4, 7);
  Fill(cr, kWhite, 0.6);
}

void ChainIgniter(cairo_t* cr, Look& look) {
  // Two nested polygons form a flame above the cap, orange outside and pale yellow inside.
  Poly(cr, {{50, 2}, {62, 18}, {56, 26}, {44, 26}, {38, 18}});
  Fill(cr, Hex(0xff8a2a));
  Poly(cr, {{50, 10}, {56, 20}, {50, 24}, {44, 20}});
  Fill(cr, Hex(0xffe08a));
  RoundRect(cr, 40, 22, 20, 10, 2);
  Part(cr, kGunmetal);
  RoundRect(cr, 28, 30, 44, 60, 10);
  Part(cr, kRed);
  for (int i = 0; i < 3; ++i) {
    Line(cr, {28, 46 + i * 14.0}, {72, 46 + i * 14.0}, kInk, 2.5);
  }
  RoundRect(cr, 28, 52, 44, 8, 1);
  Lit(cr, look.accent);
}

void ClusterSeeker(cairo_t* cr, Look& look) {
  // The tethers come before the pods so the pods cover their ends.
  for (Point p : {Point{30, 34}, Point{70, 34}, Point{30, 72}, Point{70, 72}}) {
    Line(cr, {50, 53}, p, kInk, 3);
  }
  for (Point p : {Point{30, 34}, Point{70, 34}, Point{30, 72}, Point{70, 72}}) {
    Circle(cr, p.x, p.y, 13);
    Part(cr, kGunmetal);
    Circle(cr, p.x, p.y, 5);
    Lit(cr, look.accent);
  }
  Circle(cr, 50, 53, 15);
  Part(cr, kDarkMetal);
  Circle(cr, 50, 53, 6);
  Lit(cr, kRed);
}

void DemolitionCharge(cairo_t* cr, Look& look) {
  for (int i = 0; i < 3; ++i) {
    RoundRect(cr, 12 + i * 26, 30, 24, 58, 4);
    Part(cr, Hex(0xc8b48a));
  }
  RoundRect(cr, 8, 50, 84, 10, 2);
  Part(cr, kDarkMetal);
  RoundRect(cr, 30, 12, 40, 26, 4);
  Part(cr, kDarkMetal);
  RoundRect(cr, 36, 18, 28, 12, 2);
  Lit(cr, kScreen);
  Line(cr, {40, 24}, {56, 24}, look.accent, 3);
  Cable(cr, {{70, 24}, {86, 14}}, kRed);
}

void SignalLure(cairo_t* cr, Look& look) {
  for (int i = 1; i <= 2; ++i) {
    // Arcs of radius 20 and 30 span −0.8π to −0.2π, which is above the beacon because y grows
    // downward.
    cairo_arc(cr, 50, 30, 10 + i * 10, -M_PI * 0.8, -M_PI * 0.2);
    Stroke(cr, look.accent, 3);
  }
  Line(cr, {50, 30}, {50, 46}, kInk, 5);
  Circle(cr, 50, 28, 6);
  Lit(cr, look.accent);
  Poly(cr, {{30, 90}, {36, 46}, {64, 46}, {70, 90}});
  Part(cr, Hex(0x3a3f4a));
  RoundRect(cr, 38, 60, 24, 10, 2);
  Lit(cr, kRed);
}

void Firebomb(cairo_t* cr, Look& look) {
  Poly(cr, {{50, 2}, {60, 14}, {54, 22}, {46, 22}, {40, 14}});
  Fill(cr, Hex(0xff8a2a));
  RoundRect(cr, 44, 16, 12, 14, 3);
  Part(cr, kFabric);
  RoundRect(cr, 42, 26, 16, 16, 3);
  Part(cr, Hex(0x5a8a5a));
  cairo_move_to(cr, 42, 40);
  cairo_curve_to(cr, 22, 48, 22, 60, 22, 70);
  cairo_curve_to(cr, 22, 92, 78, 92, 78, 70);
  cairo_curve_to(cr, 78, 60, 78, 48, 58, 40);
  cairo_close_path(cr);
  Part(cr, Hex(0x5a8a5a));
  Poly(cr, {{26, 64}, {74, 64}, {74, 80}, {26, 80}});
  Lit(cr, Hex(0xe8a030));
  Line(cr, {30, 56}, {70, 56}, look.accent, 4);
}

void ImpactGrenade(cairo_t* cr, Look& look) {
  // The body circle is built three times: painted, used as a clip for the accent band from y = 50
  // to 60, then outlined after the clip is restored away.
  Circle(cr, 50, 58, 32);
  Part(cr, kGunmetal);
  Circle(cr, 50, 58, 32);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 10, 50, 80, 10);
  Fill(cr, look.accent);
  cairo_restore(cr);
  Circle(cr, 50, 58, 32);
  Stroke(cr, kInk, kOutline);
  RoundRect(cr, 40, 14, 20, 14, 3);
  Part(cr, kRed);
  Circle(cr, 50, 20, 3);
  Fill(cr, kInk);
}

void RemoteCharge(cairo_t* cr, Look& look) {
  Line(cr, {70, 30}, {80, 8}, kInk, 5);
  Circle(cr, 80, 8, 4);
  Lit(cr, kRed);
  RoundRect(cr, 12, 30, 76, 52, 8);
  Part(cr, kOlive);
  RoundRect(cr, 22, 40, 34, 22, 3);
  Lit(cr, kScreen);
  Line(cr, {28, 51}, {48, 51}, look.accent, 3.5);
  Circle(cr, 72, 52, 8);
  Part(cr, kRed);
  RoundRect(cr, 12, 70, 76, 6, 1);
  Fill(cr, kInk, 0.4);
}

void SeekerGrenade(cairo_t* cr, Look& look) {
  for (double side : {-1.0, 1.0}) {
    // One fin on each side, mirrored by `side`, behind the body ellipse.
    Poly(cr,
         {{50 + side * 20, 40}, {50 + side * 42, 24}, {50 + side * 36, 56}});
    Part(cr, kSteel);
  }
  Ellipse(cr, 50, 54, 24, 30);
  Part(cr, kDarkMetal);
  Circle(cr, 50, 46, 11);
  Part(cr, kGunmetal);
  Circle(cr, 50, 46, 6);
  Lit(cr, look.accent);
  RoundRect(cr, 36, 70, 28, 6, 2);
  Lit(cr, look.accent);
}

void StickyGrenade(cairo_t* cr, Look& look) {
  // A lit green splat under the body.
  cairo_move_to(cr, 16, 84);
  cairo_curve_to(cr, 20, 74, 30, 80, 34, 72);
  cairo_line_to(cr, 66, 72);
  cairo_curve_to(cr, 70, 80, 80, 74, 84, 84);
  cairo_curve_to(cr, 70, 92, 30, 92, 16, 84);
  cairo_close_path(cr);
  Lit(cr, Hex(0x9be05a));
  Circle(cr, 50, 50, 28);
  Part(cr, Hex(0x5a6a4a));
  RoundRect(cr, 40, 14, 20, 12, 3);
  Part(cr, kGunmetal);
  Circle(cr, 50, 50, 10);
  Lit(cr, look.accent);
}

void TrackerDart(cairo_t* cr, Look& look) {
  cairo_save(cr);
  cairo_translate(cr, 50, 50);
  cairo_rotate(cr, -M_PI / 4);
  // A steel tip above the dart's body at the end of its −45° axis.
  Poly(cr, {{-4, -44}, {4, -44}, {0, -56}});
  Part(cr, kSteel);
  RoundRect(cr, -9, -44, 18, 54, 6);
  Part(cr, kDarkMetal);
  Circle(cr, 0, -22, 5);
  Lit(cr, look.accent);
  Poly(cr, {{-9, 10}, {-22, 34}, {0, 26}, {22, 34}, {9, 10}});
  Part(cr, look.accent);
  cairo_restore(cr);
}

}  // namespace

std::span<const MotifRule> GearMotifs() {
  // A name containing "keycard" also contains "key", and the keycard rule is listed first. The Key
  // motif needs both the "Key" category and "key" in the name. Each category-only rule comes after
  // every keyword rule.
  static constexpr MotifRule kRules[] = {
      {"", "medkit", FirstAid},
      {"", "bandage", FirstAid},
      {"", "stim", Injector},
      {"", "painkiller", Pills},
      {"", "energy drink", Drink},
      {"", "shield battery", ShieldCell},
      {"", "shield cell", ShieldCell},
      {"", "keycard", Keycard},
      {"Key", "key", Key},
      {"", "defibrillator", Defibrillator},
      {"", "dressing", Dressing},
      {"", "trauma", TraumaKit},
      {"", "tonic", Tonic},
      {"", "chain igniter", ChainIgniter},
      {"", "cluster", ClusterSeeker},
      {"", "demolition", DemolitionCharge},
      {"", "lure", SignalLure},
      {"", "firebomb", Firebomb},
      {"", "impact", ImpactGrenade},
      {"", "remote charge", RemoteCharge},
      {"", "seeker", SeekerGrenade},
      {"", "sticky", StickyGrenade},
      {"", "dart", TrackerDart},
      {"", "frag", FragGrenade},
      {"", "smoke grenade", CanisterGrenade},
      {"", "mine", Mine},
      {"Shield", "", Shield},
      {"Augment", "", Augment},
      {"Healing", "", FirstAid},
      {"Grenade", "", FragGrenade},
      {"Trap", "", Trap},
      {"Consumable", "", Ration},
  };
  return kRules;
}

}  // namespace artwork
