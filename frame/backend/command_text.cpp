/*
 * Breaks text into lines at blanks, indenting the lines after the first; runs of blanks count as
 * one.
 */
#include "frame/backend/command_text.h"

namespace frame {

std::string WrappedText(std::string_view lead, std::string_view text, std::size_t indent,
                        std::size_t width) {
  std::string wrapped(lead);
  std::size_t lineStart = 0;
  bool lineEmpty = lead.empty();
  while (!text.empty()) {
    const auto blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (word.empty()) continue;
    // The 1 is the joining blank: at width 10, six characters take a word of three but not four.
    // An overlong word is never split.
    if (!lineEmpty && wrapped.size() - lineStart + 1 + word.size() > width) {
      wrapped += '\n';
      lineStart = wrapped.size();
      wrapped.append(indent, ' ');
      lineEmpty = true;
    }
    if (!lineEmpty && wrapped.back() != ' ') wrapped += ' ';
    wrapped += word;
    lineEmpty = false;
  }
  return wrapped;
}

}  // namespace frame
