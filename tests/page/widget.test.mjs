import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, openPage, loadPage, bridgeCalls, emit, typeSearch, statsText, fixtureCatalogue, usePage } from "./harness.mjs";

const LISTEN = "plugin:event|listen";
const DRAG = "plugin:window|start_dragging";

let browser;
before(async () => {
  browser = await launchBrowser();
});
after(() => browser.close());

const withPage = (options, body) => usePage(browser, options, body);

// Which face and view the page shows, read from the hidden classes.
const face = (page) =>
  page.evaluate(() => {
    const hidden = (id) => document.getElementById(id).classList.contains("hidden");
    if (!hidden("icon") && hidden("panel")) return hidden("detail-view") && !hidden("list-view") ? "collapsed" : "collapsed, detail not reset";
    if (hidden("icon") && !hidden("panel")) return hidden("detail-view") ? "list" : "detail";
    return "inconsistent";
  });

// Commands sent after start-up's subscription.
const commandsSinceStart = async (page) => (await bridgeCalls(page)).filter((command) => command !== LISTEN);

const ICON_CENTRE = { x: 35, y: 35 };

test("start-up subscribes to toggle once and sends nothing else", async () => {
  await withPage({}, async (page) => {
    assert.deepEqual(
      await page.evaluate(() => window.__bridge.calls),
      [{ command: LISTEN, args: { event: "toggle", handler: 1 } }],
    );
  });
});

test("icon gestures: a short click expands, a hold drags, leaving early cancels, other buttons do nothing", async () => {
  const cases = [
    { name: "left release after 149 ms", button: "left", holdMs: 149, face: "list", commands: ["expand_window"] },
    { name: "left release at once", button: "left", holdMs: 0, face: "list", commands: ["expand_window"] },
    { name: "left hold of 150 ms", button: "left", holdMs: 150, face: "collapsed", commands: [DRAG] },
    { name: "left hold of 2 s", button: "left", holdMs: 2000, face: "collapsed", commands: [DRAG] },
    { name: "left press leaving the icon after 100 ms, released outside", button: "left", leaveAtMs: 100, holdMs: 400, releaseOutside: true, face: "collapsed", commands: [] },
    { name: "left press leaving and coming back before the release", button: "left", leaveAtMs: 100, holdMs: 400, face: "list", commands: ["expand_window"] },
    { name: "right click", button: "right", holdMs: 50, face: "collapsed", commands: [] },
    { name: "right hold", button: "right", holdMs: 400, face: "collapsed", commands: [] },
    { name: "middle click", button: "middle", holdMs: 50, face: "collapsed", commands: [] },
  ];
  // One page plays every gesture in turn, as a user would; each starts collapsed
  // with the call record cleared.
  await withPage({ clock: true }, async (page) => {
    for (const gesture of cases) {
      await page.evaluate(() => {
        collapse();
        window.__bridge.calls.length = 0;
      });
      await page.mouse.move(ICON_CENTRE.x, ICON_CENTRE.y);
      await page.mouse.down({ button: gesture.button });
      if (gesture.leaveAtMs !== undefined) {
        await page.clock.runFor(gesture.leaveAtMs);
        await page.mouse.move(300, 300);
        await page.clock.runFor(gesture.holdMs - gesture.leaveAtMs);
        if (!gesture.releaseOutside) await page.mouse.move(ICON_CENTRE.x, ICON_CENTRE.y);
      } else {
        await page.clock.runFor(gesture.holdMs);
      }
      await page.mouse.up({ button: gesture.button });
      await page.clock.runFor(500);
      assert.equal(await face(page), gesture.face, gesture.name);
      assert.deepEqual(await commandsSinceStart(page), gesture.commands, gesture.name);
    }

    await page.evaluate(() => {
      collapse();
      window.__bridge.calls.length = 0;
    });
    await page.focus("#icon");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Space");
    assert.equal(await face(page), "collapsed", "the icon ignores the keyboard");
    assert.deepEqual(await commandsSinceStart(page), []);
  });
});

