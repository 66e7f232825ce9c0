// The rules that the item catalogue (dist-web/data.json), the item pictures,
// the logo and the application icon must obey, as one table.
//
// `validate(files)` takes a Map from repository-relative path to file bytes
// (see `loadFiles`) and returns the broken rules, each with the records or
// files that break it. A catalogue that cannot be decoded, parsed or typed
// fails its gate rule; the rules that need the parsed records are then not
// run, so a broken file gives a clear message instead of a crash.

import { createHash } from 'node:crypto';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { crc32 } from 'node:zlib';

export const DATA_PATH = 'dist-web/data.json';
export const IMAGES_DIR = 'dist-web/images/';
export const ITEMS_DIR = 'dist-web/images/items/';
export const LOGO_PATH = 'dist-web/images/krelvane.png';
export const ICON_PATH = 'shell/icons/icon.ico';

// Reads the catalogue, everything under dist-web/images and the icon into a
// Map of path -> bytes. Missing files are simply absent from the map.
export function loadFiles(root) {
  const files = new Map();
  const add = (relative) => {
    const full = path.join(root, relative);
    if (existsSync(full)) files.set(relative, readFileSync(full));
  };
  add(DATA_PATH);
  add(ICON_PATH);
  const walk = (relativeDir) => {
    const full = path.join(root, relativeDir);
    if (!existsSync(full)) return;
    for (const entry of readdirSync(full, { withFileTypes: true })) {
      const relative = relativeDir + entry.name;
      if (entry.isDirectory()) walk(relative + '/');
      else files.set(relative, readFileSync(path.join(root, relative)));
    }
  };
  walk(IMAGES_DIR);
  return files;
}

// ---------------------------------------------------------------------------
// What the catalogue holds.

const VERDICTS = { NECHAT: 123, PRODAT: 11, RECYKLOVAT: 62, 'POUŽÍT': 35 };
const RARITIES = { legendary: 11, epic: 17, rare: 47, uncommon: 83, common: 73 };

// In the order of their first record. price/stats: 'all', 'none' or a count.
const CATEGORIES = [
  ['DRASK Drop', 7, { NECHAT: 7 }, 'all', 'none'],
  ['Medical', 2, { NECHAT: 2 }, 'all', 'none'],
  ['Mechanical', 1, { NECHAT: 1 }, 'all', 'none'],
  ['Advanced Material', 5, { NECHAT: 5 }, 'all', 'none'],
  ['Household', 2, { NECHAT: 2 }, 'all', 'none'],
  ['Electronics', 3, { NECHAT: 3 }, 'all', 'none'],
  ['Refined Material', 4, { NECHAT: 4 }, 'all', 'none'],
  ['Basic Material', 17, { NECHAT: 17 }, 'all', 'none'],
  ['DRASK Material', 4, { NECHAT: 4 }, 'all', 'none'],
  ['Safe to Recycle', 61, { RECYKLOVAT: 61 }, 'all', 'none'],
  ['Workshop Upgrade', 28, { NECHAT: 28 }, 'all', 'none'],
  ['Key', 5, { 'POUŽÍT': 5 }, 'all', 'none'],
  ['Consumable', 4, { 'POUŽÍT': 4 }, 2, 2],
  ['Trinket', 9, { PRODAT: 9 }, 'all', 'none'],
  ['Boss Drop', 2, { PRODAT: 2 }, 'all', 'none'],
  ['Weapon - Pistol', 4, { NECHAT: 4 }, 'none', 'all'],
  ['Weapon - Assault Rifle', 4, { NECHAT: 4 }, 'none', 'all'],
  ['Weapon - Battle Rifle', 3, { NECHAT: 3 }, 'none', 'all'],
  ['Weapon - SMG', 2, { NECHAT: 2 }, 'none', 'all'],
  ['Weapon - Shotgun', 2, { NECHAT: 2 }, 'none', 'all'],
  ['Weapon - Hand Cannon', 1, { NECHAT: 1 }, 'none', 'all'],
  ['Weapon - LMG', 1, { NECHAT: 1 }, 'none', 'all'],
  ['Weapon - Sniper', 2, { NECHAT: 2 }, 'none', 'all'],
  ['Weapon - Launcher', 1, { NECHAT: 1 }, 'none', 'all'],
  ['Weapon - Energy', 1, { NECHAT: 1 }, 'none', 'all'],
  ['Shield', 3, { NECHAT: 3 }, 'none', 'all'],
  ['Augment', 13, { NECHAT: 13 }, 'none', 'all'],
  ['Healing', 10, { 'POUŽÍT': 10 }, 'none', 'all'],
  ['Grenade', 13, { 'POUŽÍT': 13 }, 'none', 'all'],
  ['Trap', 3, { 'POUŽÍT': 3 }, 'none', 'all'],
  ['Nature', 10, { NECHAT: 10 }, 'none', 6],
  ['Topside Material', 4, { NECHAT: 3, RECYKLOVAT: 1 }, 'all', 'none'],
];

// Runs of positions (counted from 1): verdicts and categories inside each.
const RUNS = [
  [1, 25, { NECHAT: 25 }, { 'DRASK Drop': 7, 'Basic Material': 4, 'Advanced Material': 3, Electronics: 3, Medical: 2, Household: 2, 'Refined Material': 2, Mechanical: 1, 'DRASK Material': 1 }],
  [26, 86, { RECYKLOVAT: 61 }, { 'Safe to Recycle': 61 }],
  [87, 114, { NECHAT: 28 }, { 'Workshop Upgrade': 28 }],
  [115, 119, { 'POUŽÍT': 5 }, { Key: 5 }],
  [120, 121, { 'POUŽÍT': 2 }, { Consumable: 2 }],
  [122, 125, { PRODAT: 4 }, { Trinket: 2, 'Boss Drop': 2 }, 'legendary'],
  [126, 136, { NECHAT: 11 }, { 'Basic Material': 5, 'DRASK Material': 3, 'Advanced Material': 2, 'Refined Material': 1 }],
  [137, 157, { NECHAT: 21 }, { 'Weapon - Pistol': 4, 'Weapon - Assault Rifle': 4, 'Weapon - Battle Rifle': 3, 'Weapon - SMG': 2, 'Weapon - Shotgun': 2, 'Weapon - Hand Cannon': 1, 'Weapon - LMG': 1, 'Weapon - Sniper': 2, 'Weapon - Launcher': 1, 'Weapon - Energy': 1 }],
  [158, 160, { NECHAT: 3 }, { Shield: 3 }],
  [161, 173, { NECHAT: 13 }, { Augment: 13 }],
  [174, 183, { 'POUŽÍT': 10 }, { Healing: 10 }],
  [184, 196, { 'POUŽÍT': 13 }, { Grenade: 13 }],
  [197, 199, { 'POUŽÍT': 3 }, { Trap: 3 }],
  [200, 209, { NECHAT: 10 }, { Nature: 10 }],
  [210, 216, { PRODAT: 7 }, { Trinket: 7 }],
  [217, 218, { 'POUŽÍT': 2 }, { Consumable: 2 }],
  [219, 222, { NECHAT: 4 }, { 'Basic Material': 4 }],
  [223, 223, { NECHAT: 1 }, { 'Topside Material': 1 }],
  [224, 224, { RECYKLOVAT: 1 }, { 'Topside Material': 1 }],
  [225, 226, { NECHAT: 2 }, { 'Topside Material': 2 }],
  [227, 231, { NECHAT: 5 }, { 'Basic Material': 4, 'Refined Material': 1 }],
];

