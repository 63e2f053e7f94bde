#pragma once

#include <SDL.h>

#include <cstdio>

// Keys for the window benchmarks, put on SDL's event queue as a keyboard would.
namespace bench {

// A printable key, as SDL's text input delivers it.
inline void PushText(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
  SDL_PushEvent(&event);
}

// A key pressed down, as Enter or a function key arrives.
inline void PushKey(SDL_Keycode code) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = code;
  SDL_PushEvent(&event);
}

}  // namespace bench
