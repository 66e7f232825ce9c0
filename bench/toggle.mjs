// Toggle latency: from Alt+I going down to the window at 520 x 580 with the
// panel painted as it looks once settled, and the same for the collapse
// back to 70 x 70. The program runs under openbox, as on a desktop.
// krelvane-x-probe sends the key with XTest and watches in the same
// process: the press time is taken where the key leaves, sizes come from
// ConfigureNotify and paints from Damage events, with no polling delay.
// Run: node bench/toggle.mjs [--presses N] [--env NAME=VALUE]...
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { parseArgs } from "node:util";
import { envFromPairs, fixed, harness, median, percentile, probePath, programPath, requireBuilt } from "./lib.mjs";

const TARGET_MS = 50;

const { values: options } = parseArgs({
  options: { presses: { type: "string", default: "30" }, env: { type: "string", multiple: true, default: [] } },
});
requireBuilt(probePath, programPath);
const { Display, waitFor, sleep } = await harness();

const display = await Display.start();
const app = await display.launch({ env: envFromPairs(options.env) });
const rows = [];
try {
  const window = await app.window();
  // The page listens for the hotkey only once its script has run.
  await waitFor("the collapsed icon", async () => (await app.colourCount()) > 2);
  await sleep(1000);
  const probe = spawn(probePath, ["toggle", window, options.presses], {
    env: display.env(),
    stdio: ["ignore", "pipe", "inherit"],
  });
  for await (const line of createInterface({ input: probe.stdout })) {
    const row = JSON.parse(line);
    if (row.done) break;
    rows.push(row);
  }
  if (rows.length === 0) throw new Error("the probe measured no press");
} finally {
  app.kill();
  await display.stop();
}

const column = (name) => rows.map((row) => row[name]);
console.log(`${rows.length} presses each way (after two to warm up)`);
console.log("                      median     p90     max   missed");
for (const [label, name] of [
  ["expand: 520 x 580", "expand_resized_ms"],
  ["expand: painted", "expand_painted_ms"],
  ["collapse: 70 x 70", "collapse_resized_ms"],
  ["collapse: painted", "collapse_painted_ms"],
]) {
  const values = column(name);
  const missed = values.filter((v) => v === null).length;
  console.log(
    `${label.padEnd(20)}${fixed(median(values)).padStart(8)}${fixed(percentile(values, 0.9)).padStart(8)}` +
      `${fixed(percentile(values, 1)).padStart(8)}${String(missed).padStart(9)}`,
  );
}
const result = median(column("expand_painted_ms"));
console.log(`expand painted median ${fixed(result)} ms (target <= ${TARGET_MS}): ${result !== null && result <= TARGET_MS ? "met" : "MISSED"}`);
