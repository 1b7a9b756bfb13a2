// "Write .prj beside the target file": a comma-delimited job with the box set.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "../catalogue_rows.h"
#include "../scripted_ui.h"
#include "../test_files.h"
#include "app/conversion_job.h"
#include "formats/delimited_layouts.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr const char* TwoPoints =
    "472510.5,-932210.25,P1,,,,,\r\n"
    "472511.5,-932211.25,P2,,,,,\r\n";

// Batch, no reports, from NAD83 latitude and longitude to a county zone in
// feet; the program's folder is the build's, where the definitions program is.
class PrjBesideTest : public ::testing::Test {
 protected:
  PrjBesideTest() {
    ConversionSettings& s = session_.Settings;
    s.Choice.SourceFormat = SourceFormat::CommaDelimited;
    s.Choice.TargetFormat = TargetFormat::CommaDelimited;
    s.Choice.SourceZone = zones::LatLongNad83;
    s.Choice.TargetZone = zones::BastianCounty;
    s.Choice.SourceUnits = UnitOption::Feet;
    s.Choice.TargetUnits = UnitOption::Feet;
    s.Choice.SourceFile = (folder_ / "in.csv").string();
    s.Choice.TargetFile = (folder_ / "out.csv").string();
    s.Choice.BatchMode = BatchMode::Batch;
    s.Choice.WritePrjBeside = true;
    session_.Formats.Add(StandardFormat());
  }

  void Run(const std::string& source) {
    WriteBytes(session_.Settings.Choice.SourceFile, source);
    result_ = ConversionJob(session_).Run();
  }
  fs::path Prj() const { return folder_ / "out.prj"; }

  testing::TempFolder folder_{"prj"};
  std::ostringstream err_;
  testing::ScriptedUi ui_{err_};
  Session session_{ui_, fs::path(OSTREL_DATUM_GRID).parent_path()};
  JobResult result_;  // how the last Run() ended
};

TEST_F(PrjBesideTest, AConvertingJobWritesTheEsriFormOfTheTargetBesideTheTarget) {
  Run(TwoPoints);
  EXPECT_TRUE(result_.Message.empty()) << result_.Message;
  const std::string prj = ReadBytes(Prj());
  EXPECT_TRUE(prj.starts_with("PROJCS[")) << prj;
  EXPECT_NE(prj.find("US survey foot"), std::string::npos) << prj;
  EXPECT_TRUE(prj.ends_with("]\n"));
  EXPECT_NE(ReadBytes(session_.Settings.Choice.TargetFile).find("P2"), std::string::npos);

  // Metres give the metre form; the old .prj is replaced as a whole.
  session_.Settings.Choice.TargetUnits = UnitOption::Meters;
  Run(TwoPoints);
  EXPECT_EQ(ReadBytes(Prj()).find("US survey foot"), std::string::npos);
}

TEST_F(PrjBesideTest, AJobThatConvertsNothingOrFailsLeavesAnOldPrjAsItWas) {
  WriteBytes(Prj(), "old");
  Run("");
  EXPECT_EQ(ReadBytes(Prj()), "old");

  // A report file that cannot be made fails the job after the .prj was begun.
  session_.Settings.Choice.BatchMode = BatchMode::Quiet;
  session_.Settings.Choice.ReportsEnabled = true;
  session_.Settings.Choice.ReportFile = (folder_ / "no-folder" / "Ostrel.rpt").string();
  Run(TwoPoints);
  EXPECT_NE(result_.Message.find("conversion was stopped"), std::string::npos);
  EXPECT_EQ(ReadBytes(Prj()), "old");
  session_.Settings.Choice.ReportsEnabled = false;

  // Without an old one, a job that converts nothing makes no .prj.
  fs::remove(Prj());
  session_.Settings.Choice.BatchMode = BatchMode::Batch;
  Run("");
  EXPECT_FALSE(fs::exists(Prj()));
}

TEST_F(PrjBesideTest, ATargetWithoutAnEsriFormStopsTheJobBeforeAnyFileIsWritten) {
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceZone = zones::LatLongNad27;
  s.Choice.TargetZone = zones::Project90_4730;
  WriteBytes(s.Choice.TargetFile, "old target");
  Run(TwoPoints);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Definition Error");
  EXPECT_NE(ui_.Messages[0].Text.find("has no standard definition"), std::string::npos);
  EXPECT_NE(ui_.Messages[0].Text.find("stopped before any file was written"), std::string::npos);
  EXPECT_EQ(ReadBytes(s.Choice.TargetFile), "old target");
  EXPECT_FALSE(fs::exists(Prj()));
}

TEST_F(PrjBesideTest, APrjThatWouldReplaceTheSourceIsRefused) {
  ConversionSettings& s = session_.Settings;
  s.Choice.SourceFile = Prj().string();
  Run(TwoPoints);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Conflicting file names");
  EXPECT_EQ(ui_.Messages[0].Text, ".prj file has same name as source file.");
  EXPECT_EQ(ReadBytes(Prj()), TwoPoints);
  EXPECT_FALSE(fs::exists(s.Choice.TargetFile));
}

// A .prj beside a Shapefile or DXF file of the same name is that file's; the
// job would relabel it.
TEST_F(PrjBesideTest, APrjOfAnotherFilesSetIsRefused) {
  for (const char* owner : {"out.shp", "out.dxf"}) {
    SCOPED_TRACE(owner);
    testing::TempFolder folder("prj");
    ConversionSettings& s = session_.Settings;
    s.Choice.SourceFile = (folder / "in.csv").string();
    s.Choice.TargetFile = (folder / "out.csv").string();
    WriteBytes(folder / owner, "set");
    ui_.Messages.clear();
    Run(TwoPoints);
    ASSERT_EQ(ui_.Messages.size(), 1u);
    EXPECT_EQ(ui_.Messages[0].Title, "Conflicting file names");
    EXPECT_EQ(ui_.Messages[0].Text, ".prj file out.prj belongs to " + std::string(owner) +
                                        ", which is not a file of this job.");
    EXPECT_FALSE(fs::exists(folder / "out.prj"));
    EXPECT_FALSE(fs::exists(s.Choice.TargetFile));
  }
}

TEST_F(PrjBesideTest, WithTheBoxClearNoPrjIsAdded) {
  session_.Settings.Choice.WritePrjBeside = false;
  Run(TwoPoints);
  EXPECT_FALSE(fs::exists(Prj()));
  EXPECT_TRUE(fs::exists(session_.Settings.Choice.TargetFile));
}

}  // namespace
}  // namespace ostrel
