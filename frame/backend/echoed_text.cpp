/*
 * Makes user text fit for quoting in a one-line message by cutting it first and then escaping it
 * byte by byte.
 */
#include "frame/backend/echoed_text.h"

namespace frame {
namespace {

void AppendEscaped(std::string& echo, unsigned char byte) {
  switch (byte) {
    case '\n': echo += "\\n"; return;
    case '\t': echo += "\\t"; return;
    case '\r': echo += "\\r"; return;
    case '\\': echo += "\\\\"; return;
    default: break;
  }
  if (byte >= 0x20 && byte < 0x7f) {
    echo += static_cast<char>(byte);
    return;
  }
  constexpr std::string_view kDigits = "0123456789abcdef";
  echo += "\\x";
  echo += kDigits[byte >> 4];
  echo += kDigits[byte & 0xf];
}

}  // namespace

std::string EchoedText(std::string_view text, std::size_t longest) {
  // The limit counts bytes before escaping, so the echo can be longer: a byte such as 0x1b becomes
  // the four characters \x1b.
  const bool cut = text.size() > longest;
  std::string echo;
  for (const char c : text.substr(0, longest)) AppendEscaped(echo, static_cast<unsigned char>(c));
  if (cut) echo += "...";
  return echo;
}

}  // namespace frame
