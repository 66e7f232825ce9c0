// Shared by the Node benchmarks: where the built pieces are, statistics, and
// the memory of a process with everything it started.
import { readFileSync, readdirSync, existsSync } from "node:fs";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
export const buildDir = process.env.KRELVANE_BENCH_BUILD ?? join(root, "build-bench");
export const probePath = join(buildDir, "bench", "krelvane-x-probe");
export const bareWebViewPath = join(buildDir, "bench", "krelvane-bare-webview");
// The harness reads this when it is loaded: set it first, then import it.
process.env.KRELVANE_PROGRAM ??= join(buildDir, "shell", "krelvane-loot-helper");
export const programPath = process.env.KRELVANE_PROGRAM;
export const harness = () => import("../tests/e2e/x11.mjs");

export function requireBuilt(...paths) {
  const missing = paths.filter((path) => !existsSync(path));
  if (missing.length === 0) return;
  console.error(`missing ${missing.join(", ")}: build with`);
  console.error("  BUILD_DIR=build-bench scripts/build.sh -DKRELVANE_BENCH=ON");
  process.exit(1);
}

export const median = (values) => {
  const sorted = values.filter((v) => v !== null && v !== undefined).sort((a, b) => a - b);
  if (sorted.length === 0) return null;
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

export const percentile = (values, share) => {
  const sorted = values.filter((v) => v !== null).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] : null;
};

// "NAME=VALUE" pairs of repeated --env options as an environment.
export const envFromPairs = (pairs) =>
  Object.fromEntries(pairs.map((pair) => [pair.slice(0, pair.indexOf("=")), pair.slice(pair.indexOf("=") + 1)]));

export const fixed = (value, digits = 1) => (value === null ? "-" : value.toFixed(digits));

// State letter and parent of a process, or null once it is gone.
function status(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    const [state, parent] = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return { state, parent: Number(parent) };
  } catch {
    return null;
  }
}

// `pid` and all its descendants still running.
export function processTree(pid) {
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    const parent = status(entry)?.parent;
    if (parent !== undefined) children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
  }
  const tree = [];
  for (const queue = [pid]; queue.length; ) {
    const next = queue.shift();
    tree.push(next);
    queue.push(...(children.get(next) ?? []));
  }
  return tree;
}

// Proportional set size in MB of each process, by its short name, and the
// private part of the total (USS), which other processes cannot share and
// so shows a change in the program alone.
export function pss(pids) {
  const byName = {};
  let total = 0;
  let unique = 0;
  for (const pid of pids) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      const kb = (field) => Number(new RegExp(`^${field}:\\s+(\\d+) kB`, "m").exec(rollup)[1]);
      const mb = kb("Pss") / 1024;
      const name = readFileSync(`/proc/${pid}/comm`, "utf8").trim();
      byName[name] = (byName[name] ?? 0) + mb;
      total += mb;
      unique += (kb("Private_Clean") + kb("Private_Dirty")) / 1024;
    } catch {
      // gone in the meantime
    }
  }
  return { total, unique, byName };
}

// WebKit processes on the machine outside `tree`. Pages of shared libraries
// are split among all the processes that map them, so these make the PSS
// of `tree` read low.
export function otherWebKitProcesses(tree) {
  return readdirSync("/proc").filter((entry) => {
    if (!/^\d+$/.test(entry) || tree.includes(Number(entry))) return false;
    try {
      return readFileSync(`/proc/${entry}/comm`, "utf8").startsWith("WebKit");
    } catch {
      return false;
    }
  }).length;
}

const alive = (pid) => ![undefined, "Z"].includes(status(pid)?.state);

// WebKit's helpers outlive the program by a second or two; a next run
// must not share the machine with them.
export async function waitGone(pids, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  while (pids.some(alive)) {
    if (Date.now() > end) {
      for (const pid of pids.filter(alive)) process.kill(pid, "SIGKILL");
      return;
    }
    await new Promise((r) => setTimeout(r, 20));
  }
}

