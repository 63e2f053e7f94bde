#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A property every input must keep; a broken one is a finding like a crash, and libFuzzer
// keeps the input that broke it.
inline void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace fuzz
