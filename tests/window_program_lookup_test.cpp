// Where a program of the suite is started from: beside the running executable, then on PATH.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "window/program_lookup.h"

namespace window {
namespace {

namespace fs = std::filesystem;

TEST(ProgramLookup, LooksBesideItselfThenInEachPathEntry) {
  // The empty entries in "/usr/bin::/bin:", between the two colons and after the last, give no
  // candidate; a shell would read them as the current directory.
  EXPECT_EQ(ProgramCandidates("lindor", "/opt/suite/bin", "/usr/bin::/bin:"),
            (std::vector<std::string>{"/opt/suite/bin/lindor", "/usr/bin/lindor", "/bin/lindor"}));
  // With the own directory unknown (empty), only PATH counts, and no "/menu" at the root is
  // offered.
  EXPECT_EQ(ProgramCandidates("menu", "", "/usr/bin"), std::vector<std::string>{"/usr/bin/menu"});
  // An empty name or one holding a slash gives no candidates at all, so a name cannot lead out of
  // the directories searched.
  for (const char* name : {"", "../lindor", "/bin/sh", "bin/menu"}) {
    EXPECT_TRUE(ProgramCandidates(name, "/opt/suite/bin", "/usr/bin").empty()) << name;
  }
}

class ProgramLookupFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("program-lookup-" + std::to_string(getpid()));
    fs::create_directories(root_ / "own");
    fs::create_directories(root_ / "path");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Place(const std::string& directory, const std::string& name, bool executable) {
    const fs::path file = root_ / directory / name;
    std::ofstream(file) << "#!/bin/sh\n";
    // This replaces the whole mode, so a false `executable` leaves a file its owner can read but
    // not run.
    fs::permissions(file, executable ? fs::perms::owner_all : fs::perms::owner_read);
    return file.string();
  }
  std::string Own() const { return (root_ / "own").string(); }
  std::string Path() const { return (root_ / "path").string(); }

  fs::path root_;
};

TEST_F(ProgramLookupFiles, FindsTheFirstExecutableFile) {
  const std::string ownLindor = Place("own", "lindor", true);
  Place("path", "lindor", true);
  Place("own", "eutectic", false);
  const std::string pathEutectic = Place("path", "eutectic", true);
  // Directories normally carry execute bits too, so a check of those bits alone would accept this
  // one.
  fs::create_directories(root_ / "own" / "fexal");

  EXPECT_EQ(FindProgram("lindor", Own(), Path()), ownLindor);
  EXPECT_EQ(FindProgram("eutectic", Own(), Path()), pathEutectic);  // not executable beside it
  EXPECT_EQ(FindProgram("fexal", Own(), Path()), std::nullopt);     // a directory is no program
  EXPECT_EQ(FindProgram("solidify", Own(), Path()), std::nullopt);
  EXPECT_EQ(FindProgram("lindor", Own(), ""), ownLindor);
}

}  // namespace
}  // namespace window
