// Weapon silhouettes on a 200 x 100 canvas, muzzle to the right. Each class
// keeps its own outline (length, magazine, stock) so that classes stay apart
// at 32 px; the name varies furniture colour and attachments.
#include <cmath>

#include "motifs.h"

namespace artwork {
namespace {

// Lighter than the shared metals: a weapon is only 16 px high in the list, and
// dark parts would melt into the page's dark background.
constexpr Rgb kPolymer = Hex(0x565c66);
constexpr Rgb kReceiver = Hex(0x737c87);
constexpr Rgb kWeaponDark = Hex(0x474d56);

// Returns one of four furniture colours, indexed by look.variant.Pick(4). The result is used for
// stocks, grips and fore-ends.
Rgb Furniture(Look& look) {
  constexpr Rgb kChoices[] = {kPolymer, Hex(0xb39a6b), Hex(0x6d7552), kWood};
  return kChoices[look.variant.Pick(4)];
}

// Draws a barrel from x0 to x1, centred vertically on y with height h.
void Barrel(cairo_t* cr, double x0, double x1, double y, double h) {
  RoundRect(cr, x0, y - h / 2, x1 - x0, h, 1.5);
  Part(cr, kSteel);
}

// The device starts at x, centred on y, with heights that scale with h. With h = 7 the brake is
// 10.5 high, the flash hider 8.4, and the suppressor 13.3 high and 22 long. The default branch
// takes every value other than 0 and 1.
void Muzzle(cairo_t* cr, Look& look, double x, double y, double h) {
  switch (look.variant.Pick(3)) {
    case 0:  // brake with ports
      RoundRect(cr, x, y - h * 0.75, 14, h * 1.5, 2);
      Part(cr, kReceiver);
      Line(cr, {x + 5, y - h * 0.5}, {x + 5, y + h * 0.5}, kInk, 2);
      Line(cr, {x + 9, y - h * 0.5}, {x + 9, y + h * 0.5}, kInk, 2);
      break;
    case 1:  // flash hider
      RoundRect(cr, x, y - h * 0.6, 10, h * 1.2, 1.5);
      Part(cr, kWeaponDark);
      break;
    default:  // suppressor
      RoundRect(cr, x, y - h * 0.95, 22, h * 1.9, 3);
      Part(cr, kWeaponDark);
      break;
  }
}

// The optic sits on a rail at y and spans x to x + w. The scope body runs from y - 12 to y - 1
// over a mount reaching y + 4, with an accent cap at its right end. The red-dot housing covers the
// middle half of w, from y - 13 to y.
void Optic(cairo_t* cr, Look& look, double x, double y, double w) {
  if (look.variant.Chance(0.5)) {
    // Tube scope.
    RoundRect(cr, x + w * 0.3, y - 2, w * 0.4, 6, 1);
    Part(cr, kWeaponDark);
    RoundRect(cr, x, y - 12, w, 11, 4);
    Part(cr, kReceiver);
    RoundRect(cr, x + w - 6, y - 13, 6, 13, 2);
    Lit(cr, look.accent);
  } else {
    // Red-dot sight.
    RoundRect(cr, x + w * 0.25, y - 13, w * 0.5, 13, 3);
    Part(cr, kWeaponDark);
    Circle(cr, x + w * 0.5, y - 6.5, 3);
    Fill(cr, look.accent);
  }
}

void Grip(cairo_t* cr, Rgb color, double x, double y, double h) {
  // The quad is 13 wide at the top, and its bottom edge is shifted 6 to the left, so the grip
  // rakes back toward the stock.
  Poly(cr, {{x, y}, {x + 13, y}, {x + 8, y + h}, {x - 6, y + h}});
  Part(cr, color);
}

void TriggerGuard(cairo_t* cr, double x, double y) {
  // An open curve runs from (x, y) to (x + 18, y). Control points 12 below make it dip about 9
  // (0.75 × 12).
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x, y + 12, x + 18, y + 12, x + 18, y);
  Stroke(cr, kInk, 3.5);
}

void StripeOn(cairo_t* cr, Look& look, double x, double y, double w, double h) {
  RoundRect(cr, x, y, w, h, 1);
  Lit(cr, look.accent);
}

void Pistol(cairo_t* cr, Look& look) {
  // The slide length varies with the variant. The dust cover and the muzzle device are placed from
  // slide_end, so they follow it.
  const double slide_end = 150 + look.variant.Range(0, 14);
  const Rgb frame = look.variant.Chance(0.5) ? kPolymer : Hex(0x7a6a52);
  Poly(cr, {{50, 50}, {88, 50}, {80, 92}, {44, 92}, {40, 86}});
  Part(cr, frame);
  // The dust cover sits under the slide and stops 12 short of slide_end. It steps down to y 56,
  // where the trigger guard starts.
  Poly(cr, {{44, 44},
            {slide_end - 12, 44},
            {slide_end - 12, 56},
            {96, 56},
            {90, 50},
            {44, 50}});
  Part(cr, frame);
  TriggerGuard(cr, 90, 56);
  // The slide is painted after the frame and reaches y 45, so it lies over the dust cover's top
  // edge at y 44.
  RoundRect(cr, 40, 22, slide_end - 40, 23, 3);
  Part(cr, look.variant.Chance(0.5) ? kSteel : kReceiver);
  // Four serrations sit at x 50, 56, 62 and 68, near the rear of the slide.
  for (int i = 0; i < 4; ++i) {
    const double x = 50 + i * 6;
    Line(cr, {x, 27}, {x, 40}, kInk, 1.6);
  }
  // Case 2 falls to the default and leaves a bare muzzle.
  switch (look.variant.Pick(3)) {
    case 0:  // compensator
      RoundRect(cr, slide_end, 26, 14, 16, 2);
      Part(cr, kWeaponDark);
      break;
    case 1:  // suppressor
      RoundRect(cr, slide_end, 24, 30, 20, 4);
      Part(cr, kWeaponDark);
      break;
    default:
      break;
  }
  StripeOn(cr, look, 86, 26, 40, 5);
  // The grip panel colour blends the frame and the accent equally (weight 0.5).
  Poly(cr, {{54, 62}, {78, 62}, {74, 84}, {52, 84}});
  Lit(cr, Mix(frame, look.accent, 0.5));
}

void AssaultRifle(cairo_t* cr, Look& look) {
  const Rgb furniture = Furniture(look);
  // Stock.
  Poly(cr, {{6, 38}, {46, 38}, {50, 54}, {42, 60}, {8, 70}});
  Part(cr, furniture);
  // Curved magazine.
  cairo_move_to(cr, 96, 52);
  cairo_line_to(cr, 112, 52);
  cairo_curve_to(cr, 114, 66, 118, 76, 124, 88);
  cairo_line_to(cr, 108, 92);
  cairo_curve_to(cr, 102, 80, 98, 68, 96, 52);
  cairo_close_path(cr);
  Part(cr, kPolymer);
  RoundRect(cr, 107, 86, 19, 8, 2);
  Lit(cr, look.accent);
  Grip(cr, furniture, 66, 54, 24);
  TriggerGuard(cr, 78, 56);
  // Receiver and handguard.
  RoundRect(cr, 44, 34, 80, 22, 3);
  Part(cr, kReceiver);
  // The handguard starts at x 120, overlapping the receiver's last 4 units so no gap shows.
  RoundRect(cr, 120, 36, 44, 17, 3);
  Part(cr, furniture);
  for (int i = 0; i < 4; ++i) {
    RoundRect(cr, 126 + i * 9, 41, 5, 7, 1);
    Fill(cr, kInk);
  }
  // The barrel ends at 182, 2 past the muzzle device's start at 180, so the two overlap.
  Barrel(cr, 162, 182, 44.5, 6);
  Muzzle(cr, look, 180, 44.5, 7);
  // The optic is drawn last, and its rail height of 34 is the receiver's top edge.
  Optic(cr, look, 62, 34, 40);
}

void BattleRifle(cairo_t* cr, Look& look) {
  // Wood is chosen at a chance of 0.6; otherwise the shared Furniture pick applies.
  const Rgb furniture = look.variant.Chance(0.6) ? kWood : Furniture(look);
  // Long straight stock with a thumbhole.
  Poly(cr, {{4, 36}, {54, 40}, {56, 56}, {44, 58}, {6, 68}});
  Part(cr, furniture);
  // Straight box magazine.
  Poly(cr, {{98, 52}, {116, 52}, {118, 84}, {100, 84}});
  Part(cr, kWeaponDark);
  RoundRect(cr, 97, 80, 23, 7, 2);
  Lit(cr, look.accent);
  Grip(cr, furniture, 64, 54, 24);
  TriggerGuard(cr, 78, 56);
  RoundRect(cr, 50, 36, 76, 20, 3);
  Part(cr, kReceiver);
  // Long fore-end.
  Poly(cr, {{124, 38}, {170, 40}, {170, 52}, {124, 56}});
  Part(cr, furniture);
  Barrel(cr, 168, 190, 45, 6);
  // The weapon gets either a front sight post at x 182 above the barrel or a muzzle device at its
  // end, never both.
  if (look.variant.Chance(0.5)) {
    Line(cr, {182, 38}, {182, 42}, kInk, 3);
  } else {
    Muzzle(cr, look, 186, 45, 7);
  }
  Optic(cr, look, 58, 36, 46);
}

void Smg(cairo_t* cr, Look& look) {
  const Rgb furniture = Furniture(look);
  // Skeleton stock.
  cairo_move_to(cr, 52, 40);
  // The stock is traced twice, 8-wide in ink and then 3.5-wide in the receiver colour, giving an
  // outlined open frame.
  cairo_line_to(cr, 22, 40);
  cairo_line_to(cr, 18, 62);
  cairo_line_to(cr, 52, 52);
  Stroke(cr, kInk, 8);
  cairo_move_to(cr, 52, 40);
  cairo_line_to(cr, 22, 40);
  cairo_line_to(cr, 18, 62);
  cairo_line_to(cr, 52, 52);
  Stroke(cr, kReceiver, 3.5);
  // Long straight magazine ahead of the grip.
  Poly(cr, {{104, 52}, {118, 52}, {120, 94}, {106, 94}});
  Part(cr, kWeaponDark);
  RoundRect(cr, 104, 90, 18, 6, 2);
  Lit(cr, look.accent);
  Grip(cr, furniture, 74, 52, 26);
  TriggerGuard(cr, 86, 54);
  RoundRect(cr, 50, 32, 86, 22, 4);
  Part(cr, furniture);
  StripeOn(cr, look, 62, 38, 24, 5);
  Barrel(cr, 134, 152, 43, 6);
  Muzzle(cr, look, 150, 43, 7);
  // Only a chance of 0.5 adds an optic, and at width 30 it is narrower than the rifles' optics.
  if (look.variant.Chance(0.5)) Optic(cr, look, 76, 32, 30);
}

void Shotgun(cairo_t* cr, Look& look) {
  const Rgb furniture = look.variant.Chance(0.5) ? kWood : Furniture(look);
  Poly(cr, {{4, 40}, {50, 38}, {58, 52}, {46, 56}, {6, 72}});
  Part(cr, furniture);
  Grip(cr, furniture, 62, 52, 20);
  TriggerGuard(cr, 72, 54);
  RoundRect(cr, 48, 34, 54, 20, 3);
  Part(cr, kReceiver);
  // Barrel over the tube magazine.
  RoundRect(cr, 100, 35, 92, 8, 2);
  Part(cr, kSteel);
  RoundRect(cr, 100, 44, 82, 8, 2);
  Part(cr, kReceiver);
  // Pump.
  const double pump = 112 + look.variant.Range(0, 14);
  RoundRect(cr, pump, 40, 36, 16, 4);
  Part(cr, furniture);
  for (int i = 0; i < 4; ++i) {
    Line(cr, {pump + 7 + i * 7, 43}, {pump + 7 + i * 7, 53}, kInk, 1.6);
  }
  // The bead sight sits on the barrel's top edge near the muzzle.
  Circle(cr, 186, 33, 2.5);
  Fill(cr, look.accent);
  StripeOn(cr, look, 14, 50, 26, 5);
}

void HandCannon(cairo_t* cr, Look& look) {
  const Rgb grip = look.variant.Chance(0.5) ? kWood : Hex(0x8a6f52);
  Poly(cr, {{46, 52}, {76, 52}, {72, 92}, {38, 92}, {34, 84}});
  Part(cr, grip);
  TriggerGuard(cr, 76, 58);
  // Frame.
  Poly(cr, {{48, 32}, {104, 32}, {104, 60}, {82, 60}, {74, 52}, {46, 52}});
  Part(cr, kReceiver);
  // Heavy barrel with a rib.
  RoundRect(cr, 102, 30, 84, 18, 3);
  Part(cr, kSteel);
  RoundRect(cr, 102, 26, 84, 6, 2);
  Part(cr, kReceiver);
  // Cylinder.
  RoundRect(cr, 74, 30, 34, 28, 6);
  Part(cr, kSteel);
  Line(cr, {85, 34}, {85, 54}, kInk, 2);
  Line(cr, {97, 34}, {97, 54}, kInk, 2);
  // Hammer.
  Poly(cr, {{44, 32}, {50, 22}, {56, 24}, {54, 32}});
  Part(cr, kWeaponDark);
  StripeOn(cr, look, 116, 36, 56, 5);
  Circle(cr, 180, 24, 2.5);
  Fill(cr, look.accent);
}

void Lmg(cairo_t* cr, Look& look) {
  const Rgb furniture = Furniture(look);
  Poly(cr, {{4, 34}, {44, 34}, {48, 56}, {6, 64}});
  Part(cr, furniture);
  // Bipod legs.
  Line(cr, {148, 50}, {136, 94}, kInk, 7);
  Line(cr, {148, 50}, {160, 94}, kInk, 7);
  Line(cr, {148, 50}, {136, 94}, kReceiver, 3);
  Line(cr, {148, 50}, {160, 94}, kReceiver, 3);
  // Box magazine.
  RoundRect(cr, 84, 50, 34, 34, 4);
  Part(cr, Hex(0x6d7552));
  // This draws an accent band across the middle of the box magazine.
  RoundRect(cr, 84, 62, 34, 7, 1);
  Lit(cr, look.accent);
  Grip(cr, furniture, 58, 54, 24);
  TriggerGuard(cr, 70, 56);
  RoundRect(cr, 40, 28, 90, 28, 4);
  Part(cr, kReceiver);
  // Carry handle.
  cairo_move_to(cr, 82, 28);
  cairo_curve_to(cr, 86, 14, 110, 14, 114, 28);
  Stroke(cr, kInk, 7);
  cairo_move_to(cr, 82, 28);
  cairo_curve_to(cr, 86, 14, 110, 14, 114, 28);
  Stroke(cr, kSteel, 3);
  // Perforated barrel shroud.
  RoundRect(cr, 128, 33, 44, 16, 3);
  Part(cr, kWeaponDark);
  // The vent holes sit at x 135, 145, 155 and 165 along the shroud's centre line.
  for (int i = 0; i < 4; ++i) {
    Circle(cr, 135 + i * 10, 41, 2.5);
    Fill(cr, kInk);
  }
  Barrel(cr, 170, 188, 41, 6);
  Muzzle(cr, look, 186, 41, 7);
}

void Sniper(cairo_t* cr, Look& look) {
  const Rgb furniture = Furniture(look);
  Poly(cr, {{2, 42}, {48, 42}, {50, 52}, {30, 54}, {8, 70}, {2, 68}});
  Part(cr, furniture);
  // Cheek rest.
  RoundRect(cr, 14, 36, 26, 8, 3);
  Part(cr, furniture);
  Grip(cr, furniture, 54, 54, 22);
  TriggerGuard(cr, 66, 56);
  RoundRect(cr, 44, 42, 62, 14, 3);
  Part(cr, kReceiver);
  Poly(cr, {{104, 44}, {142, 44}, {142, 54}, {104, 58}});
  Part(cr, furniture);
  // Bolt handle.
  Line(cr, {60, 44}, {54, 62}, kInk, 5);
  Circle(cr, 54, 62, 4);
  Part(cr, kSteel);
  // Very long barrel.
  RoundRect(cr, 140, 45.5, 48, 5, 1.5);
  Part(cr, kSteel);
  RoundRect(cr, 186, 44, 10, 8, 1.5);
  Part(cr, kWeaponDark);
  // Big scope.
  RoundRect(cr, 70, 34, 8, 8, 1);
  Part(cr, kWeaponDark);
  RoundRect(cr, 92, 34, 8, 8, 1);
  Part(cr, kWeaponDark);
  // The scope has an eyepiece step from x 52 to 60 and a tube to 110, then an objective bell that
  // widens to y 16..38 at x 122.
  Poly(cr, {{52, 24},
            {60, 20},
            {110, 20},
            {122, 16},
            {122, 38},
            {110, 34},
            {60, 34},
            {52, 32}});
  Part(cr, kPolymer);
  RoundRect(cr, 118, 16, 6, 22, 2);
  Lit(cr, look.accent);
  // This adds an optional bipod, drawn as two ink legs.
  if (look.variant.Chance(0.5)) {
    Line(cr, {136, 56}, {128, 84}, kInk, 5);
    Line(cr, {136, 56}, {146, 84}, kInk, 5);
  }
}

void Launcher(cairo_t* cr, Look& look) {
  const Rgb tube = look.variant.Chance(0.5) ? kOlive : Hex(0x5a6068);
  // The grips come first, so the tube's bottom at y 62 lies over their tops at y 60.
  Grip(cr, kPolymer, 72, 60, 26);
  Grip(cr, kPolymer, 120, 60, 20);
  // Main tube with flared rear.
  Poly(cr, {{8, 26}, {26, 32}, {170, 32}, {170, 62}, {26, 62}, {8, 68}});
  Part(cr, tube);
  RoundRect(cr, 40, 32, 8, 30, 1);
  Fill(cr, look.accent);
  // Warhead.
  cairo_move_to(cr, 168, 34);
  cairo_curve_to(cr, 186, 36, 196, 42, 197, 47);
  cairo_curve_to(cr, 196, 52, 186, 58, 168, 60);
  cairo_close_path(cr);
  Part(cr, look.accent);
  // Sight.
  RoundRect(cr, 82, 18, 26, 14, 2);
  Part(cr, kWeaponDark);
  Circle(cr, 95, 25, 3);
  Fill(cr, kGlass);
}

void EnergyWeapon(cairo_t* cr, Look& look) {
  const Rgb shell = look.variant.Chance(0.5) ? kWhite : Hex(0xc7ccd3);
  Grip(cr, kPolymer, 62, 56, 26);
  TriggerGuard(cr, 74, 58);
  // Power cell.
  RoundRect(cr, 96, 54, 20, 24, 4);
  Lit(cr, look.accent);
  // Sleek body.
  cairo_move_to(cr, 10, 50);
  cairo_curve_to(cr, 20, 30, 60, 26, 100, 28);
  cairo_line_to(cr, 160, 32);
  cairo_curve_to(cr, 176, 34, 186, 40, 190, 46);
  cairo_curve_to(cr, 176, 52, 150, 58, 110, 58);
  cairo_line_to(cr, 40, 58);
  cairo_curve_to(cr, 24, 60, 12, 60, 10, 50);
  cairo_close_path(cr);
  Part(cr, shell);
  // Emitter coils.
  for (int i = 0; i < 3; ++i) {
    // The three coils sit at x 120, 134 and 148 on the body.
    RoundRect(cr, 120 + i * 14, 34, 7, 20, 3);
    Lit(cr, look.accent);
  }
  RoundRect(cr, 30, 40, 56, 8, 4);
  Part(cr, kWeaponDark);
  // The emitter dot sits near the body's nose, which ends at x 190.
  Circle(cr, 186, 45, 4);
  Lit(cr, Lighter(look.accent, 0.5));
}

}  // namespace

std::span<const MotifRule> WeaponMotifs() {
  // Each weapon class has one row, keyed only by the first field. Static storage keeps the
  // returned span valid after the call.
  static constexpr MotifRule kRules[] = {
      {"Weapon - Pistol", "", Pistol},
      {"Weapon - Assault Rifle", "", AssaultRifle},
      {"Weapon - Battle Rifle", "", BattleRifle},
      {"Weapon - SMG", "", Smg},
      {"Weapon - Shotgun", "", Shotgun},
      {"Weapon - Hand Cannon", "", HandCannon},
      {"Weapon - LMG", "", Lmg},
      {"Weapon - Sniper", "", Sniper},
      {"Weapon - Launcher", "", Launcher},
      {"Weapon - Energy", "", EnergyWeapon},
  };
  return kRules;
}

}  // namespace artwork
