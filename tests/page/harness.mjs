// Runs the real page in Debian's Chromium. A small static server on loopback
// answers the page files; every opened page gets a site of its own under a path
// prefix, so each test controls the catalogue and pictures it sees, while the
// browser caches pictures as it would in the shell.
import { readFile } from "node:fs/promises";
import { existsSync } from "node:fs";
import { createServer } from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const repoRoot = path.resolve(here, "../..");
export const distWeb = path.join(repoRoot, "dist-web");
export const realCataloguePath = path.join(distWeb, "data.json");

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".png": "image/png",
};

const fixturePicture = await readFile(path.join(here, "fixtures/item.png"));
export const fixtureCatalogue = JSON.parse(await readFile(path.join(here, "fixtures/catalogue.json"), "utf8"));

export function launchBrowser() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: [
      "--no-sandbox",
      "--disable-gpu",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
    ],
  });
}

// Stands in for the shell's injected bridge: frozen, not writable, functions that
// work detached from the object, every call recorded. `window.__bridge.reject`
// makes every call fail the way a refused command does.
function installFakeBridge(refuseAll) {
  const calls = [];
  const listeners = [];
  let nextId = 1;
  const control = { calls, reject: refuseAll, unhandled: [] };
  window.addEventListener("unhandledrejection", (event) => control.unhandled.push(String(event.reason)));
  const invoke = (command, args) => {
    calls.push(args === undefined ? { command } : { command, args });
    return control.reject
      ? Promise.reject(new Error("Command " + command + " not allowed by ACL"))
      : Promise.resolve(null);
  };
  control.emit = (event) => {
    for (const listener of listeners.filter((entry) => entry.event === event)) {
      listener.handler({ event, id: listener.id, payload: null });
    }
  };
  const bridge = Object.freeze({
    invoke,
    listen: (event, handler) => {
      const id = nextId++;
      listeners.push({ event, handler, id });
      return invoke("plugin:event|listen", { event, handler: id }).then(() => id);
    },
    unlisten: (event, id) => invoke("plugin:event|unlisten", { event, eventId: id }),
    startDragging: () => invoke("plugin:window|start_dragging"),
  });
  Object.defineProperty(window, "shellBridge", { value: bridge, writable: false, configurable: false });
  Object.defineProperty(window, "__bridge", { value: control });
}

const sites = new Map();

function catalogueBody(catalogue) {
  if (catalogue === "fixture") return JSON.stringify(fixtureCatalogue);
  return typeof catalogue === "string" ? catalogue : JSON.stringify(catalogue);
}

// Answers one request of a site the way the shell does: a missing file, an item
// picture included, is answered with the page document.
async function answer(site, pathname) {
  if (pathname === "/data.json" && site.catalogue !== "real") {
    if (site.catalogue === null) return { status: 404, type: ".html", body: "" };
    return { status: 200, type: ".json", body: catalogueBody(site.catalogue) };
  }
  const isItemPicture = pathname.startsWith("/images/items/");
  if (isItemPicture && site.pictureNames.has(pathname.slice("/images/items/".length, -".png".length))) {
    return { status: 200, type: ".png", body: fixturePicture };
  }
  const file = path.join(distWeb, pathname);
  const servable = file.startsWith(distWeb + path.sep) && (!isItemPicture || site.pictures === "real") && existsSync(file);
  if (!servable) return { status: 200, type: ".html", body: await readFile(path.join(distWeb, "index.html")) };
  return { status: 200, type: path.extname(file), body: await readFile(file) };
}

