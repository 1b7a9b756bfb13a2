/*
 * Tests RunGeodeticsDump, which reads a Blue Book file of *80* position and *86* heights records.
 * It writes .vue, .man and .ele files named by the target's base name, plus .96 or .86 according
 * to the adjustment. Each case builds a DumpSession in its own folder, queues the dialog's answer
 * and the message answers on the scripted UI, runs the job, and checks the messages, the stored
 * batch information and the files left behind. Records without a usable county are skipped,
 * counted in the summary and marked in the .vue file.
 */
#include "batch/geodetics_dump.h"

#include <gtest/gtest.h>

#include "blue_book_stations.h"
#include "job_session.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using testing::Fixture;
using testing::JobSession;
using testing::ProjectRecord;
using testing::ReadBytes;
using testing::Station;

constexpr const char* Ambrose = "45100012345";
constexpr const char* AmbroseWest = "093150054321";

// A dump session with the 1996 adjustment and the target "stations.out".
struct DumpSession : JobSession {
  // Interactive is the default mode, and quiet cases pass BatchMode::Quiet so that no dialog is
  // shown.
  explicit DumpSession(const std::string& name, BatchMode mode = BatchMode::Interactive)
      : JobSession(name) {
    session.Settings.Choice.TargetFormat = TargetFormat::GeodeticsDump;
    session.Settings.Choice.Adjustment = NadAdjustment::Y1996;
    session.Settings.Choice.BatchMode = mode;
    session.Settings.Choice.TargetFile = (folder / "stations.out").string();
    // The stored entered date matches the date that Defaults gives the dialog answer.
    session.Settings.Dialogs.BatchInfo.EnteredDate = "12/16/2026";
  }
  std::string Output(const std::string& extension) const {
    return ReadBytes(folder / ("stations" + extension));
  }
  // The dialog accepted with these members.
  void Accept(const GeodeticsBatchInfo& answer) { ui.GeodeticsDumpAnswers.push_back(answer); }
};

// A dialog answer with the entered date and project year 2001, and no default county.
GeodeticsBatchInfo Defaults() {
  GeodeticsBatchInfo answer;
  answer.EnteredDate = "12/16/2026";
  answer.ProjectYear = "2001";
  return answer;
}

TEST(GeodeticsDump, RefusesAnotherTargetAndAMissingAdjustment) {
  struct Case {
    TargetFormat target;
    NadAdjustment adjustment;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {TargetFormat::GeodeticsSpecial, NadAdjustment::Y1986,
       "The target format must be Geodetics Database Dump", "Invalid target"},
      {TargetFormat::GeodeticsDump, NadAdjustment::None,
       "Specify NAD83(1986) NAD83(1996) or NAD83(2007) adjustment.", "No Adjustment Selected"},
  };
  for (const Case& c : cases) {
    // Each refusal comes before the dialog and before any file. Batch mode shows the main window,
    // Quiet mode requests the end, and Interactive does neither.
    for (BatchMode mode : {BatchMode::Interactive, BatchMode::Batch, BatchMode::Quiet}) {
      DumpSession job("dump_refusal", mode);
      job.session.Settings.Choice.TargetFormat = c.target;
      job.session.Settings.Choice.Adjustment = c.adjustment;
      job.SetSource(Station(1, "A", Ambrose, AmbroseWest, "Ambrose"));
      const JobResult result = RunGeodeticsDump(job.session);
      ASSERT_EQ(job.ui.Messages.size(), 1u);
      EXPECT_EQ(job.ui.Messages[0].Text, c.text);
      EXPECT_EQ(job.ui.Messages[0].Title, c.title);
      EXPECT_EQ(result.Message, c.text);
      EXPECT_EQ(job.ui.MainWindowShown, mode == BatchMode::Batch ? 1 : 0);
      EXPECT_EQ(job.session.EndRequested, mode == BatchMode::Quiet);
      EXPECT_EQ(job.ui.GeodeticsDumpDialogShown, 0);
      EXPECT_FALSE(fs::exists(job.folder / "stations.vue"));
    }
  }
}

