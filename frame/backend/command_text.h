#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace frame {

// The name a command was started by, for its messages, usage lines and --version: the base name
// of argv[0] (`coursework-replay` on PATH, `replay` in a build tree), `fallback` when the
// system gave none.
constexpr std::string_view CommandName(int argc, const char* const* argv,
                                       std::string_view fallback) {
  if (argc < 1 || argv == nullptr || argv[0] == nullptr) return fallback;
  std::string_view started = argv[0];
  const auto slash = started.rfind('/');
  if (slash != std::string_view::npos) started.remove_prefix(slash + 1);
  return started.empty() ? fallback : started;
}

// `text` after `lead` in lines of at most `width` characters, broken at blanks (a word longer
// than a line stands alone), each line after the first indented by `indent` blanks; no line end
// after the last line.
std::string WrappedText(std::string_view lead, std::string_view text, std::size_t indent,
                        std::size_t width = 79);

}  // namespace frame
