// The real program in a virtual display: its window, its painting, its end.
import { test, describe, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { Display, programPath, waitFor, sleep } from "./x11.mjs";

describe("main window", () => {
  let display;
  before(async () => (display = await Display.start()));
  after(async () => display.stop());

  test("opens collapsed at 50,50 above other windows, frameless, focused, painted; Alt+F4 ends it with 0", async () => {
    const app = await display.launch();
    try {
      assert.deepEqual(await app.geometry(), { x: 50, y: 50, width: 70, height: 70 });
      await waitFor("the keyboard focus", async () =>
        (await display.run("xdotool", ["getwindowfocus"])).trim() === (await app.window()));

      const state = await app.property("_NET_WM_STATE");
      assert.match(state, /_NET_WM_STATE_ABOVE/);
      assert.match(state, /_NET_WM_STATE_SKIP_TASKBAR/);
      assert.match(await app.property("_NET_FRAME_EXTENTS"), /= 0, 0, 0, 0/);

      await app.painted();

      // openbox resizes with Alt+right-drag; the window must refuse.
      await display.run("xdotool", ["mousemove", "80", "80", "keydown", "alt", "mousedown", "3",
        "mousemove", "200", "220", "mouseup", "3", "keyup", "alt"]);
      await sleep(300);
      assert.deepEqual(await app.geometry(), { x: 50, y: 50, width: 70, height: 70 });

      await display.key("alt+F4");
      assert.deepEqual(await app.waitForExit(), { code: 0, signal: null });
      assert.ok(existsSync(join(display.home, ".local", "share", "com.krelvane.dirovorure")),
        "the web view profile folder is kept");
    } finally {
      app.kill();
    }
  });

  test("logical pixels: at scale 2 the window stands at 100,100 and covers 140 x 140", async () => {
    const app = await display.launch({ env: { GDK_SCALE: "2" } });
    try {
      assert.deepEqual(await app.geometry(), { x: 100, y: 100, width: 140, height: 140 });
    } finally {
      app.kill();
      await app.exited;
    }
  });
});

test("without a display it exits non-zero with the fatal message", async () => {
  const child = spawn(programPath, [], { env: { PATH: process.env.PATH, HOME: "/tmp" } });
  let stderr = "";
  child.stderr.on("data", (b) => (stderr += b));
  const code = await new Promise((resolve) => child.on("exit", (c) => resolve(c)));
  assert.notEqual(code, 0);
  assert.match(stderr, /An error occurred while running the application: .*display/);
});
