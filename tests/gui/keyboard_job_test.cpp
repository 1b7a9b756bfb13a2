// A keyboard job through the real keyboard entry window.
#include <gtest/gtest.h>

#include "../catalogue_rows.h"
#include "../test_files.h"
#include "app/conversion_job.h"
#include "gui/keyboard_entry_window.h"
#include "window_test_helpers.h"

namespace ostrel {
namespace {

using testing::Click;
using testing::ScriptedUi;
using testing::Type;

// Opens the keyboard entry window for each point the job asks for, types
// one point into it and presses Convert, then presses Done.
class TypingUi : public ScriptedUi {
 public:
  const ConversionSettings* Settings = nullptr;  // the job's

  KeyboardEntry ShowKeyboardEntry() override {
    KeyboardEntryWindow window(*Settings, *this);
    window.show();
    if (typed_++ == 0) {
      Type(&window, "txtPointName", "Gate");
      Type(&window, "txtLatNorthY", "45 7 12");
      Type(&window, "txtLongEastX", "93 15 30");
      Click(&window, "cmdConvert");
    } else {
      Click(&window, "cmdReturn");
    }
    return window.Entry();
  }

 private:
  int typed_ = 0;
};

// NAD83 latitude and longitude to UTM 15E in feet, on the screen.
void ToUtm15(ConversionSettings& s, SourceFormat sourceFormat, int notation,
             const std::filesystem::path& report) {
  s.Choice.SourceFormat = sourceFormat;
  s.Choice.TargetFormat = TargetFormat::ScreenOnly;
  s.Choice.SourceZone = zones::LatLongNad83;
  s.Choice.TargetZone = zones::Utm15Nad83;
  s.Choice.SourceUnits = UnitOption::Feet;
  s.Choice.TargetUnits = UnitOption::Feet;
  s.Choice.LatLongNotation = static_cast<std::int16_t>(notation);
  s.Choice.LatLongSelectorShown = true;
  s.Choice.ReportsEnabled = true;
  s.Choice.ReportFile = report.string();
}

// The same point read from a file gives the same figures on the grid.
TEST(KeyboardJob, TypedPointGivesTheFiguresOfTheSamePointFromAFile) {
  const std::filesystem::path folder(std::filesystem::path(OSTREL_DATUM_GRID).parent_path());
  ostrel::testing::TempFolder files("keyboard-job");
  TypingUi typing;
  Session keyboard(typing, folder);
  typing.Settings = &keyboard.Settings;
  ToUtm15(keyboard.Settings, SourceFormat::Keyboard, 2, files.Path() / "keyboard.rpt");
  ConversionJob(keyboard).Run();
  for (const auto& m : typing.Messages) ADD_FAILURE() << m.Title << ": " << m.Text;
  EXPECT_EQ(keyboard.Output.Text(1, 0), "Gate");

  ostrel::testing::WriteBytes(files.Path() / "in.csv", "450712,-931530,Gate,,,,,\r\n");
  ScriptedUi batch;
  Session file(batch, folder);
  ToUtm15(file.Settings, SourceFormat::CommaDelimited, 0, files.Path() / "file.rpt");
  file.Settings.Choice.BatchMode = BatchMode::Batch;
  file.Settings.Choice.SourceFile = (files.Path() / "in.csv").string();
  ConversionJob(file).Run();
  for (const auto& m : batch.Messages) ADD_FAILURE() << m.Title << ": " << m.Text;
  ASSERT_EQ(file.Output.Text(1, 0), "Gate");

  for (int column = 1; column < OutputGridColumns; ++column) {
    if (column <= 4) {
      EXPECT_FALSE(file.Output.Text(1, column).empty()) << column;
    }
    EXPECT_EQ(keyboard.Output.Text(1, column), file.Output.Text(1, column)) << column;
  }
}

}  // namespace
}  // namespace ostrel
