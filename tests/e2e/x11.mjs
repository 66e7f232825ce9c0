// Test harness for the real program: a private Xvfb with openbox, the
// program started in it, and small readers over xdotool, xwininfo, xprop and
// ImageMagick's import.
import { spawn, execFile } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

const run = promisify(execFile);
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const build = process.env.KRELVANE_BUILD ?? join(root, "build");
export const programPath = process.env.KRELVANE_PROGRAM ?? join(build, "shell", "krelvane-loot-helper");
export const holdHotkeyPath = join(build, "tests", "e2e", "krelvane-hold-hotkey");
export const kTitle = "Krelvane Dezi Helper";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function waitFor(what, probe, timeoutMs = 15000, everyMs = 25) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(everyMs);
  }
}

// A virtual X server with a window manager, and a fresh home for the program.
export class Display {
  static async start({ width = 1280, height = 1024, windowManager = true } = {}) {
    const d = new Display();
    d.home = mkdtempSync(join(tmpdir(), "krelvane-home-"));
    // Xvfb picks a free display itself and tells it on fd 3; -noreset keeps
    // it serving between clients.
    d.xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`,
      "-nolisten", "tcp", "-noreset"], { stdio: ["ignore", "ignore", "ignore", "pipe"] });
    d.number = await new Promise((resolve, reject) => {
      let text = "";
      d.xvfb.stdio[3].on("data", (bytes) => {
        text += bytes;
        if (text.includes("\n")) resolve(Number(text.trim()));
      });
      d.xvfb.on("exit", () => reject(new Error("Xvfb did not start")));
    });
    d.name = `:${d.number}`;
    await waitFor("Xvfb", async () => (await d.tryRun("xdpyinfo")) !== null, 10000, 50);
    if (windowManager) {
      d.wm = spawn("openbox", ["--sm-disable"], { env: d.env(), stdio: "ignore" });
      await waitFor("openbox", async () => {
        const out = await d.tryRun("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"]);
        return out && /window id/.test(out);
      }, 10000, 50);
    }
    return d;
  }

  env(extra = {}) {
    return {
      PATH: process.env.PATH,
      HOME: this.home,
      XDG_DATA_HOME: join(this.home, ".local", "share"),
      XDG_CACHE_HOME: join(this.home, ".cache"),
      XDG_RUNTIME_DIR: this.home,
      DISPLAY: this.name,
      ...extra,
    };
  }

  async run(command, args = []) {
    const { stdout } = await run(command, args, { env: this.env(), maxBuffer: 64 << 20 });
    return stdout;
  }

  async tryRun(command, args = []) {
    try {
      return await this.run(command, args);
    } catch {
      return null;
    }
  }

  async stop() {
    this.wm?.kill();
    this.xvfb?.kill();
    await sleep(50);
  }

  // Starts the program in this display, with a fresh profile.
  async launch({ env = {} } = {}) {
    const app = new App(this, spawn(programPath, [], { env: this.env(env), stdio: ["ignore", "pipe", "pipe"] }));
    return app;
  }

  // Visible windows of a process (the main window, or a fatal error dialog).
  async windowsOf(pid) {
    const out = await this.tryRun("xdotool", ["search", "--all", "--onlyvisible", "--pid", String(pid), "--name", `^${kTitle}$`]);
    return out ? out.trim().split("\n").filter(Boolean) : [];
  }

  async key(...keys) {
    await this.run("xdotool", ["key", ...keys]);
  }
}

export class App {
  constructor(display, child) {
    this.display = display;
    this.child = child;
    this.stderr = "";
    child.stderr.on("data", (b) => (this.stderr += b));
    child.stdout.resume();
    this.exited = new Promise((resolve) =>
      child.on("exit", (code, signal) => resolve({ code, signal })));
  }

  async window() {
    this.id ??= await waitFor("the program's window", async () => {
      const [id] = await this.display.windowsOf(this.child.pid);
      return id;
    });
    return this.id;
  }

  // Waits until the page has painted its face (the logo on a dark page is
  // many colours; an unpainted view is one).
  async painted() {
    await waitFor("the page to paint", async () => (await this.colourCount()) > 8);
  }

  // A failed start shows its message in a dialog; closing it lets the process end.
  async dismissErrorDialog() {
    await waitFor("the error on stderr", async () => /An error occurred/.test(this.stderr));
    const dialog = await this.window();
    await this.display.run("xdotool", ["windowactivate", "--sync", dialog, "key", "Escape"]);
  }

  // Inner geometry in physical pixels, from xwininfo.
  async geometry() {
    const out = await this.display.run("xwininfo", ["-id", await this.window()]);
    const field = (name) => Number(new RegExp(`${name}:\\s+(-?\\d+)`).exec(out)[1]);
    return {
      x: field("Absolute upper-left X"),
      y: field("Absolute upper-left Y"),
      width: field("Width"),
      height: field("Height"),
    };
  }

  async property(name) {
    return this.display.run("xprop", ["-id", await this.window(), name]);
  }

  // The window's pixels as PNG bytes.
  async screenshot(file) {
    const target = file ?? join(mkdtempSync(join(tmpdir(), "krelvane-shot-")), "window.png");
    await this.display.run("import", ["-window", await this.window(), target]);
    return target;
  }

  // Number of distinct colours in the window: 1 means blank.
  async colourCount() {
    const shot = await this.screenshot();
    return Number(await this.display.run("identify", ["-format", "%k", shot]));
  }

  async waitForExit(timeoutMs = 10000) {
    let timer;
    const timeout = new Promise((_, reject) => {
      timer = setTimeout(() => reject(new Error("the program did not exit")), timeoutMs);
    });
    try {
      return await Promise.race([this.exited, timeout]);
    } finally {
      clearTimeout(timer);
    }
  }

  kill() {
    if (this.child.exitCode === null && this.child.signalCode === null) this.child.kill("SIGKILL");
  }
}
