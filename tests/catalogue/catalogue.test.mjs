// The catalogue and picture rules (rules.mjs) on the committed files, and
// each rule failing, by name, on small broken copies made here: edited
// catalogue texts and an in-memory picture set built by fixtures.mjs.
// Run from the repository root: node --test tests/catalogue/

import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { after, describe as group, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { goodIcon, makeIcon, makeIconBitmap, makePng, pictureSet, writeTree } from './fixtures.mjs';
import { DATA_PATH, ICON_PATH, ITEMS_DIR, LOGO_PATH, describe, loadFiles, validate } from './rules.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const committed = readFileSync(path.join(root, DATA_PATH));
const committedText = committed.toString('utf8');

// Asserts that the rule named `rule` fails and that its offenders mention
// `who`, when given.
function assertFails(failures, rule, who) {
  const failure = failures.find((f) => f.rule === rule);
  assert.ok(failure, `expected rule "${rule}" to fail, got:\n${describe(failures) || '(no failure)'}`);
  if (who) assert.ok(failure.offenders.some((o) => o.includes(who)), `"${rule}" does not name ${who}:\n${describe([failure])}`);
}

const withData = (data) => new Map([[DATA_PATH, Buffer.isBuffer(data) ? data : Buffer.from(data, 'utf8')]]);
const editRecords = (edit) => {
  const records = JSON.parse(committedText);
  edit(records);
  return JSON.stringify(records, null, 2);
};
const byName = (records, name) => records.find((r) => r.name === name);

group('committed files', () => {
  test('the catalogue passes every data rule', () => {
    const failures = validate(withData(committed), ['data']);
    assert.deepEqual(failures, [], describe(failures));
  });

  const itemsDir = path.join(root, ITEMS_DIR);
  test('the pictures, logo and icon pass every picture rule', { skip: !existsSync(itemsDir) && 'pictures not generated yet' }, () => {
    const failures = validate(loadFiles(root), ['pictures']);
    assert.deepEqual(failures, [], describe(failures));
  });
});

group('a broken catalogue fails the rule that it breaks', () => {
  const cases = [
    ['decomposed form NFD', () => committedText.normalize('NFD'), 'texts are in normalisation form C', 'POUŽÍT'.normalize('NFD')],
    ['NFD verdicts no longer count as "POUŽÍT"', () => committedText.normalize('NFD'), 'verdicts', 'POUŽÍT'],
    ['a trailing newline', () => `${committedText}\n`, 'layout is two-space pretty-printed JSON with LF and no final line end', '(end of file)'],
    ['CRLF line ends', () => committedText.replaceAll('\n', '\r\n'), 'layout is two-space pretty-printed JSON with LF and no final line end', 'line 1'],
    ['four-space indentation', () => JSON.stringify(JSON.parse(committedText), null, 4), 'layout is two-space pretty-printed JSON with LF and no final line end', 'line 2'],
    ['a number with an exponent', () => committedText.replace('"price": 1000,', '"price": 1e3,'), 'layout is two-space pretty-printed JSON with LF and no final line end', '1e3'],
    ['a whole number written with ".0"', () => committedText.replace('"price": 2000,', '"price": 2000.0,'), 'layout is two-space pretty-printed JSON with LF and no final line end', '2000.0'],
    ['an escape sequence', () => committedText.replace('Ložnice', 'Lo\\u017enice'), 'no escape sequences', 'Lo\\u017enice'],
    ['a byte-order mark', () => Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), committed]), 'catalogue is UTF-8 without byte-order mark', 'byte-order mark'],
    ['bytes that are not UTF-8', () => Buffer.concat([committed.subarray(0, 100), Buffer.from([0xff]), committed.subarray(100)]), 'catalogue is UTF-8 without byte-order mark', 'not valid UTF-8'],
    ['a character outside the Latin blocks', () => committedText.replace('Safe to recycle!', 'Safe to recycle – hned!'), 'characters are Basic Latin, Latin-1 Supplement or Latin Extended-A', 'U+2013'],
    ['a letter that Czech does not use', () => committedText.replace('Ložnice', 'Loßnice'), 'Czech texts use only Czech letters and carry diacritics', 'has ß'],
    ['members out of order', () => editRecords((rs) => {
      const { name, category, desc, tag, ...rest } = rs[7];
      rs[7] = { name, category, desc, tag, ...rest };
    }), 'member order', 'Antiseptic'],
    ['a record changed from its verbatim form', () => editRecords((rs) => { byName(rs, 'Bandage').tip = 'Základní heal.'; }), 'three records stand verbatim', 'Bandage'],
    ['a missing record', () => editRecords((rs) => rs.pop()), '231 records', '230'],
    ['price on a weapon', () => editRecords((rs) => { Object.assign(byName(rs, 'Drover'), { price: 900 }); }), 'categories', 'Weapon - Assault Rifle records with price'],
    ['usedFor on a recycle item', () => editRecords((rs) => {
      const r = byName(rs, 'Toaster');
      rs[rs.indexOf(r)] = { name: r.name, category: r.category, tag: r.tag, desc: r.desc, rarity: r.rarity, price: r.price, usedFor: ['Repairs'], obtainedFrom: r.obtainedFrom, tip: r.tip };
    }), 'record shapes', 'Toaster'],
    ['an empty list', () => editRecords((rs) => { byName(rs, 'Pine Resin').usedFor = []; }), 'lists are never empty', 'Pine Resin'],
    ['two blanks in a row', () => editRecords((rs) => { byName(rs, 'Sparrow').tip = 'Levná  záloha.'; }), 'texts are clean', 'Sparrow'],
    ['a tip of five sentences', () => editRecords((rs) => { byName(rs, 'Sparrow').tip = 'Levná. Lehká. Tichá. Slabá. Záloha.'; }), 'descriptions and tips', 'Sparrow: tip has 5 sentences'],
    ['a description longer than one line allows', () => editRecords((rs) => { byName(rs, 'Sparrow').desc = 'Spolehlivá startovní pistole '.repeat(3); }), 'descriptions and tips', 'Sparrow: desc length'],
    ['a name repeated in another letter case', () => editRecords((rs) => { byName(rs, 'Sparrow').name = 'QUIETUS'; }), 'names', 'QUIETUS'],
    ['a name with a forbidden character', () => editRecords((rs) => { byName(rs, 'Sparrow').name = 'Sparrow/2'; }), 'names', 'Sparrow/2'],
    ['a record moved out of its run', () => editRecords((rs) => { [rs[0], rs[25]] = [rs[25], rs[0]]; }), 'runs of positions', 'positions 1-25'],
    ['a recycle output that names no record', () => editRecords((rs) => { byName(rs, 'Toaster').decomposesTo = ['Metal Part', 'Wires']; }), 'recycle outputs', 'Metal Part names no record'],
    ['a repeated recycle output', () => editRecords((rs) => { byName(rs, 'Toaster').decomposesTo = ['Wires', 'Wires']; }), 'recycle outputs', 'Toaster: a line repeats'],
    ['a recycle desc that does not match price and rarity', () => editRecords((rs) => { byName(rs, 'Toaster').price = 131; }), 'safe-to-recycle records', 'Toaster'],
    ['a quest count that the desc does not give', () => editRecords((rs) => { byName(rs, 'Data Drive').usedFor = ['Quest: 4x']; }), 'used-for lines', 'Data Drive'],
    ['a source too many', () => editRecords((rs) => { byName(rs, 'Toaster').obtainedFrom.push('Garáže'); }), 'sources', '523'],
    ['the faction word in lower case', () => editRecords((rs) => { byName(rs, 'Sparrow').tip = 'Na Drask stroje slabá.'; }), 'the word DRASK', 'Sparrow'],
    ['a price of 0', () => editRecords((rs) => { byName(rs, 'Screws').price = 0; }), 'prices', 'Screws'],
    ['a total that does not add up', () => editRecords((rs) => { byName(rs, 'Medkit').stats.totalHealing = 90; }), 'healing totals', 'Medkit'],
    ['an upgradable weapon with durability "N/A"', () => editRecords((rs) => { byName(rs, 'Drover').stats.durability = 'N/A'; }), 'weapons', 'Drover'],
    ['a weapon desc that misquotes its DPS', () => editRecords((rs) => { byName(rs, 'Drover').stats.damage = 20; }), 'weapons', 'Drover'],
    ['a stats value outside its vocabulary', () => editRecords((rs) => { byName(rs, 'Drover').stats.ammoType = 'Rifle'; }), 'stats values', 'Rifle'],
    ['a stats member foreign to its kind', () => editRecords((rs) => { byName(rs, 'Aegis Shield').stats.trigger = 'Impact'; }), 'stats members follow the kind of item', 'Aegis Shield'],
    ['a number with three decimals', () => editRecords((rs) => { byName(rs, 'Drover').stats.stability = 70.125; }), 'numbers are non-negative with at most two decimals', 'Drover'],
  ];
  for (const [what, make, rule, who] of cases) {
    test(what, () => assertFails(validate(withData(make()), ['data']), rule, who));
  }

  test('a file that is not JSON fails only the JSON gate, without a crash', () => {
    const failures = validate(withData('{ "name": "Alarm Clock", '), ['data']);
    assert.deepEqual(failures.map((f) => f.rule), ['catalogue is valid JSON']);
  });

  const typeCases = [
    ['an object instead of an array', '{"items": []}', 'top level is object'],
    ['a record that is not an object', '[null]', '#1: null is not an object'],
    ['a name that is a number', JSON.stringify([{ ...JSON.parse(committedText)[0], name: 7 }]), '#1 7: name has the wrong type'],
    ['a list of numbers', JSON.stringify([{ ...JSON.parse(committedText)[0], obtainedFrom: [1] }]), 'obtainedFrom has the wrong type'],
    ['a missing member', JSON.stringify([{ name: 'Lone Item' }]), '#1 Lone Item: category is missing'],
    ['an unknown member', JSON.stringify([{ ...JSON.parse(committedText)[0], colour: 'red' }]), 'unknown member colour'],
  ];
  for (const [what, text, message] of typeCases) {
    test(`wrong types: ${what} fail the type gate and stop the record rules`, () => {
      const failures = validate(withData(text), ['data']);
      assertFails(failures, 'members have their JSON types', message);
      assert.ok(!failures.some((f) => f.rule === '231 records'), 'record rules ran on a file of the wrong types');
    });
  }

  test('a missing catalogue is named', () => assertFails(validate(new Map(), ['data']), 'catalogue is present', DATA_PATH));
});

