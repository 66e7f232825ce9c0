// The demo that the run command falls back to without a display.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readdirSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const demo = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "scripts", "demo.mjs");

test("the demo drives the program through every step and saves a screenshot of each", async () => {
  const folder = mkdtempSync(join(tmpdir(), "krelvane-demo-"));
  const { stdout } = await promisify(execFile)("node", [demo, folder], { timeout: 120000 });
  assert.match(stdout, /Demo finished: 9 screenshots/);
  assert.deepEqual(readdirSync(folder).sort(), [
    "01-collapsed.png", "02-expanded.png", "03-search.png", "04-filter.png", "05-detail.png",
    "06-hotkey-collapsed.png", "07-hotkey-expanded.png", "08-dragged.png", "09-quit.png",
  ]);
});
