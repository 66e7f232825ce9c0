// Shows the program working on a machine without a display: starts a virtual
// X server with a window manager, runs the program, drives it like a player
// would, and saves a screenshot of each step.
//
//   node scripts/demo.mjs [folder]      (default: out/demo)
import { mkdirSync } from "node:fs";
import { resolve, join } from "node:path";
import { Display, waitFor, sleep } from "../tests/e2e/x11.mjs";

const folder = resolve(process.argv[2] ?? "out/demo");
mkdirSync(folder, { recursive: true });

const display = await Display.start();
const app = await display.launch();
let step = 0;

async function shot(name, what) {
  await sleep(400);
  const file = join(folder, `${String(++step).padStart(2, "0")}-${name}.png`);
  await display.run("import", ["-window", "root", "-crop", "700x700+0+0", file]);
  console.log(`${file}: ${what}`);
}

async function waitForSize(width, height) {
  await waitFor(`the window at ${width} x ${height}`, async () => {
    const g = await app.geometry();
    return g.width === width && g.height === height;
  }, 5000);
}

const click = (x, y) => display.run("xdotool", ["mousemove", String(x), String(y), "click", "1"]);

try {
  await app.painted();
  await shot("collapsed", "the collapsed icon at 50,50");

  await click(85, 85);
  await waitForSize(520, 580);
  await shot("expanded", "a click on the icon opens the item list");

  await click(300, 127);
  await display.run("xdotool", ["type", "--delay", "40", "drask"]);
  await shot("search", 'the search "drask" narrows the list');

  await click(152, 178);
  await shot("filter", 'the filter "Nechat" keeps the items to keep');

  await click(200, 252);
  await shot("detail", "a click on a row opens its detail view");

  await display.key("alt+i");
  await waitForSize(70, 70);
  await shot("hotkey-collapsed", "Alt+I collapses the panel");

  await display.key("alt+i");
  await waitForSize(520, 580);
  await shot("hotkey-expanded", "Alt+I opens it again, back in the list view");

  await display.key("alt+i");
  await waitForSize(70, 70);
  await display.run("xdotool", ["mousemove", "85", "85", "mousedown", "1", "sleep", "0.4",
    "mousemove", "200", "150", "mousemove", "300", "250", "sleep", "0.2", "mouseup", "1"]);
  await waitFor("the window to move", async () => (await app.geometry()).x !== 50);
  await shot("dragged", "holding the icon moved the window");

  const { x, y } = await app.geometry();
  await click(x + 35, y + 35);
  await waitForSize(520, 580);
  await click(x + 520 - 32, y + 26);
  const end = await app.waitForExit();
  await shot("quit", `the close button ended the program with status ${end.code}`);
  if (end.code !== 0) throw new Error(`the program ended with status ${end.code}`);
  console.log(`Demo finished: ${step} screenshots in ${folder}`);
} catch (error) {
  console.error(`Demo failed: ${error.message}\n${app.stderr}`);
  process.exitCode = 1;
} finally {
  app.kill();
  await display.stop();
}