const MEMBER_ORDER = ['name', 'category', 'tag', 'desc', 'rarity', 'price', 'stats', 'usedFor', 'decomposesTo', 'obtainedFrom', 'tip', 'upgradeBonuses'];
const TEXT_MEMBERS = ['name', 'category', 'tag', 'desc', 'rarity', 'tip', 'upgradeBonuses'];
const LIST_MEMBERS = ['usedFor', 'decomposesTo', 'obtainedFrom'];

const isWeapon = (r) => r.category.startsWith('Weapon - ');
const isLateTrinket = (r, pos) => r.category === 'Trinket' && pos >= 210 && pos <= 216;

// The seven combinations of optional members; `fits` names who may carry it.
const SHAPES = [
  { members: 'price usedFor', count: 87, fits: (r, pos) => r.tag !== 'RECYKLOVAT' && !isLateTrinket(r, pos) },
  { members: 'price decomposesTo', count: 62, fits: (r) => r.tag === 'RECYKLOVAT' },
  { members: 'stats', count: 52, fits: () => true }, // the categories rule pins which
  { members: 'stats upgradeBonuses', count: 18, fits: isWeapon },
  { members: 'price', count: 7, fits: isLateTrinket },
  { members: 'usedFor', count: 4, fits: (r) => r.category === 'Nature' },
  { members: 'stats usedFor', count: 1, fits: (r) => r.category === 'Nature' },
];

// Kinds of `stats`, each with its members in their usual order; optional
// members are on some records of the kind only.
const STAT_KINDS = {
  weapon: { count: 21, usual: ['damage', 'fireRate', 'magazineSize', 'ammoType', 'fireMode', 'draskPenetration', 'headshotMultiplier', 'range', 'stability', 'agility', 'stealth', 'weight', 'special', 'durability'], optional: ['headshotMultiplier', 'range', 'stealth', 'special'] },
  shield: { count: 3, usual: ['charge', 'mitigation', 'movementPenalty', 'weight'], optional: [] },
  augment: { count: 13, usual: ['weightLimit', 'backpackSlots', 'safePockets', 'quickUseSlots', 'weaponSlots', 'shieldCompat', 'special'], optional: ['special'] },
  healing: { count: 14, usual: ['healingRate', 'duration', 'totalHealing', 'useTime', 'special', 'type'], optional: ['useTime', 'special', 'type'] },
  stamina: { count: 4, usual: ['staminaRestore'], optional: [] },
  explosive: { count: 16, usual: ['damageType', 'trigger'], optional: [] },
};

function statKind(r) {
  if (isWeapon(r)) return 'weapon';
  if (r.category === 'Shield') return 'shield';
  if (r.category === 'Augment') return 'augment';
  if (r.category === 'Grenade' || r.category === 'Trap') return 'explosive';
  if (r.category === 'Healing' || 'healingRate' in r.stats) return 'healing';
  return 'stamina';
}

// Every `stats` member: type, how many records carry it, and either the
// range of its values (both ends present in the file) or its values with
// their counts.
const STAT_MEMBERS = {
  damage: { type: 'number', on: 21, range: [6, 100] },
  fireRate: { type: 'number', on: 21, range: [6.6, 66.7] },
  magazineSize: { type: 'integer', on: 21, range: [1, 60] },
  ammoType: { type: 'text', on: 21, values: { Light: 5, Medium: 7, Heavy: 3, Shotgun: 2, Launcher: 1, 'Energy Clip': 3 } },
  fireMode: { type: 'text', on: 21, values: { 'Fully-Automatic': 7, 'Semi-Automatic': 4, 'Bolt-Action': 2, 'Pump-Action': 2, '2-Round Burst': 1, '3-Round Burst': 1, 'Break-Action': 1, 'Lever-Action': 1, 'Single-Action': 1, 'Slide-Action': 1 } },
  draskPenetration: { type: 'text', on: 21, values: { 'Very Weak': 5, Weak: 2, Moderate: 7, Strong: 4, 'Very Strong': 3 } },
  headshotMultiplier: { type: 'number', on: 6, set: [2, 2.25, 2.5] },
  range: { type: 'number', on: 16, range: [26, 80.3] },
  stability: { type: 'number', on: 21, range: [45.3, 97.2] },
  agility: { type: 'number', on: 21, range: [32.1, 84.4] },
  stealth: { type: 'integer', on: 20, range: [1, 70] },
  weight: { type: 'integer', on: 24, range: [3, 14] },
  special: { type: 'text', on: 18 },
  durability: { type: 'durability', on: 21, values: { 120: 18, 'N/A': 3 } },
  charge: { type: 'integer', on: 3, set: [40, 70, 80] },
  mitigation: { type: 'number', on: 3, set: [40, 42.5, 52.5] },
  movementPenalty: { type: 'integer', on: 3, set: [0, 5, 15] },
  weightLimit: { type: 'integer', on: 13, range: [35, 80] },
  backpackSlots: { type: 'integer', on: 13, range: [14, 24] },
  safePockets: { type: 'integer', on: 13, range: [0, 3] },
  quickUseSlots: { type: 'integer', on: 13, set: [4, 5] },
  weaponSlots: { type: 'integer', on: 13, set: [2] },
  shieldCompat: { type: 'text', on: 13, values: { Light: 5, 'Light/Medium': 5, 'Light/Medium/Heavy': 3 } },
  healingRate: { type: 'number', on: 14, range: [1, 50] },
  duration: { type: 'integer', on: 14, set: [0, 10, 15] },
  totalHealing: { type: 'integer', on: 14, range: [10, 150] },
  useTime: { type: 'number', on: 11, range: [0, 5] },
  type: { type: 'text', on: 3, values: { Shield: 2, Stamina: 1 } },
  staminaRestore: { type: 'integer', on: 4, set: [20, 25] },
  damageType: { type: 'text', on: 16, values: { Explosive: 9, Utility: 3, 'Fire Chain': 1, 'Fire DoT': 1, Shrapnel: 1, Stun: 1 } },
  trigger: { type: 'text', on: 16, values: { Impact: 2, Delayed: 2, Proximity: 2, 'Delayed Fuze': 1, Homing: 1, 'Multi-Homing': 1, 'Sticky + Delay': 1, Remote: 1, Smoke: 1, Lure: 1, Tag: 1, 'Trail + Ignite': 1, 'Laser Tripwire': 1 } },
};

