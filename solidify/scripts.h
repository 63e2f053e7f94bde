#pragma once

#include <string_view>

#include "frame/lettering/label.h"
#include "solidify/solidify.h"

namespace solidify {

// What the four scripts open with: the alloy, the bar along its composition line and the
// title line.
enum class Alloy { isomorphous, nonEutectic, eutectic, hypereutectic };

// The common opening of every animation: the screen and its diagram, the composition bar,
// the title line, the pause hint and the starting moving state.
void ScriptOpening(Solidify& solidify, Alloy alloy);

// The four animations; each draws its own screen and returns with the finished picture.
void AnimateIsomorphous(Solidify& solidify);
void AnimateNonEutectic(Solidify& solidify);
void AnimateEutectic(Solidify& solidify);
void AnimateHypereutectic(Solidify& solidify);

}  // namespace solidify
