#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/backend/scripted_keys.h"
#include "frame/services/display.h"

namespace frame {

// A key that is not typed as a character, by the name the key notation gives it, and the key
// text the programs receive for it (see display.h).
struct NamedKey {
  std::string_view name;
  std::string_view text;
};

// Every named key. The window maps its keys to these names, the page's own table (in
// web/page.js) is checked against this one, and scripts of keys write the names in braces.
// clang-format off
inline constexpr std::array<NamedKey, 21> kNamedKeys{{
    {"enter",     "\r"},
    {"backspace", "\b"},
    {"esc",       "\x1b"},
    {"tab",       "\t"},
    {"lbrace",    "{"},
    {"f1",        kF1Key},
    {"f2",        {"\0<", 2}},
    {"f3",        {"\0=", 2}},
    {"f4",        {"\0>", 2}},
    {"f5",        {"\0?", 2}},
    {"f6",        {"\0@", 2}},
    {"f7",        {"\0A", 2}},
    {"f8",        {"\0B", 2}},
    {"f9",        {"\0C", 2}},
    {"f10",       kF10Key},
    {"f11",       {"\0\x85", 2}},
    {"f12",       {"\0\x86", 2}},
    {"up",        {"\0H", 2}},
    {"down",      {"\0P", 2}},
    {"left",      {"\0K", 2}},
    {"right",     {"\0M", 2}},
}};
// clang-format on

// The text of the key called `name` (lower case, as in the table); none for an unknown name.
std::optional<std::string_view> KeyTextNamed(std::string_view name);

// The keys of a script, or the reason the script could not be read.
struct KeyScript {
  ScriptedKeys keys;
  std::string error;  // empty when the script is good
};

// Reads the key notation: each character is one key, except the names of the table in braces
// ({enter}, {f1}, ... in any case), {at N}, which makes the next key arrive at program
// time N, and {point X,Y}, a click on the picture's pixel X (0-639), Y (0-199), which types
// what the program's wait answers there when the click comes. The reason quotes the script's text
// escaped and cut short, so that it is one line.
KeyScript ParseKeyScript(std::string_view text);

}  // namespace frame
