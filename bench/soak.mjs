// Soak: 250 rounds of Alt+I (expand), two searches typed into the panel's
// search field and cleared again, Alt+I (collapse): 500 toggles and 500
// searches. Passes when the program is still alive, printed no error, and
// its PSS (with all it started) after the run is within 5 % of the PSS after
// the first 50 toggles. Each PSS is taken once the program has come to rest,
// so that both see it in the same state.
// Run: node bench/soak.mjs [--rounds N] [--env NAME=VALUE]...
import { parseArgs } from "node:util";
import {
  envFromPairs, fixed, harness, otherWebKitProcesses, programPath, processTree, pss, requireBuilt, 
} from "./lib.mjs";

const GROWTH_LIMIT = 0.05;
const BASELINE_TOGGLES = 50;
// WebKit lets go of memory for up to ~20 s after the last input (its garbage
// collector's and allocator's timers): the program is at rest once its PSS,
// read every second, has held within REST_BAND_MB for REST_HOLD_MS.
const REST_STEP_MS = 1000;
const REST_HOLD_MS = 10000;
const REST_BAND_MB = 0.5;
const REST_LIMIT_MS = 60000;
// The search field's middle in the expanded panel, in window pixels: under
// the 45 px header and the search row's 10 px padding.
const SEARCH_FIELD = { x: 260, y: 77 };
// Where the list's item pictures sit, below the filters (width x height + x + y).
const PICTURE_COLUMN = "40x270+20+185";
const QUERIES = ["drask", "key", "medkit", "bat", "core"];
const NO_MATCH = "zzzq";

const { values: options } = parseArgs({
  options: { rounds: { type: "string", default: "250" }, env: { type: "string", multiple: true, default: [] } },
});
const rounds = Number(options.rounds);
requireBuilt(programPath);
const { Display, waitFor, sleep } = await harness();

const display = await Display.start();
const app = await display.launch({ env: envFromPairs(options.env) });
const xdotool = (...args) => display.run("xdotool", args);
const alive = () => app.child.exitCode === null && app.child.signalCode === null;
const waitSize = (side) =>
  waitFor(`the window at ${side.join(" x ")}`, async () => {
    const { width, height } = await app.geometry();
    return width === side[0] && height === side[1];
  });
// A query that finds nothing empties the column of item pictures: proof,
// now and then, that the keys reach the field.
const emptyResult = async () => {
  const shot = await app.screenshot();
  const colours = await display.run("convert", [shot, "-crop", PICTURE_COLUMN, "-format", "%k", "info:"]);
  return Number(colours) <= 32;
};
const memory = async () => {
  const readings = [];
  for (const start = Date.now(); Date.now() - start < REST_LIMIT_MS; ) {
    await sleep(REST_STEP_MS);
    const tree = processTree(app.child.pid);
    const reading = { ...pss(tree), others: otherWebKitProcesses(tree), restedMs: Date.now() - start };
    readings.push(reading);
    const held = readings.slice(-(REST_HOLD_MS / REST_STEP_MS + 1)).map((each) => each.total);
    reading.atRest = held.length > REST_HOLD_MS / REST_STEP_MS && Math.max(...held) - Math.min(...held) <= REST_BAND_MB;
    if (reading.atRest) break;
  }
  return readings.at(-1);
};

let toggles = 0;
let searches = 0;
let baseline = null;
let checks = 0;
let missedChecks = 0;
const started = Date.now();
try {
  await app.window();
  await waitFor("the collapsed icon", async () => (await app.colourCount()) > 2);
  await sleep(1000);
  for (let round = 0; round < rounds && alive(); round++) {
    await xdotool("key", "alt+i");
    toggles++;
    await waitSize([520, 580]);
    const { x, y } = await app.geometry();
    for (let search = 0; search < 2; search++) {
      const check = round % 50 === 10 && search === 0;
      const query = check ? NO_MATCH : QUERIES[(2 * round + search) % QUERIES.length];
      // The window manager gives the focus a moment after the click.
      await xdotool("mousemove", String(x + SEARCH_FIELD.x), String(y + SEARCH_FIELD.y), "click", "1",
        "sleep", "0.05", "type", "--delay", "8", query);
      if (check) {
        checks++;
        try {
          await waitFor("the empty search result", emptyResult, 5000);
        } catch {
          missedChecks++;
        }
      }
      await xdotool("key", "ctrl+a", "BackSpace");
      searches++;
    }
    await xdotool("key", "alt+i");
    toggles++;
    await waitSize([70, 70]);
    if (toggles === BASELINE_TOGGLES) baseline = await memory();
    if ((round + 1) % 50 === 0) console.log(`${round + 1} rounds, ${((Date.now() - started) / 1000).toFixed(0)} s`);
  }
} finally {
  var final = alive() ? await memory() : null;
  app.kill();
  await display.stop();
}

const errors = app.stderr.split("\n").filter((line) => /error|critical/i.test(line));
const growth = final && baseline ? final.total / baseline.total - 1 : null;
console.log(`${toggles} toggles, ${searches} searches in ${((Date.now() - started) / 1000).toFixed(0)} s`);
console.log(`alive at the end: ${final ? "yes" : "NO"}`);
console.log(`searches seen to reach the field: ${checks - missedChecks} of ${checks} checked`);
console.log(`stderr: ${app.stderr.split("\n").filter(Boolean).length} lines, ${errors.length} with an error`);
for (const line of errors.slice(0, 10)) console.log(`  ${line}`);
const breakdown = (m) =>
  Object.entries(m.byName).map(([name, mb]) => `${name} ${fixed(mb)}`).join(", ") +
  `; USS ${fixed(m.unique)} MB; ${m.atRest ? "at rest" : "still moving"} after ${(m.restedMs / 1000).toFixed(0)} s; ` +
  `${m.others} other WebKit processes on the machine`;
if (baseline) console.log(`PSS after ${BASELINE_TOGGLES} toggles: ${fixed(baseline.total)} MB (${breakdown(baseline)})`);
if (final) console.log(`PSS after the run:      ${fixed(final.total)} MB (${breakdown(final)})`);
console.log(
  `PSS growth: ${growth === null ? "-" : fixed(100 * growth) + " %"} (limit ${100 * GROWTH_LIMIT} %); ` +
    (final && errors.length === 0 && missedChecks === 0 && growth !== null && growth <= GROWTH_LIMIT
      ? "PASSED"
      : "FAILED"),
);
