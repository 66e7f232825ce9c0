import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { launchBrowser, fixtureCatalogue, realCataloguePath, rowNames, statsText, typeSearch, usePage } from "./harness.mjs";

const allNames = fixtureCatalogue.map((item) => item.name);
const total = fixtureCatalogue.length;

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const withPage = (options, body) => usePage(browser, { ...options, expand: true }, body);

const clickFilter = (page, value) => page.click(`.filter-btn[data-filter="${value}"]`);

test("the first rendering lists every record in catalogue order with its row parts", async () => {
  await withPage({ pictures: ["Antiseptic"] }, async (page) => {
    assert.deepEqual(await rowNames(page), allNames);
    assert.equal(await statsText(page), `Zobrazeno ${total} z ${total} itemů`);
    const first = await page.$eval("#list .item", (row) => ({
      className: row.className,
      picture: [row.querySelector(".item-icon img").getAttribute("src"), row.querySelector(".item-icon img").alt],
      category: row.querySelector(".item-meta .item-category").textContent,
      desc: row.querySelector(".item-meta .item-desc").textContent,
      badge: [row.lastElementChild.tagName, row.lastElementChild.className, row.lastElementChild.textContent],
    }));
    assert.deepEqual(first, {
      className: "item rarity-uncommon",
      picture: ["images/items/Antiseptic.png", "Antiseptic"],
      category: "Medical",
      desc: "Quest item (2x)",
      badge: ["SPAN", "tag tag-nechat", "NECHAT"],
    });
  });
});

test("search folds case but not diacritics, counts spaces and never looks at the verdict", async () => {
  const cases = [
    { query: "MEDKIT", shown: ["Medkit"] },
    { query: "medkit", shown: ["Medkit"] },
    { query: "klic", shown: [] },
    { query: "klíč", shown: ["Rusty Key"] },
    { query: "KLÍČ", shown: ["Rusty Key"] },
    { query: "key", shown: ["Rusty Key", "Key Card Blue"] },
    { query: "key ", shown: ["Key Card Blue"] },
    { query: " key", shown: ["Rusty Key"] },
    { query: "trinket", shown: ["Golden Idol"], why: "category is searched" },
    { query: "nechat", shown: ["Golden Idol"], why: "only a description holds the word; NECHAT records are not found by their verdict" },
    { query: "použít", shown: [], why: "the verdict is not searched" },
    { query: "legendary", shown: [], why: "the rarity is not searched" },
    { query: "lékárny", shown: [], why: "the detail lists are not searched" },
    { query: "", shown: allNames },
  ];
  await withPage({}, async (page) => {
    for (const { query, shown, why = "" } of cases) {
      await typeSearch(page, query);
      assert.deepEqual(await rowNames(page), shown, `query ${JSON.stringify(query)} ${why}`);
      assert.equal(await statsText(page), `Zobrazeno ${shown.length} z ${total} itemů`);
    }
  });
});

test("filters match the stored verdict exactly and combine with the search", async () => {
  const cases = [
    { filter: "NECHAT", query: "", shown: ["Antiseptic", "Extraordinarily Long Item Name"] },
    { filter: "PRODAT", query: "", shown: ["Golden Idol"] },
    { filter: "RECYKLOVAT", query: "", shown: ["Alarm Clock"] },
    { filter: "POUŽÍT", query: "", shown: ["Rusty Key", "Key Card Blue", "Medkit"] },
    { filter: "POUŽÍT", query: "key", shown: ["Rusty Key", "Key Card Blue"] },
    { filter: "NECHAT", query: "key", shown: [] },
    { filter: "all", query: "relic", shown: ["Odd Relic"], why: "an unknown verdict is listed under Vše only" },
  ];
  await withPage({}, async (page) => {
    for (const { filter, query, shown, why = "" } of cases) {
      await typeSearch(page, query);
      await clickFilter(page, filter);
      assert.deepEqual(await rowNames(page), shown, `${filter} + ${JSON.stringify(query)} ${why}`);
      assert.equal(await statsText(page), `Zobrazeno ${shown.length} z ${total} itemů`);
      assert.deepEqual(await page.$$eval(".filter-btn.active", (buttons) => buttons.map((button) => button.dataset.filter)), [filter]);
    }
    await clickFilter(page, "all");
    await clickFilter(page, "all");
    assert.deepEqual(await rowNames(page), ["Odd Relic"], "clicking the active filter again renders the same rows");
  });
});

