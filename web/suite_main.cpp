// The suite in a browser page: one module holds every program. The page starts the suite's
// menu; `RunProgram` unwinds the running program and the next one starts on the same screen,
// as the desktop suite starts the next executable.

#include <emscripten.h>

#include <array>
#include <string>
#include <string_view>

#include "eutectic/eutectic_main.h"
#include "fexal/fexal_main.h"
#include "frame/screen_services.h"
#include "lindor/lindor_main.h"
#include "menu/menu_main.h"
#include "replay/key_script.h"
#include "solidify/solidify_main.h"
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

using ProgramMain = void (*)(frame::ScreenServices&);

struct SuiteProgram {
  std::string_view name;
  ProgramMain main;
};

constexpr std::string_view kMenu = "menu";

// clang-format off
constexpr std::array<SuiteProgram, 5> kSuitePrograms{{
    {kMenu,      menu::MenuMain},
    {"lindor",   lindor::LindorMain},
    {"eutectic", eutectic::EutecticMain},
    {"fexal",    fexal::FexalMain},
    {"solidify", solidify::SolidifyMain},
}};
// clang-format on

const SuiteProgram* ProgramNamed(std::string_view name) {
  for (const SuiteProgram& program : kSuitePrograms) {
    if (program.name == name) return &program;
  }
  return nullptr;
}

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

// Keys given to the page in the headless runner's notation are typed ahead; a key timed with
// {at N} is typed ahead like the others, for the page has no scripted clock.
void TypeAheadKeys(CanvasDisplay& display, std::string_view notation) {
  const replay::KeyScript script = replay::ParseKeyScript(notation);
  if (!script.error.empty()) {
    Log("coursework: the keys of the page cannot be read: " + script.error);
    return;
  }
  for (const frame::ScriptedKey& key : script.keys) display.TypeAhead(key.key);
}

// Each program starts on fresh screen services, as it would in a process of its own. A program
// that ends (the student leaves the suite at its menu) brings the menu back: the page stays.
[[noreturn]] void RunSuite(CanvasDisplay& display, std::string first) {
  std::string next = std::move(first);
  for (;;) {
    const SuiteProgram* program = ProgramNamed(next);
    if (program == nullptr) {
      Log("coursework: cannot start " + next + ": the suite has no such program");
      program = ProgramNamed(kMenu);
    }
    display.ProgramStarted(program->name);
    next = std::string(kMenu);
    try {
      frame::ScreenServices services(display);
      program->main(services);
    } catch (const frame::ProgramSwitch& programSwitch) {
      next = programSwitch.program;
    }
  }
}

}  // namespace
}  // namespace web

int main() {
  static web::CanvasDisplay display(
      [](std::string_view name) { return web::ProgramNamed(name) != nullptr; });
  web::TypeAheadKeys(display, web::PageSetting("keys"));
  std::string first = web::PageSetting("program");
  if (first.empty()) first = std::string(web::kMenu);
  web::RunSuite(display, std::move(first));
}
