// The page side of the suite's screen: the canvas, the keys typed at the page, the waits of the
// program, and the small interface `coursework` through which tests (and curious teachers)
// look at what runs. The module calls `courseworkPage`; everything that touches the document is
// here. This file is linked into the module's script (suite.js) ahead of emscripten's own code,
// so that it is minified with it and the page loads one script.
"use strict";

(function () {
  const kRasterWidth = 640;
  const kRasterHeight = 200;
  const kCellSize = 8;
  // A screen pixel is this many times as high as it is wide, so that circles drawn with the
  // programs' circle aspect look round.
  const kPixelAspect = Math.fround(2.2);
  // The answer cursor is the two bottom pixel rows of its cell.
  const kCursorFirstRow = 6;
  const kCursorRows = 2;

  // Keys that do not come as typed characters: the browser's name of the key, the key's name in
  // the suite's key notation, and the key text the programs receive. The names and texts are
  // those of the suite's table (frame/backend/key_notation.h), which a test compares with this
  // one; F11 and F12 are left to the browser.
  const kNamedKeys = new Map([
    ["Enter", "enter", "\r"],
    ["Backspace", "backspace", "\b"],
    ["Escape", "esc", "\x1b"],
    ["Tab", "tab", "\t"],
    ["F1", "f1", "\0;"],
    ["F2", "f2", "\0<"],
    ["F3", "f3", "\0="],
    ["F4", "f4", "\0>"],
    ["F5", "f5", "\0?"],
    ["F6", "f6", "\0@"],
    ["F7", "f7", "\0A"],
    ["F8", "f8", "\0B"],
    ["F9", "f9", "\0C"],
    ["F10", "f10", "\0D"],
    ["ArrowUp", "up", "\0H"],
    ["ArrowDown", "down", "\0P"],
    ["ArrowLeft", "left", "\0K"],
    ["ArrowRight", "right", "\0M"],
  ].map(([browserKey, , text]) => [browserKey, text]));

  // The key text of a keydown, or null when the key is the browser's. Ctrl and Meta shortcuts
  // stay the browser's (copy, reload, close), and so do Alt with a letter, a digit or a named
  // key (menus, tabs, history); AltGr and macOS Option characters are typed characters. F11
  // (full screen) and F12 (developer tools) are left to the browser as well. The programs read
  // ASCII only; other characters are skipped.
  function keyText(event) {
    if (event.isComposing || event.keyCode === 229) return null;
    const altGraph = event.getModifierState !== undefined && event.getModifierState("AltGraph");
    if ((event.ctrlKey || event.metaKey) && !altGraph) return null;
    const alt = event.altKey && !altGraph;
    const named = kNamedKeys.get(event.key);
    if (named !== undefined) return alt ? null : named;
    if (event.key.length !== 1) return null;
    const code = event.key.charCodeAt(0);
    if (code < 0x20 || code > 0x7e) return null;
    if (alt && /^[A-Za-z0-9]$/.test(event.key)) return null;
    return event.key;
  }

  // What the browser would do with F1 (help) or F10 (its menu) must not happen, on either edge
  // of the key.
  function isTrapKey(event) {
    return event.key === "F1" || event.key === "F10";
  }

  // Integer zoom first, so that every pixel row and column has the same size and glyphs stay
  // crisp; then one small smoothed step to the place the picture takes in the drawable,
  // letterboxed and centred. The same rule as the window's, in the same single precision.
  function layOutPicture(drawableWidth, drawableHeight) {
    const f = Math.fround;
    const layout = { x: 0, y: 0, width: 0, height: 0, zoomX: 1, zoomY: 1 };
    if (drawableWidth <= 0 || drawableHeight <= 0) return layout;
    const pictureHeight = f(kRasterHeight * kPixelAspect);
    const widthPerHeight = f(kRasterWidth / pictureHeight);
    const fullHeightWidth = f(drawableHeight * widthPerHeight);
    if (fullHeightWidth < drawableWidth) {
      layout.height = drawableHeight;
      layout.width = Math.max(1, Math.round(fullHeightWidth));
    } else {
      layout.width = drawableWidth;
      layout.height = Math.max(1, Math.round(f(drawableWidth / widthPerHeight)));
    }
    layout.x = Math.trunc((drawableWidth - layout.width) / 2);
    layout.y = Math.trunc((drawableHeight - layout.height) / 2);
    layout.zoomX = Math.max(1, Math.round(f(layout.width / kRasterWidth)));
    layout.zoomY = Math.max(1, Math.round(f(layout.height / kRasterHeight)));
    return layout;
  }

  // The picture itself, exactly as the program drew it: one canvas pixel per screen pixel.
  const raster = document.createElement("canvas");
  raster.width = kRasterWidth;
  raster.height = kRasterHeight;
  const rasterContext = raster.getContext("2d", { willReadFrequently: true });
  const rasterImage = rasterContext.createImageData(kRasterWidth, kRasterHeight);

  // The picture magnified by whole numbers, with the answer cursor over it.
  const zoomed = document.createElement("canvas");
  const zoomedContext = zoomed.getContext("2d");

  let screen = null;
  let screenContext = null;
  let cursor = null;
  let composeRequested = false;

  function compose() {
    composeRequested = false;
    if (screen === null) return;
    const layout = layOutPicture(screen.width, screen.height);
    screenContext.fillStyle = "#000";
    screenContext.fillRect(0, 0, screen.width, screen.height);
    if (layout.width === 0) return;
    const zoomedWidth = kRasterWidth * layout.zoomX;
    const zoomedHeight = kRasterHeight * layout.zoomY;
    if (zoomed.width !== zoomedWidth || zoomed.height !== zoomedHeight) {
      zoomed.width = zoomedWidth;
      zoomed.height = zoomedHeight;
    }
    zoomedContext.imageSmoothingEnabled = false;
    zoomedContext.drawImage(raster, 0, 0, zoomedWidth, zoomedHeight);
    if (cursor !== null) {
      zoomedContext.fillStyle = "#fff";
      zoomedContext.fillRect((cursor.column - 1) * kCellSize * layout.zoomX,
                             ((cursor.row - 1) * kCellSize + kCursorFirstRow) * layout.zoomY,
                             kCellSize * layout.zoomX, kCursorRows * layout.zoomY);
    }
    screenContext.imageSmoothingEnabled = true;
    screenContext.imageSmoothingQuality = "high";
    screenContext.drawImage(zoomed, layout.x, layout.y, layout.width, layout.height);
  }

  // The screen is painted once a frame at most, however often the program shows its picture.
  function requestCompose() {
    if (composeRequested) return;
    composeRequested = true;
    requestAnimationFrame(compose);
  }

  // The canvas's drawing buffer matches the device pixels it covers, so that the layout above
  // decides every device pixel (CSS scaling of a small canvas makes columns unequal). The
  // buffer follows the canvas's size and the device pixel ratio (browser zoom, another monitor).
  function attachScreen(canvas) {
    screen = canvas;
    screenContext = canvas.getContext("2d", { alpha: false });
    const resize = () => {
      const ratio = window.devicePixelRatio || 1;
      const box = screen.getBoundingClientRect();
      const width = Math.round(box.width * ratio);
      const height = Math.round(box.height * ratio);
      if (width === screen.width && height === screen.height) return;
      screen.width = width;
      screen.height = height;
      compose();
    };
    const followRatio = () => {
      const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
      query.addEventListener("change", () => {
        resize();
        followRatio();
      }, { once: true });
    };
    new ResizeObserver(resize).observe(canvas);
    followRatio();
    resize();
  }

  // Keys typed and not yet taken by the program, as key texts.
  const keys = [];
  let wakeUp = null;
  let waitingForKey = false;
  let program = "";
  let stretch = { units: 0, paced: 0, millis: 0 };

  window.addEventListener("keydown", (event) => {
    const text = keyText(event);
    if (text === null) return;
    event.preventDefault();
    keys.push(text);
    if (wakeUp !== null) wakeUp();
  });
  window.addEventListener("keyup", (event) => {
    if (isTrapKey(event)) event.preventDefault();
  });

  // A yield through a message port: timers would wait at least 4 ms once nested.
  const channel = new MessageChannel();
  const yielded = [];
  channel.port1.onmessage = () => {
    const resume = yielded.shift();
    if (resume !== undefined) resume();
  };

  // A page given its keys in the address (?keys=...) is a scripted run: whenever the program
  // waits for a key it writes what it has come to into the document, for a headless browser
  // that only hands back the document (chromium --dump-dom).
  const scripted = new URLSearchParams(window.location.search).has("keys");
  let firstWait = true;

  function waitingStarted() {
    if (firstWait) {
      firstWait = false;
      performance.mark("coursework-first-wait");
    }
    if (!scripted) return;
    const state = document.getElementById("coursework-state");
    if (state === null) return;
    state.textContent = JSON.stringify({ program: program, units: stretch.units,
                                         paced: stretch.paced, millis: stretch.millis,
                                         picture: window.coursework.pictureBits() });
  }

  // Said on the page, below the screen, when the suite cannot run.
  function showFailure(text) {
    const failure = document.getElementById("failure");
    if (failure === null) return;
    failure.textContent = text;
    failure.hidden = false;
  }

  if (window.location.protocol === "file:") {
    showFailure("This page cannot load its programs from the disk: it has to be opened " +
                "through a web server (scripts/web serves it on this machine).");
  }

  Module.onAbort = (what) => {
    showFailure(`The suite has stopped (${what}). Reload the page to start it again.`);
  };

  // What the module calls.
  window.courseworkPage = {
    showPicture(rgba) {
      rasterImage.data.set(rgba);
      rasterContext.putImageData(rasterImage, 0, 0);
      requestCompose();
    },
    showCursor(row, column) {
      const next = row > 0 ? { row: row, column: column } : null;
      if (next === null && cursor === null) return;
      if (next !== null && cursor !== null && next.row === cursor.row &&
          next.column === cursor.column) {
        return;
      }
      cursor = next;
      requestCompose();
    },
    takeKey() {
      return keys.length > 0 ? keys.shift() : null;
    },
    wait(millis, forKey) {
      return new Promise((resolve) => {
        if (keys.length > 0) {
          resolve();
          return;
        }
        let timer = 0;
        wakeUp = () => {
          clearTimeout(timer);
          wakeUp = null;
          waitingForKey = false;
          resolve();
        };
        if (millis >= 0) timer = setTimeout(wakeUp, millis);
        if (forKey) {
          waitingForKey = true;
          waitingStarted();
        }
      });
    },
    yieldToBrowser() {
      return new Promise((resolve) => {
        yielded.push(resolve);
        channel.port2.postMessage(0);
      });
    },
    programStarted(name) {
      program = name;
      document.title = name + " - Metallurgy coursework";
    },
    reportStretch(units, paced, millis) {
      stretch = { units: units, paced: paced, millis: millis };
    },
    // The page's own settings: the program to start with (?program=lindor) and keys typed
    // ahead in the headless runner's notation (?keys=...); empty when not given.
    setting(name) {
      return new URLSearchParams(window.location.search).get(name) || "";
    },
    layOutPicture: layOutPicture,
  };

  // The fixed interface for tests: add to it, never change it.
  window.coursework = {
    // The 640 x 200 picture read back from the canvas: "1" lit, "0" dark, row by row from the
    // top.
    pictureBits() {
      const data = rasterContext.getImageData(0, 0, kRasterWidth, kRasterHeight).data;
      const bits = new Uint8Array(kRasterWidth * kRasterHeight);
      for (let i = 0; i < bits.length; ++i) bits[i] = data[i * 4] >= 128 ? 0x31 : 0x30;
      return new TextDecoder().decode(bits);
    },
    // True while the program waits for a key and none is queued.
    waitingForKey() {
      return waitingForKey && keys.length === 0;
    },
    // The program running: "menu", "lindor", ...
    program() {
      return program;
    },
    // The program's work since it last waited for a key, up to its present wait: delay units,
    // paced pauses and the milliseconds it took.
    clock() {
      return { units: stretch.units, paced: stretch.paced, millis: stretch.millis };
    },
  };

  attachScreen(document.getElementById("screen"));
})();
