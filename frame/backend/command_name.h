#pragma once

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

}  // namespace frame
