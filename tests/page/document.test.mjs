import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { launchBrowser, openPage, loadPage, isVisible, distWeb } from "./harness.mjs";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

test("the three page files are UTF-8 without a byte-order mark", async () => {
  for (const name of ["index.html", "renderer.js", "style.css"]) {
    const bytes = await readFile(path.join(distWeb, name));
    assert.notDeepEqual([...bytes.subarray(0, 3)], [0xef, 0xbb, 0xbf], name + " starts with a BOM");
    assert.doesNotThrow(() => new TextDecoder("utf-8", { fatal: true }).decode(bytes), name + " is not valid UTF-8");
  }
});

test("a fresh page shows only the icon, with the panel, both views and the sections hidden", async () => {
  const { page, context } = await loadPage(browser);
  try {
    const visibleControls = await page.$$eval("button, input", (controls) =>
      controls.filter((control) => control.getClientRects().length > 0).map((control) => control.id),
    );
    assert.deepEqual(visibleControls, ["icon"]);
    for (const id of ["panel", "detail-view", "detail-usage", "detail-decompose", "detail-obtain", "detail-tip"]) {
      assert.ok(await page.$eval("#" + id, (element) => element.classList.contains("hidden")), id + " should carry hidden");
    }
    assert.equal(await page.$eval("#list-view", (element) => element.classList.contains("hidden")), false);
    assert.equal(await isVisible(page, "#list-view"), false, "the list view hides with its panel");
    assert.deepEqual(
      await page.$$eval(".filter-btn.active", (buttons) => buttons.map((button) => button.dataset.filter)),
      ["all"],
    );
    assert.equal(await page.inputValue("#search"), "");
  } finally {
    await context.close();
  }
});

test("before the catalogue arrives the statistics line reads Načítám... and the list is empty", async () => {
  const { page, context, url } = await openPage(browser);
  try {
    let releaseCatalogue;
    const held = new Promise((resolve) => (releaseCatalogue = resolve));
    await page.route(new URL("data.json", url).href, async (route) => {
      await held;
      await route.fulfill({ status: 200, contentType: "application/json", body: "[]" });
    });
    await page.goto(url);
    assert.equal(await page.textContent("#stats"), "Načítám...");
    assert.equal(await page.$$eval("#list > *", (rows) => rows.length), 0);
    releaseCatalogue();
    await page.waitForFunction(() => document.getElementById("stats").textContent === "Zobrazeno 0 z 0 itemů");
  } finally {
    await context.close();
  }
});

const scriptIds = [
  "list", "search", "stats", "close-btn", "icon", "panel", "collapse-btn", "list-view", "detail-view", "back-btn",
  "detail-name", "detail-category", "detail-rarity", "detail-desc", "detail-tag", "detail-usage", "detail-decompose",
  "detail-obtain", "detail-tip", "detail-icon-img", "usage-list", "decompose-list", "obtain-list", "tip-text",
];

test("the document carries its fixed Czech texts and structure, and every id the script uses once", async () => {
  const { page, context } = await loadPage(browser);
  try {
    const idCounts = await page.evaluate((wanted) => wanted.map((id) => document.querySelectorAll("#" + id).length), scriptIds);
    assert.deepEqual(idCounts, scriptIds.map(() => 1));
    const facts = await page.evaluate(() => {
      const text = (selector) => document.querySelector(selector).textContent;
      const attr = (selector, name) => document.querySelector(selector).getAttribute(name);
      const all = (selector, read) => Array.from(document.querySelectorAll(selector), read);
      return {
        lang: document.documentElement.lang,
        charset: document.characterSet,
        title: document.title,
        icon: [attr("#icon img", "src"), attr("#icon img", "alt"), attr("#icon img", "draggable")],
        logo: [attr(".panel-header .logo", "src"), attr(".panel-header .logo", "alt"), attr(".panel-header .logo", "draggable")],
        collapse: [text("#collapse-btn"), attr("#collapse-btn", "title")],
        close: [text("#close-btn"), attr("#close-btn", "title")],
        heading: text(".panel-header h1"),
        spacer: attr(".panel-header h1 + div", "style"),
        placeholder: attr("#search", "placeholder"),
        searchType: attr("#search", "type"),
        filters: all(".filter-btn", (button) => [button.textContent, button.dataset.filter]),
        legend: all(".legend-item", (entry) => [entry.firstElementChild.className, entry.lastElementChild.textContent]),
        back: [text("#back-btn"), attr("#back-btn", "title")],
        sections: all(".detail-section", (section) => [section.id, section.querySelector("h3").textContent, section.lastElementChild.id]),
        lastInBody: document.body.lastElementChild.outerHTML,
        script: [...document.scripts].map((script) => [script.getAttribute("src"), script.type, script.defer, script.async]),
      };
    });
    assert.deepEqual(facts, {
      lang: "cs",
      charset: "UTF-8",
      title: "Krelvane Dezi Helper",
      icon: ["images/krelvane.png", "Krelvane", "false"],
      logo: ["images/krelvane.png", "Logo", "false"],
      collapse: ["\u2212", "Sbalit"],
      close: ["\u00d7", "Zavřít aplikaci"],
      heading: "Krelvane Dezi",
      spacer: "flex:1;",
      placeholder: "Hledat item... (např. DRASK, Key, Medkit)",
      searchType: "text",
      filters: [
        ["Vše", "all"],
        ["Nechat", "NECHAT"],
        ["Prodat", "PRODAT"],
        ["Recyklovat", "RECYKLOVAT"],
        ["Použít", "POU\u017d\u00cdT"],
      ],
      legend: [
        ["legend-dot nechat", "Nechat"],
        ["legend-dot prodat", "Prodat"],
        ["legend-dot recyklovat", "Recyklovat"],
        ["legend-dot pouzit", "Použít"],
      ],
      back: ["\u2190 Zpět", null],
      sections: [
        ["detail-usage", "Použití", "usage-list"],
        ["detail-decompose", "Recyklace (rozloží se na)", "decompose-list"],
        ["detail-obtain", "Kde získat", "obtain-list"],
        ["detail-tip", "Tip", "tip-text"],
      ],
      lastInBody: '<script src="renderer.js"></script>',
      script: [["renderer.js", "", false, false]],
    });
  } finally {
    await context.close();
  }
});
