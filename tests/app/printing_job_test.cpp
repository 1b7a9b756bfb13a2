// Where a conversion job prints: interactive jobs with reports enabled and
// "Send Output to Default Printer" ticked, batch runs only to a -P file.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../catalogue_rows.h"
#include "../reports/recording_printer.h"
#include "../scripted_ui.h"
#include "../test_files.h"
#include "app/conversion_job.h"
#include "formats/delimited_layouts.h"

namespace ostrel {
namespace {

// Hands the job printers whose items land in one recording the test keeps.
class PrintingUi : public testing::ScriptedUi {
 public:
  // Counts every request, including those refused with nullptr when no default printer is offered.
  std::unique_ptr<Printer> OpenDefaultPrinter() override {
    ++DefaultPrinterOpened;
    if (!HasDefaultPrinter) return nullptr;
    return std::make_unique<Forward>(Recording);
  }
  // Records each requested path before any refusal, so a PDF that was asked for but could not be
  // made still shows.
  std::unique_ptr<Printer> OpenPdfPrinter(const std::string& path) override {
    PdfFiles.push_back(path);
    if (!PdfWritable) return nullptr;
    return std::make_unique<Forward>(Recording);
  }

  bool HasDefaultPrinter = true;
  bool PdfWritable = true;
  int DefaultPrinterOpened = 0;
  std::vector<std::string> PdfFiles;
  RecordingPrinter Recording;

 private:
  // Passes every call to the shared recording, so printers opened over several runs all write into
  // Recording; Failure is always empty.
  struct Forward : Printer {
    explicit Forward(RecordingPrinter& to) : to(to) {}
    void SetFont(const PrinterFont& font) override { to.SetFont(font); }
    void PrintAt(int column, std::string_view text) override { to.PrintAt(column, text); }
    void Print(std::string_view text) override { to.Print(text); }
    void EndLine() override { to.EndLine(); }
    void DrawLogo(const TwipsBox& box) override { to.DrawLogo(box); }
    void NewPage() override { to.NewPage(); }
    int PageNumber() const override { return to.PageNumber(); }
    bool EndDocument() override { return to.EndDocument(); }
    std::string Failure() const override { return {}; }
    RecordingPrinter& to;
  };
};

class PrintingJobTest : public ::testing::Test {
 protected:
  PrintingJobTest() {
    // Three NAD83 latitude-longitude points to North state plane in feet.
    ConversionSettings& s = session_.Settings;
    s.Choice.SourceFormat = SourceFormat::CommaDelimited;
    s.Choice.TargetFormat = TargetFormat::CommaDelimited;
    s.Choice.SourceZone = zones::LatLongNad83;
    s.Choice.TargetZone = zones::NorthStatePlaneNad83;
    s.Choice.SourceUnits = UnitOption::Feet;
    s.Choice.TargetUnits = UnitOption::Feet;
    s.Choice.SourceFile = folder_.File("in.csv",
                                       "472510.5,-932210.25,P1,1,,,,\r\n"
                                       "472520.5,-932220.25,P2,2,,,,\r\n"
                                       "472530.5,-932230.25,P3,3,,,,\r\n");
    // Target and report paths sit beside the source in the test's temporary folder.
    s.Choice.TargetFile = (folder_ / "out.csv").string();
    s.Choice.ReportFile = (folder_ / "Ostrel.rpt").string();
    session_.Formats.Add(StandardFormat());
  }

  void Interactive(bool reports, bool print) {
    ConversionSettings& s = session_.Settings;
    s.Choice.BatchMode = BatchMode::Interactive;
    s.Choice.ReportsEnabled = reports;
    s.Choice.PrintReport = print;
    // The delimited source and target each take the standard layout.
    ui_.UtilityAnswers = {{true, 0}, {true, 0}};
  }

  // Point names are the items printed at column 21 that are two characters starting with P, so P1
  // to P3 in order.
  std::vector<std::string> PrintedNames() const {
    std::vector<std::string> names;
    for (const auto& item : ui_.Recording.Items) {
      if (item.Column == 21 && item.Text.size() == 2 && item.Text[0] == 'P') {
        names.push_back(item.Text);
      }
    }
    return names;
  }

  // Each run makes a new ConversionJob over the same session and UI, so settings and the recording
  // carry over between runs in one test.
  void Run() { result_ = ConversionJob(session_).Run(); }

  testing::TempFolder folder_{"print"};
  PrintingUi ui_;
  Session session_{ui_, std::filesystem::path(OSTREL_DATUM_GRID).parent_path()};
  JobResult result_;  // how the last Run() ended
};

const std::vector<std::string> AllPoints = {"P1", "P2", "P3"};

TEST_F(PrintingJobTest, InteractiveJobPrintsEveryPointWhenTickedAndReportsEnabled) {
  struct Case {
    bool reports, print;
    std::vector<std::string> printed;
  };
  for (const Case& c :
       {Case{true, true, AllPoints}, Case{true, false, {}}, Case{false, true, {}}}) {
    // The recording is reset for each case because every run feeds the same one; only enabled
    // reports with the box ticked print, ending one document.
    ui_.Recording = RecordingPrinter();
    Interactive(c.reports, c.print);
    Run();
    EXPECT_EQ(PrintedNames(), c.printed) << c.reports << c.print;
    EXPECT_EQ(ui_.Recording.DocumentsEnded, c.printed.empty() ? 0 : 1);
  }
  // Interactive runs never open a PDF.
  EXPECT_TRUE(ui_.PdfFiles.empty());
}

TEST_F(PrintingJobTest, BatchPrintsOnlyToThePdfFileOfItsCommandLine) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Batch;
  s.Choice.ReportsEnabled = true;
  s.Choice.PrintReport = true;
  Run();
  // Batch without a print file never opens the default printer, even with printing ticked.
  EXPECT_EQ(ui_.DefaultPrinterOpened, 0);
  EXPECT_TRUE(ui_.Recording.Items.empty());