// The fixture's stations: a plain county, a name holding a comma, the middle
// zone of the three-way county (zone word CENTRAL, its output name), out of
// state, a county that does not exist and one without county. The expected
// files are the ones the end-to-end test compares; their coordinates were
// checked against PROJ.
TEST(GeodeticsDump, WritesTheSixFilesAndLeavesFour) {
  DumpSession job("dump_files");
  job.session.Settings.Labels.TargetUnitsLabel = "(ft)";
  job.SetSource(ReadBytes(Fixture("batch/blue_book_stations.txt")));
  job.Accept(Defaults());
  // The single county question is answered OK, so the job goes on to its summary.
  job.ui.Answers.push_back(MessageAnswer::Ok);
  RunGeodeticsDump(job.session);
  ASSERT_EQ(job.ui.Messages.size(), 2u);  // one question, then the summary
  EXPECT_EQ(job.ui.Messages[0].Title, "Incorrect County Name");
  EXPECT_EQ(job.ui.Messages[1].Title, "Finished");
  EXPECT_EQ(job.ui.Messages[1].Text,
            "Skipped 2 incorrect records of 6 records total.\n"
            "See the MAN section of the VUE file for details.");
  EXPECT_EQ(job.ui.Messages[1].Icon, MessageIcon::Information);
  EXPECT_FALSE(job.ui.Busy);
  std::string view = ReadBytes(Fixture("batch/blue_book_stations.vue"));
  // The titles name the files by the target's base name.
  const std::string base = (job.folder / "stations").string();
  // The fixture holds {BASE} where the .vue titles name the target's base path, which differs with
  // the folder.
  for (std::size_t at; (at = view.find("{BASE}")) != std::string::npos;) view.replace(at, 6, base);
  EXPECT_EQ(job.Output(".vue"), view);
  EXPECT_EQ(job.Output(".man"), ReadBytes(Fixture("batch/blue_book_stations.man")));
  EXPECT_EQ(job.Output(".ele"), ReadBytes(Fixture("batch/blue_book_stations.ele")));
  EXPECT_EQ(job.Output(".96"), ReadBytes(Fixture("batch/blue_book_stations.96")));
  // The temporary .~~v and .~~w files are removed, and the 1996 adjustment writes no .86 file.
  EXPECT_FALSE(fs::exists(job.folder / "stations.~~v"));
  EXPECT_FALSE(fs::exists(job.folder / "stations.~~w"));
  EXPECT_FALSE(fs::exists(job.folder / "stations.86"));
  // The dialog's project year is stored in the session's batch information.
  EXPECT_EQ(job.session.Settings.Dialogs.BatchInfo.ProjectYear, "2001");
}

TEST(GeodeticsDump, Adjustment1986WritesTheNad83TableWithoutOrder) {
  DumpSession job("dump_1986", BatchMode::Quiet);
  job.session.Settings.Choice.Adjustment = NadAdjustment::Y1986;
  // A target without an extension still gets each suffix added after its name.
  job.session.Settings.Choice.TargetFile = (job.folder / "stations").string();  // no extension
  job.SetSource(Station(1, "AMBROSE 1", Ambrose, AmbroseWest, "Ambrose"));
  RunGeodeticsDump(job.session);
  const std::string positions = job.Output(".86");
  EXPECT_NE(positions.find("INTO TABLE GEOD.NAD83_GEOD\r\n"), std::string::npos);
  // The last line is the station's record, and its last two fields are empty.
  EXPECT_EQ(positions.substr(positions.rfind("\r\n") + 2),
            "AMBROSE 1,AMBROSE,451000.12345,931500.54321,858950.089,341022.722,153698.793,"
            "45086.373,,");
  // The .vue title names the .86 file.
  EXPECT_NE(job.Output(".vue").find("****** Formatted Version of " +
                                    (job.folder / "stations").string() + ".86 ******"),
            std::string::npos);
}

TEST(GeodeticsDump, SummaryCountsTheSkippedRecords) {
  struct Case {
    int stations;
    int withoutCounty;
    const char* summary;
  };
  const Case cases[] = {
      {20, 3,
       "Skipped 3 incorrect records of 20 records total.\n"
       "See the MAN section of the VUE file for details."},
      {1, 1,
       "Skipped 1 incorrect record of 1 records total.\n"
       "See the MAN section of the VUE file for details."},
      {5, 0, "Processed 5 records."},
  };
  for (const Case& c : cases) {
    DumpSession job("dump_summary", BatchMode::Quiet);
    std::string source;
    for (int i = 0; i < c.stations; ++i) {
      // i * withoutCounty % stations < withoutCounty spreads the faulty stations through the file.
      // For 20 and 3 it holds at i = 0, 7 and 14 (0, 21 % 20 = 1, 42 % 20 = 2), which is exactly
      // three stations. For 1 and 1 the only station is faulty, and for 5 and 0 none are.
      const bool faulty = i * c.withoutCounty % c.stations < c.withoutCounty;
      source += Station(i + 1, "STA " + std::to_string(i + 1), Ambrose, AmbroseWest,
                        faulty ? "" : "Ambrose");
    }
    job.SetSource(source);
    RunGeodeticsDump(job.session);
    // Quiet mode shows no dialog and asks nothing, so the summary is the only message, with
    // "record" in the singular for one skip.
    ASSERT_EQ(job.ui.Messages.size(), 1u) << c.summary;
    EXPECT_EQ(job.ui.Messages[0].Text, c.summary);
    EXPECT_EQ(job.ui.Messages[0].Title, "Finished");
    EXPECT_EQ(job.ui.GeodeticsDumpDialogShown, 0);
    const std::string view = job.Output(".vue");
    std::size_t errors = 0;
    // Each station without a county leaves one line ending with this marker in the .vue file, and
    // ++at moves the search past each match.
    for (std::size_t at = 0;
         (at = view.find(",**** No County Name Specified ****\r\n", at)) != std::string::npos; ++at)
      ++errors;
    EXPECT_EQ(errors, static_cast<std::size_t>(c.withoutCounty));
  }
}

