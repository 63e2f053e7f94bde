// The suite in a browser page: one module holds every program. The page starts the suite's
// menu; `RunProgram` unwinds the running program and the next one starts on the same screen,
// as the desktop suite starts the next executable.

#include <emscripten.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/backend/key_notation.h"
#include "frame/program/program_frame.h"
#include "frame/reading/transcript.h"
#include "frame/services/screen_services.h"
#include "frame/settings/deployment_settings.h"
#include "frame/settings/run_speed.h"
#include "suite/program_mains.h"
#include "web/canvas_display.h"

// Copies the page's setting `name` (of its address, or the title line `name` of its
// settings.json, which the page has read before the module starts) into `out` (at most `size`
// bytes, no terminator); returns its full length in bytes, or -1 when it is not given.
EM_JS(int, coursework_page_text, (bool titleLine, const char* name, char* out, int size), {
  name = UTF8ToString(name);
  var value = titleLine ? courseworkPage.settingsLine(name) : courseworkPage.setting(name);
  if (value == null) return -1;
  var bytes = new TextEncoder().encode(value);
  HEAPU8.set(bytes.subarray(0, Math.max(0, size)), out);
  return bytes.length;
});

// The page's speed control starts at `speed`.
EM_JS(void, coursework_use_speed, (double speed), { courseworkPage.useSpeed(speed); });

EM_JS(void, coursework_log, (const char* message, int length),
      { console.error(UTF8ToString(message, length)); });

namespace web {
namespace {

using suite::kMenuName;

// One console line of these pieces.
void Log(std::initializer_list<std::string_view> pieces) {
  std::string message;
  for (std::string_view piece : pieces) message.append(piece);
  coursework_log(message.data(), static_cast<int>(message.size()));
}

std::optional<std::string> PageText(bool titleLine, const char* name) {
  std::string value;
  const int length = coursework_page_text(titleLine, name, value.data(), 0);
  if (length < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(length));
  coursework_page_text(titleLine, name, value.data(), length);
  return value;
}

std::string PageSetting(const char* name) { return PageText(false, name).value_or(""); }

// The speed the page was opened at (?speed=2), by the window's rule; a speed that breaks it is
// said on the console and the run goes at its own pace.
double PageSpeed() {
  const std::string text = PageSetting("speed");
  if (text.empty()) return 1;
  const std::optional<double> speed = frame::ParseSpeed(text);
  if (speed) return *speed;
  Log({"coursework: the speed of the page needs ", frame::kSpeedRule, ", not '",
       std::string_view(text).substr(0, 40), "'; it runs at 1"});
  return 1;
}

// The title lines of the deployment: those of settings.json beside the page, each line left
// out keeping the build's own; lines the title screen cannot show are said on the console and
// all the build's own lines stand.
frame::CreditLines PageCredits() {
  const frame::Credits builtIn = frame::DeployedCredits();
  frame::CreditLines lines = frame::CreditLines::Of(builtIn);
  for (const auto& [name, line] : {std::pair{"presenter", &frame::CreditLines::presenterLine},
                                   std::pair{"institution", &frame::CreditLines::institutionLine},
                                   std::pair{"authors", &frame::CreditLines::authorsLine}}) {
    if (std::optional<std::string> given = PageText(true, name)) lines.*line = std::move(*given);
  }
  if (const std::optional<std::string> problem = frame::CheckCredits(lines.View())) {
    Log({"coursework: settings.json: ", *problem, "; the title screens keep the lines built in"});
    return frame::CreditLines::Of(builtIn);
  }
  return lines;
}

// Keys given to the page in the suite's key notation (the headless runner's) are typed ahead;
// a key timed with {at N} is typed ahead like the others, for the page has no scripted clock.
void TypeAheadKeys(CanvasDisplay& display, std::string_view notation) {
  frame::KeyScript script = frame::ParseKeyScript(notation);
  if (!script.error.empty()) {
    Log({"coursework: the keys of the page cannot be read: ", script.error});
    return;
  }
  display.TypeAhead(std::move(script.keys));
}

}  // namespace
}  // namespace web

// Runs one program on fresh screen services; `next` becomes the program it starts. The page's
// one catch of an exception: the switch to another program. The web build lets only this
// function and the programs' entry points handle exceptions (web/CMakeLists.txt), which keeps
// the module small; C linkage keeps its name plain for that list.
extern "C" void coursework_run_program(web::CanvasDisplay& display, suite::ProgramMain main,
                                       const frame::CreditLines& credits, std::string& next) {
  try {
    frame::ScreenServices services(display);
    services.UseCredits(credits.View());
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
[[noreturn]] void RunSuite(CanvasDisplay& display, const frame::CreditLines& credits,
                           std::string first) {
  std::string next = std::move(first);
  for (;;) {
    suite::ProgramMain main = suite::MainNamed(next);
    if (main == nullptr) {
      Log({"coursework: cannot start ", next, ": the suite has no such program"});
      next = std::string(kMenuName);
      main = suite::MainNamed(next);
    }
    display.ProgramStarted(next);
    next = std::string(kMenuName);
    coursework_run_program(display, main, credits, next);
  }
}

}  // namespace
}  // namespace web

int main() {
  const double speed = web::PageSpeed();
  coursework_use_speed(speed);
  static web::CanvasDisplay display(
      [](std::string_view name) { return suite::MainNamed(name) != nullptr; }, speed);
  web::TypeAheadKeys(display, web::PageSetting("keys"));
  // ?skip=1: the animations on the way to the screen of the typed-ahead keys pass at once.
  if (web::PageSetting("skip") == "1") display.SkipPausesOfTypedAhead();
  const frame::CreditLines credits = web::PageCredits();
  std::string first = web::PageSetting("program");
  if (first.empty()) first = std::string(suite::kMenuName);
  web::RunSuite(display, credits, std::move(first));
}
