"use strict";

// Hold time that tells a click on the icon (expand) from a press that moves the window.
const HOLD_TO_DRAG_MS = 150;

const rarityNames = {
  legendary: "Legendární",
  epic: "Epický",
  rare: "Vzácný",
  uncommon: "Neobvyklý",
  common: "Běžný",
};

// Badge colour keys, in the order in which they are tried.
const tagWords = ["nechat", "prodat", "recyklovat", "pouzit"];

// The fields that the list reads from every record without a check of its own.
const requiredTexts = ["name", "category", "tag", "desc", "rarity"];

let items = [];
let currentFilter = "all";
let searchQuery = "";
let invoke = null;
let dragTimeout = null;
let isDragging = false;

const list = document.getElementById("list");
const search = document.getElementById("search");
const stats = document.getElementById("stats");
const closeBtn = document.getElementById("close-btn");
const icon = document.getElementById("icon");
const panel = document.getElementById("panel");
const collapseBtn = document.getElementById("collapse-btn");
const listView = document.getElementById("list-view");
const detailView = document.getElementById("detail-view");
const backBtn = document.getElementById("back-btn");
const detailName = document.getElementById("detail-name");
const detailCategory = document.getElementById("detail-category");
const detailRarity = document.getElementById("detail-rarity");
const detailDesc = document.getElementById("detail-desc");
const detailTag = document.getElementById("detail-tag");
const detailUsage = document.getElementById("detail-usage");
const detailDecompose = document.getElementById("detail-decompose");
const detailObtain = document.getElementById("detail-obtain");
const detailTip = document.getElementById("detail-tip");
const detailIconImg = document.getElementById("detail-icon-img");
const usageList = document.getElementById("usage-list");
const decomposeList = document.getElementById("decompose-list");
const obtainList = document.getElementById("obtain-list");
const tipText = document.getElementById("tip-text");
const filterButtons = Array.from(document.getElementsByClassName("filter-btn"));

function pageBridge() {
  const bridge = window.shellBridge;
  return typeof bridge === "object" && bridge !== null ? bridge : null;
}

// The face is switched before the shell answers, so a refused or failed call
// has nothing left to undo; swallowing it keeps it out of the console.
function fireAndForget(request) {
  Promise.resolve(request).catch(() => {});
}

function callNative(command) {
  if (invoke) fireAndForget(invoke(command));
}

function buildElement(tagName, className, text) {
  const element = document.createElement(tagName);
  if (className) element.className = className;
  if (text !== undefined) element.textContent = text;
  return element;
}

function picturePath(name) {
  return "images/items/" + name + ".png";
}

function hideBrokenPicture(event) {
  event.currentTarget.style.display = "none";
}

// A list picture decodes to 1 to 4 MB. A discarded row holds on to its picture
// until the row is garbage collected, which may take many rebuilds; letting go
// of the pictures when their rows are dropped keeps that memory from piling up.
const loadedListPictures = new Set();

function noteLoadedPicture(event) {
  const picture = event.currentTarget;
  // A picture still on its way when its row was dropped arrives to nothing.
  if (picture.isConnected) loadedListPictures.add(picture);
  else picture.removeAttribute("src");
}

function releaseListPictures() {
  for (const picture of loadedListPictures) picture.removeAttribute("src");
  loadedListPictures.clear();
}

function getTagClass(tag) {
  const folded = tag.toLowerCase().normalize("NFD").replace(/[\u0300-\u036f]/g, "");
  const word = tagWords.find((candidate) => folded.includes(candidate));
  return word ? "tag-" + word : "";
}

function matches(item) {
  const passesSearch =
    item.name.toLowerCase().includes(searchQuery) ||
    item.category.toLowerCase().includes(searchQuery) ||
    item.desc.toLowerCase().includes(searchQuery);
  return passesSearch && (currentFilter === "all" || item.tag === currentFilter);
}

function createItemRow(item) {
  const row = buildElement("li", "item rarity-" + item.rarity);
  row.addEventListener("click", () => showDetail(item));

  const frame = buildElement("div", "item-icon");
  const picture = document.createElement("img");
  picture.addEventListener("error", hideBrokenPicture);
  picture.addEventListener("load", noteLoadedPicture);
  // Only the rows scrolled into view need their picture decoded.
  picture.loading = "lazy";
  picture.src = picturePath(item.name);
  picture.alt = item.name;
  frame.appendChild(picture);

  const meta = buildElement("div", "item-meta");
  meta.append(buildElement("span", "item-category", item.category), buildElement("span", "item-desc", item.desc));
  const left = buildElement("div", "item-left");
  left.append(buildElement("div", "item-name", item.name), meta);

  row.append(frame, left, buildElement("span", "tag " + getTagClass(item.tag), item.tag));
  return row;
}

function createEmptyState() {
  const empty = buildElement("li", "empty-state");
  empty.append(buildElement("div", "icon", "\u{1F50D}"), buildElement("div", "", "Žádné itemy nenalezeny"));
  return empty;
}

function render() {
  releaseListPictures();
  list.replaceChildren();
  const shown = items.filter(matches);
  stats.textContent = "Zobrazeno " + shown.length + " z " + items.length + " itemů";
  if (shown.length === 0) {
    list.appendChild(createEmptyState());
    return;
  }
  const rows = document.createDocumentFragment();
  for (const item of shown) rows.appendChild(createItemRow(item));
  list.appendChild(rows);
}

