/*
 * Tests saving the target coordinate system's definition through SaveTargetDefinition, with a
 * scripted UI that supplies queued file names, file types and user-defined zone answers. Each Save
 * call queues one name and one type, then calls the save with the session and a definitions
 * program found beside the datum grid. The tests check the file's form by file type, the messages
 * shown, and that a refusal or failure leaves any existing file unchanged.
 */
#include "app/definition_saving.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../catalogue_rows.h"
#include "../scripted_ui.h"
#include "../test_files.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

// The window's session with the definitions program of the build.
class DefinitionSavingTest : public ::testing::Test {
 protected:
  // Every test starts from Bastian County in feet and changes the zone before calling Save when it
  // needs another.
  DefinitionSavingTest() {
    session_.Settings.Choice.TargetZone = zones::BastianCounty;
    session_.Settings.Choice.TargetUnits = UnitOption::Feet;
  }

  // An empty name is queued unchanged rather than joined to the folder, which would give the
  // folder's own path. Returns whatever SaveTargetDefinition returns: the written path, or nullopt
  // when nothing was saved.
  std::optional<std::string> Save(const std::string& name, int fileType = 0) {
    ui_.FileNames.push_back(name.empty() ? name : (folder_ / name).string());
    ui_.FileTypes.push_back(fileType);
    return SaveTargetDefinition(session_, program_);
  }

  // Declaration order is initialisation order: err_ must exist before ui_, and ui_ and folder_
  // before session_.
  testing::TempFolder folder_{"definition"};
  std::ostringstream err_;
  testing::ScriptedUi ui_{err_};
  Session session_{ui_, folder_.Path()};
  // The definitions program is looked for in the folder that holds the datum grid of the build.
  DefinitionProgram program_ = DefinitionProgram::In(fs::path(OSTREL_DATUM_GRID).parent_path());
};

TEST_F(DefinitionSavingTest, TheFileTypeChoosesTheFormAndANameWithoutExtensionTakesItsOwn) {
  const struct {
    int fileType;
    const char* file;
    const char* begins;
  } cases[] = {
      {0, "bastian.wkt", "PROJCRS[\"Bastian"},
      {1, "bastian.json", "{"},
      {2, "bastian.prj", "PROJCS[\"Bastian"},
      {3, "bastian.proj", "+proj=lcc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // "bastian" has no extension, so the form's own is added; for example, type 2 writes
    // bastian.prj.
    EXPECT_EQ(Save("bastian", c.fileType), (folder_ / c.file).string());
    const std::string text = ReadBytes(folder_ / c.file);
    EXPECT_TRUE(text.starts_with(c.begins)) << text.substr(0, 80);
    EXPECT_TRUE(text.ends_with("\n"));
  }
  EXPECT_TRUE(ui_.Messages.empty());
  // A name with an extension keeps it; the file type still chooses the form.
  Save("bastian.txt", 3);
  EXPECT_TRUE(ReadBytes(folder_ / "bastian.txt").starts_with("+proj=lcc"));
}

TEST_F(DefinitionSavingTest, NoTargetSystemOrNoExactDefinitionWritesNothing) {
  // -1 selects no target zone, so the save stops before any dialog.
  session_.Settings.Choice.TargetZone = -1;
  EXPECT_EQ(Save("none.wkt"), std::nullopt);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Text, "Choose a target coordinate system first.");
  EXPECT_EQ(ui_.FileNames.size(), 1u) << "no dialog opens without a target system";
  // The unused name and type are cleared so the next Save's entries are the only ones queued.
  ui_.FileNames.clear();
  ui_.FileTypes.clear();

  // The definitions program's own message; an old file of the name stays.
  session_.Settings.Choice.TargetZone = zones::Project90_4730;
  // This old content must survive the refused save, as checked below.
  WriteBytes(folder_ / "project.prj", "old");
  EXPECT_EQ(Save("project.prj", 2), std::nullopt);
  ASSERT_EQ(ui_.Messages.size(), 2u);
  EXPECT_EQ(ui_.Messages[1].Title, "Definition Error");
  EXPECT_TRUE(
      ui_.Messages[1].Text.starts_with("90-4730 Project (North SP) has no standard definition"))
      << ui_.Messages[1].Text;
  EXPECT_EQ(ReadBytes(folder_ / "project.prj"), "old");
  EXPECT_TRUE(ui_.SaveTypeDialogStarts.empty()) << "refused before a name is asked for";
}

// The dialog suggests the row's name, in the folder last chosen.
TEST_F(DefinitionSavingTest, TheDialogSuggestsTheRowsName) {
  // The folder of this remembered "target" choice becomes the dialog's starting folder.
  session_.Remembered.NoteChosenFile("target", (folder_ / "out.csv").string());
  Save("bastian.wkt");
  session_.Settings.Choice.TargetZone = 8;  // "Bellweather County North Zone *Good*"
  Save("bell.wkt");
  // The asterisks in the row's name are dropped from the suggested file name.
  EXPECT_EQ(ui_.SaveTypeDialogStarts,
            (std::vector<std::string>{(folder_ / "Bastian County").string(),
                                      (folder_ / "Bellweather County North Zone Good").string()}));
}

TEST_F(DefinitionSavingTest, TheUserDefinedZoneTakesTheValuesTypedInItsDialog) {
  session_.Settings.Choice.TargetZone = zones::UserDefined;
  UserDefinedZoneAnswer zone;
  zone.StatePlane = 'S';
  zone.YConst = 1000.5;
  zone.XConst = -250;
  zone.CombFact = 0.99995;
  zone.ProjZoneName = "Mill Creek, Phase 2";
  ui_.UserDefinedZones.push_back(zone);
  // Type 0 gives the WKT form, which must carry the typed zone name; the session also keeps the
  // answer.
  ASSERT_TRUE(Save("mill.wkt", 0));
  const std::string text = ReadBytes(folder_ / "mill.wkt");
  EXPECT_NE(text.find("Mill Creek, Phase 2"), std::string::npos) << text.substr(0, 200);
  EXPECT_EQ(session_.UserDefinedZone.ProjZoneName, "Mill Creek, Phase 2");

  // Leaving the dialog with Back saves nothing.
  UserDefinedZoneAnswer back;
  back.Back = true;
  ui_.UserDefinedZones.push_back(back);
  EXPECT_EQ(Save("back.wkt", 0), std::nullopt);
  EXPECT_FALSE(fs::exists(folder_ / "back.wkt"));
}

TEST_F(DefinitionSavingTest, AFileThatCannotBeWrittenIsSaidAndAMissingProgramToo) {
  // The subfolder does not exist, so the write fails with a message.
  EXPECT_EQ(Save("no-such-folder/x.wkt"), std::nullopt);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_TRUE(ui_.Messages[0].Text.starts_with("Cannot write " +
                                               (folder_ / "no-such-folder/x.wkt").string()))
      << ui_.Messages[0].Text;

  // The temporary folder holds no definitions program, so starting it fails and no file is
  // written.
  program_ = DefinitionProgram::In(folder_.Path());
  EXPECT_EQ(Save("x.wkt"), std::nullopt);
  ASSERT_EQ(ui_.Messages.size(), 2u);
  EXPECT_TRUE(ui_.Messages[1].Text.starts_with("Cannot start ")) << ui_.Messages[1].Text;
  EXPECT_FALSE(fs::exists(folder_ / "x.wkt"));
}

}  // namespace
}  // namespace ostrel
