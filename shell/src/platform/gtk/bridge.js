// Injected before any page script, into the top frame only. Defines the
// frozen window.shellBridge of the page contract; calls travel as WebKit
// script messages whose promise the shell resolves or rejects.
(() => {
  "use strict";
  const channel = window.webkit.messageHandlers.krelvane;
  const handlers = new Map();
  let nextHandlerId = 1;

  const invoke = (command, args) => {
    let argsText;
    try {
      argsText = args === undefined ? undefined : JSON.stringify(args);
    } catch (error) {
      return Promise.reject(new Error("Arguments of " + command + " are not JSON: " + error.message));
    }
    return channel.postMessage({ command, args: argsText });
  };

  const listen = async (event, handler) => {
    if (typeof handler !== "function") throw new TypeError("handler must be a function");
    const id = nextHandlerId++;
    handlers.set(id, handler);
    try {
      await invoke("plugin:event|listen", { event, handler: id });
    } catch (error) {
      handlers.delete(id);
      throw error;
    }
    return id;
  };

  const unlisten = (event, id) => {
    handlers.delete(id);
    return invoke("plugin:event|unlisten", { event, eventId: id });
  };

  const startDragging = () => invoke("plugin:window|start_dragging");

  // The shell calls this for each subscribed handler, in emit order.
  const deliver = (event, id, payloadText) => {
    const handler = handlers.get(id);
    if (handler) handler({ event, id, payload: JSON.parse(payloadText) });
  };

  const fixed = { writable: false, configurable: false, enumerable: false };
  Object.defineProperty(window, "shellBridge", {
    ...fixed,
    value: Object.freeze({ invoke, listen, unlisten, startDragging }),
  });
  Object.defineProperty(window, "__krelvaneDeliver", { ...fixed, value: deliver });
})();