const DECOMPOSE_LINES = {
  'Metal Parts': 27, 'Plastic Parts': 23, 'Electrical Components': 17, Fabric: 14, 'Rubber Parts': 12, Wires: 12, Chemicals: 11, Battery: 4, 'Steel Spring': 1, 'Mechanical Components': 1, 'DRASK Alloy': 1, Glass: 1, 'Electrical Components (2-3)': 1,
};
// The two recycle outputs that name no record.
const UNLISTED_OUTPUTS = ['Glass', 'Electrical Components (2-3)'];

const TOP_SOURCES = { Crafting: 53, Domy: 26, 'Industrial areas': 20, 'Military loot': 16, 'Weapon crates': 15 };

const CZECH_LETTERS = 'áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ';

// Records that the file holds verbatim, each followed by a comma.
const VERBATIM = [
  ['  {', '    "name": "Alarm Clock",', '    "category": "Safe to Recycle",', '    "tag": "RECYKLOVAT",', '    "desc": "1000cr, uncommon",', '    "rarity": "uncommon",', '    "price": 1000,', '    "decomposesTo": [', '      "Electrical Components",', '      "Plastic Parts",', '      "Metal Parts"', '    ],', '    "obtainedFrom": [', '      "Ložnice",', '      "Domy",', '      "Hotely"', '    ],', '    "tip": "Safe to recycle!"', '  },'],
  ['  {', '    "name": "Antiseptic",', '    "category": "Medical",', '    "tag": "NECHAT",', '    "desc": "Quest item (2x)",', '    "rarity": "uncommon",', '    "price": 2000,', '    "usedFor": [', '      "Quest: 2x",', '      "Medical crafting"', '    ],', '    "obtainedFrom": [', '      "Lékárny",', '      "Medical facilities",', '      "Bathroom loot"', '    ],', '    "tip": "Quest item! Potřebuješ 2 kusy."', '  },'],
  ['  {', '    "name": "Bandage",', '    "category": "Healing",', '    "tag": "POUŽÍT",', '    "desc": "2/s healing over 10s",', '    "rarity": "common",', '    "stats": {', '      "healingRate": 2,', '      "duration": 10,', '      "totalHealing": 20,', '      "useTime": 1.5', '    },', '    "obtainedFrom": [', '      "Crafting",', '      "Medical lokace",', '      "Dezi"', '    ],', '    "tip": "Základní heal. Crafti z Fabric."', '  },'],
].map((lines) => lines.join('\n'));

// What the pictures hold.
const PICTURE_COUNT = 195;
const MISSING_BY_CATEGORY = { 'Workshop Upgrade': 13, Augment: 12, 'Safe to Recycle': 4, 'Basic Material': 4, Trap: 2, 'Refined Material': 1 };
const MISSING_BY_VERDICT = { NECHAT: 30, RECYKLOVAT: 4, 'POUŽÍT': 2 };
const IDENTICAL_PICTURES = [['Bandage', 'Medkit'], ['Light Gun Parts', 'Simple Gun Parts']];
// Width x height -> count, and who may have it.
const PICTURE_SIZES = {
  '512x512': { count: 143, categories: 21, fits: (r) => !isWeapon(r) },
  '1024x1024': { count: 25, categories: 10, fits: (r) => !isWeapon(r) },
  '256x256': { count: 6, byCategory: { 'Safe to Recycle': 4, Grenade: 1, Trinket: 1 } },
  '1024x512': { count: 19, fits: isWeapon },
  '512x256': { count: 2, byCategory: { 'Weapon - Pistol': 1, 'Weapon - LMG': 1 } },
};
const ICON_SIZES = [256, 128, 64, 48, 32, 16];

// ---------------------------------------------------------------------------
// Helpers.

const label = (r, i) => `#${i + 1} ${r.name}`;

function countBy(items, key) {
  const counts = {};
  for (const item of items) {
    const k = key(item);
    counts[k] = (counts[k] ?? 0) + 1;
  }
  return counts;
}

// Differences between actual and expected counts, as offender texts.
function countDiff(what, actual, expected) {
  const out = [];
  for (const k of new Set([...Object.keys(expected), ...Object.keys(actual)])) {
    if ((actual[k] ?? 0) !== (expected[k] ?? 0)) out.push(`${what} ${JSON.stringify(k)}: ${actual[k] ?? 0}, expected ${expected[k] ?? 0}`);
  }
  return out;
}

function expectEqual(what, actual, expected) {
  return actual === expected ? [] : [`${what}: ${actual}, expected ${expected}`];
}

// Offenders outside [lo, hi] plus a note when an end of the range is not reached.
function rangeCheck(what, entries, [lo, hi]) {
  const out = entries.filter(([, v]) => v < lo || v > hi).map(([who, v]) => `${who}: ${what} ${v} outside ${lo} to ${hi}`);
  const values = entries.map(([, v]) => v);
  if (values.length && Math.min(...values) !== lo) out.push(`${what}: lowest ${Math.min(...values)}, expected ${lo}`);
  if (values.length && Math.max(...values) !== hi) out.push(`${what}: highest ${Math.max(...values)}, expected ${hi}`);
  return out;
}

// Every text of a record with where it sits, for the rules over all texts.
function textsOf(r) {
  const out = [];
  for (const m of TEXT_MEMBERS) if (typeof r[m] === 'string') out.push([m, r[m]]);
  for (const m of LIST_MEMBERS) for (const [i, line] of (r[m] ?? []).entries()) out.push([`${m}[${i}]`, line]);
  for (const [k, v] of Object.entries(r.stats ?? {})) if (typeof v === 'string') out.push([`stats.${k}`, v]);
  return out;
}

const isInteger = Number.isInteger;
const isText = (v) => typeof v === 'string';
const isTextList = (v) => Array.isArray(v) && v.every(isText);
const MEMBER_TYPES = {
  name: isText, category: isText, tag: isText, desc: isText, rarity: isText, tip: isText, upgradeBonuses: isText,
  price: isInteger,
  stats: (v) => v !== null && typeof v === 'object' && !Array.isArray(v),
  usedFor: isTextList, decomposesTo: isTextList, obtainedFrom: isTextList,
};
const STAT_TYPES = {
  number: (v) => typeof v === 'number',
  integer: isInteger,
  text: isText,
  durability: (v) => isInteger(v) || isText(v),
};

