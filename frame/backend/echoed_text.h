#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace frame {

// Text given by the user as a message quotes it back: what cannot be shown on one line of a
// terminal is written as an escape (\n, \t, \r, \\, \xHH for any other byte that is not
// printable ASCII), and text longer than `longest` bytes is cut there and ends in "...". A
// message with an echo in it stays one line, and short.
std::string EchoedText(std::string_view text, std::size_t longest);

}  // namespace frame
