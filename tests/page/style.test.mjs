import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, fixtureCatalogue, expandByClick, typeSearch, usePage } from "./harness.mjs";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const withPage = (options, body) => usePage(browser, options, body);

// Reads computed style properties (and the border box) of the first match of each selector.
const styles = (page, wanted) =>
  page.evaluate((entries) => {
    const result = {};
    for (const [selector, properties] of Object.entries(entries)) {
      const element = document.querySelector(selector);
      const computed = getComputedStyle(element);
      const box = element.getBoundingClientRect();
      result[selector] = Object.fromEntries(
        properties.map((property) => [property, property in box ? Math.round(box[property] * 10) / 10 : computed.getPropertyValue(property)]),
      );
    }
    return result;
  }, wanted);

test("the collapsed face fills the 70 x 70 window with the 60 px icon and nothing overflows", async () => {
  await withPage({ viewport: { width: 70, height: 70 } }, async (page) => {
    assert.deepEqual(
      await styles(page, {
        "#icon": ["x", "y", "width", "height", "opacity", "cursor", "padding-top", "border-top-width", "background-color"],
        "#icon img": ["width", "height", "border-top-left-radius", "pointer-events"],
      }),
      {
        "#icon": { x: 5, y: 5, width: 60, height: 60, opacity: "0.3", cursor: "grab", "padding-top": "0px", "border-top-width": "0px", "background-color": "rgba(0, 0, 0, 0)" },
        "#icon img": { width: 56, height: 56, "border-top-left-radius": "8px", "pointer-events": "none" },
      },
    );
    assert.deepEqual(
      await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight, getComputedStyle(document.body).overflow]),
      [70, 70, "hidden"],
    );
    await page.mouse.move(35, 35);
    await page.waitForFunction(() => getComputedStyle(document.getElementById("icon")).opacity === "1");
    assert.equal(await page.$eval("#icon", (icon) => getComputedStyle(icon).transform), "matrix(1.05, 0, 0, 1.05, 0, 0)");
  });
});

test("hidden wins over every display rule of the page", async () => {
  await withPage({}, async (page) => {
    await expandByClick(page);
    const displays = () =>
      page.evaluate(() => ["icon", "panel", "list-view", "detail-view", "detail-usage"].map((id) => getComputedStyle(document.getElementById(id)).display));
    assert.deepEqual(await displays(), ["none", "flex", "block", "none", "none"]);
    await page.click("#list .item");
    assert.deepEqual(await displays(), ["none", "flex", "none", "flex", "block"]);
  });
});

test("the panel, its header and the list keep their layout", async () => {
  await withPage({}, async (page) => {
    await expandByClick(page);
    const layout = await page.evaluate(() => {
      const box = (css) => document.querySelector(css).getBoundingClientRect();
      const list = document.getElementById("list");
      return {
        panel: [box("#panel").x, box("#panel").y, box("#panel").width, box("#panel").height],
        closeAtRightEnd: Math.round(box(".panel-header").right - box("#close-btn").right),
        listHeight: list.clientHeight,
        listScrolls: list.scrollHeight > list.clientHeight && getComputedStyle(list).overflowY === "auto",
        legendUnderList: Math.round(box("#legend").top - box("#list").bottom),
        headerRegion: getComputedStyle(document.querySelector(".panel-header")).getPropertyValue("app-region"),
        buttonRegion: getComputedStyle(document.getElementById("close-btn")).getPropertyValue("app-region"),
        detailHeaderRegion: getComputedStyle(document.querySelector(".detail-header")).getPropertyValue("app-region"),
      };
    });
    assert.deepEqual(layout, {
      panel: [4, 4, 512, 572],
      closeAtRightEnd: 12,
      listHeight: 300,
      listScrolls: true,
      legendUnderList: 0,
      headerRegion: "drag",
      buttonRegion: "no-drag",
      detailHeaderRegion: "none",
    });
    await typeSearch(page, "key");
    assert.ok((await page.$eval("#list", (list) => list.clientHeight)) < 300, "a short list is shorter than 300 px");
    assert.equal(await page.evaluate(() => Math.round(document.getElementById("legend").getBoundingClientRect().top - document.getElementById("list").getBoundingClientRect().bottom)), 0, "the legend moves up with it");
  });
});

