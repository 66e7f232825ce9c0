// Measures the widget page's list rendering with the full catalogue in headless
// Chromium: a keystroke in the search field, a filter click, and the time from
// navigation to the first full list. Each step is timed as the call alone and
// with the forced style and layout of the rebuilt list, which the user waits for.
// Run: node bench/page-render.mjs
import { existsSync } from "node:fs";
import { launchBrowser, hostSite, realCataloguePath } from "../tests/page/harness.mjs";

const TARGET_MS = 3;
const ROUNDS = 40;
const NAVIGATIONS = 7;

if (!existsSync(realCataloguePath)) {
  console.error("dist-web/data.json is missing: the benchmark needs the full catalogue");
  process.exit(1);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * share))];
const ms = (value) => value.toFixed(3).padStart(8) + " ms";

// Runs inside the page: plays `rounds` rounds of one kind of step and returns
// the wall time of every step: the call alone (the event handler and render()),
// and with the forced style and layout of the list that follows it.
function playSteps({ kind, rounds }) {
  const list = document.getElementById("list");
  const search = document.getElementById("search");
  const filters = [...document.querySelectorAll(".filter-btn")];
  const settle = () => list.lastElementChild.getBoundingClientRect().height;
  const type = (text) => {
    search.value = text;
    search.dispatchEvent(new Event("input"));
  };
  // A user typing a word and deleting it again: every prefix is one keystroke.
  const word = "drask core";
  const prefixes = [...word].map((_, index) => word.slice(0, index + 1));
  const typing = [...prefixes, ...prefixes.slice(0, -1).reverse(), ""];
  // The floor for any rebuild of this list: the same number of bare rows.
  const bareRows = () => {
    list.replaceChildren();
    for (const item of items) {
      const row = document.createElement("li");
      row.textContent = item.name;
      list.appendChild(row);
    }
  };
  const steps = {
    keystroke: typing.map((text) => () => type(text)),
    fullList: [() => type("")],
    filter: [...filters.slice(1), filters[0]].map((button) => () => button.click()),
    baseline: [bareRows],
  }[kind];

  if (kind === "baseline") bareRows();
  else type("");
  const calls = [];
  const times = [];
  for (let round = 0; round < rounds; round++) {
    for (const step of steps) {
      const start = performance.now();
      step();
      const called = performance.now();
      settle();
      calls.push(called - start);
      times.push(performance.now() - start);
    }
  }
  render();
  return { calls, times };
}

// Installed before the page loads: notes when the list first shows the catalogue
// and when the next frame starts after it.
function watchFirstRender() {
  document.addEventListener("DOMContentLoaded", () => {
    const stats = document.getElementById("stats");
    new MutationObserver((_, observer) => {
      if (!stats.textContent.startsWith("Zobrazeno")) return;
      observer.disconnect();
      window.__firstRender = performance.now();
      requestAnimationFrame(() => requestAnimationFrame(() => (window.__firstFrame = performance.now())));
    }).observe(stats, { childList: true, characterData: true, subtree: true });
  });
}

// The harness's loopback server keeps the browser's cache on, as the shell's
// packed files do; request interception would turn it off.
const { url } = hostSite({ catalogue: "real", pictures: "real" });

const browser = await launchBrowser();
try {
  const context = await browser.newContext({ viewport: { width: 520, height: 580 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.getElementById("stats").textContent.startsWith("Zobrazeno"));
  await page.click("#icon");
  await page.waitForSelector("#panel:not(.hidden)");
  // Thread time of the page's main thread leaves out the time the machine gave
  // to other processes, which wall time on a busy machine does not.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable", { timeDomain: "threadTicks" });
  const cpuSeconds = async () => {
    const { metrics } = await cdp.send("Performance.getMetrics");
    return Object.fromEntries(metrics.map((metric) => [metric.name, metric.value]));
  };
  const kinds = ["keystroke", "fullList", "filter", "baseline"];
  for (const kind of kinds) await page.evaluate(playSteps, { kind, rounds: 3 });
  const results = {};
  for (const kind of kinds) {
    const before = await cpuSeconds();
    const { calls, times: wall } = await page.evaluate(playSteps, { kind, rounds: ROUNDS });
    const after = await cpuSeconds();
    const perStep = (metric) => ((after[metric] - before[metric]) * 1000) / wall.length;
    results[kind] = { calls, wall, cpu: perStep("TaskDuration"), style: perStep("RecalcStyleDuration"), layout: perStep("LayoutDuration"), script: perStep("ScriptDuration") };
  }
  const rowCount = await page.evaluate(() => items.length);

  const startups = [];
  await page.addInitScript(watchFirstRender);
  for (let run = 0; run < NAVIGATIONS; run++) {
    await page.goto(url + "?run=" + run);
    await page.waitForFunction(() => window.__firstFrame !== undefined);
    startups.push(await page.evaluate(() => ({ rendered: window.__firstRender, frame: window.__firstFrame })));
  }
  await context.close();

  const baseline = results.baseline;
  const names = {
    keystroke: "keystroke (typing and deleting)",
    fullList: `full list, ${rowCount} rows`,
    filter: "filter click",
    baseline: `baseline: ${rowCount} bare li rows`,
  };
  console.log(`Chromium ${browser.version()}, ${rowCount} records, ${ROUNDS} rounds; "call" is the handler with render(), "wall" adds the forced style and layout`);
  console.log(`${"step".padEnd(34)}${"call median".padStart(13)}${"wall median".padStart(13)}${"wall p95".padStart(13)}${"cpu/step".padStart(13)}  (script / style / layout)  x baseline`);
  for (const kind of kinds) {
    const { calls, wall, cpu, script, style, layout } = results[kind];
    const split = `(${script.toFixed(2)} / ${style.toFixed(2)} / ${layout.toFixed(2)})`.padEnd(26);
    console.log(`${names[kind].padEnd(34)}${ms(median(calls)).padStart(13)}${ms(median(wall)).padStart(13)}${ms(percentile(wall, 0.95)).padStart(13)}${ms(cpu).padStart(13)}  ${split} ${(cpu / baseline.cpu).toFixed(1)}x cpu, ${(median(wall) / median(baseline.wall)).toFixed(1)}x wall`);
  }
  console.log(`navigation to first full render: median ${ms(median(startups.map((s) => s.rendered)))}; two frames later ${ms(median(startups.map((s) => s.frame)))} (${NAVIGATIONS} loads)`);
  // The target is set on what a player does: typing and clicking filters. A
  // rebuild of the whole list is one of those steps; its own row shows what it
  // costs, against the floor of the same number of bare rows. It is judged on
  // the render call, and again with the style and layout the browser owes after
  // it, since that is what the player waits for.
  for (const [figure, label] of [["calls", "the call"], ["wall", "with style and layout"]]) {
    const worst = Math.max(...["keystroke", "filter"].map((kind) => median(results[kind][figure])));
    console.log(`target: at most ${TARGET_MS} ms per keystroke render and per filter click, ${label} (medians): ${worst <= TARGET_MS ? "met" : "NOT met"}, worst ${worst.toFixed(3)} ms`);
  }
} finally {
  await browser.close();
}
