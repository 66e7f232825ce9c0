// Measures the widget page's list rendering with the full catalogue in headless
// Chromium: a keystroke in the search field, a filter click, and the time from
// navigation to the first full list. Every timing includes the forced style and
// layout of the rebuilt list, since that is what the user waits for.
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

// Runs inside the page: times each step, forcing layout of the list afterwards.
function measureInPage({ rounds }) {
  const list = document.getElementById("list");
  const search = document.getElementById("search");
  const filters = [...document.querySelectorAll(".filter-btn")];
  const settle = () => list.lastElementChild.getBoundingClientRect().height;
  const time = (step) => {
    const start = performance.now();
    step();
    settle();
    return performance.now() - start;
  };
  const type = (text) => {
    search.value = text;
    search.dispatchEvent(new Event("input"));
  };

  // A user typing a word and deleting it again: every prefix is one keystroke.
  const word = "drask core";
  const keystrokes = [...word].map((_, index) => word.slice(0, index + 1));
  const typing = [...keystrokes, ...keystrokes.slice(0, -1).reverse(), ""];

  const results = { keystroke: [], fullList: [], filter: [], baseline: [] };
  for (let round = 0; round < rounds; round++) {
    for (const text of typing) results.keystroke.push(time(() => type(text)));
    results.fullList.push(time(() => type("")));
    for (const button of [...filters.slice(1), filters[0]]) results.filter.push(time(() => button.click()));
    // The floor for any rebuild of this list: the same number of bare rows.
    results.baseline.push(
      time(() => {
        list.replaceChildren();
        for (const item of items) {
          const row = document.createElement("li");
          row.textContent = item.name;
          list.appendChild(row);
        }
      }),
    );
    render();
  }
  return { ...results, rows: items.length };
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
  await page.evaluate(measureInPage, { rounds: 3 });
  const results = await page.evaluate(measureInPage, { rounds: ROUNDS });

  const startups = [];
  await page.addInitScript(watchFirstRender);
  for (let run = 0; run < NAVIGATIONS; run++) {
    await page.goto(url + "?run=" + run);
    await page.waitForFunction(() => window.__firstFrame !== undefined);
    startups.push(await page.evaluate(() => ({ rendered: window.__firstRender, frame: window.__firstFrame })));
  }
  await context.close();

  const baseline = median(results.baseline);
  const rows = [
    ["keystroke render (typing and deleting)", results.keystroke],
    ["full list render (231 rows)", results.fullList],
    ["filter click", results.filter],
    ["baseline: bare li rows", results.baseline],
  ];
  console.log(`Chromium ${browser.version()}, ${results.rows} records, ${ROUNDS} rounds, times include forced layout`);
  console.log("step".padEnd(40) + "  median       p95        samples  x baseline");
  for (const [name, values] of rows) {
    console.log(`${name.padEnd(40)}${ms(median(values))} ${ms(percentile(values, 0.95))} ${String(values.length).padStart(8)}  ${(median(values) / baseline).toFixed(1)}x`);
  }
  console.log(`navigation to first full render: median ${ms(median(startups.map((s) => s.rendered)))}, next frames done ${ms(median(startups.map((s) => s.frame)))} (${NAVIGATIONS} loads)`);
  const worst = Math.max(median(results.keystroke), median(results.fullList), median(results.filter));
  console.log(`target: at most ${TARGET_MS} ms per render: ${worst <= TARGET_MS ? "met" : "NOT met"} (worst median ${worst.toFixed(3)} ms)`);
} finally {
  await browser.close();
}
