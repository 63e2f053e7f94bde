// The suite in a browser page: one module holds every program. The page starts the suite's
// menu; `RunProgram` unwinds the running program and the next one starts on the same screen,
// as the desktop suite starts the next executable.

#include <emscripten.h>

#include <string>
#include <string_view>

#include "frame/backend/key_notation.h"
#include "frame/screen_services.h"
#include "frame/transcript.h"
#include "suite/program_mains.h"
#include "web/canvas_display.h"

// Copies the page setting `name` into `out` (at most `size` bytes, no terminator); returns
// its full length in bytes.
EM_JS(int, coursework_page_setting, (const char* name, char* out, int size), {
  var value = courseworkPage.setting(UTF8ToString(name));
  var bytes = new TextEncoder().encode(value);
  HEAPU8.set(bytes.subarray(0, Math.max(0, size)), out);
  return bytes.length;
});

EM_JS(void, coursework_log, (const char* message, int length), {
  console.error(UTF8ToString(message, length));
});

namespace web {
namespace {

using suite::kMenuName;

void Log(const std::string& message) {
  coursework_log(message.data(), static_cast<int>(message.size()));
}

std::string PageSetting(const char* name) {
  std::string value;
  const int length = coursework_page_setting(name, value.data(), 0);
  value.resize(static_cast<std::size_t>(length));
  coursework_page_setting(name, value.data(), length);
  return value;
}

// Keys given to the page in the suite's key notation (the headless runner's) are typed ahead;
// a key timed with {at N} is typed ahead like the others, for the page has no scripted clock.
void TypeAheadKeys(CanvasDisplay& display, std::string_view notation) {
  const frame::KeyScript script = frame::ParseKeyScript(notation);
  if (!script.error.empty()) {
    Log("coursework: the keys of the page cannot be read: " + script.error);
    return;
  }
  for (const frame::ScriptedKey& key : script.keys) display.TypeAhead(key.key);
}

}  // namespace
}  // namespace web

// Runs one program on fresh screen services; `next` becomes the program it starts. The page's
// one catch of an exception: the switch to another program. The web build lets only this
// function and the programs' entry points handle exceptions (web/CMakeLists.txt), which keeps
// the module small; C linkage keeps its name plain for that list.
extern "C" void coursework_run_program(web::CanvasDisplay& display, suite::ProgramMain main,
                                       std::string& next) {
  try {
    frame::ScreenServices services(display);
    display.ReadScreenWith([&services] { return frame::Transcript(services); });
    main(services);
  } catch (const frame::ProgramSwitch& programSwitch) {
    next = programSwitch.program;
  }
  display.ReadScreenWith({});
}

namespace web {
namespace {

// Each program starts on fresh screen services, as it would in a process of its own. A program
// that ends (the student leaves the suite at its menu) brings the menu back: the page stays.
[[noreturn]] void RunSuite(CanvasDisplay& display, std::string first) {
  std::string next = std::move(first);
  for (;;) {
    suite::ProgramMain main = suite::MainNamed(next);
    if (main == nullptr) {
      Log("coursework: cannot start " + next + ": the suite has no such program");
      next = std::string(kMenuName);
      main = suite::MainNamed(next);
    }
    display.ProgramStarted(next);
    next = std::string(kMenuName);
    coursework_run_program(display, main, next);
  }
}

}  // namespace
}  // namespace web

int main() {
  static web::CanvasDisplay display(
      [](std::string_view name) { return suite::MainNamed(name) != nullptr; });
  web::TypeAheadKeys(display, web::PageSetting("keys"));
  std::string first = web::PageSetting("program");
  if (first.empty()) first = std::string(suite::kMenuName);
  web::RunSuite(display, std::move(first));
}
