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
  const kMenu = "menu";

  // Keys that do not come as typed characters: the browser's name of the key, the key's name in
  // the suite's key notation, and the key text the programs receive. The names and texts are
  // those of the suite's table (frame/backend/key_notation.h), which a test compares with this
  // one; F11 and F12 are left to the browser.
  const kNamedKeys = [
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
  ];
  const kNamedKeyTexts = new Map(kNamedKeys.map(([browserKey, , text]) => [browserKey, text]));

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
    const named = kNamedKeyTexts.get(event.key);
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

  // Tab and Shift+Tab move between the page's controls, as on any page (no program reads Tab).
  // Keys at a form field are the field's, and Enter and Space at a button, a link or a check
  // box press it.
  // Every other key goes to the program wherever the focus is, so that a click on a button
  // does not leave the keyboard dead.
  function isProgramKey(event) {
    if (event.key === "Tab") return false;
    const target = event.target;
    if (!(target instanceof Element)) return true;
    const field = "input:not([type=checkbox]), select, textarea, [contenteditable]";
    if (target.closest(field) !== null) return false;
    return target.closest("button, a, input") === null ||
           (event.key !== "Enter" && event.key !== " ");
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
  let onPaper = false;

  function compose() {
    composeRequested = false;
    if (composeChangedArea()) return;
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
    noteComposedWhole();
  }

  // The screen is painted once a frame at most, however often the program shows its picture.
  function requestCompose() {
    changedArea = null;
    if (composeRequested) return;
    composeRequested = true;
    requestAnimationFrame(compose);
  }

  // --- Drawing only the part of the picture that changed ---
  // An animation changes a few pixels a frame: the screen then draws again only the device
  // pixels that those reach, clipped to whole pixels, from a source a few texels larger than
  // the smoothing reaches, so that they come out as a whole compose would draw them.

  // The picture pixels changed since the screen was composed, while no whole compose waits.
  let changedArea = null;
  // The drawing buffer's size at the last whole compose: a part drawn into a buffer of another
  // size would leave the rest as it was.
  let composedWidth = 0;
  let composedHeight = 0;
  // How far the smoothing reaches, in texels of the magnified picture.
  const kSmoothingReach = 3;

  function noteComposedWhole() {
    composedWidth = screen.width;
    composedHeight = screen.height;
  }

  function requestPartCompose(area) {
    if (composeRequested && changedArea === null) return;  // the whole is drawn anyway
    if (changedArea === null) {
      changedArea = area;
    } else {
      const right = Math.max(changedArea.x + changedArea.width, area.x + area.width);
      const bottom = Math.max(changedArea.y + changedArea.height, area.y + area.height);
      changedArea.x = Math.min(changedArea.x, area.x);
      changedArea.y = Math.min(changedArea.y, area.y);
      changedArea.width = right - changedArea.x;
      changedArea.height = bottom - changedArea.y;
    }
    if (composeRequested) return;
    composeRequested = true;
    requestAnimationFrame(compose);
  }

  // Draws the changed area alone; false when the whole picture has to be composed.
  function composeChangedArea() {
    const area = changedArea;
    changedArea = null;
    if (area === null || screen === null || onPaper || screen.width !== composedWidth ||
        screen.height !== composedHeight) {
      return false;
    }
    const layout = layOutPicture(screen.width, screen.height);
    const zoomX = layout.zoomX;
    const zoomY = layout.zoomY;
    if (layout.width === 0 || zoomed.width !== kRasterWidth * zoomX ||
        zoomed.height !== kRasterHeight * zoomY) {
      return false;
    }
    zoomedContext.imageSmoothingEnabled = false;
    zoomedContext.drawImage(raster, area.x, area.y, area.width, area.height, area.x * zoomX,
                            area.y * zoomY, area.width * zoomX, area.height * zoomY);
    if (cursor !== null) {
      zoomedContext.fillStyle = "#fff";
      zoomedContext.fillRect((cursor.column - 1) * kCellSize * zoomX,
                             ((cursor.row - 1) * kCellSize + kCursorFirstRow) * zoomY,
                             kCellSize * zoomX, kCursorRows * zoomY);
    }
    // Device pixels a texel, and the device pixels the changed texels reach.
    const scaleX = layout.width / zoomed.width;
    const scaleY = layout.height / zoomed.height;
    const reach = (start, end, zoom, scale, place, size) => {
      const first = Math.max(place, Math.floor(place + (start * zoom - kSmoothingReach) * scale));
      const last = Math.min(place + size, Math.ceil(place + (end * zoom + kSmoothingReach) * scale));
      return [first, last];
    };
    const [left, right] = reach(area.x, area.x + area.width, zoomX, scaleX, layout.x, layout.width);
    const [top, bottom] = reach(area.y, area.y + area.height, zoomY, scaleY, layout.y,
                                layout.height);
    // The texels those device pixels are smoothed from, with room for the smoothing.
    const from = (first, last, scale, place, size) => [
      Math.max(0, Math.floor((first - place) / scale) - kSmoothingReach),
      Math.min(size, Math.ceil((last - place) / scale) + kSmoothingReach),
    ];
    const [u0, u1] = from(left, right, scaleX, layout.x, zoomed.width);
    const [v0, v1] = from(top, bottom, scaleY, layout.y, zoomed.height);
    screenContext.save();
    screenContext.beginPath();
    screenContext.rect(left, top, right - left, bottom - top);
    screenContext.clip();
    screenContext.imageSmoothingEnabled = true;
    screenContext.imageSmoothingQuality = "high";
    screenContext.drawImage(zoomed, u0, v0, u1 - u0, v1 - v0, layout.x + u0 * scaleX,
                            layout.y + v0 * scaleY, (u1 - u0) * scaleX, (v1 - v0) * scaleY);
    screenContext.restore();
    return true;
  }

  // A part of the picture from the module: `width` x `height` RGBA pixels at (x, y).
  function showPicturePart(rgba, x, y, width, height) {
    const rowBytes = width * 4;
    for (let row = 0; row < height; ++row) {
      rasterImage.data.set(rgba.subarray(row * rowBytes, (row + 1) * rowBytes),
                           ((y + row) * kRasterWidth + x) * 4);
    }
    rasterContext.putImageData(rasterImage, 0, 0, x, y, width, height);
    requestPartCompose({ x: x, y: y, width: width, height: height });
  }

  // The canvas's drawing buffer matches the device pixels it covers, so that the layout above
  // decides every device pixel (CSS scaling of a small canvas makes columns unequal). The
  // buffer follows the canvas's size and the device pixel ratio (browser zoom, another monitor).
  function attachScreen(canvas) {
    screen = canvas;
    screenContext = canvas.getContext("2d", { alpha: false });
    const resize = () => {
      if (onPaper) return;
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
    // On paper the picture stands alone at the window's proportions: the buffer is then the
    // picture magnified 2 x 4, and the page's print style turns it dark on white.
    const print = window.matchMedia("print");
    const followPaper = (paper) => {
      onPaper = paper;
      if (!paper) {
        resize();
        return;
      }
      screen.width = 2 * kRasterWidth;
      screen.height = Math.round(2 * kRasterHeight * kPixelAspect);
      compose();
    };
    print.addEventListener("change", () => followPaper(print.matches));
    window.addEventListener("beforeprint", () => followPaper(true));
    window.addEventListener("afterprint", () => followPaper(print.matches));
    new ResizeObserver(resize).observe(canvas);
    followRatio();
    resize();
    // The picture takes the keys from the start, unless the student has gone on elsewhere.
    if (document.activeElement === document.body) canvas.focus({ preventScroll: true });
  }

  // The keypad, beside or below the picture: its keys are in the page (index.html), each with
  // the key it stands for (a keydown's `key`) in data-key, and it is shown at first where the
  // main pointer is a finger (the page decides that before it is first painted). Its button
  // shows or hides it everywhere. A key goes the way of a typed key.
  function attachKeypad(keypad, toggle) {
    // A tap or a click leaves the focus where it was, so that the keys typed next still go to
    // the program and Enter does not press the button again.
    const keepFocus = (event) => event.preventDefault();
    keypad.addEventListener("mousedown", keepFocus);
    toggle.addEventListener("mousedown", keepFocus);
    keypad.addEventListener("click", (event) => {
      const button = event.target.closest("button");
      if (button === null) return;
      const text = keyText(new KeyboardEvent("keydown", { key: button.dataset.key }));
      if (text !== null) typeKey(text);
    });
    const show = (shown) => {
      document.body.classList.toggle("keypad", shown);
      toggle.setAttribute("aria-expanded", String(shown));
    };
    toggle.addEventListener("click", () => show(!document.body.classList.contains("keypad")));
    show(document.body.classList.contains("keypad"));
  }

  // The screen as text: the whole of it in the panel its button shows or hides, and what is
  // new since it was last read in the live region, which keeps its last words when nothing
  // new comes. The module reads the screen whenever the program waits for a key and now and
  // then while it works; the panel is filled only while it is shown.
  let screenText = "";
  const said = document.getElementById("said");
  const textPanel = document.getElementById("text");

  function showText(text) {
    const before = new Map();
    for (const line of screenText.split("\n")) before.set(line, (before.get(line) || 0) + 1);
    const fresh = text.split("\n").filter((line) => {
      const count = before.get(line) || 0;
      before.set(line, count - 1);
      return line !== "" && count <= 0;
    });
    screenText = text;
    if (textPanel !== null && !textPanel.hidden) fillTextPanel(textPanel, text);
    if (said !== null && fresh.length > 0) said.textContent = fresh.join("\n");
    sayNewResult(fresh);
  }

  // ---- The screen by its parts: regions, tables and the data behind them ----
  // The module hands over the screen's parts (web/screen_parts_json.h) just before its text:
  // the panel shows each region under a heading, the results and the chart's amounts as
  // tables; the live region says a new point of the results in one sentence; "Download data"
  // saves the data as `replay --data` writes it.
  let screenParts = { regions: [], resultsRegion: "", results: [], chartRegion: "", chart: null,
                      sentence: "", csv: "region,series,x,y\r\n" };
  let saidSentence = "";

  function showParts(json) {
    screenParts = JSON.parse(json);
  }

  // The lines of a region's block in the transcript, after the line with its name.
  function regionLines(text, name) {
    if (name === "") return [];
    for (const block of text.split("\n\n")) {
      const lines = block.split("\n").filter((line) => line !== "");
      if (lines[0] === name + ":") return lines.slice(1);
    }
    return [];
  }

  // The newest result is said in its sentence when it is new, and again when the screen shows
  // its rows afresh (the same point analysed again), rather than as the screen's lines.
  function sayNewResult(fresh) {
    const sentence = screenParts.sentence;
    const shownAfresh = regionLines(screenText, screenParts.resultsRegion)
                            .some((line) => fresh.includes(line));
    if (sentence === saidSentence && !shownAfresh) return;
    saidSentence = sentence;
    if (said !== null && sentence !== "") said.textContent = sentence;
  }

  function tableOf(caption, header, rows) {
    const table = document.createElement("table");
    const title = document.createElement("caption");
    title.textContent = caption;
    table.append(title);
    const head = table.createTHead().insertRow();
    for (const name of header) {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = name;
      head.append(cell);
    }
    const body = table.createTBody();
    for (const row of rows) {
      const line = body.insertRow();
      for (const value of row) line.insertCell().textContent = value;
    }
    return table;
  }

  function linesElement(lines) {
    const block = document.createElement("div");
    block.className = "lines";
    block.textContent = lines.join("\n");
    return block;
  }

  // The transcript's blocks: a region's block starts with its name and a colon; the results
  // block is its table, the chart block ends in its table of amounts.
  function fillTextPanel(panel, text) {
    const names = screenParts.regions;
    if (names.length === 0) {
      panel.textContent = text;
      return;
    }
    panel.replaceChildren();
    for (const block of text.split("\n\n")) {
      const lines = block.split("\n").filter((line) => line !== "");
      if (lines.length === 0) continue;
      const name = lines[0].endsWith(":") ? lines[0].slice(0, -1) : null;
      if (name === null || !names.includes(name)) {
        panel.append(linesElement(lines));
        continue;
      }
      const section = document.createElement("section");
      const heading = document.createElement("h2");
      heading.textContent = name;
      section.append(heading);
      let body = lines.slice(1);
      if (name === screenParts.resultsRegion && body.length > 0) {
        section.append(tableOf("Results", ["Temperature °C", "Phase", "Composition", "Amount"],
                               screenParts.results));
        body = [];
      } else if (name === screenParts.chartRegion && screenParts.chart !== null &&
                 screenParts.chart.header.length > 0) {
        const chart = screenParts.chart;
        body = body.slice(0, Math.max(0, body.length - 1 - chart.rows.length));
        if (body.length > 0) section.append(linesElement(body));
        section.append(tableOf("Amounts at the grid lines", chart.header, chart.rows));
        body = [];
      }
      if (body.length > 0) section.append(linesElement(body));
      panel.append(section);
    }
  }

  // The data as a file: the same bytes as `replay --data` (the text is UTF-8 either way).
  function attachDataDownload(button) {
    button.addEventListener("mousedown", (event) => event.preventDefault());
    button.addEventListener("click", () => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([screenParts.csv], { type: "text/csv" }));
      link.download = (program || "coursework") + "-data.csv";
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 0);
    });
  }
  // ---- End of the screen by its parts ----

  // The panel and its button. Ctrl+A (or Cmd+A) in the panel selects its text only.
  function attachTextPanel(panel, toggle) {
    toggle.addEventListener("mousedown", (event) => event.preventDefault());
    toggle.addEventListener("click", () => {
      panel.hidden = !panel.hidden;
      fillTextPanel(panel, screenText);
      toggle.setAttribute("aria-expanded", String(!panel.hidden));
    });
    panel.addEventListener("keydown", (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "a") {
        event.preventDefault();
        window.getSelection().selectAllChildren(panel);
      }
    });
  }

  // The line above the picture: the loading of the suite, then a pause.
  function say(text) {
    const status = document.getElementById("status");
    if (status !== null) status.textContent = text;
  }

  // Keys typed and not yet taken by the program, as key texts.
  const keys = [];
  let wakeUp = null;
  let waitingForKey = false;
  let program = "";
  let stretch = { units: 0, paced: 0, millis: 0 };
  // The keys typed since the program started (and those typed ahead for it), for a link to
  // the screen they lead to.
  let programKeys = [];

  // Every key the program gets comes this way, from the keyboard and from the keypad alike.
  function typeKey(text) {
    keys.push(text);
    programKeys.push(text);
    if (wakeUp !== null) wakeUp();
  }

  window.addEventListener("keydown", (event) => {
    if (!isProgramKey(event)) return;
    const text = keyText(event);
    if (text === null) return;
    event.preventDefault();
    typeKey(text);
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

  // While the page is hidden the program stands still, as a pause with F1 would hold it but
  // without taking a key: its waits and yields end only once the page is seen again, and the
  // time the page was hidden is not the program's time (the module subtracts it from its
  // clock), so the run goes on where it was, every delay in full and none raced through.
  let hiddenSince = document.hidden ? performance.now() : null;
  let hiddenMillis = 0;
  const heldUntilSeen = [];
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) {
      if (hiddenSince === null) hiddenSince = performance.now();
      return;
    }
    if (hiddenSince === null) return;
    hiddenMillis += performance.now() - hiddenSince;
    hiddenSince = null;
    for (const resume of heldUntilSeen.splice(0)) resume();
  });

  function heldMillis() {
    return hiddenMillis + (hiddenSince === null ? 0 : performance.now() - hiddenSince);
  }

  // A page given its keys in the address (?keys=...) is a scripted run: whenever the program
  // waits for a key it writes what it has come to into the document, for a headless browser
  // that only hands back the document (chromium --dump-dom).
  const scripted = new URLSearchParams(window.location.search).has("keys");
  let firstWait = true;
  // F1 holds the program: the status line says so, and how to go on (any key but F1 and F10,
  // which pause again or leave).
  let paused = false;
  const kPausedLine = "Paused: press any other key to go on.";

  function waitingStarted() {
    followPointerAtWait();
    if (firstWait) {
      firstWait = false;
      performance.mark("coursework-first-wait");
    }
    if (!scripted) return;
    const state = document.getElementById("coursework-state");
    if (state === null) return;
    state.textContent = JSON.stringify({ program: program, units: stretch.units,
                                         paced: stretch.paced, millis: stretch.millis,
                                         picture: window.coursework.pictureBits(),
                                         text: screenText });
  }

  // The page (index.html) says in words of its own that the suite cannot run; the cause goes
  // to the console.
  let loading = true;
  function fail(cause) {
    if (window.courseworkFailed !== undefined) window.courseworkFailed(String(cause), !loading);
  }
  Module.onAbort = fail;
  // A WebAssembly file that cannot be fetched at all ends in a promise nobody handles, not in
  // the module's abort; so does a fault of the running program, whose work goes on from the
  // promises its waits resolve.
  window.addEventListener("unhandledrejection", (event) => {
    event.preventDefault();
    fail(event.reason);
  });

  // The module's WebAssembly file carries the name of its script, and with it the build's
  // version (suite-VERSION.js, suite-VERSION.wasm).
  const moduleScript = document.currentScript;
  if (moduleScript !== null && moduleScript.src.endsWith(".js")) {
    const wasm = moduleScript.src.slice(0, -3) + ".wasm";
    Module.locateFile = (file, prefix) => (file.endsWith(".wasm") ? wasm : prefix + file);
  }

  // The pace of the run: the module starts it (?speed=X, checked by the window's rule) and
  // follows the speed buttons from the next pause on, without a jump. A change wakes a pause
  // under way so that its deadline moves at once.
  let speed = 1;
  let speedButtons = [];
  function useSpeed(value) {
    speed = value;
    for (const button of speedButtons) {
      button.setAttribute("aria-pressed", String(Number(button.dataset.speed) === value));
    }
  }

  function changeSpeed(value) {
    useSpeed(value);
    if (wakeUp !== null && !waitingForKey) wakeUp();
  }

  // The keys as the headless runner's notation writes them. F11 and F12 could only have been
  // typed ahead, and no program reads them: a link leaves them out.
  const kKeyNames = new Map(kNamedKeys.map(([, name, text]) => [text, name]));
  function keyNotation(texts) {
    return texts.map((text) => {
      const name = kKeyNames.get(text);
      if (name !== undefined) return `{${name}}`;
      if (text === "{") return "{lbrace}";
      return text.length === 1 ? text : "";
    }).join("");
  }

  // An address that opens the page at the screen shown: the program, the keys typed since it
  // started, the speed when it is not 1, and skip=1 when the animations on the way are to pass
  // at once.
  function linkAddress(skip) {
    const address = new URL(window.location.href);
    address.hash = "";
    address.search = "?program=" + encodeURIComponent(program);
    if (programKeys.length > 0) {
      address.search += "&keys=" + encodeURIComponent(keyNotation(programKeys));
    }
    if (speed !== 1) address.search += "&speed=" + speed;
    if (skip) address.search += "&skip=1";
    return address.href;
  }

  // The link goes to the clipboard; where the browser does not allow that, it is shown
  // selected in a field, for the lecturer to copy.
  async function copyLink(field, skip) {
    const address = linkAddress(skip);
    try {
      await navigator.clipboard.writeText(address);
      field.hidden = true;
      say("Link copied");
      setTimeout(() => {
        if (document.getElementById("status").textContent === "Link copied") {
          say(paused ? kPausedLine : "");
        }
      }, 3000);
    } catch (error) {
      field.value = address;
      field.hidden = false;
      field.focus();
      field.select();
    }
  }

  // The row of the speed buttons and the link button. A click on them leaves the focus where
  // it was, as the keypad's keys do.
  function attachTools(tools) {
    speedButtons = [...tools.querySelectorAll("[data-speed]")];
    for (const button of speedButtons) {
      button.addEventListener("click", () => changeSpeed(Number(button.dataset.speed)));
    }
    useSpeed(speed);
    const field = document.getElementById("link-text");
    const skip = document.getElementById("link-skip");
    document.getElementById("link-button").addEventListener("click", () => {
      copyLink(field, skip.checked);
    });
    tools.addEventListener("mousedown", (event) => {
      if (event.target !== field) event.preventDefault();
    });
  }

  // The deployment's title lines, from an optional settings.json beside the page, fetched while
  // the module loads (which starts once it is read): {"presenter": "...", "institution": "...",
  // "authors": "..."}, each line left out keeping the build's own. No file leaves the build's
  // lines without a word; a file that is no such object is said on the console. The module
  // checks the lines by the title screen's rule.
  const kSettingsKeys = ["presenter", "institution", "authors"];
  let settingsLines = {};
  function readSettings(text) {
    try {
      const settings = JSON.parse(text);
      if (settings !== null && typeof settings === "object" && !Array.isArray(settings) &&
          Object.keys(settings).every((key) => kSettingsKeys.includes(key) &&
                                               typeof settings[key] === "string")) {
        settingsLines = settings;
        return;
      }
    } catch (error) {
      // Said below, as any other file that is not such an object.
    }
    console.error("coursework: settings.json: not an object of presenter, institution and " +
                  "authors lines; the title screens keep the lines built in");
  }
  const settingsRead = fetch("settings.json", { cache: "no-cache" })
      .then((response) => (response.ok ? response.text() : null))
      .catch(() => null)
      .then((text) => {
        if (text !== null) readSettings(text);
      });
  Module.preRun = [() => {
    addRunDependency("settings.json");
    settingsRead.then(() => removeRunDependency("settings.json"));
  }];

  // ---- The pointer: a click or a tap on the picture answers as the typed keys would ----------
  // The module says what a click on a pixel of the picture types at the program's wait (the
  // point of a diagram, a menu's choice, a space at a wait for any key) and what the readout
  // shows there; the page types those keys as it types the keyboard's. Pointer events are
  // read on the canvas itself: nothing lies over the picture.
  let pointerDisplay = 0;

  // The picture's pixel under a point of the page, or null beside the picture: the canvas's
  // drawing buffer has a pixel per device pixel, and the picture stands in it as laid out.
  function picturePixelAt(clientX, clientY) {
    if (screen === null) return null;
    const box = screen.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return null;
    const layout = layOutPicture(screen.width, screen.height);
    if (layout.width <= 0 || layout.height <= 0) return null;
    const x = (clientX - box.left) * screen.width / box.width;
    const y = (clientY - box.top) * screen.height / box.height;
    const across = Math.floor((x - layout.x) * kRasterWidth / layout.width);
    const down = Math.floor((y - layout.y) * kRasterHeight / layout.height);
    if (across < 0 || across >= kRasterWidth || down < 0 || down >= kRasterHeight) return null;
    return { x: across, y: down };
  }

  // What the program's wait answers at a pixel: { overPlot, keys, readout }.
  function pointerAnswer(pixel) {
    const none = { overPlot: false, keys: "", readout: "" };
    if (pixel === null || pointerDisplay === 0) return none;
    const reply = UTF8ToString(_coursework_pointer_answer(pointerDisplay, pixel.x, pixel.y));
    const end = reply.indexOf("\n");
    if (end < 1) return none;
    return { overPlot: reply[0] === "1", keys: reply.slice(1, end), readout: reply.slice(end + 1) };
  }

  // The readout stands in its line outside the picture; over a diagram that answers the
  // pointer is a crosshair.
  function showPointerAnswer(answer) {
    const readout = document.getElementById("pointer-readout");
    if (readout !== null && readout.textContent !== answer.readout) {
      readout.textContent = answer.readout;
    }
    screen.style.cursor = answer.overPlot ? "crosshair" : "";
  }

  // The mouse's last place over the picture, for the readout of the next wait.
  let mouseAt = null;

  // A mouse shows the readout as it moves over the picture and types on the release of its main
  // button; a finger shows it while it is down and types on its release, where it is lifted
  // (lifted beside the diagram it types nothing there, and a cancelled touch types nothing).
  function attachPointer(canvas) {
    const follow = (event) => showPointerAnswer(
        pointerAnswer(picturePixelAt(event.clientX, event.clientY)));
    const clear = () => showPointerAnswer({ overPlot: false, keys: "", readout: "" });
    canvas.addEventListener("pointermove", (event) => {
      if (event.pointerType === "mouse") mouseAt = { x: event.clientX, y: event.clientY };
      follow(event);
    });
    canvas.addEventListener("pointerdown", (event) => {
      if (event.pointerType !== "mouse") follow(event);
    });
    canvas.addEventListener("pointerup", (event) => {
      if (event.pointerType === "mouse" && event.button !== 0) return;
      const answer = pointerAnswer(picturePixelAt(event.clientX, event.clientY));
      for (const key of answer.keys) typeKey(key);
      // The program goes on from this wait; the next one says what the pointer answers.
      if (answer.keys !== "" || event.pointerType !== "mouse") clear();
    });
    canvas.addEventListener("pointercancel", clear);
    canvas.addEventListener("pointerleave", (event) => {
      if (event.pointerType !== "mouse") return;
      mouseAt = null;
      clear();
    });
  }

  // At each wait for a key the readout under a mouse that stands still is read again, once the
  // module has given the browser its thread back.
  function followPointerAtWait() {
    if (mouseAt === null) return;
    const at = mouseAt;
    queueMicrotask(() => showPointerAnswer(pointerAnswer(picturePixelAt(at.x, at.y))));
  }

  // What the module calls.
  window.courseworkPage = {
    // The display a click's answer is asked of.
    attachPointer(display) {
      pointerDisplay = display;
    },
    showPicture(rgba) {
      if (loading) {
        loading = false;
        say("");
        // The suite runs: its keys can be used, and the page may keep an offline copy.
        document.body.classList.add("running");
        if (window.courseworkRunning !== undefined) window.courseworkRunning();
      }
      rasterImage.data.set(rgba);
      rasterContext.putImageData(rasterImage, 0, 0);
      requestCompose();
    },
    showPicturePart: showPicturePart,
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
        // Woken by a key, its timer or the page being seen again, whichever comes first.
        const wake = () => {
          clearTimeout(timer);
          if (wakeUp === wake) {
            wakeUp = null;
            waitingForKey = false;
          }
          resolve();
        };
        wakeUp = wake;
        if (hiddenSince !== null && !forKey) heldUntilSeen.push(wake);
        else if (millis >= 0) timer = setTimeout(wake, millis);
        if (forKey) {
          waitingForKey = true;
          waitingStarted();
        }
      });
    },
    yieldToBrowser() {
      return new Promise((resolve) => {
        if (hiddenSince !== null) {
          heldUntilSeen.push(resolve);
          return;
        }
        yielded.push(resolve);
        channel.port2.postMessage(0);
      });
    },
    heldMillis: heldMillis,
    // F1 holds the program until the next key; the page says so above the picture.
    showPaused(now) {
      paused = now;
      say(paused ? kPausedLine : "");
    },
    showText: showText,
    showParts: showParts,
    programStarted(name) {
      program = name;
      programKeys = [];
      document.title = name + " - Metallurgy coursework";
      screen.setAttribute("aria-label",
                          (name === kMenu ? "The suite's menu" : name) + ", the screen of the program");
      // On the page the menu's leaving keys only bring the menu back.
      const note = document.getElementById("menu-note");
      if (note !== null) note.hidden = name !== kMenu;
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
    recordKey(text) {
      programKeys.push(text);
    },
    speed() {
      return speed;
    },
    useSpeed: useSpeed,
    settingsLine(name) {
      return kSettingsKeys.includes(name) && name in settingsLines ? settingsLines[name] : null;
    },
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
    // True while F1 holds the program (the next key but F1 and F10 goes on).
    paused() {
      return paused;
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
    // The screen as text, as the program left it at its latest wait for a key (while it works,
    // as it was read at most half a second ago), whether the panel is shown or not.
    transcript() {
      return screenText;
    },
    // The data behind the screen's results table and chart as CSV, as `replay --data` writes
    // it, for the screen as the transcript reads it.
    data() {
      return screenParts.csv;
    },
  };

  attachScreen(document.getElementById("screen"));
  attachPointer(document.getElementById("screen"));
  const keypad = document.getElementById("keypad");
  const toggle = document.getElementById("keypad-button");
  if (keypad !== null && toggle !== null) attachKeypad(keypad, toggle);
  const textButton = document.getElementById("text-button");
  if (textPanel !== null && textButton !== null) attachTextPanel(textPanel, textButton);
  const dataButton = document.getElementById("download-data");
  if (dataButton !== null) attachDataDownload(dataButton);
  const tools = document.getElementById("tools");
  if (tools !== null) attachTools(tools);
})();
