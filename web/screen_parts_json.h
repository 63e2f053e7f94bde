#pragma once

#include <string>

#include "frame/reading/screen_parts.h"

namespace web {

// What the page's text panel and live region need of the screen's parts, as one JSON object:
// `regions` (the names in reading order), `results` (the results table's rows as cells),
// `chart` (the chart's table at its grid lines: `header` and `rows`, or null), `sentence` (the
// newest point of the results said in one line) and `csv` (the data, as `replay --data` writes
// it).
std::string ScreenPartsJson(const frame::ScreenParts& parts);

}  // namespace web