// The gate: the parsed value must be an array of records whose members have
// the right JSON types, or no record rule can be run on it.
function typeErrors(value) {
  if (!Array.isArray(value)) return [`top level is ${value === null ? 'null' : typeof value}, expected an array of records`];
  const out = [];
  value.forEach((r, i) => {
    if (r === null || typeof r !== 'object' || Array.isArray(r)) {
      out.push(`#${i + 1}: ${JSON.stringify(r)} is not an object`);
      return;
    }
    const who = `#${i + 1} ${typeof r.name === 'string' ? r.name : JSON.stringify(r.name)}`;
    for (const m of ['name', 'category', 'tag', 'desc', 'rarity', 'obtainedFrom', 'tip']) {
      if (!(m in r)) out.push(`${who}: ${m} is missing`);
    }
    for (const [k, v] of Object.entries(r)) {
      if (!(k in MEMBER_TYPES)) out.push(`${who}: unknown member ${k}`);
      else if (!MEMBER_TYPES[k](v)) out.push(`${who}: ${k} has the wrong type (${JSON.stringify(v)})`);
    }
    if (MEMBER_TYPES.stats(r.stats)) {
      for (const [k, v] of Object.entries(r.stats)) {
        if (!(k in STAT_MEMBERS)) out.push(`${who}: unknown stats member ${k}`);
        else if (!STAT_TYPES[STAT_MEMBERS[k].type](v)) out.push(`${who}: stats.${k} has the wrong type (${JSON.stringify(v)})`);
      }
    }
  });
  return out;
}

// PNG header facts, or an error text.
export function readPng(bytes) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length < 8 || !bytes.subarray(0, 8).equals(signature)) return { error: 'not a PNG file' };
  let offset = 8;
  let header = null;
  let last = null;
  while (offset < bytes.length) {
    if (offset + 12 > bytes.length) return { error: 'truncated chunk' };
    const length = bytes.readUInt32BE(offset);
    const end = offset + 12 + length;
    if (end > bytes.length) return { error: 'truncated chunk' };
    const type = bytes.toString('latin1', offset + 4, offset + 8);
    if (crc32(bytes.subarray(offset + 4, end - 4)) !== bytes.readUInt32BE(end - 4)) return { error: `bad CRC in ${type}` };
    if (header === null) {
      if (type !== 'IHDR' || length !== 13) return { error: 'IHDR is not the first chunk' };
      const d = offset + 8;
      header = { width: bytes.readUInt32BE(d), height: bytes.readUInt32BE(d + 4), bitDepth: bytes[d + 8], colourType: bytes[d + 9], interlace: bytes[d + 12] };
    }
    last = type;
    offset = end;
  }
  if (last !== 'IEND') return { error: 'no IEND at the end' };
  return header;
}

const pngProblem = (png, width, height, colourType) => {
  if (png.error) return png.error;
  const found = `${png.width}x${png.height}, ${png.bitDepth}-bit, colour type ${png.colourType}, interlace ${png.interlace}`;
  const ok = (width === undefined || (png.width === width && png.height === height)) && png.bitDepth === 8 && png.colourType === colourType && png.interlace === 0;
  return ok ? null : found;
};

// Problems of a Windows icon file against the expected six images.
function iconProblems(bytes) {
  if (bytes.length < 6 || bytes.readUInt16LE(0) !== 0 || bytes.readUInt16LE(2) !== 1) return ['not an icon file'];
  const count = bytes.readUInt16LE(4);
  if (count !== ICON_SIZES.length) return [`${count} images, expected ${ICON_SIZES.length}`];
  if (bytes.length < 6 + 16 * count) return ['truncated directory'];
  const out = [];
  ICON_SIZES.forEach((size, i) => {
    const e = 6 + 16 * i;
    const [w, h] = [bytes[e] || 256, bytes[e + 1] || 256];
    const length = bytes.readUInt32LE(e + 8);
    const offset = bytes.readUInt32LE(e + 12);
    const who = `image ${i + 1}`;
    if (w !== size || h !== size) return out.push(`${who}: ${w}x${h}, expected ${size}x${size}`);
    if (offset + length > bytes.length) return out.push(`${who}: data beyond the end of the file`);
    const data = bytes.subarray(offset, offset + length);
    if (size === 256) {
      const problem = pngProblem(readPng(data), 256, 256, 2);
      if (problem) out.push(`${who}: expected a 256x256 8-bit RGB PNG, found ${problem}`);
      return;
    }
    if (data.length < 40 || data.readUInt32LE(0) !== 40) return out.push(`${who}: not a bitmap`);
    const [bw, bh, bits, compression] = [data.readInt32LE(4), data.readInt32LE(8), data.readUInt16LE(14), data.readUInt32LE(16)];
    if (bw !== size || bh !== 2 * size || bits !== 32 || compression !== 0 || bytes.readUInt16LE(e + 6) !== 32) {
      return out.push(`${who}: expected a ${size}x${size} 32-bit bitmap, found ${bw}x${bh / 2} ${bits}-bit, compression ${compression}`);
    }
    if (data.length < 40 + size * size * 4) return out.push(`${who}: pixel data truncated`);
    for (let p = 0; p < size * size; p++) {
      if (data[40 + p * 4 + 3] !== 255) return out.push(`${who}: pixel ${p} is not fully opaque`);
    }
  });
  return out;
}

// ---------------------------------------------------------------------------
// The rules. `needs` says what a rule reads: 'bytes' (the catalogue file),
// 'text' (its decoded text), 'json' (the parsed value), 'records' (records
// of the right types); the picture rules that need no records read `files`.