TEST(GeodeticsDump, AsksOnceAndTakesTheDefaultCountyWithItsNorthShore) {
  DumpSession job("dump_default");
  // Batch mode is set after construction, and the job turns it Interactive before its dialog.
  job.session.Settings.Choice.BatchMode = BatchMode::Batch;
  GeodeticsBatchInfo answer = Defaults();
  answer.DefaultCounty = "Corran";
  answer.DefaultNorthShore = true;
  job.Accept(answer);
  job.ui.Answers.push_back(MessageAnswer::Ok);
  // Station 1 has no county and takes the default, while stations 2 and 3 name an unknown county.
  // One question is asked, about record 2, and it is answered OK.
  job.SetSource(Station(1, "NO COUNTY", "47100000000", "090000000000", "") +
                Station(2, "LOST 1", Ambrose, AmbroseWest, "Atlantis") +
                Station(3, "LOST 2", Ambrose, AmbroseWest, "Atlantis"));
  RunGeodeticsDump(job.session);
  // Batch mode turned interactive before the dialog.
  EXPECT_EQ(job.session.Settings.Choice.BatchMode, BatchMode::Interactive);
  EXPECT_EQ(job.ui.MainWindowShown, 1);
  ASSERT_EQ(job.ui.Messages.size(), 2u);
  EXPECT_EQ(job.ui.Messages[0].Title, "Incorrect County Name");
  EXPECT_EQ(job.ui.Messages[0].Text,
            "An incorrect county name was found in *80* record 2.\n"
            "It may be located outside of Velmora or misspelled.\n\n"
            "Select OK to continue processing the rest of the file.\n"
            "This and any other incorrect records will be skipped.\n\n"
            "Select CANCEL to stop this batch process immediately.");
  EXPECT_EQ(job.ui.Messages[0].Buttons, MessageButtons::OkCancel);
  // The station that had no county gets the default county upper-cased, with its North Shore zone
  // word.
  EXPECT_NE(job.Output(".man").find("\r\nNO COUNTY,CORRAN,NORTH SHORE,"), std::string::npos);
  EXPECT_EQ(job.session.Settings.Dialogs.BatchInfo.DefaultCounty, "Corran");
  EXPECT_TRUE(job.session.Settings.Dialogs.BatchInfo.DefaultNorthShore);

  // The next quiet run of the program uses the stored batch information.
  job.session.Settings.Choice.BatchMode = BatchMode::Quiet;
  job.SetSource(Station(1, "AGAIN", "47100000000", "090000000000", ""));
  RunGeodeticsDump(job.session);
  // The count stays at one because the quiet run reuses the stored county without a dialog.
  EXPECT_EQ(job.ui.GeodeticsDumpDialogShown, 1);
  EXPECT_NE(job.Output(".man").find("\r\nAGAIN,CORRAN,NORTH SHORE,"), std::string::npos);
}

TEST(GeodeticsDump, SkipsAPositionItsZonesCannotTake) {
  DumpSession job("dump_pole", BatchMode::Quiet);
  // An oblique Corran station at latitude 90 cannot be converted in its zones. It is marked in
  // .vue with its padded name and county and left out of .man.
  job.SetSource(Station(1, "POLE", "90000000000", "000000000000", "Corran", true));
  RunGeodeticsDump(job.session);
  ASSERT_EQ(job.ui.Messages.size(), 1u);
  EXPECT_EQ(job.ui.Messages[0].Text,
            "Skipped 1 incorrect record of 1 records total.\n"
            "See the MAN section of the VUE file for details.");
  EXPECT_NE(job.Output(".vue").find("\r\nPOLE                          ,CORRAN           "
                                    ",**** Position Not Convertible ****\r\n"),
            std::string::npos);
  EXPECT_EQ(job.Output(".man").find("POLE"), std::string::npos);
}