test("a drag whose release the shell swallowed does not turn the next click into a drag", async () => {
  await withPage({ clock: true }, async (page) => {
    await page.mouse.move(ICON_CENTRE.x, ICON_CENTRE.y);
    await page.mouse.down();
    await page.clock.runFor(200);
    await page.mouse.move(300, 300);
    await page.mouse.up();
    await page.mouse.move(ICON_CENTRE.x, ICON_CENTRE.y);
    await page.mouse.down();
    await page.clock.runFor(50);
    await page.mouse.up();
    assert.equal(await face(page), "list");
    assert.deepEqual(await commandsSinceStart(page), [DRAG, "expand_window"]);
  });
});

test("toggle inverts the face each time, and collapsing from the detail view resets to the list", async () => {
  await withPage({}, async (page) => {
    await emit(page, "toggle");
    assert.equal(await face(page), "list");
    await emit(page, "toggle");
    assert.equal(await face(page), "collapsed");
    await emit(page, "toggle");
    await page.click('.filter-btn[data-filter="POUŽÍT"]');
    await typeSearch(page, "key");
    await page.click("#list .item");
    assert.equal(await face(page), "detail");
    await emit(page, "toggle");
    assert.equal(await face(page), "collapsed");
    await emit(page, "toggle");
    assert.equal(await face(page), "list");
    assert.equal(await page.inputValue("#search"), "key");
    assert.equal(await page.$eval(".filter-btn.active", (button) => button.dataset.filter), "POUŽÍT");
    assert.equal(await statsText(page), `Zobrazeno 2 z ${fixtureCatalogue.length} itemů`);
    assert.deepEqual(await commandsSinceStart(page), ["expand_window", "collapse_window", "expand_window", "collapse_window", "expand_window"]);
    await emit(page, "something-else");
    assert.equal(await face(page), "list", "other events are not listened to");
  });
});

// The header buttons sit in the list view's header, so the user reaches them from
// the list; a click delivered while the detail view is open must still reset it.
test("the collapse button collapses, and from the detail view resets to the list", async () => {
  await withPage({}, async (page) => {
    await page.click("#icon");
    await page.click("#collapse-btn");
    assert.equal(await face(page), "collapsed");
    await page.click("#icon");
    await page.click("#list .item");
    await page.$eval("#collapse-btn", (button) => button.click());
    assert.equal(await face(page), "collapsed");
    await page.click("#icon");
    assert.equal(await face(page), "list");
    assert.deepEqual(await commandsSinceStart(page), ["expand_window", "collapse_window", "expand_window", "collapse_window", "expand_window"]);
  });
});

test("the close button quits through the bridge and changes nothing else", async () => {
  await withPage({}, async (page) => {
    await page.click("#icon");
    await page.click("#close-btn");
    assert.deepEqual(await commandsSinceStart(page), ["expand_window", "quit_app"]);
    assert.equal(await face(page), "list");
    await page.click("#list .item");
    await page.$eval("#close-btn", (button) => button.click());
    assert.deepEqual(await commandsSinceStart(page), ["expand_window", "quit_app", "quit_app"]);
    assert.equal(await face(page), "detail");
  });
});

test("refused native calls change nothing and raise no unhandled rejection", async () => {
  await withPage({ clock: true }, async (page, { pageErrors }) => {
    await page.evaluate(() => (window.__bridge.reject = true));
    await page.mouse.move(ICON_CENTRE.x, ICON_CENTRE.y);
    await page.mouse.down();
    await page.clock.runFor(200);
    await page.mouse.up();
    await page.mouse.down();
    await page.clock.runFor(20);
    await page.mouse.up();
    await page.click("#collapse-btn");
    await emit(page, "toggle");
    await page.click("#close-btn");
    await page.clock.runFor(100);
    assert.equal(await face(page), "list");
    assert.deepEqual(await commandsSinceStart(page), [DRAG, "expand_window", "collapse_window", "expand_window", "quit_app"]);
    assert.deepEqual(await page.evaluate(() => window.__bridge.unhandled), []);
    assert.deepEqual(pageErrors, []);
  });
});

