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
    s.SourceFormat = SourceFormat::CommaDelimited;
    s.TargetFormat = TargetFormat::CommaDelimited;
    s.SourceZone = zones::LatLongNad83;
    s.TargetZone = zones::BastianCounty;
    s.SourceUnits = UnitOption::Feet;
    s.TargetUnits = UnitOption::Feet;
    s.SourceFile = (folder_ / "in.csv").string();
    s.TargetFile = (folder_ / "out.csv").string();
    s.BatchMode = BatchMode::Batch;
    s.WritePrjBeside = true;
    session_.Formats.Add(StandardFormat());
  }

  void Run(const std::string& source) {
    WriteBytes(session_.Settings.SourceFile, source);
    ConversionJob(session_).Run();
  }
  fs::path Prj() const { return folder_ / "out.prj"; }

  testing::TempFolder folder_{"prj"};
  std::ostringstream err_;
  testing::ScriptedUi ui_{err_};
  Session session_{ui_, fs::path(OSTREL_DATUM_GRID).parent_path()};
};

TEST_F(PrjBesideTest, AConvertingJobWritesTheEsriFormOfTheTargetBesideTheTarget) {
  Run(TwoPoints);
  EXPECT_TRUE(session_.Settings.Message.empty()) << session_.Settings.Message;
  const std::string prj = ReadBytes(Prj());
  EXPECT_TRUE(prj.starts_with("PROJCS[")) << prj;
  EXPECT_NE(prj.find("US survey foot"), std::string::npos) << prj;
  EXPECT_TRUE(prj.ends_with("]\n"));
  EXPECT_NE(ReadBytes(session_.Settings.TargetFile).find("P2"), std::string::npos);

  // Metres give the metre form; the old .prj is replaced as a whole.
  session_.Settings.TargetUnits = UnitOption::Meters;
  Run(TwoPoints);
  EXPECT_EQ(ReadBytes(Prj()).find("US survey foot"), std::string::npos);
}

TEST_F(PrjBesideTest, AJobThatConvertsNothingOrFailsLeavesAnOldPrjAsItWas) {
  WriteBytes(Prj(), "old");
  Run("");
  EXPECT_EQ(ReadBytes(Prj()), "old");

  // A report file that cannot be made fails the job after the .prj was begun.
  session_.Settings.BatchMode = BatchMode::Quiet;
  session_.Settings.ReportsEnabled = true;
  session_.Settings.ReportFile = (folder_ / "no-folder" / "Ostrel.rpt").string();
  Run(TwoPoints);
  EXPECT_NE(session_.Settings.Message.find("conversion was stopped"), std::string::npos);
  EXPECT_EQ(ReadBytes(Prj()), "old");
  session_.Settings.ReportsEnabled = false;

  // Without an old one, a job that converts nothing makes no .prj.
  fs::remove(Prj());
  session_.Settings.BatchMode = BatchMode::Batch;
  Run("");
  EXPECT_FALSE(fs::exists(Prj()));
}

TEST_F(PrjBesideTest, ATargetWithoutAnEsriFormStopsTheJobBeforeAnyFileIsWritten) {
  ConversionSettings& s = session_.Settings;
  s.SourceZone = zones::LatLongNad27;
  s.TargetZone = zones::Project90_4730;
  WriteBytes(s.TargetFile, "old target");
  Run(TwoPoints);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Definition Error");
  EXPECT_NE(ui_.Messages[0].Text.find("has no standard definition"), std::string::npos);
  EXPECT_NE(ui_.Messages[0].Text.find("stopped before any file was written"), std::string::npos);
  EXPECT_EQ(ReadBytes(s.TargetFile), "old target");
  EXPECT_FALSE(fs::exists(Prj()));
}

TEST_F(PrjBesideTest, APrjThatWouldReplaceTheSourceIsRefused) {
  ConversionSettings& s = session_.Settings;
  s.SourceFile = Prj().string();
  Run(TwoPoints);
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "Conflicting file names");
  EXPECT_EQ(ui_.Messages[0].Text, ".prj file has same name as source file.");
  EXPECT_EQ(ReadBytes(Prj()), TwoPoints);
  EXPECT_FALSE(fs::exists(s.TargetFile));
}

TEST_F(PrjBesideTest, WithTheBoxClearNoPrjIsAdded) {
  session_.Settings.WritePrjBeside = false;
  Run(TwoPoints);
  EXPECT_FALSE(fs::exists(Prj()));
  EXPECT_TRUE(fs::exists(session_.Settings.TargetFile));
}

}  // namespace
}  // namespace ostrel