test("nothing matching shows only the empty state", async () => {
  await withPage({}, async (page) => {
    await typeSearch(page, "žádná shoda");
    const children = await page.$$eval("#list > *", (rows) =>
      rows.map((row) => ({ className: row.className, texts: [...row.children].map((child) => [child.className, child.textContent]) })),
    );
    assert.deepEqual(children, [{ className: "empty-state", texts: [["icon", "\u{1F50D}"], ["", "Žádné itemy nenalezeny"]] }]);
    assert.equal(await statsText(page), `Zobrazeno 0 z ${total} itemů`);
    await page.click(".empty-state");
    assert.equal(await page.$eval("#detail-view", (view) => view.classList.contains("hidden")), true, "the empty state opens nothing");
  });
});

test("badge classes fold case and diacritics while only exact verdicts pass a filter", async () => {
  await withPage({}, async (page) => {
    const classes = await page.evaluate(() =>
      ["NECHAT", "PRODAT", "RECYKLOVAT", "POUŽÍT", "Použít", "POUZIT", "pou\u017e\u0131\u0301t", "prodat hned", "PRODAT, NECHAT", "ZVÁŽIT", ""].map(getTagClass),
    );
    assert.deepEqual(classes, ["tag-nechat", "tag-prodat", "tag-recyklovat", "tag-pouzit", "tag-pouzit", "tag-pouzit", "", "tag-prodat", "tag-nechat", "", ""]);
    assert.deepEqual(
      await page.$eval("#list .item:last-child .tag", (badge) => [badge.className, badge.textContent]),
      ["tag ", "ZVÁŽIT"],
    );
  });

  const variants = [
    { ...fixtureCatalogue[0], name: "Lower", tag: "Použít" },
    { ...fixtureCatalogue[0], name: "Decomposed", tag: "POUŽÍT".normalize("NFD") },
  ];
  await withPage({ catalogue: variants }, async (page) => {
    assert.deepEqual(await page.$$eval("#list .tag", (badges) => badges.map((badge) => badge.className)), ["tag tag-pouzit", "tag tag-pouzit"]);
    await clickFilter(page, "POUŽÍT");
    assert.deepEqual(await rowNames(page), [], "neither a lower-case nor a decomposed verdict equals the filter value");
  });
});

test("pictures come from the item name unchanged and hide themselves when missing", async () => {
  const odd = ["Bob's Map (Mk 2)", "Anti-Tank Mine", "Synthesized Fuel", "Synthesised Fuel"].map((name) => ({ ...fixtureCatalogue[0], name }));
  await withPage({ catalogue: odd, pictures: ["Bob's Map (Mk 2)", "Anti-Tank Mine", "Synthesized Fuel"] }, async (page, { requested }) => {
    await page.waitForFunction(() => [...document.querySelectorAll(".item-icon img")].every((img) => img.complete));
    const pictures = await page.$$eval(".item-icon img", (images) =>
      images.map((img) => [img.getAttribute("src"), img.style.display, img.naturalWidth > 0]),
    );
    assert.deepEqual(pictures, [
      ["images/items/Bob's Map (Mk 2).png", "", true],
      ["images/items/Anti-Tank Mine.png", "", true],
      ["images/items/Synthesized Fuel.png", "", true],
      ["images/items/Synthesised Fuel.png", "none", false],
    ]);
    assert.ok(requested.includes("/images/items/Bob's Map (Mk 2).png"));
    assert.equal(await page.$$eval(".item-icon", (frames) => frames.length), 4, "a missing picture keeps its frame");
  });
});

test("a rebuild lets go of the pictures of the rows it drops, and the new rows show theirs", async () => {
  const few = fixtureCatalogue.slice(0, 3);
  await withPage({ catalogue: few, pictures: few.map((item) => item.name) }, async (page) => {
    const allLoaded = () => [...document.querySelectorAll(".item-icon img")].every((img) => img.complete && img.naturalWidth > 0);
    await page.waitForFunction(allLoaded);
    await page.evaluate(() => (window.droppedPictures = [...document.querySelectorAll(".item-icon img")]));
    await clickFilter(page, "all");
    assert.deepEqual(await page.evaluate(() => window.droppedPictures.filter((img) => img.hasAttribute("src")).length), 0);
    await page.waitForFunction(allLoaded);
    assert.equal(await page.$$eval(".item-icon img", (images) => images.filter((img) => img.style.display === "none").length), 0);

    const lateArrival = await page.evaluate(() => {
      render();
      const picture = document.querySelector(".item-icon img");
      render();
      picture.dispatchEvent(new Event("load"));
      return picture.hasAttribute("src");
    });
    assert.equal(lateArrival, false, "a picture that loads after its row was dropped is let go at once");
  });
});