TEST(GeodeticsDump, CancelStopsWithoutSummaryAndWritesNoFile) {
  DumpSession job("dump_cancel");
  job.Accept(Defaults());
  // Cancel on the missing-county question for record 2 stops the job.
  job.ui.Answers.push_back(MessageAnswer::Cancel);
  job.SetSource(Station(1, "GOOD", Ambrose, AmbroseWest, "Ambrose") +
                Station(2, "NONE", Ambrose, AmbroseWest, "") +
                Station(3, "LATER", Ambrose, AmbroseWest, "Ambrose"));
  RunGeodeticsDump(job.session);
  ASSERT_EQ(job.ui.Messages.size(), 1u);
  EXPECT_EQ(job.ui.Messages[0].Title, "Missing County Name");
  EXPECT_EQ(job.ui.Messages[0].Text,
            "No county name was found in *80* record number 2,\n"
            "and no default county name was specified.\n\n"
            "Select OK to continue processing the rest of the file.\n"
            "This and any other incorrect records will be skipped.\n\n"
            "Select CANCEL to stop this batch job immediately.");
  EXPECT_FALSE(job.ui.Busy);
  // The folder holds a single entry, so no output or temporary file remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(job.folder.Path()), fs::directory_iterator()), 1);
}

TEST(GeodeticsDump, NeverWritesOverItsBlueBookFile) {
  DumpSession job("dump_same");
  // The source has the name of the .96 output the target would produce, and the job refuses it
  // before the dialog.
  job.session.Settings.Choice.SourceFile = (job.folder / "stations.96").string();
  const std::string source = Station(1, "GOOD", Ambrose, AmbroseWest, "Ambrose");
  job.SetSource(source);
  RunGeodeticsDump(job.session);
  ASSERT_EQ(job.ui.Messages.size(), 1u);
  EXPECT_EQ(job.ui.Messages[0].Title, "Conflicting file names");
  EXPECT_EQ(job.ui.GeodeticsDumpDialogShown, 0);
  EXPECT_EQ(ReadBytes(job.session.Settings.Choice.SourceFile), source);
  EXPECT_FALSE(fs::exists(job.folder / "stations.vue"));
}

TEST(GeodeticsDump, GivingUpTheDialogWritesNothing) {
  DumpSession job("dump_back");
  job.SetSource(Station(1, "GOOD", Ambrose, AmbroseWest, "Ambrose"));
  // No dialog answer is queued, so the dialog is given up, and the job ends with no message and no
  // file.
  RunGeodeticsDump(job.session);
  EXPECT_EQ(job.ui.GeodeticsDumpDialogShown, 1);
  EXPECT_TRUE(job.ui.Messages.empty());
  EXPECT_FALSE(fs::exists(job.folder / "stations.vue"));
}

// Before the first station or after it, a refused record fails the job: the
// files of an earlier run stay as they were.
TEST(GeodeticsDump, ReaderRefusalsStopTheJob) {
  struct Case {
    std::string source;
    const char* title;
  };
  const Case cases[] = {
      {ProjectRecord("2001") + "000010*86*  no station here\r\n", "Invalid NGS file"},
      {Station(1, "GOOD", Ambrose, AmbroseWest, "Ambrose") +
           Station(2, "BAD", "45x00012345", AmbroseWest, "Ambrose"),
       "Blue Book File Error"},
  };
  for (const Case& c : cases) {
    DumpSession job("dump_reader", BatchMode::Quiet);
    job.SetSource(c.source);
    // A .vue file from an earlier run must survive the failure byte for byte.
    testing::WriteBytes(job.folder / "stations.vue", "earlier run\r\n");
    RunGeodeticsDump(job.session);
    ASSERT_EQ(job.ui.Messages.size(), 1u);
    EXPECT_EQ(job.ui.Messages[0].Title, c.title);
    EXPECT_TRUE(job.session.EndRequested);
    EXPECT_EQ(job.Output(".vue"), "earlier run\r\n");
    EXPECT_FALSE(fs::exists(job.folder / "stations.man"));
    EXPECT_FALSE(fs::exists(job.folder / "stations.~~v"));
    EXPECT_FALSE(fs::exists(job.folder / "stations.~~w"));
  }
}

}  // namespace
}  // namespace ostrel
