/*
 * Checks where the settings folder lies, and that every remembered value survives a save and
 * reload. It also checks that damaged lines fall back to defaults and that settings without a
 * folder save nothing. ScopedEnv sets or clears an environment variable and restores the earlier
 * value when it goes out of scope.
 */
#include "session/remembered_settings.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "../test_files.h"

namespace ostrel {
namespace {

using testing::TempFolder;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The earlier value is copied into before_, so it outlives later setenv calls.
    if (const char* before = std::getenv(name)) before_ = before;
    // A null value clears the variable rather than setting it.
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (before_)
      ::setenv(name_, before_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(RememberedSettings, UserFolderTakesOnlyAnAbsoluteXdgConfigHome) {
  const TempFolder temp("remembered");
  const ScopedEnv home("HOME", (temp.Path() / "home").c_str());
  {
    const ScopedEnv xdg("XDG_CONFIG_HOME", (temp.Path() / "config").c_str());
    EXPECT_EQ(RememberedSettings::UserFolder(), temp.Path() / "config" / "ostrel");
  }
  // A relative or empty XDG_CONFIG_HOME is ignored, and the folder falls back to .config under
  // HOME.
  for (const char* ignored : {"relative/config", ""}) {
    const ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
    EXPECT_EQ(RememberedSettings::UserFolder(), temp.Path() / "home" / ".config" / "ostrel")
        << ignored;
  }
}

TEST(RememberedSettings, EverythingComesBackInTheNextRun) {
  const TempFolder temp("remembered");
  const auto folder = temp.Path() / "ostrel";
  {
    RememberedSettings first(folder);
    EXPECT_TRUE(first.DatumNoticeWanted());
    EXPECT_FALSE(first.ReportFile());
    first.NoteChosenFile("source", "/survey/in/points.csv");
    first.NoteChosenFile("target", "/survey/out/north.csv");
    // A name with a line break and a backslash comes back unchanged.
    first.NoteReport("/survey/odd\nname\\x.rpt", "Lake County = job 7");
    first.NotePlace("frmOstrel", {-20, 40, 900, 700});
    first.NoteGeometry("frmOstrelInput", "AdnQywADAAAAAAHiAAAB+w==");
    first.StopDatumNotice();
  }
  // No Save call is made here, so the values reach next only through first going out of scope.
  const RememberedSettings next(folder);
  // Only the folder of each chosen file is kept, and a role never noted, such as report, gives an
  // empty folder.
  EXPECT_EQ(next.LastFolder("source"), "/survey/in");
  EXPECT_EQ(next.LastFolder("target"), "/survey/out");
  EXPECT_EQ(next.LastFolder("report"), "");
  EXPECT_EQ(next.ReportFile(), "/survey/odd\nname\\x.rpt");
  EXPECT_EQ(next.ReportTitle(), "Lake County = job 7");
  ASSERT_TRUE(next.Place("frmOstrel"));
  EXPECT_EQ(next.Place("frmOstrel")->X, -20);
  EXPECT_EQ(next.Place("frmOstrel")->Height, 700);
  EXPECT_FALSE(next.Place("frmOstrelOutput"));
  EXPECT_EQ(next.Geometry("frmOstrelInput"), "AdnQywADAAAAAAHiAAAB+w==");
  EXPECT_EQ(next.Geometry("frmOstrel"), "");
  EXPECT_FALSE(next.DatumNoticeWanted());
}

TEST(RememberedSettings, DamagedOrMissingFilesGiveTheDefaults) {
  const TempFolder temp("remembered");
  // A line with no "=", a place with a non-numeric field and a place with a zero field are each
  // dropped. The folder line still loads, and notice.datum=1 leaves the notice wanted.
  testing::WriteBytes(temp.Path() / "settings.ini",
                      "garbage\nwindow.frmOstrel=1,2,x,4\nwindow.frmOstrelInput=1,2,0,4\n"
                      "notice.datum=1\nfolder.source=/a\n");
  const RememberedSettings damaged(temp.Path());
  EXPECT_FALSE(damaged.Place("frmOstrel"));
  EXPECT_FALSE(damaged.Place("frmOstrelInput"));
  EXPECT_TRUE(damaged.DatumNoticeWanted());
  EXPECT_EQ(damaged.LastFolder("source"), "/a");

  const RememberedSettings missing(temp.Path() / "none");
  EXPECT_TRUE(missing.DatumNoticeWanted());
  EXPECT_FALSE(missing.ReportTitle());
}

TEST(RememberedSettings, WithoutAFolderNothingIsWritten) {
  RememberedSettings nowhere;
  nowhere.StopDatumNotice();
  // Save reports failure and nothing is written, but the stopped notice still holds in memory.
  EXPECT_FALSE(nowhere.Save());
  EXPECT_FALSE(nowhere.DatumNoticeWanted());
}

}  // namespace
}  // namespace ostrel