function createDetailRow(label, value, valueClass) {
  const row = buildElement("div", "detail-row");
  row.append(buildElement("span", "label", label), buildElement("span", valueClass ? "value " + valueClass : "value", value));
  return row;
}

function fillList(listElement, texts) {
  listElement.replaceChildren(...texts.map((text) => buildElement("li", "", text)));
}

function showListSection(section, listElement, texts) {
  if (!Array.isArray(texts) || texts.length === 0) return;
  fillList(listElement, texts);
  section.classList.remove("hidden");
}

function showDetail(item) {
  listView.classList.add("hidden");
  detailView.classList.remove("hidden");

  detailIconImg.src = picturePath(item.name);
  detailIconImg.alt = item.name;

  detailName.textContent = item.name;
  detailName.className = "detail-rarity-" + item.rarity;
  detailCategory.replaceChildren(createDetailRow("Kategorie:", item.category));
  detailRarity.replaceChildren(
    createDetailRow("Vzácnost:", rarityNames[item.rarity] || item.rarity, "detail-rarity-" + item.rarity),
  );
  detailDesc.textContent = item.desc;
  detailTag.textContent = item.tag;
  detailTag.className = "tag " + getTagClass(item.tag);

  for (const section of [detailUsage, detailDecompose, detailObtain, detailTip]) section.classList.add("hidden");
  showListSection(detailUsage, usageList, item.usedFor);
  showListSection(detailDecompose, decomposeList, item.decomposesTo);
  showListSection(detailObtain, obtainList, item.obtainedFrom);
  if (typeof item.tip === "string" && item.tip !== "") {
    tipText.textContent = item.tip;
    detailTip.classList.remove("hidden");
  }
}

function showList() {
  detailView.classList.add("hidden");
  listView.classList.remove("hidden");
}

function expand() {
  callNative("expand_window");
  icon.classList.add("hidden");
  panel.classList.remove("hidden");
}

function collapse() {
  callNative("collapse_window");
  panel.classList.add("hidden");
  icon.classList.remove("hidden");
  showList();
}

function onToggle() {
  if (panel.classList.contains("hidden")) expand();
  else collapse();
}

function cancelHoldTimer() {
  clearTimeout(dragTimeout);
  dragTimeout = null;
}

function onHoldElapsed() {
  isDragging = true;
  const bridge = pageBridge();
  if (bridge) fireAndForget(bridge.startDragging());
}

function onIconPress(event) {
  if (event.button !== 0) return;
  isDragging = false;
  cancelHoldTimer();
  dragTimeout = setTimeout(onHoldElapsed, HOLD_TO_DRAG_MS);
}

function onIconRelease(event) {
  if (event.button !== 0) return;
  if (dragTimeout !== null) cancelHoldTimer();
  if (!isDragging) expand();
  isDragging = false;
}

function onIconLeave() {
  if (dragTimeout !== null && !isDragging) cancelHoldTimer();
}

function initBridge() {
  const bridge = pageBridge();
  invoke = bridge ? bridge.invoke : null;
  return bridge !== null;
}

// A broken catalogue stops start-up with a message that names the fault, instead
// of a type error at the first rendering and again at every keystroke after it.
function checkCatalogue(catalogue) {
  if (!Array.isArray(catalogue)) throw new TypeError("data.json does not hold a list of items");
  catalogue.forEach((item, index) => {
    const missing = requiredTexts.find((field) => typeof item?.[field] !== "string");
    if (missing) throw new TypeError("data.json: item " + (index + 1) + " has no text " + missing);
  });
}

async function init() {
  try {
    initBridge();
    const bridge = pageBridge();
    if (bridge) fireAndForget(bridge.listen("toggle", onToggle));
    const response = await fetch("data.json");
    const catalogue = await response.json();
    checkCatalogue(catalogue);
    items = catalogue;
    render();
  } catch (error) {
    console.error("Init error:", error);
    const box = document.createElement("div");
    box.setAttribute("style", "color:red;padding:20px;");
    box.textContent = "Error: " + (error instanceof Error ? error.message : String(error));
    document.body.appendChild(box);
  }
}

search.addEventListener("input", () => {
  searchQuery = search.value.toLowerCase();
  render();
});

for (const button of filterButtons) {
  button.addEventListener("click", () => {
    for (const other of filterButtons) other.classList.remove("active");
    button.classList.add("active");
    currentFilter = button.dataset.filter;
    render();
  });
}

backBtn.addEventListener("click", showList);

// One picture element serves every record: a failed load hides it, and the next
// record whose picture loads brings it back.
detailIconImg.addEventListener("error", hideBrokenPicture);
detailIconImg.addEventListener("load", () => {
  detailIconImg.style.display = "block";
});

icon.addEventListener("mousedown", onIconPress);
icon.addEventListener("mouseup", onIconRelease);
icon.addEventListener("mouseleave", onIconLeave);

collapseBtn.addEventListener("click", (event) => {
  event.stopPropagation();
  collapse();
});

closeBtn.addEventListener("click", (event) => {
  event.stopPropagation();
  if (invoke) fireAndForget(invoke("quit_app"));
  else window.close();
});

if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", init);
else init();