test("badges, legend dots and rarity names take their colours; the glow stays in the list", async () => {
  await withPage({}, async (page) => {
    await expandByClick(page);
    const badges = await page.$$eval("#list .tag", (tags) =>
      Object.fromEntries(tags.map((tag) => [tag.textContent, [getComputedStyle(tag).backgroundImage, getComputedStyle(tag).color]])),
    );
    assert.deepEqual(badges, {
      NECHAT: ["linear-gradient(135deg, rgb(48, 209, 88), rgb(40, 167, 69))", "rgb(255, 255, 255)"],
      RECYKLOVAT: ["linear-gradient(135deg, rgb(90, 200, 250), rgb(50, 173, 230))", "rgb(255, 255, 255)"],
      "POUŽÍT": ["linear-gradient(135deg, rgb(191, 90, 242), rgb(155, 77, 202))", "rgb(255, 255, 255)"],
      PRODAT: ["linear-gradient(135deg, rgb(255, 214, 10), rgb(255, 171, 0))", "rgb(0, 0, 0)"],
      "ZVÁŽIT": ["none", "rgb(255, 255, 255)"],
    });
    assert.deepEqual(
      await styles(page, { "#list .tag": ["font-size", "font-weight", "text-transform", "letter-spacing", "padding-left", "border-top-left-radius", "flex-shrink"] }),
      { "#list .tag": { "font-size": "9px", "font-weight": "700", "text-transform": "uppercase", "letter-spacing": "0.5px", "padding-left": "10px", "border-top-left-radius": "4px", "flex-shrink": "0" } },
    );
    assert.deepEqual(
      await page.$$eval(".legend-dot", (dots) => dots.map((dot) => [getComputedStyle(dot).backgroundColor, dot.offsetWidth, dot.offsetHeight])),
      [["rgb(48, 209, 88)", 8, 8], ["rgb(255, 214, 10)", 8, 8], ["rgb(90, 200, 250)", 8, 8], ["rgb(191, 90, 242)", 8, 8]],
    );

    const names = await page.$$eval("#list .item-name", (elements) =>
      Object.fromEntries(elements.map((name) => [name.textContent, [getComputedStyle(name).color, getComputedStyle(name).textShadow]])),
    );
    assert.deepEqual(names["Golden Idol"], ["rgb(255, 159, 10)", "rgba(255, 159, 10, 0.4) 0px 0px 8px"]);
    assert.deepEqual(names["Key Card Blue"], ["rgb(191, 90, 242)", "none"]);
    assert.deepEqual(names["Medkit"], ["rgb(90, 200, 250)", "none"]);
    assert.deepEqual(names["Antiseptic"], ["rgb(48, 209, 88)", "none"]);
    assert.deepEqual(names["Extraordinarily Long Item Name"], ["rgb(142, 142, 147)", "none"]);
    assert.deepEqual(names["Odd Relic"], ["rgb(255, 255, 255)", "none"]);

    await page.click('#list .item:has-text("Golden Idol")');
    assert.deepEqual(
      await page.evaluate(() => ["#detail-name", "#detail-rarity .value", "#detail-category .value"].map((css) => {
        const computed = getComputedStyle(document.querySelector(css));
        return [computed.color, computed.textShadow];
      })),
      [["rgb(255, 159, 10)", "none"], ["rgb(255, 159, 10)", "none"], ["rgba(255, 214, 10, 0.9)", "none"]],
    );
    await page.click("#back-btn");
    await page.click('#list .item:has-text("Odd Relic")');
    assert.deepEqual(
      await page.evaluate(() => ["#detail-name", "#detail-rarity .value"].map((css) => getComputedStyle(document.querySelector(css)).color)),
      ["rgb(255, 255, 255)", "rgba(255, 214, 10, 0.9)"],
      "an unknown rarity keeps the default colours",
    );
  });
});