  // -P prints whether or not a report file is written.
  s.Choice.ReportsEnabled = false;
  s.Choice.PrintFile = (folder_ / "out.pdf").string();
  Run();
  EXPECT_EQ(ui_.PdfFiles, std::vector<std::string>{s.Choice.PrintFile});
  EXPECT_EQ(PrintedNames(), AllPoints);
  EXPECT_EQ(ui_.Recording.DocumentsEnded, 1);
  EXPECT_EQ(ui_.DefaultPrinterOpened, 0);
  EXPECT_TRUE(result_.Message.empty());
}

TEST_F(PrintingJobTest, WithoutDefaultPrinterTheJobOffersAPdfFile) {
  ui_.HasDefaultPrinter = false;
  Interactive(true, true);

  // Declining the offer prints nothing but still converts, so the target file has content.
  ui_.Answers = {MessageAnswer::No};
  Run();
  ASSERT_EQ(ui_.Messages.size(), 1u);
  EXPECT_EQ(ui_.Messages[0].Title, "No Default Printer");
  EXPECT_EQ(ui_.Messages[0].Buttons, MessageButtons::YesNo);
  EXPECT_TRUE(ui_.PdfFiles.empty());
  EXPECT_TRUE(ui_.Recording.Items.empty());
  EXPECT_NE(testing::ReadBytes(session_.Settings.Choice.TargetFile), "");

  const std::string pdf = (folder_ / "chosen.pdf").string();
  Interactive(true, true);
  // Accepting asks for a file name, taken from FileNames, and prints there.
  ui_.Answers = {MessageAnswer::Yes};
  ui_.FileNames = {pdf};
  Run();
  EXPECT_EQ(ui_.PdfFiles, std::vector<std::string>{pdf});
  EXPECT_EQ(PrintedNames(), AllPoints);
  EXPECT_EQ(ui_.Recording.DocumentsEnded, 1);
}

TEST_F(PrintingJobTest, APdfFileThatCannotBeMadeEndsTheJobAndLeavesNoFile) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Quiet;
  s.Choice.ReportsEnabled = true;
  s.Choice.PrintFile = (folder_ / "no folder" / "out.pdf").string();
  // The folder does not exist, and PdfWritable false makes OpenPdfPrinter fail.
  ui_.PdfWritable = false;
  Run();
  EXPECT_EQ(result_.Message,
            "The printed report cannot be written to \"" + s.Choice.PrintFile +
                "\".\r\nThe conversion was stopped; the files it would have replaced were "
                "left as they were.");
  // Neither the target nor the report is created when the PDF cannot be made.
  EXPECT_FALSE(std::filesystem::exists(s.Choice.TargetFile));
  EXPECT_FALSE(std::filesystem::exists(s.Choice.ReportFile));
}

TEST_F(PrintingJobTest, APdfFileNamedAfterAFileOfTheJobIsRefused) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Quiet;
  s.Choice.ReportsEnabled = true;
  const std::string source = testing::ReadBytes(s.Choice.SourceFile);
  // Each of the job's own files is refused as the print file before any PDF is opened, and the
  // source keeps its bytes throughout.
  for (const std::string& name : {s.Choice.SourceFile, s.Choice.TargetFile, s.Choice.ReportFile}) {
    s.Choice.PrintFile = name;
    Run();
    EXPECT_EQ(result_.Message.rfind("The printed report would replace \"" + name + "\"", 0), 0u);
    EXPECT_TRUE(ui_.PdfFiles.empty());
  }
  EXPECT_EQ(testing::ReadBytes(s.Choice.SourceFile), source);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// A -P run that converts no point leaves an existing PDF file alone: its
// document is never ended; a PDF that did not exist is made as before.
TEST_F(PrintingJobTest, ABatchRunWithoutPointsKeepsAnExistingPdfFile) {
  ConversionSettings& s = session_.Settings;
  s.Choice.BatchMode = BatchMode::Batch;
  s.Choice.SourceFile = folder_.File("empty.csv", "");
  s.Choice.PrintFile = (folder_ / "old.pdf").string();
  // Content that must survive the run with no points.
  testing::WriteBytes(s.Choice.PrintFile, "earlier report");
  ConversionJob kept(session_);
  kept.Run();
  EXPECT_EQ(ui_.Recording.DocumentsEnded, 0);
  // Summary lists the kept file by its bare name.
  EXPECT_EQ(kept.Summary().Kept, std::vector<std::string>{"old.pdf"});
  EXPECT_EQ(testing::ReadBytes(s.Choice.PrintFile), "earlier report");

  s.Choice.PrintFile = (folder_ / "new.pdf").string();
  ConversionJob made(session_);
  const JobResult result = made.Run();
  EXPECT_EQ(ui_.Recording.DocumentsEnded, 1);
  // A new file is made and listed as written, even though no point was converted.
  EXPECT_EQ(made.Summary().Written, std::vector<std::string>{"new.pdf"});
  EXPECT_TRUE(result.Message.empty());
}

}  // namespace
}  // namespace ostrel
