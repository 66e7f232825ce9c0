// Alt+I, the icon gestures and the page commands, through the real bridge.
import { test, describe, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { Display, holdHotkeyPath, waitFor, sleep } from "./x11.mjs";

const collapsed = { width: 70, height: 70 };
const expanded = { width: 520, height: 580 };

async function size(app) {
  const { width, height } = await app.geometry();
  return { width, height };
}

async function waitForSize(app, wanted) {
  await waitFor(`${wanted.width} x ${wanted.height}`, async () => {
    const now = await size(app);
    return now.width === wanted.width && now.height === wanted.height;
  }, 5000);
}

describe("one running program", () => {
  let display;
  let app;
  before(async () => {
    display = await Display.start();
    app = await display.launch();
    await app.painted();
    await sleep(300);  // the page subscribes to "toggle" right after it paints
  });
  after(async () => {
    app.kill();
    await display.stop();
  });

  test("Alt+I expands with the same top-left corner and the panel painted; again collapses", async () => {
    await display.key("alt+i");
    await waitForSize(app, expanded);
    assert.deepEqual(await app.geometry(), { x: 50, y: 50, ...expanded });
    await waitFor("the panel to paint", async () => (await app.colourCount()) > 200);
    await display.key("alt+i");
    await waitForSize(app, collapsed);
    assert.deepEqual(await app.geometry(), { x: 50, y: 50, ...collapsed });
  });

  test("only Alt+I itself fires, and a 2 s hold toggles once", async () => {
    for (const keys of ["ctrl+alt+i", "alt+shift+i", "i"]) {
      await display.key(keys);
      await sleep(400);
      assert.deepEqual(await size(app), collapsed, `${keys} must do nothing`);
    }
    await display.run("xdotool", ["keydown", "alt+i", "sleep", "2", "keyup", "alt+i"]);
    await sleep(500);
    assert.deepEqual(await size(app), expanded);
    await display.key("alt+i");
    await waitForSize(app, collapsed);
  });

  test("a click on the icon expands; a held icon drags the window and stays collapsed", async () => {
    await display.run("xdotool", ["mousemove", "85", "85", "click", "1"]);
    await waitForSize(app, expanded);
    await display.key("alt+i");
    await waitForSize(app, collapsed);

    await display.run("xdotool", ["mousemove", "85", "85", "mousedown", "1", "sleep", "0.4",
      "mousemove", "150", "150", "mousemove", "250", "200", "sleep", "0.2", "mouseup", "1"]);
    await waitFor("the window to move", async () => (await app.geometry()).x !== 50);
    await sleep(400);
    const moved = await app.geometry();
    assert.deepEqual({ width: moved.width, height: moved.height }, collapsed);
    assert.ok(Math.abs(moved.x - 215) <= 2 && Math.abs(moved.y - 165) <= 2,
      `moved with the pointer to ${moved.x},${moved.y}`);
  });
});

describe("ending and failing to start", () => {
  let display;
  before(async () => (display = await Display.start({ width: 1600, height: 1400 })));
  after(async () => display.stop());

  test("the close button ends the program with status 0", async () => {
    const app = await display.launch();
    try {
      await app.painted();
      await sleep(300);
      await display.key("alt+i");
      await waitForSize(app, expanded);
      await sleep(300);
      // The close button sits at the right end of the panel header.
      await display.run("xdotool", ["mousemove", String(50 + 520 - 32), String(50 + 26), "click", "1"]);
      assert.deepEqual(await app.waitForExit(), { code: 0, signal: null });
    } finally {
      app.kill();
    }
  });

  test("a second copy fails to start with the hotkey's error; the first keeps toggling", async () => {
    const first = await display.launch();
    try {
      await first.painted();
      await sleep(300);
      const second = await display.launch();
      await second.dismissErrorDialog();
      const end = await second.waitForExit();
      assert.notEqual(end.code, 0);
      assert.match(second.stderr, /An error occurred while running the application: Alt\+I is already taken/);
      await display.key("alt+i");
      await waitForSize(first, expanded);
    } finally {
      first.kill();
      await first.exited;
    }
  });

  test("with Alt+I held by another program it does not start", async () => {
    const holder = spawn(holdHotkeyPath, [], { env: display.env(), stdio: ["ignore", "pipe", "inherit"] });
    try {
      await new Promise((resolve) => holder.stdout.once("data", resolve));
      const app = await display.launch();
      await app.dismissErrorDialog();
      assert.notEqual((await app.waitForExit()).code, 0);
    } finally {
      holder.kill();
    }
  });

  test("at scale 2 the expanded window covers 1040 x 1160 physical pixels", async () => {
    const app = await display.launch({ env: { GDK_SCALE: "2" } });
    try {
      await app.painted();
      await sleep(300);
      await display.key("alt+i");
      await waitForSize(app, { width: 1040, height: 1160 });
      assert.deepEqual(await app.geometry(), { x: 100, y: 100, width: 1040, height: 1160 });
    } finally {
      app.kill();
      await app.exited;
    }
  });
});