test("long names and descriptions are cut with an ellipsis at 180 and 120 px on one line", async () => {
  await withPage({}, async (page) => {
    await expandByClick(page);
    const cut = await page.$$eval("#list .item", (rows) =>
      rows.map((row) => {
        const measure = (element) => ({
          width: Math.round(element.getBoundingClientRect().width),
          cut: element.scrollWidth > element.clientWidth,
          oneLine: element.getClientRects().length === 1 && element.getBoundingClientRect().height < 20,
          ellipsis: getComputedStyle(element).textOverflow,
        });
        return { name: measure(row.querySelector(".item-name")), desc: measure(row.querySelector(".item-desc")) };
      }),
    );
    const row = (name) => cut[fixtureCatalogue.findIndex((item) => item.name === name)];
    assert.deepEqual(row("Extraordinarily Long Item Name").name, { width: 180, cut: true, oneLine: true, ellipsis: "ellipsis" });
    assert.deepEqual(row("Rusty Key").desc, { width: 120, cut: true, oneLine: true, ellipsis: "ellipsis" });
    assert.equal(row("Medkit").name.width, 140, "a short name still takes 140 px");
    for (const row of cut) {
      assert.ok(row.name.width >= 140 && row.name.width <= 180, JSON.stringify(row));
      assert.ok(row.desc.width <= 120 && row.desc.oneLine, JSON.stringify(row));
    }
  });
});

test("interactive states: the active filter keeps its look under the pointer and the search shows its focus ring", async () => {
  await withPage({}, async (page) => {
    await expandByClick(page);
    const filterLook = (css) => page.$eval(css, (button) => [getComputedStyle(button).color, getComputedStyle(button).backgroundImage, getComputedStyle(button).fontWeight]);
    await page.hover(".filter-btn.active");
    await page.waitForTimeout(250);
    assert.deepEqual(await filterLook(".filter-btn.active"), ["rgb(255, 255, 255)", "linear-gradient(135deg, rgb(255, 59, 48), rgb(255, 107, 91))", "600"]);
    await page.hover('.filter-btn[data-filter="PRODAT"]');
    await page.waitForTimeout(250);
    assert.deepEqual(await filterLook('.filter-btn[data-filter="PRODAT"]'), ["rgb(255, 59, 48)", "none", "500"]);

    await page.focus("#search");
    await page.waitForTimeout(250);
    assert.deepEqual(
      await page.$eval("#search", (search) => [getComputedStyle(search).borderTopColor, getComputedStyle(search).boxShadow, getComputedStyle(search).outlineStyle]),
      ["rgb(255, 59, 48)", "rgba(255, 59, 48, 0.2) 0px 0px 0px 2px", "none"],
    );
  });
});

test("the description and the tip paragraphs look different", async () => {
  await withPage({}, async (page) => {
    await expandByClick(page);
    await page.click("#list .item");
    assert.deepEqual(
      await styles(page, {
        "#detail-desc": ["color", "background-color", "border-left-width", "border-left-color", "font-size", "line-height", "margin-top", "margin-bottom"],
        "#tip-text": ["color", "background-color", "border-left-width", "font-size", "line-height", "margin-top"],
        ".detail-content": ["max-height", "overflow-y"],
        "#usage-list li": ["color", "display"],
      }),
      {
        "#detail-desc": { color: "rgba(255, 255, 255, 0.7)", "background-color": "rgba(0, 0, 0, 0.2)", "border-left-width": "3px", "border-left-color": "rgb(255, 59, 48)", "font-size": "13px", "line-height": "19.5px", "margin-top": "12px", "margin-bottom": "16px" },
        "#tip-text": { color: "rgba(48, 209, 88, 0.9)", "background-color": "rgba(48, 209, 88, 0.1)", "border-left-width": "0px", "font-size": "12px", "line-height": "16.8px", "margin-top": "0px" },
        ".detail-content": { "max-height": "406px", "overflow-y": "auto" },
        "#usage-list li": { color: "rgba(255, 255, 255, 0.8)", display: "flex" },
      },
    );
    assert.deepEqual(
      await page.$eval("#usage-list li", (entry) => [getComputedStyle(entry, "::before").content, getComputedStyle(entry, "::before").color]),
      ['"•"', "rgb(255, 59, 48)"],
    );
  });
});
