// The suite in a browser page: one module holds every program. The page starts the suite's
// menu; `RunProgram` unwinds the running program and the next one starts on the same screen,
// as the desktop suite starts the next executable.

#include <emscripten.h>

#include <optional>
#include <string>
#include <string_view>

#include "frame/backend/key_notation.h"
#include "frame/deployment_settings.h"
#include "frame/program_frame.h"
#include "frame/run_speed.h"
#include "frame/screen_services.h"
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

// The page's speed control starts at `speed`.
EM_JS(void, coursework_use_speed, (double speed), {
  courseworkPage.useSpeed(speed);
});

// Waits for the page's reading of its settings.json; returns whether the file gave title lines.
EM_ASYNC_JS(bool, coursework_read_settings, (), {
  return await courseworkPage.readSettings();
});

// Copies the title line `name` of the page's settings into `out` (at most `size` bytes, no
// terminator); returns its full length in bytes, or -1 when the settings leave it out.
EM_JS(int, coursework_settings_line, (const char* name, char* out, int size), {
  var value = courseworkPage.settingsLine(UTF8ToString(name));
  if (value === null) return -1;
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

std::optional<std::string> SettingsLine(const char* name) {
  std::string value;
  const int length = coursework_settings_line(name, value.data(), 0);
  if (length < 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(length));
  coursework_settings_line(name, value.data(), length);
  return value;
}

// The speed the page was opened at (?speed=2), by the window's rule; a speed that breaks it is
// said on the console and the run goes at its own pace.
double PageSpeed() {
  const std::string text = PageSetting("speed");
  if (text.empty()) return 1;
  const std::optional<double> speed = frame::ParseSpeed(text);
  if (speed) return *speed;
  Log("coursework: the speed of the page needs " + std::string(frame::kSpeedRule) + ", not '" +
      text.substr(0, 40) + "'; it runs at 1");
  return 1;
}

// The title lines of the deployment: those of settings.json beside the page, each line left
// out keeping the build's own; lines the title screen cannot show are said on the console and
// all the build's own lines stand.
frame::CreditLines PageCredits() {
  frame::CreditLines lines = frame::CreditLines::Of(frame::DeployedCredits());
  if (!coursework_read_settings()) return lines;
  const frame::CreditLines builtIn = lines;
  const auto take = [](const char* name, std::string& line) {
    if (std::optional<std::string> given = SettingsLine(name)) line = std::move(*given);
  };
  take("presenter", lines.presenterLine);
  take("institution", lines.institutionLine);
  take("authors", lines.authorsLine);
  if (const std::optional<std::string> problem = frame::CheckCredits(lines.View())) {
    Log("coursework: settings.json: " + *problem + "; the title screens keep the lines built in");
    return builtIn;
  }
  return lines;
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

// Each program starts on fresh screen services, as it would in a process of its own. A program
// that ends (the student leaves the suite at its menu) brings the menu back: the page stays.
[[noreturn]] void RunSuite(CanvasDisplay& display, const frame::CreditLines& credits,
                           std::string first) {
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
    try {
      frame::ScreenServices services(display);
      services.UseCredits(credits.View());
      main(services);
    } catch (const frame::ProgramSwitch& programSwitch) {
      next = programSwitch.program;
    }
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
