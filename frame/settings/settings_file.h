#pragma once

#include <string>
#include <vector>

#include "frame/settings/deployment_settings.h"

namespace frame {

// The settings files a deployment may leave, in the order they are looked for: the user's
// own (`$XDG_CONFIG_HOME`, else `$HOME/.config`), then each of `$XDG_CONFIG_DIRS` (else
// /etc/xdg), each as DIR/coursework/settings. Relative directories are skipped, as the base
// directory rules of the desktop say. Null or empty stands for a variable that is not set.
std::vector<std::string> SettingsCandidates(const char* configHome, const char* home,
                                            const char* configDirs);

// Reads one settings file (at most 64 KiB) by ParseSettings; a file that cannot be read is a
// problem like a malformed one, and its message names the file.
SettingsReading ReadSettingsFile(const std::string& path, const Credits& defaults);

// The settings a window program starts with: the first of the candidates that exists, read
// whole, or the defaults when there is none.
SettingsReading FindDeploymentSettings(const std::vector<std::string>& candidates,
                                       const Credits& defaults);

}  // namespace frame