group('picture rules', () => {
  const fixture = pictureSet(committed);
  const fixtureRoot = writeTree(fixture);
  after(() => rmSync(fixtureRoot, { recursive: true, force: true }));
  const item = (name) => `${ITEMS_DIR}${name}.png`;

  test('a catalogue that cannot be read fails the picture rules too', () => {
    const files = new Map(fixture).set(DATA_PATH, Buffer.from('[{"name": 1}]'));
    assertFails(validate(files, ['pictures']), 'members have their JSON types', 'name has the wrong type');
  });

  test('a complete picture set read from disk passes', () => {
    const failures = validate(loadFiles(fixtureRoot));
    assert.deepEqual(failures, [], describe(failures));
  });

  const cases = [
    ['a missing picture', (f) => f.delete(item('Alarm Clock')), 'picture count and the records without one', 'pictures: 194'],
    ['a picture that belongs to no record', (f) => f.set(item('Glass'), makePng(512, 512, { text: 'Glass' })), 'no stray files among the pictures', 'Glass.png'],
    ['a picture named in another letter case', (f) => {
      f.set(item('alarm clock'), f.get(item('Alarm Clock')));
      f.delete(item('Alarm Clock'));
    }, 'no stray files among the pictures', 'alarm clock.png'],
    ['a stray file beside the logo', (f) => f.set('dist-web/images/thumbs.db', Buffer.from('x')), 'no stray files among the pictures', 'thumbs.db'],
    ['a picture in a sub-folder', (f) => f.set(`${ITEMS_DIR}old/Toaster.png`, makePng(512, 512)), 'no stray files among the pictures', 'old/Toaster.png'],
    ['a missing picture of a name with an apostrophe', (f) => f.delete(item("Scavenger's Compass")), 'pictures with special characters in their names', 'pictures with an apostrophe: 1'],
    ['the wrong one of the two fuels has a picture', (f) => {
      f.set(item('Synthesised Fuel'), f.get(item('Synthesized Fuel')));
      f.delete(item('Synthesized Fuel'));
    }, 'picture count and the records without one', 'Synthesised Fuel has a picture'],
    ['a picture without alpha', (f) => f.set(item('Toaster'), makePng(512, 512, { colourType: 2 })), 'pictures are 8-bit RGBA PNG without interlacing', 'Toaster'],
    ['an interlaced picture', (f) => f.set(item('Toaster'), makePng(512, 512, { interlace: 1, text: 'Toaster' })), 'pictures are 8-bit RGBA PNG without interlacing', 'Toaster'],
    ['a damaged picture', (f) => {
      const bytes = Buffer.from(f.get(item('Toaster')));
      bytes[20] ^= 0xff;
      f.set(item('Toaster'), bytes);
    }, 'pictures are 8-bit RGBA PNG without interlacing', 'Toaster: bad CRC in IHDR'],
    ['a file that is not a PNG', (f) => f.set(item('Toaster'), Buffer.from('<html></html>')), 'pictures are 8-bit RGBA PNG without interlacing', 'Toaster: not a PNG file'],
    ['a square weapon picture', (f) => f.set(item('Drover'), makePng(512, 512, { text: 'Drover' })), 'picture sizes', 'Drover'],
    ['a 2:1 picture of a non-weapon', (f) => f.set(item('Toaster'), makePng(1024, 512, { text: 'Toaster' })), 'picture sizes', 'Toaster'],
    ['a picture size outside the table', (f) => f.set(item('Toaster'), makePng(300, 300, { text: 'Toaster' })), 'picture sizes', 'Toaster: 300x300'],
    ['a shared picture that differs', (f) => f.set(item('Medkit'), makePng(512, 512, { text: 'Medkit' })), 'identical pictures', 'not identical: Bandage = Medkit'],
    ['two pictures that are identical by mistake', (f) => f.set(item('Drover'), f.get(item('Ratchet'))), 'identical pictures', 'unexpected: Drover = Ratchet'],
    ['a logo with alpha', (f) => f.set(LOGO_PATH, makePng(1024, 1024)), 'logo is a 1024x1024 8-bit RGB PNG', 'colour type 6'],
    ['a missing logo', (f) => f.delete(LOGO_PATH), 'logo is a 1024x1024 8-bit RGB PNG', 'missing'],
    ['an icon with five images', (f) => f.set(ICON_PATH, makeIcon([[256, makePng(256, 256, { colourType: 2 })], ...[128, 64, 48, 32].map((s) => [s, makeIconBitmap(s)])])), 'icon holds the logo in six sizes', '5 images'],
    ['icon images out of order', (f) => f.set(ICON_PATH, makeIcon([[256, makePng(256, 256, { colourType: 2 })], ...[16, 32, 48, 64, 128].map((s) => [s, makeIconBitmap(s)])])), 'icon holds the logo in six sizes', 'image 2: 16x16'],
    ['an icon bitmap that is not opaque', (f) => f.set(ICON_PATH, makeIcon([[256, makePng(256, 256, { colourType: 2 })], ...[128, 64, 48].map((s) => [s, makeIconBitmap(s)]), [32, makeIconBitmap(32, 0)], [16, makeIconBitmap(16)]])), 'icon holds the logo in six sizes', 'image 5: pixel 0'],
    ['an icon whose large image has alpha', (f) => f.set(ICON_PATH, makeIcon([[256, makePng(256, 256)], ...[128, 64, 48, 32, 16].map((s) => [s, makeIconBitmap(s)])])), 'icon holds the logo in six sizes', 'image 1'],
    ['a file that is not an icon', (f) => f.set(ICON_PATH, goodIcon().subarray(2)), 'icon holds the logo in six sizes', 'not an icon file'],
  ];
  for (const [what, edit, rule, who] of cases) {
    test(what, () => {
      const files = new Map(fixture);
      edit(files);
      assertFails(validate(files, ['pictures']), rule, who);
    });
  }
});