const server = createServer(async (request, response) => {
  const match = /^\/site-(\d+)(\/.*)$/.exec(new URL(request.url, "http://localhost").pathname);
  const site = match && sites.get(Number(match[1]));
  let pathname;
  try {
    pathname = site && decodeURIComponent(match[2]);
  } catch {
    pathname = undefined;
  }
  if (!pathname) {
    response.writeHead(404).end();
    return;
  }
  site.requested.push(pathname);
  const { status, type, body } = await answer(site, pathname);
  const caching = pathname === "/data.json" ? "no-store" : "max-age=3600";
  response.writeHead(status, { "content-type": contentTypes[type], "cache-control": caching });
  response.end(body);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
server.unref();
const serverOrigin = `http://127.0.0.1:${server.address().port}`;

// Registers a site and returns the address of its page document.
export function hostSite({ catalogue = "fixture", pictures = [] } = {}) {
  const id = sites.size + 1;
  const site = { catalogue, pictures, pictureNames: new Set(pictures === "real" ? [] : pictures), requested: [] };
  sites.set(id, site);
  return { url: `${serverOrigin}/site-${id}/index.html`, requested: site.requested };
}

// Options:
//   catalogue: "fixture" (default), "real", a string served as the raw body,
//              any other value served as JSON, or null for a missing file;
//   pictures:  item names answered with a small picture; every other item picture
//              is answered with the page document, as the shell does for a missing
//              file; "real" serves dist-web/images/items instead;
//   bridge:    whether the fake page bridge is injected (default true);
//   bridgeRefuses: the bridge refuses every call from the start;
//   clock:     install Playwright's fake clock before the page loads;
//   viewport, deviceScaleFactor: as for a Playwright context.
export async function openPage(browser, options = {}) {
  const {
    bridge = true,
    bridgeRefuses = false,
    clock = false,
    viewport = { width: 520, height: 580 },
    deviceScaleFactor = 1,
  } = options;
  const { url, requested } = hostSite(options);
  const context = await browser.newContext({ viewport, deviceScaleFactor });
  if (bridge) await context.addInitScript(installFakeBridge, bridgeRefuses);

  const page = await context.newPage();
  const consoleErrors = [];
  const pageErrors = [];
  page.on("console", (message) => {
    if (message.type() === "error") consoleErrors.push(message.text());
  });
  page.on("pageerror", (error) => pageErrors.push(error.message));
  if (clock) await page.clock.install();
  return { page, context, consoleErrors, pageErrors, requested, url };
}

// Loads the page and waits until start-up has either rendered or given up.
export async function loadPage(browser, options = {}) {
  const opened = await openPage(browser, options);
  // Start-up's own end is awaited below; the 2 MB logo need not finish first.
  await opened.page.goto(opened.url, { waitUntil: "domcontentloaded" });
  await opened.page.waitForFunction(() => {
    const stats = document.getElementById("stats").textContent;
    return stats.startsWith("Zobrazeno") || document.body.lastElementChild.tagName === "DIV";
  });
  // The installed clock still follows real time; pausing it leaves every timer
  // to the test's own runFor calls.
  if (options.clock) await opened.page.clock.pauseAt(Date.now() + 60_000);
  return opened;
}

export const bridgeCalls = (page) => page.evaluate(() => window.__bridge.calls.map((call) => call.command));
export const emit = (page, event) => page.evaluate((name) => window.__bridge.emit(name), event);

// Visible means laid out: an element inside a hidden ancestor counts as hidden.
export const isVisible = (page, selector) =>
  page.evaluate((css) => {
    const element = document.querySelector(css);
    return element !== null && element.getClientRects().length > 0;
  }, selector);

export const rowNames = (page) => page.$$eval("#list .item .item-name", (names) => names.map((name) => name.textContent));
export const statsText = (page) => page.textContent("#stats");

export async function typeSearch(page, text) {
  await page.fill("#search", text);
}

export async function expandByClick(page) {
  await page.click("#icon");
  await page.waitForSelector("#panel:not(.hidden)");
}

// Loads a page (expanded by a click when `options.expand`), runs `body` with
// it, and closes it whatever happens.
export async function usePage(browser, options = {}, body) {
  const opened = await loadPage(browser, options);
  try {
    if (options.expand) await expandByClick(opened.page);
    await body(opened.page, opened);
  } finally {
    await opened.context.close();
  }
}
