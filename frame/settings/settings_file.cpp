/*
 * Locates a deployment's settings file and loads it. SettingsCandidates turns the values of
 * environment variables into absolute paths, FindDeploymentSettings takes the first that exists,
 * and ReadSettingsFile loads it within a size limit and leaves its meaning to ParseSettings.
 * Failures to read come back as the problem in the result, beside the defaults, so the caller
 * still has lines to use.
 */
#include "frame/settings/settings_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace frame {
namespace {

constexpr std::size_t kLargestSettingsFile = 64 * 1024;

bool IsAbsolute(std::string_view directory) { return directory.starts_with('/'); }

std::string SettingsIn(std::string_view directory) {
  std::string path(directory);
  if (!path.ends_with('/')) path += '/';
  return path + "coursework/settings";
}

SettingsReading Unreadable(const std::string& path, const Credits& defaults, std::string_view why) {
  return {CreditLines::Of(defaults), "cannot read '" + path + "': " + std::string(why)};
}

}  // namespace

std::vector<std::string> SettingsCandidates(const char* configHome, const char* home,
                                            const char* configDirs) {
  std::vector<std::string> candidates;
  const std::string_view userHome = configHome != nullptr ? configHome : "";
  const std::string_view homeDirectory = home != nullptr ? home : "";
  // A configHome that is set but relative adds no candidate, and `home` does not stand in for it.
  if (IsAbsolute(userHome)) {
    candidates.push_back(SettingsIn(userHome));
  } else if (userHome.empty() && IsAbsolute(homeDirectory)) {
    candidates.push_back(SettingsIn(std::string(homeDirectory) + "/.config"));
  }
  std::string_view directories = configDirs != nullptr ? configDirs : "";
  if (directories.empty()) directories = "/etc/xdg";
  // "/a::b:/c" gives /a/coursework/settings and /c/coursework/settings: the empty and the relative
  // entry are not absolute. If no entry is, /etc/xdg is not tried either.
  while (!directories.empty()) {
    const auto colon = directories.find(':');
    const std::string_view directory = directories.substr(0, colon);
    if (IsAbsolute(directory)) candidates.push_back(SettingsIn(directory));
    directories.remove_prefix(colon == std::string_view::npos ? directories.size() : colon + 1);
  }
  return candidates;
}

SettingsReading ReadSettingsFile(const std::string& path, const Credits& defaults) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    return Unreadable(path, defaults, error ? error.message() : "not a file");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return Unreadable(path, defaults, "cannot be opened");
  std::string text;
  // One byte over the limit, so that a file too large shows itself without being read to its end.
  text.resize(kLargestSettingsFile + 1);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the end and fail bits, not bad, so testing for plain
  // failure here would refuse ordinary files.
  if (file.bad()) return Unreadable(path, defaults, "reading failed");
  text.resize(static_cast<std::size_t>(file.gcount()));
  if (text.size() > kLargestSettingsFile) {
    return Unreadable(path, defaults, "larger than 64 KiB, too large for settings");
  }
  SettingsReading reading = ParseSettings(text, defaults);
  if (reading.problem) *reading.problem = "'" + path + "' " + *reading.problem;
  return reading;
}

SettingsReading FindDeploymentSettings(const std::vector<std::string>& candidates,
                                       const Credits& defaults) {
  for (const std::string& candidate : candidates) {
    std::error_code error;
    // The first existing candidate decides, even when it is malformed or unreadable; later ones
    // are not tried.
    if (std::filesystem::exists(candidate, error)) return ReadSettingsFile(candidate, defaults);
  }
  return {CreditLines::Of(defaults), std::nullopt};
}

}  // namespace frame
