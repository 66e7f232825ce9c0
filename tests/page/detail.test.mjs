import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, fixtureCatalogue, rowNames, statsText, typeSearch, usePage } from "./harness.mjs";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const withList = (options, body) => usePage(browser, { ...options, expand: true }, body);

const openRecord = (page, name) => page.click(`#list .item:has(.item-name:text-is("${name}"))`);

// What a reader of the detail view sees: the visible sections with their entries.
const readDetail = (page) =>
  page.evaluate(() => {
    const text = (css) => document.querySelector(css).textContent;
    const visible = (element) => element.getClientRects().length > 0;
    return {
      listHidden: document.getElementById("list-view").classList.contains("hidden"),
      name: [text("#detail-name"), document.getElementById("detail-name").className],
      rows: ["#detail-category", "#detail-rarity"].map((css) =>
        [...document.querySelector(css).children].map((row) => [row.className, ...[...row.children].map((span) => span.className + "=" + span.textContent)]),
      ),
      desc: text("#detail-desc"),
      tag: [text("#detail-tag"), document.getElementById("detail-tag").className],
      sections: [...document.querySelectorAll(".detail-section")]
        .filter(visible)
        .map((section) => [section.id, ...[...section.lastElementChild.childNodes].map((node) => node.textContent)]),
    };
  });

test("a row opens its record with the sections the record has, in document order", async () => {
  await withList({}, async (page) => {
    await openRecord(page, "Antiseptic");
    assert.deepEqual(await readDetail(page), {
      listHidden: true,
      name: ["Antiseptic", "detail-rarity-uncommon"],
      rows: [
        [["detail-row", "label=Kategorie:", "value=Medical"]],
        [["detail-row", "label=Vzácnost:", "value detail-rarity-uncommon=Neobvyklý"]],
      ],
      desc: "Quest item (2x)",
      tag: ["NECHAT", "tag tag-nechat"],
      sections: [
        ["detail-usage", "Quest: 2x", "Medical crafting"],
        ["detail-obtain", "Lékárny", "Medical facilities"],
        ["detail-tip", "Quest item! Potřebuješ 2 kusy."],
      ],
    });

    await page.click("#back-btn");
    await openRecord(page, "Alarm Clock");
    const clock = await readDetail(page);
    assert.deepEqual(clock.sections, [
      ["detail-decompose", "Electrical Components", "Plastic Parts", "Metal Parts"],
      ["detail-obtain", "Ložnice", "Domy"],
      ["detail-tip", "Safe to recycle!"],
    ], "the usage section of the previous record is hidden again");
  });
});

test("empty lists and an empty tip hide their sections; an unknown rarity shows as stored", async () => {
  await withList({}, async (page) => {
    await openRecord(page, "Antiseptic");
    await page.click("#back-btn");
    await openRecord(page, "Odd Relic");
    const relic = await readDetail(page);
    assert.deepEqual(relic.sections, []);
    assert.deepEqual(relic.rows[1], [["detail-row", "label=Vzácnost:", "value detail-rarity-mythic=mythic"]]);
    assert.deepEqual(relic.tag, ["ZVÁŽIT", "tag "]);
  });
});

test("every rarity gets its Czech name and class", async () => {
  const rarities = { legendary: "Legendární", epic: "Epický", rare: "Vzácný", uncommon: "Neobvyklý", common: "Běžný" };
  const records = Object.keys(rarities).map((rarity) => ({ ...fixtureCatalogue[0], name: "Item " + rarity, rarity }));
  await withList({ catalogue: records }, async (page) => {
    for (const [rarity, shown] of Object.entries(rarities)) {
      await openRecord(page, "Item " + rarity);
      const detail = await readDetail(page);
      assert.deepEqual(detail.name, ["Item " + rarity, "detail-rarity-" + rarity]);
      assert.deepEqual(detail.rows[1][0], ["detail-row", "label=Vzácnost:", `value detail-rarity-${rarity}=${shown}`]);
      await page.click("#back-btn");
    }
  });
});

test("price, stats and upgrade bonuses appear nowhere", async () => {
  const weapon = fixtureCatalogue.find((item) => item.upgradeBonuses);
  const priced = fixtureCatalogue.find((item) => item.price === 6000);
  await withList({}, async (page) => {
    for (const record of [weapon, priced]) {
      await openRecord(page, record.name);
      const shown = await page.textContent("body");
      for (const hidden of [record.upgradeBonuses, "N/A", "10.5", "6000", "fireRate"].filter(Boolean)) {
        assert.ok(!shown.includes(hidden), `${record.name}: ${hidden} is shown`);
      }
      await page.click("#back-btn");
    }
  });
});

test("the detail picture hides on a failed load and shows again for the next record that has one", async () => {
  await withList({ pictures: ["Antiseptic"] }, async (page) => {
    const picture = async () => {
      await page.waitForFunction(() => document.getElementById("detail-icon-img").complete);
      return page.$eval("#detail-icon-img", (img) => [img.getAttribute("src"), img.alt, img.style.display, img.getClientRects().length > 0]);
    };
    await openRecord(page, "Medkit");
    assert.deepEqual(await picture(), ["images/items/Medkit.png", "Medkit", "none", false]);
    assert.equal(await page.$eval("#detail-icon", (frame) => frame.getClientRects().length), 1, "the empty frame stays");
    await page.click("#back-btn");
    await openRecord(page, "Antiseptic");
    await page.waitForFunction(() => document.getElementById("detail-icon-img").style.display === "block");
    assert.deepEqual(await picture(), ["images/items/Antiseptic.png", "Antiseptic", "block", true]);
  });
});

test("back shows the same list, search text and filter without rendering again", async () => {
  await withList({}, async (page) => {
    await page.click('.filter-btn[data-filter="POUŽÍT"]');
    await typeSearch(page, "key");
    await page.evaluate(() => document.querySelectorAll("#list .item").forEach((row) => (row.dataset.marked = "yes")));
    await openRecord(page, "Key Card Blue");
    await page.click("#back-btn");
    assert.deepEqual(
      await page.evaluate(() => ({
        detailHidden: document.getElementById("detail-view").classList.contains("hidden"),
        listShown: document.getElementById("list-view").getClientRects().length > 0,
        sameRows: [...document.querySelectorAll("#list .item")].every((row) => row.dataset.marked === "yes"),
        search: document.getElementById("search").value,
        filter: document.querySelector(".filter-btn.active").dataset.filter,
      })),
      { detailHidden: true, listShown: true, sameRows: true, search: "key", filter: "POUŽÍT" },
    );
    assert.deepEqual(await rowNames(page), ["Rusty Key", "Key Card Blue"]);
    assert.equal(await statsText(page), `Zobrazeno 2 z ${fixtureCatalogue.length} itemů`);
  });
});