test("a refused toggle subscription does not stop start-up", async () => {
  const opened = await loadPage(browser, { bridgeRefuses: true });
  try {
    assert.equal(await statsText(opened.page), `Zobrazeno ${fixtureCatalogue.length} z ${fixtureCatalogue.length} itemů`);
    assert.deepEqual(await opened.page.evaluate(() => window.__bridge.unhandled), []);
  } finally {
    await opened.context.close();
  }
});

test("without the bridge the faces switch in the page only and close asks the browser to close the window", async () => {
  await withPage({ bridge: false, clock: true }, async (page, { pageErrors }) => {
    assert.equal(await page.evaluate(() => [typeof window.shellBridge, invoke, initBridge()]).then(String), "undefined,,false");
    await page.mouse.move(ICON_CENTRE.x, ICON_CENTRE.y);
    await page.mouse.down();
    await page.clock.runFor(300);
    await page.mouse.up();
    assert.equal(await face(page), "collapsed", "a hold moves nothing and does not expand");
    assert.equal(await page.evaluate(() => isDragging), false);
    await page.mouse.down();
    await page.mouse.up();
    assert.equal(await face(page), "list");
    await page.click("#collapse-btn");
    assert.equal(await face(page), "collapsed");
    assert.deepEqual(pageErrors, []);
  });

  // A browser lets a script close only a window that a script opened.
  const { page: opener, context, url } = await openPage(browser, { bridge: false });
  try {
    const [popup] = await Promise.all([opener.waitForEvent("popup"), opener.evaluate((address) => window.open(address), url)]);
    await popup.waitForFunction(() => document.getElementById("stats").textContent.startsWith("Zobrazeno"));
    await popup.click("#icon");
    // The click may still be settling when the page it closes goes away.
    const closed = popup.waitForEvent("close");
    await popup.click("#close-btn", { noWaitAfter: true }).catch(() => {});
    await closed;
  } finally {
    await context.close();
  }
});

test("a start-up failure logs Init error:, adds the error box and keeps nothing broken", async () => {
  const failures = [
    { name: "missing catalogue", catalogue: null },
    { name: "catalogue that is not JSON", catalogue: "[{\"name\": " },
    { name: "catalogue that is no list", catalogue: { name: "Medkit" }, message: "Error: data.json does not hold a list of items" },
    { name: "record without a name", catalogue: [fixtureCatalogue[0], { ...fixtureCatalogue[1], name: undefined }], message: "Error: data.json: item 2 has no text name" },
    { name: "record whose category is no text", catalogue: [{ ...fixtureCatalogue[0], category: 7 }], message: "Error: data.json: item 1 has no text category" },
  ];
  for (const failure of failures) {
    await withPage({ catalogue: failure.catalogue }, async (page, { consoleErrors, pageErrors }) => {
      assert.ok(consoleErrors.some((text) => text.startsWith("Init error:")), failure.name + ": " + consoleErrors.join(" | "));
      const box = await page.evaluate(() => {
        const last = document.body.lastElementChild;
        return { previous: last.previousElementSibling.tagName, style: last.getAttribute("style"), text: last.textContent };
      });
      assert.equal(box.previous, "SCRIPT", failure.name);
      assert.equal(box.style, "color:red;padding:20px;", failure.name);
      assert.match(box.text, /^Error: \S/, failure.name);
      if (failure.message) assert.equal(box.text, failure.message);
      assert.equal(await statsText(page), "Načítám...", failure.name);
      assert.equal(await page.$$eval("#list > *", (rows) => rows.length), 0, failure.name);

      await page.click("#icon");
      await typeSearch(page, "m");
      assert.equal(await statsText(page), "Zobrazeno 0 z 0 itemů", failure.name + ": nothing broken was kept");
      assert.deepEqual(pageErrors, [], failure.name);
    });
  }
});

test("after a failed start-up the icon, the toggle and the close button still work", async () => {
  await withPage({ catalogue: null }, async (page) => {
    await page.click("#icon");
    assert.equal(await face(page), "list");
    await emit(page, "toggle");
    assert.equal(await face(page), "collapsed");
    await emit(page, "toggle");
    await page.click("#close-btn");
    assert.deepEqual(await commandsSinceStart(page), ["expand_window", "collapse_window", "expand_window", "quit_app"]);
  });
});