test("markup in catalogue texts shows literally and runs nothing", async () => {
  const hostile = {
    name: "<img src=x onerror=\"window.__ran=1\">",
    category: "<b>Bold</b>",
    tag: "<i>NECHAT</i>",
    desc: "<script>window.__ran=2</script>",
    rarity: "rare\" onclick=\"window.__ran=3",
    usedFor: ["<svg onload=\"window.__ran=4\">"],
    decomposesTo: ["<u>x</u>"],
    obtainedFrom: ["&amp; &lt;"],
    tip: "<iframe src=\"javascript:window.__ran=5\"></iframe>",
  };
  await withPage({ catalogue: [hostile] }, async (page) => {
    const row = await page.$eval("#list .item", (item) => ({
      texts: [".item-name", ".item-category", ".item-desc", ".tag"].map((css) => item.querySelector(css).textContent),
      elements: item.querySelectorAll("b, i, script, svg, iframe").length,
    }));
    assert.deepEqual(row, { texts: [hostile.name, hostile.category, hostile.desc, hostile.tag], elements: 0 });
    assert.equal(await page.$eval("#list .item", (item) => item.className), "item rarity-" + hostile.rarity);
    await page.click("#list .item");
    const detail = await page.evaluate(() => ({
      texts: ["#detail-name", "#detail-category .value", "#detail-desc", "#detail-tag", "#usage-list", "#decompose-list", "#obtain-list", "#tip-text"].map(
        (css) => document.querySelector(css).textContent,
      ),
      elements: document.querySelectorAll("#detail-view b, #detail-view i, #detail-view script, #detail-view svg, #detail-view iframe, #detail-view u").length,
    }));
    assert.deepEqual(detail, {
      texts: [hostile.name, hostile.category, hostile.desc, hostile.tag, ...hostile.usedFor, ...hostile.decomposesTo, ...hostile.obtainedFrom, hostile.tip],
      elements: 0,
    });
    assert.equal(await page.evaluate(() => window.__ran), undefined);
  });
});

test("without a catalogue, typing or filtering renders an empty catalogue", async () => {
  await withPage({ catalogue: null }, async (page) => {
    assert.equal(await statsText(page), "Načítám...");
    await typeSearch(page, "x");
    assert.equal(await statsText(page), "Zobrazeno 0 z 0 itemů");
    assert.equal(await page.$$eval("#list .empty-state", (rows) => rows.length), 1);
    await typeSearch(page, "");
    await clickFilter(page, "PRODAT");
    assert.equal(await statsText(page), "Zobrazeno 0 z 0 itemů");
  });
});

test("the full catalogue lists all its records and the four filters split them 123, 11, 62 and 35", { skip: !existsSync(realCataloguePath) && "dist-web/data.json is not there yet" }, async () => {
  await withPage({ catalogue: "real", pictures: "real" }, async (page) => {
    const count = () => page.$$eval("#list .item", (rows) => rows.length);
    assert.equal(await count(), 231);
    assert.equal(await statsText(page), "Zobrazeno 231 z 231 itemů");
    const counts = {};
    for (const filter of ["NECHAT", "PRODAT", "RECYKLOVAT", "POUŽÍT"]) {
      await clickFilter(page, filter);
      counts[filter] = await count();
      assert.equal(await statsText(page), `Zobrazeno ${counts[filter]} z 231 itemů`);
    }
    assert.deepEqual(counts, { NECHAT: 123, PRODAT: 11, RECYKLOVAT: 62, "POUŽÍT": 35 });
    await clickFilter(page, "all");
    await typeSearch(page, "DRASK");
    assert.ok((await count()) >= 17, "DRASK names, categories and descriptions are found in capitals");
  });
});
