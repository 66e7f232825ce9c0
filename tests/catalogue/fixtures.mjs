// Small, real image files for the picture rules: PNGs of any size whose
// pixels are all zero (so they compress to a few kilobytes), an icon file,
// and a whole picture set laid out the way the rules expect.

import { mkdtempSync, mkdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { crc32, deflateSync } from 'node:zlib';
import { DATA_PATH, ICON_PATH, ITEMS_DIR, LOGO_PATH } from './rules.mjs';

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

const pixelData = new Map();

// A PNG of the given size and colour type (2 = RGB, 6 = RGBA); `text` makes
// otherwise equal pictures differ in their bytes.
export function makePng(width, height, { colourType = 6, interlace = 0, text = '' } = {}) {
  const key = `${width}x${height}x${colourType}`;
  if (!pixelData.has(key)) {
    const channels = colourType === 6 ? 4 : 3;
    pixelData.set(key, deflateSync(Buffer.alloc(height * (1 + width * channels))));
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = colourType;
  header[12] = interlace;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    ...(text ? [chunk('tEXt', Buffer.from(`Title\0${text}`, 'latin1'))] : []),
    chunk('IDAT', pixelData.get(key)),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// A 32-bit bitmap as stored inside an icon: header, BGRA rows, AND mask.
export function makeIconBitmap(size, alpha = 255) {
  const header = Buffer.alloc(40);
  header.writeUInt32LE(40, 0);
  header.writeInt32LE(size, 4);
  header.writeInt32LE(size * 2, 8);
  header.writeUInt16LE(1, 12);
  header.writeUInt16LE(32, 14);
  const pixels = Buffer.alloc(size * size * 4);
  for (let p = 0; p < size * size; p++) pixels[p * 4 + 3] = alpha;
  const mask = Buffer.alloc(Math.ceil(size / 32) * 4 * size);
  return Buffer.concat([header, pixels, mask]);
}

// An icon file from [size, bytes] pairs, in the order given.
export function makeIcon(images) {
  const directory = Buffer.alloc(6 + 16 * images.length);
  directory.writeUInt16LE(1, 2);
  directory.writeUInt16LE(images.length, 4);
  let offset = directory.length;
  images.forEach(([size, data], i) => {
    const e = 6 + 16 * i;
    directory[e] = size % 256;
    directory[e + 1] = size % 256;
    directory.writeUInt16LE(1, e + 4);
    directory.writeUInt16LE(32, e + 6);
    directory.writeUInt32LE(data.length, e + 8);
    directory.writeUInt32LE(offset, e + 12);
    offset += data.length;
  });
  return Buffer.concat([directory, ...images.map(([, data]) => data)]);
}

export const goodIcon = () => makeIcon([
  [256, makePng(256, 256, { colourType: 2 })],
  ...[128, 64, 48, 32, 16].map((size) => [size, makeIconBitmap(size)]),
]);

// Per category: how many records lack a picture (the last ones of the
// category but those in KEEP), and how many pictures are 1024x1024 or 256x256 (the first ones).
const WITHOUT = { 'Workshop Upgrade': 13, Augment: 12, 'Safe to Recycle': 4, 'Basic Material': 4, Trap: 2, 'Refined Material': 1 };
const KEEP = new Set(['Synthesized Fuel', 'Car Battery (12V)']);
const LARGE = { Mechanical: 1, 'DRASK Drop': 6, 'DRASK Material': 3, 'Boss Drop': 1, Shield: 2, Key: 4, Medical: 1, Electronics: 2, 'Topside Material': 3, Nature: 2 };
const SMALL = { 'Safe to Recycle': 4, Grenade: 1, Trinket: 1 };
const HALF_SIZE_WEAPONS = { 'Weapon - Pistol': 1, 'Weapon - LMG': 1 };
const SHARED = { Medkit: 'Bandage', 'Simple Gun Parts': 'Light Gun Parts' };

// The item pictures, the logo and the icon that a catalogue calls for, as a
// Map of path -> bytes beside the catalogue itself.
export function pictureSet(dataBytes) {
  const records = JSON.parse(dataBytes.toString('utf8'));
  const byCategory = new Map();
  for (const r of records) byCategory.set(r.category, [...(byCategory.get(r.category) ?? []), r]);
  const files = new Map([[DATA_PATH, dataBytes], [LOGO_PATH, makePng(1024, 1024, { colourType: 2 })], [ICON_PATH, goodIcon()]]);
  for (const [category, members] of byCategory) {
    const n = WITHOUT[category] ?? 0;
    const missing = new Set(n ? members.filter((r) => !KEEP.has(r.name)).slice(-n) : []);
    const pictured = members.filter((r) => !missing.has(r));
    pictured.forEach((r, i) => {
      let size = [512, 512];
      if (category.startsWith('Weapon - ')) size = i < (HALF_SIZE_WEAPONS[category] ?? 0) ? [512, 256] : [1024, 512];
      else if (i < (LARGE[category] ?? 0)) size = [1024, 1024];
      else if (i >= pictured.length - (SMALL[category] ?? 0)) size = [256, 256];
      files.set(`${ITEMS_DIR}${r.name}.png`, makePng(...size, { text: SHARED[r.name] ?? r.name }));
    });
  }
  return files;
}

// Writes a Map of path -> bytes below a fresh temporary folder; returns it.
export function writeTree(files) {
  const root = mkdtempSync(path.join(tmpdir(), 'catalogue-'));
  for (const [relative, bytes] of files) {
    mkdirSync(path.dirname(path.join(root, relative)), { recursive: true });
    writeFileSync(path.join(root, relative), bytes);
  }
  return root;
}