export const RULES = [
  {
    name: 'catalogue is present',
    group: 'data',
    gate: true,
    needs: 'always',
    check: ({ bytes }) => (bytes === null ? [`${DATA_PATH} is missing`] : []),
  },
  {
    name: 'catalogue is UTF-8 without byte-order mark',
    group: 'data',
    gate: true,
    needs: 'bytes',
    check: ({ bytes, text }) => {
      if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) return ['file starts with a byte-order mark'];
      return text === null ? ['file is not valid UTF-8'] : [];
    },
  },
  {
    name: 'catalogue is valid JSON',
    group: 'data',
    gate: true,
    needs: 'text',
    check: ({ parseError }) => (parseError ? [parseError] : []),
  },
  {
    name: 'members have their JSON types',
    group: 'data',
    gate: true,
    needs: 'json',
    check: ({ value }) => typeErrors(value),
  },
  {
    name: 'no escape sequences',
    group: 'data',
    needs: 'text',
    check: ({ text }) => text.split('\n').flatMap((line, i) => (line.includes('\\') ? [`line ${i + 1}: ${line.trim()}`] : [])),
  },
  {
    name: 'characters are Basic Latin, Latin-1 Supplement or Latin Extended-A',
    group: 'data',
    needs: 'text',
    check: ({ text }) => text.split('\n').flatMap((line, i) => {
      const bad = [...line].filter((c) => c.codePointAt(0) > 0x17f || c.codePointAt(0) < 0x20 || (c.codePointAt(0) >= 0x7f && c.codePointAt(0) <= 0x9f));
      return bad.length ? [`line ${i + 1}: ${bad.map((c) => 'U+' + c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')).join(' ')}`] : [];
    }),
  },
  {
    name: 'texts are in normalisation form C',
    group: 'data',
    needs: 'text',
    check: ({ text }) => text.split('\n').flatMap((line, i) => (line === line.normalize('NFC') ? [] : [`line ${i + 1}: ${line.trim()}`])),
  },
  {
    name: 'layout is two-space pretty-printed JSON with LF and no final line end',
    group: 'data',
    needs: 'json',
    check: ({ text, value }) => {
      const expected = JSON.stringify(value, null, 2).split('\n');
      const actual = text.split('\n');
      const n = Math.max(expected.length, actual.length);
      for (let i = 0; i < n; i++) {
        if (actual[i] !== expected[i]) {
          return [`line ${i + 1}: found ${JSON.stringify(actual[i] ?? '(end of file)')}, expected ${JSON.stringify(expected[i] ?? '(end of file)')}`];
        }
      }
      return [];
    },
  },
  {
    name: 'three records stand verbatim',
    group: 'data',
    needs: 'records',
    check: ({ text }) => VERBATIM.filter((block) => !text.includes(block)).map((block) => block.split('\n')[1].trim()),
  },
  {
    name: '231 records',
    group: 'data',
    needs: 'records',
    check: ({ records }) => expectEqual('records', records.length, 231),
  },
  {
    name: 'member order',
    group: 'data',
    needs: 'records',
    check: ({ records }) => records.flatMap((r, i) => {
      const keys = Object.keys(r);
      const expected = MEMBER_ORDER.filter((k) => keys.includes(k));
      return keys.join() === expected.join() ? [] : [`${label(r, i)}: ${keys.join(', ')}`];
    }),
  },
  {
    name: 'record shapes',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const optional = (r) => Object.keys(r).filter((k) => ['price', 'stats', 'usedFor', 'decomposesTo', 'upgradeBonuses'].includes(k)).join(' ');
      const out = [];
      records.forEach((r, i) => {
        const shape = SHAPES.find((s) => s.members === optional(r));
        if (!shape) out.push(`${label(r, i)}: members ${optional(r) || '(none)'} form no allowed shape`);
        else if (!shape.fits(r, i + 1)) out.push(`${label(r, i)}: ${r.category} record may not have ${shape.members}`);
      });
      const counts = countBy(records, optional);
      return out.concat(countDiff('shape', counts, Object.fromEntries(SHAPES.map((s) => [s.members, s.count]))));
    },
  },
  {
    name: 'texts are clean',
    group: 'data',
    needs: 'records',
    check: ({ records }) => records.flatMap((r, i) => textsOf(r).flatMap(([where, t]) => {
      const problems = [];
      if (t === '') problems.push('empty');
      if (t !== t.trim()) problems.push('leading or trailing blank');
      if (t.includes('  ')) problems.push('two blanks in a row');
      if (/[\u0000-\u001f\u007f-\u009f]/.test(t)) problems.push('control character');
      if (t.includes('"')) problems.push('double quote');
      return problems.map((p) => `${label(r, i)}: ${where} ${JSON.stringify(t)}: ${p}`);
    })),
  },
  {
    name: 'lists are never empty',
    group: 'data',
    needs: 'records',
    check: ({ records }) => records.flatMap((r, i) => LIST_MEMBERS.filter((m) => r[m]?.length === 0).map((m) => `${label(r, i)}: ${m} is empty`)),
  },
  {
    name: 'numbers are non-negative with at most two decimals',
    group: 'data',
    needs: 'records',
    check: ({ records }) => records.flatMap((r, i) => {
      const numbers = [['price', r.price], ...Object.entries(r.stats ?? {})].filter(([, v]) => typeof v === 'number');
      return numbers.filter(([, v]) => v < 0 || Math.abs(v * 100 - Math.round(v * 100)) > 1e-9).map(([k, v]) => `${label(r, i)}: ${k} ${v}`);
    }),
  },
  {
    name: 'names',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const out = [];
      const seen = new Map();
      records.forEach((r, i) => {
        const words = r.name.split(' ').length;
        if (!/^[A-Za-z0-9 .()'-]{3,30}$/.test(r.name) || words > 4) out.push(`${label(r, i)}: not 3 to 30 allowed characters in one to four words`);
        const key = r.name.toLowerCase();
        if (seen.has(key)) out.push(`${label(r, i)}: same name as #${seen.get(key) + 1}, letter case ignored`);
        seen.set(key, i);
      });
      const having = (re) => records.filter((r) => re.test(r.name)).length;
      return out.concat(
        expectEqual('names with a period', having(/\./), 12),
        expectEqual('names with parentheses', having(/\(.+\)/), 7),
        expectEqual('names with an apostrophe', having(/'/), 2),
        expectEqual('names with a hyphen', having(/-/), 1),
        expectEqual('names with the word DRASK', having(/\bDRASK\b/), 17),
      );
    },
  },
  {
    name: 'the two fuels are separate items',
    group: 'data',
    needs: 'records',
    check: ({ records }) => [['Synthesized Fuel', 'Workshop Upgrade'], ['Synthesised Fuel', 'Refined Material']]
      .filter(([name, category]) => !records.some((r) => r.name === name && r.category === category))
      .map(([name, category]) => `no ${category} record ${name}`),
  },
  {
    name: 'verdicts',
    group: 'data',
    needs: 'records',
    check: ({ records }) => countDiff('tag', countBy(records, (r) => r.tag), VERDICTS),
  },
  {
    name: 'rarities',
    group: 'data',
    needs: 'records',
    check: ({ records }) => countDiff('rarity', countBy(records, (r) => r.rarity), RARITIES),
  },
  {
    name: 'categories',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const order = [...new Set(records.map((r) => r.category))];
      const out = expectEqual('category order', order.join(' | '), CATEGORIES.map(([c]) => c).join(' | '));
      for (const [category, count, verdicts, price, stats] of CATEGORIES) {
        const members = records.filter((r) => r.category === category);
        out.push(...expectEqual(`${category} records`, members.length, count));
        out.push(...countDiff(`${category} verdict`, countBy(members, (r) => r.tag), verdicts));
        const expectCount = (want) => (want === 'all' ? count : want === 'none' ? 0 : want);
        out.push(...expectEqual(`${category} records with price`, members.filter((r) => 'price' in r).length, expectCount(price)));
        out.push(...expectEqual(`${category} records with stats`, members.filter((r) => 'stats' in r).length, expectCount(stats)));
      }
      return out;
    },
  },
  {
    name: 'runs of positions',
    group: 'data',
    needs: 'records',
    check: ({ records }) => RUNS.flatMap(([from, to, verdicts, categories, rarity]) => {
      const run = records.slice(from - 1, to);
      const where = `positions ${from}-${to}`;
      return [
        ...countDiff(`${where} verdict`, countBy(run, (r) => r.tag), verdicts),
        ...countDiff(`${where} category`, countBy(run, (r) => r.category), categories),
        ...(rarity ? run.filter((r) => r.rarity !== rarity).map((r) => `${where}: ${r.name} is not ${rarity}`) : []),
      ];
    }),
  },
  {
    name: 'descriptions and tips',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const entries = (member) => records.map((r, i) => [label(r, i), [...r[member]].length]);
      // A sentence ends where a capital follows, so "Mk. 2" ends none.
      const sentences = (t) => t.split(/[.!?]+(?:\s+(?=[A-ZÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ])|$)/).filter((s) => s.trim()).length;
      return [
        ...rangeCheck('desc length', entries('desc'), [12, 69]),
        ...rangeCheck('tip length', entries('tip'), [15, 108]),
        ...records.flatMap((r, i) => (sentences(r.tip) >= 1 && sentences(r.tip) <= 4 ? [] : [`${label(r, i)}: tip has ${sentences(r.tip)} sentences`])),
      ];
    },
  },
  {
    name: 'Czech texts use only Czech letters and carry diacritics',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const out = records.flatMap((r, i) => textsOf(r).flatMap(([where, t]) => {
        const foreign = [...t].filter((c) => c.codePointAt(0) > 0x7f && !CZECH_LETTERS.includes(c));
        return foreign.length ? [`${label(r, i)}: ${where} has ${foreign.join('')}`] : [];
      }));
      const czech = (t) => [...t].some((c) => CZECH_LETTERS.includes(c));
      const free = records.filter((r) => r.category !== 'Safe to Recycle');
      for (const member of ['desc', 'tip']) {
        const share = free.filter((r) => czech(r[member])).length / free.length;
        if (share <= 0.5) out.push(`only ${Math.round(share * 100)} % of ${member} texts hold a Czech letter`);
      }
      return out;
    },
  },
  {
    name: 'the word DRASK',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const out = records.flatMap((r, i) => textsOf(r).flatMap(([where, t]) => {
        const loose = (t.match(/drask/gi) ?? []).length;
        return loose === (t.match(/\bDRASK\b/g) ?? []).length ? [] : [`${label(r, i)}: ${where} ${JSON.stringify(t)}`];
      }));
      const having = (member) => records.filter((r) => /\bDRASK\b/.test(r[member])).length;
      return out.concat(
        expectEqual('categories with DRASK', new Set(records.map((r) => r.category).filter((c) => /\bDRASK\b/.test(c))).size, 2),
        expectEqual('descriptions with DRASK', having('desc'), 10),
        expectEqual('tips with DRASK', having('tip'), 9),
      );
    },
  },
  {
    name: 'prices',
    group: 'data',
    needs: 'records',
    check: ({ records }) => rangeCheck('price', records.flatMap((r, i) => ('price' in r ? [[label(r, i), r.price]] : [])), [30, 6000]),
  },
  {
    name: 'safe-to-recycle records',
    group: 'data',
    needs: 'records',
    check: ({ records }) => records.flatMap((r, i) => {
      if (r.category !== 'Safe to Recycle') return [];
      const out = [];
      if (r.desc !== `${r.price}cr, ${r.rarity}`) out.push(`${label(r, i)}: desc ${JSON.stringify(r.desc)}, expected "${r.price}cr, ${r.rarity}"`);
      if (!r.tip.startsWith('Safe to recycle!')) out.push(`${label(r, i)}: tip does not begin with "Safe to recycle!"`);
      return out;
    }),
  },
  {
    name: 'used-for lines',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const holders = records.filter((r) => r.usedFor);
      const lines = holders.flatMap((r) => r.usedFor);
      const out = [
        ...expectEqual('usedFor records', holders.length, 92),
        ...expectEqual('usedFor lines', lines.length, 173),
        ...expectEqual('distinct usedFor lines', new Set(lines).size, 120),
        ...countDiff('usedFor records with lines:', countBy(holders, (r) => r.usedFor.length), { 1: 33, 2: 38, 3: 20, 4: 1 }),
        ...expectEqual('quest lines', lines.filter((l) => /^Quest: \d+x$/.test(l)).length, 10),
      ];
      records.forEach((r, i) => {
        for (const line of r.usedFor ?? []) {
          if (/^Quest\b/.test(line) && !/^Quest: \d+x$/.test(line)) out.push(`${label(r, i)}: quest line ${JSON.stringify(line)}`);
          if (/\bLevel\b/.test(line) && !/^[A-Z][A-Za-z ]* Level \d(\/\d)?(: \d+x)?$/.test(line)) out.push(`${label(r, i)}: station line ${JSON.stringify(line)}`);
          const quest = line.match(/^Quest: (\d+)x$/);
          if (quest && !r.desc.includes(`${quest[1]}x`)) out.push(`${label(r, i)}: desc does not give the quest count ${quest[1]}x`);
        }
      });
      return out;
    },
  },
  {
    name: 'recycle outputs',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const names = new Set(records.map((r) => r.name));
      const holders = records.filter((r) => r.decomposesTo);
      const lines = holders.flatMap((r) => r.decomposesTo);
      const out = [
        ...countDiff('decomposesTo records with lines:', countBy(holders, (r) => r.decomposesTo.length), { 1: 18, 2: 25, 3: 19 }),
        ...countDiff('decomposesTo line', countBy(lines, (l) => l), DECOMPOSE_LINES),
      ];
      for (const name of UNLISTED_OUTPUTS) if (names.has(name)) out.push(`${name} must name no record`);
      records.forEach((r, i) => {
        const list = r.decomposesTo ?? [];
        if (new Set(list).size !== list.length) out.push(`${label(r, i)}: a line repeats`);
        for (const line of list) {
          if (!names.has(line) && !UNLISTED_OUTPUTS.includes(line)) out.push(`${label(r, i)}: ${line} names no record`);
          if (line === r.name) out.push(`${label(r, i)}: recycles into itself`);
        }
      });
      return out;
    },
  },
  {
    name: 'sources',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const lines = records.flatMap((r) => r.obtainedFrom);
      const counts = countBy(lines, (l) => l);
      const out = [
        ...expectEqual('obtainedFrom lines', lines.length, 522),
        ...expectEqual('distinct obtainedFrom lines', Object.keys(counts).length, 188),
        ...countDiff('obtainedFrom records with lines:', countBy(records, (r) => r.obtainedFrom.length), { 1: 20, 2: 134, 3: 74, 4: 3 }),
        ...countDiff('source', Object.fromEntries(Object.keys(TOP_SOURCES).map((k) => [k, counts[k] ?? 0])), TOP_SOURCES),
        ...Object.entries(counts).filter(([k, n]) => !(k in TOP_SOURCES) && n >= 15).map(([k, n]) => `source ${JSON.stringify(k)} is as frequent as the top five (${n})`),
      ];
      records.forEach((r, i) => {
        if (new Set(r.obtainedFrom).size !== r.obtainedFrom.length) out.push(`${label(r, i)}: a source repeats`);
      });
      return out;
    },
  },
  {
    name: 'upgrade bonuses',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const holders = records.map((r, i) => [r, i]).filter(([r]) => 'upgradeBonuses' in r);
      return [
        ...expectEqual('records with upgradeBonuses', holders.length, 18),
        ...rangeCheck('upgradeBonuses length', holders.map(([r, i]) => [label(r, i), r.upgradeBonuses.length]), [22, 64]),
        ...holders.filter(([r]) => !/^[\x20-\x7e]+$/.test(r.upgradeBonuses)).map(([r, i]) => `${label(r, i)}: upgradeBonuses is not plain English`),
      ];
    },
  },
  {
    name: 'stats members follow the kind of item',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const out = [];
      const holders = records.map((r, i) => [r, i]).filter(([r]) => r.stats);
      out.push(...expectEqual('records with stats', holders.length, 71));
      out.push(...countDiff('stats kind', countBy(holders, ([r]) => statKind(r)), Object.fromEntries(Object.entries(STAT_KINDS).map(([k, v]) => [k, v.count]))));
      const headshot = { afterPenetration: 0, afterWeight: 0 };
      for (const [r, i] of holders) {
        const kind = STAT_KINDS[statKind(r)];
        const keys = Object.keys(r.stats);
        const required = kind.usual.filter((k) => !kind.optional.includes(k));
        const missing = required.filter((k) => !keys.includes(k));
        const foreign = keys.filter((k) => !kind.usual.includes(k));
        if (missing.length || foreign.length) out.push(`${label(r, i)}: stats lack ${missing.join(', ') || '-'} and hold foreign ${foreign.join(', ') || '-'}`);
        const ordered = keys.filter((k) => k !== 'headshotMultiplier');
        if (ordered.join() !== kind.usual.filter((k) => ordered.includes(k)).join()) out.push(`${label(r, i)}: stats out of their usual order`);
        const h = keys.indexOf('headshotMultiplier');
        if (h > 0 && keys[h - 1] === 'draskPenetration') headshot.afterPenetration++;
        else if (h > 0 && keys[h - 1] === 'weight') headshot.afterWeight++;
        else if (h >= 0) out.push(`${label(r, i)}: headshotMultiplier after ${keys[h - 1]}`);
      }
      return out.concat(countDiff('headshotMultiplier placed', headshot, { afterPenetration: 5, afterWeight: 1 }));
    },
  },
  {
    name: 'stats values',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const out = [];
      for (const [member, want] of Object.entries(STAT_MEMBERS)) {
        const entries = records.flatMap((r, i) => (r.stats && member in r.stats ? [[label(r, i), r.stats[member]]] : []));
        out.push(...expectEqual(`records with ${member}`, entries.length, want.on));
        if (want.range) out.push(...rangeCheck(member, entries, want.range));
        if (want.values) out.push(...countDiff(member, countBy(entries, ([, v]) => v), want.values));
        if (want.set) {
          out.push(...entries.filter(([, v]) => !want.set.includes(v)).map(([who, v]) => `${who}: ${member} ${v} not one of ${want.set.join(', ')}`));
          out.push(...want.set.filter((v) => !entries.some(([, x]) => x === v)).map((v) => `${member}: no record has ${v}`));
        }
      }
      const damages = records.filter((r) => r.stats?.damage !== undefined && !Number.isInteger(r.stats.damage));
      out.push(...expectEqual('weapons with a fractional damage', damages.length, 3));
      out.push(...damages.filter((r) => !Number.isInteger(r.stats.damage * 10)).map((r) => `${r.name}: damage ${r.stats.damage} has more than one decimal`));
      const specials = records.flatMap((r) => (r.stats?.special ? [r.stats.special] : []));
      out.push(...expectEqual('distinct special texts', new Set(specials).size, 17));
      out.push(...countDiff('special on', countBy(records.filter((r) => r.stats?.special), (r) => statKind(r)), { weapon: 7, augment: 9, healing: 2 }));
      return out;
    },
  },
  {
    name: 'weapons',
    group: 'data',
    needs: 'records',
    check: ({ records }) => {
      const out = [];
      const weapons = records.map((r, i) => [r, i]).filter(([r]) => isWeapon(r));
      for (const [r, i] of weapons) {
        const s = r.stats ?? {};
        if ('upgradeBonuses' in r) {
          if (s.durability !== 120) out.push(`${label(r, i)}: upgradable weapon with durability ${s.durability}`);
        } else if (s.durability !== 'N/A' || !s.special?.startsWith('Experimental - Cannot be upgraded') || r.rarity !== 'legendary') {
          out.push(`${label(r, i)}: a weapon without upgrades must be legendary with durability "N/A" and an experimental special`);
        }
        const dps = r.desc.match(/(\d+) DPS\b/);
        const expected = s.damage * s.fireRate;
        if (!dps || Math.abs(Number(dps[1]) - expected) > expected * 0.1) out.push(`${label(r, i)}: desc should quote about ${Math.round(expected)} DPS`);
        if (s.special === 'Integrated Silencer' && s.stealth !== 70) out.push(`${label(r, i)}: the integrated silencer gives stealth 70`);
      }
      const without = (member) => countBy(weapons.filter(([r]) => !(member in (r.stats ?? {}))), ([r]) => r.category);
      out.push(...countDiff('weapons without range in', without('range'), { 'Weapon - SMG': 1, 'Weapon - Shotgun': 1, 'Weapon - LMG': 1, 'Weapon - Launcher': 1, 'Weapon - Energy': 1 }));
      out.push(...countDiff('weapons without stealth in', without('stealth'), { 'Weapon - Energy': 1 }));
      return out;
    },
  },
  {
    name: 'healing totals',
    group: 'data',
    needs: 'records',
    check: ({ records }) => records.flatMap((r, i) => {
      const s = r.stats;
      if (!s || !('healingRate' in s)) return [];
      const out = [];
      const total = s.duration === 0 ? s.healingRate : s.healingRate * s.duration;
      if (Math.abs(s.totalHealing - total) > 1e-9) out.push(`${label(r, i)}: totalHealing ${s.totalHealing}, expected ${total}`);
      if ('useTime' in s === (r.category === 'Nature')) out.push(`${label(r, i)}: useTime belongs on every healing item but the nature items`);
      return out;
    }),
  },

  // Pictures.
  {
    name: 'no stray files among the pictures',
    group: 'pictures',
    needs: 'records',
    check: ({ files, records }) => {
      const allowed = new Set([LOGO_PATH, ...records.map((r) => `${ITEMS_DIR}${r.name}.png`)]);
      return [...files.keys()].filter((p) => p.startsWith(IMAGES_DIR) && !allowed.has(p));
    },
  },
  {
    name: 'picture count and the records without one',
    group: 'pictures',
    needs: 'records',
    check: ({ records, pictures }) => {
      const missing = records.filter((r) => !pictures.has(r.name));
      return [
        ...expectEqual('pictures', pictures.size, PICTURE_COUNT),
        ...countDiff('records without a picture in', countBy(missing, (r) => r.category), MISSING_BY_CATEGORY),
        ...countDiff('records without a picture tagged', countBy(missing, (r) => r.tag), MISSING_BY_VERDICT),
        ...(pictures.has('Synthesized Fuel') ? [] : ['Synthesized Fuel has no picture']),
        ...(pictures.has('Synthesised Fuel') ? ['Synthesised Fuel has a picture'] : []),
      ];
    },
  },
  {
    name: 'pictures are 8-bit RGBA PNG without interlacing',
    group: 'pictures',
    needs: 'records',
    check: ({ pictures }) => [...pictures].flatMap(([name, { png }]) => {
      const problem = pngProblem(png, undefined, undefined, 6);
      return problem ? [`${name}: ${problem}`] : [];
    }),
  },
  {
    name: 'picture sizes',
    group: 'pictures',
    needs: 'records',
    check: ({ records, pictures }) => {
      const out = [];
      const bySize = {};
      for (const r of records) {
        const png = pictures.get(r.name)?.png;
        if (!png || png.error) continue;
        const size = `${png.width}x${png.height}`;
        (bySize[size] ??= []).push(r);
        const rule = PICTURE_SIZES[size];
        if (!rule) out.push(`${r.name}: ${size} is no picture size`);
        else if (rule.fits && !rule.fits(r)) out.push(`${r.name}: ${r.category} may not be ${size}`);
        if ((png.width === 2 * png.height) !== isWeapon(r)) out.push(`${r.name}: ${size}, only weapons are 2:1 and all of them`);
      }
      for (const [size, rule] of Object.entries(PICTURE_SIZES)) {
        const holders = bySize[size] ?? [];
        out.push(...expectEqual(`${size} pictures`, holders.length, rule.count));
        if (rule.categories) out.push(...expectEqual(`categories of ${size} pictures`, new Set(holders.map((r) => r.category)).size, rule.categories));
        if (rule.byCategory) out.push(...countDiff(`${size} pictures in`, countBy(holders, (r) => r.category), rule.byCategory));
      }
      return out;
    },
  },
  {
    name: 'pictures with special characters in their names',
    group: 'pictures',
    needs: 'records',
    check: ({ pictures }) => {
      const having = (re) => [...pictures.keys()].filter((n) => re.test(n));
      return [
        ...expectEqual('pictures with an apostrophe', having(/'/).length, 2),
        ...expectEqual('pictures with a hyphen', having(/-/).length, 1),
        ...expectEqual('pictures with parentheses', having(/\(/).length, 1),
        ...expectEqual('pictures with a digit word in parentheses', having(/\([A-Za-z]*\d[A-Za-z0-9]*\)/).length, 1),
      ];
    },
  },
  {
    name: 'identical pictures',
    group: 'pictures',
    needs: 'records',
    check: ({ pictures }) => {
      const groups = {};
      for (const [name, { hash }] of pictures) (groups[hash] ??= []).push(name);
      const found = Object.values(groups).filter((g) => g.length > 1).map((g) => g.sort().join(' = ')).sort();
      const expected = IDENTICAL_PICTURES.map((g) => [...g].sort().join(' = ')).sort();
      return [...found.filter((g) => !expected.includes(g)).map((g) => `unexpected: ${g}`), ...expected.filter((g) => !found.includes(g)).map((g) => `not identical: ${g}`)];
    },
  },
  {
    name: 'logo is a 1024x1024 8-bit RGB PNG',
    group: 'pictures',
    needs: 'always',
    check: ({ files }) => {
      if (!files.has(LOGO_PATH)) return [`${LOGO_PATH} is missing`];
      const problem = pngProblem(readPng(files.get(LOGO_PATH)), 1024, 1024, 2);
      return problem ? [`${LOGO_PATH}: ${problem}`] : [];
    },
  },
  {
    name: 'icon holds the logo in six sizes',
    group: 'pictures',
    needs: 'always',
    check: ({ files }) => (files.has(ICON_PATH) ? iconProblems(files.get(ICON_PATH)).map((p) => `${ICON_PATH}: ${p}`) : [`${ICON_PATH} is missing`]),
  },
];

// What the rules read, worked out once: decoded text, parsed value, records
// (null when the types are wrong) and the item pictures by name.
function context(files) {
  const bytes = files.get(DATA_PATH) ?? null;
  const ctx = { files, bytes, text: null, value: undefined, parseError: null, records: null };
  if (bytes) {
    try {
      ctx.text = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(bytes);
    } catch {
      ctx.text = null;
    }
  }
  if (ctx.text !== null) {
    try {
      ctx.value = JSON.parse(ctx.text);
    } catch (error) {
      ctx.parseError = error.message;
    }
  }
  if (ctx.value !== undefined && typeErrors(ctx.value).length === 0) ctx.records = ctx.value;
  ctx.pictures = new Map();
  for (const [p, data] of files) {
    if (p.startsWith(ITEMS_DIR) && p.endsWith('.png') && !p.slice(ITEMS_DIR.length).includes('/')) {
      ctx.pictures.set(p.slice(ITEMS_DIR.length, -4), { png: readPng(data), hash: createHash('sha256').update(data).digest('hex') });
    }
  }
  return ctx;
}

const READY = {
  always: () => true,
  bytes: (ctx) => ctx.bytes !== null,
  text: (ctx) => ctx.text !== null,
  json: (ctx) => ctx.value !== undefined,
  records: (ctx) => ctx.records !== null,
};

// Runs the rules of the given groups; returns [{ rule, offenders }] for the
// broken ones. The gate rules, which decide whether the catalogue can be
// read as records, run with any group; a rule whose input is unusable is not
// run, since a gate rule already names why.
export function validate(files, groups = ['data', 'pictures']) {
  const ctx = context(files);
  const failures = [];
  for (const rule of RULES) {
    if (!(groups.includes(rule.group) || rule.gate) || !READY[rule.needs](ctx)) continue;
    const offenders = rule.check(ctx);
    if (offenders.length) failures.push({ rule: rule.name, offenders });
  }
  return failures;
}

export function describe(failures) {
  return failures.map(({ rule, offenders }) => `${rule}:\n  ${offenders.slice(0, 20).join('\n  ')}${offenders.length > 20 ? `\n  ... and ${offenders.length - 20} more` : ''}`).join('\n');
}
