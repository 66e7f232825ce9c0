// Start-up cost of the program beside its floor, a bare WebKitGTK window
// with default settings and a one-line page, started alternately in the same
// X server (no window manager, so nothing else decides when a window maps):
// time from exec to the window mapped and painted all over with more than
// one colour (seen by krelvane-x-probe through Damage events), and the PSS
// of the process and all it started, taken 2 s after exec (or at the paint,
// if later).
// Run: node bench/startup.mjs [--runs N] [--env NAME=VALUE]...
//   --env sets a variable for the program only (not the floor): for trying
//   WebKit and JavaScriptCore switches without a rebuild.
import { spawn } from "node:child_process";
import { createInterface } from "node:readline";
import { parseArgs } from "node:util";
import {
  bareWebViewPath, envFromPairs, fixed, harness, median, otherWebKitProcesses, probePath, processTree, programPath,
  pss, requireBuilt, waitGone,
} from "./lib.mjs";

const PAINT_RATIO_TARGET = 1.15;
const PSS_TARGET_MB = 150;
const PSS_AFTER_MS = 2000;

const { values: options } = parseArgs({
  options: { runs: { type: "string", default: "7" }, env: { type: "string", multiple: true, default: [] } },
});
const runs = Number(options.runs);
const programEnv = envFromPairs(options.env);

requireBuilt(probePath, bareWebViewPath, programPath);
const { Display } = await harness();

// One start of `path`: the probe's times and the memory at the end of its watch.
async function measure(display, path, env) {
  const probe = spawn(probePath, ["startup", String(PSS_AFTER_MS), path], {
    env: display.env(env),
    stdio: ["pipe", "pipe", "pipe"],
  });
  let stderr = "";
  probe.stderr.on("data", (b) => (stderr += b));
  const exited = new Promise((resolve) => probe.on("exit", resolve));
  const [line] = await createInterface({ input: probe.stdout })[Symbol.asyncIterator]().next().then((r) => [r.value]);
  if (!line) throw new Error(`the probe gave no result for ${path}: ${stderr}`);
  const result = JSON.parse(line);
  const tree = processTree(result.pid);
  const memory = pss(tree);
  const others = otherWebKitProcesses(tree);
  probe.stdin.end();
  await exited;
  await waitGone(tree);
  return { ...result, processes: tree.length, pss: memory.total, uss: memory.unique, byName: memory.byName, others };
}

const subjects = [
  { name: "program", path: programPath, env: programEnv },
  { name: "floor", path: bareWebViewPath, env: {} },
];
const display = await Display.start({ windowManager: false });
// Xvfb resets itself when its last client leaves, and refuses connections
// meanwhile: one idle client holds it between runs.
const holder = spawn("xprop", ["-root", "-spy"], { env: display.env(), stdio: "ignore" });
const results = { program: [], floor: [] };
try {
  for (const subject of subjects) await measure(display, subject.path, subject.env); // warm the disk cache
  console.log("run  subject   mapped ms  painted ms  settled ms  procs  PSS MB  USS MB  other WebKit procs");
  for (let run = 1; run <= runs; run++) {
    // Alternate who goes first, so that a drift in the machine's load hits both.
    for (const subject of run % 2 ? subjects : [...subjects].reverse()) {
      const r = await measure(display, subject.path, subject.env);
      results[subject.name].push(r);
      console.log(
        `${String(run).padStart(3)}  ${subject.name.padEnd(8)}` +
          `${fixed(r.mapped_ms).padStart(10)}${fixed(r.painted_ms).padStart(12)}${fixed(r.settled_ms).padStart(12)}` +
          `${String(r.processes).padStart(7)}${fixed(r.pss).padStart(8)}${fixed(r.uss).padStart(8)}` +
          `${String(r.others).padStart(20)}`,
      );
    }
  }
} finally {
  holder.kill();
  await display.stop();
}

const summary = (list) => ({
  mapped: median(list.map((r) => r.mapped_ms)),
  painted: median(list.map((r) => r.painted_ms)),
  settled: median(list.map((r) => r.settled_ms)),
  pss: median(list.map((r) => r.pss)),
  uss: median(list.map((r) => r.uss)),
  byName: Object.fromEntries(
    Object.keys(list[0].byName).map((name) => [name, median(list.map((r) => r.byName[name] ?? 0))])),
});
const program = summary(results.program);
const floor = summary(results.floor);
console.log(`\nmedians of ${runs} runs${Object.keys(programEnv).length ? `, program with ${options.env.join(" ")}` : ""}`);
console.log("subject   mapped ms  painted ms  settled ms  PSS MB  USS MB  (PSS by process)");
for (const [name, s] of [["program", program], ["floor", floor]]) {
  const parts = Object.entries(s.byName).map(([process, mb]) => `${process} ${fixed(mb)}`).join(", ");
  console.log(
    `${name.padEnd(8)}${fixed(s.mapped).padStart(10)}${fixed(s.painted).padStart(12)}${fixed(s.settled).padStart(12)}` +
      `${fixed(s.pss).padStart(8)}${fixed(s.uss).padStart(8)}  (${parts})`,
  );
}
const others = Math.max(...[...results.program, ...results.floor].map((r) => r.others));
if (others > 0) {
  console.log(`WARNING: up to ${others} other WebKit processes ran meanwhile and share library pages: PSS reads low`);
}
const paintRatio = program.painted !== null && floor.painted !== null ? program.painted / floor.painted : null;
console.log(
  `painted: program/floor = ${fixed(paintRatio, 3)} (target <= ${PAINT_RATIO_TARGET}): ` +
    (paintRatio !== null && paintRatio <= PAINT_RATIO_TARGET ? "met" : "MISSED"),
);
console.log(
  `PSS: program ${fixed(program.pss)} MB (target <= ${PSS_TARGET_MB}): ${program.pss <= PSS_TARGET_MB ? "met" : "MISSED"}; ` +
    `program/floor = ${fixed(program.pss / floor.pss, 3)}`,
);
