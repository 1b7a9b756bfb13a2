/*
 * Tests how one line of command text is read and checked. AsksForHelp must find a help request
 * only where it stands as an option word. ParseCommandLine fills a CommandLine in which the
 * numbered options hold rows one below the number given, so -SP3 gives SourceZone 2.
 * CheckCommandLine returns its messages in a fixed order and resets each refused value.
 * JoinArguments must quote arguments so that ParseCommandLine reads them back as given. The
 * fixture supplies a temporary folder holding an in.csv, so the existence checks have a real file
 * to find.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "../test_files.h"

namespace ostrel {
namespace {

using testing::TempFolder;

// Help counts only where -h, -H, -help, --help or -? begins a blank-separated word outside quotes.
// The same letters inside a file name, a quoted name, a -R value or an option's number do not
// count. "-Hx" still asks for help, while "--helpful.csv" does not.
TEST(CommandLine, HelpOnlyAsAnOptionWord) {
  const struct {
    const char* text;
    bool help;
  } cases[] = {
      {"-h", true},
      {"-H", true},
      {"in.csv out.csv -help", true},
      {"in.csv   -Hx", true},
      {"my-hfile.csv out.csv", false},
      {"\"my -h file.csv\" out.csv", false},
      {"-R\"rep -h.rpt\" in.csv", false},
      {"in.csv -SP5-h", false},
      {"--help", true},
      {"in.csv --HELP", true},
      {"-?", true},
      {"--helpful.csv", false},
      {"a-?.csv", false},
      {"", false},
  };
  // Streaming the text names the failing case in the gtest output.
  for (const auto& c : cases) EXPECT_EQ(AsksForHelp(c.text), c.help) << c.text;
}

// Both spellings must give the same fields. Each numbered option is stored one lower, so -TP2
// gives 1, -A2 gives 1 and -F4 gives 3. The unit letters E and M give Feet and Meters, -Y8 gives
// Y1986, and the two bare words become source and target.
TEST(CommandLine, OptionsInEitherCase) {
  const CommandLine upper = ParseCommandLine("-SP3 -TP2 -SF2 -TF3 -SUE -TUM -A2 -F4 -Y8 -B a b");
  const CommandLine lower = ParseCommandLine("-sp3 -tp2 -sf2 -tf3 -sue -tum -a2 -f4 -y8 -b a b");
  for (const CommandLine* line : {&upper, &lower}) {
    EXPECT_EQ(line->SourceZone, 2);
    EXPECT_EQ(line->TargetZone, 1);
    EXPECT_EQ(line->SourceFormat, 1);
    EXPECT_EQ(line->TargetFormat, 2);
    EXPECT_EQ(line->SourceUnits, UnitOption::Feet);
    EXPECT_EQ(line->TargetUnits, UnitOption::Meters);
    EXPECT_EQ(line->Accuracy, 1);
    EXPECT_EQ(line->Notation, 3);
    EXPECT_EQ(line->Adjustment, NadAdjustment::Y1986);
    EXPECT_EQ(line->BatchMode, BatchMode::Batch);
    EXPECT_TRUE(line->ClearPrint);
    EXPECT_EQ(line->SourceFile, "a");
    EXPECT_EQ(line->TargetFile, "b");
  }
}

TEST(CommandLine, ValueEndsAtTheBlankThatEndsTheOption) {
  // The number stops at the blank; the next word is the source file.
  CommandLine line = ParseCommandLine("-SP5 2020.csv");
  EXPECT_EQ(line.SourceZone, 4);
  EXPECT_EQ(line.SourceFile, "2020.csv");

  // A blank after -SU leaves the units unset; the M is a file name.
  line = ParseCommandLine("-SU M out.csv");
  EXPECT_EQ(line.SourceUnits, UnitOption::None);
  EXPECT_EQ(line.SourceFile, "M");
  EXPECT_EQ(line.TargetFile, "out.csv");

  // Tabs inside the value are skipped between digits.
  EXPECT_EQ(ParseCommandLine("-TP1\t2 a").TargetZone, 11);
}

// One is taken off before rounding half to even: 1.5 gives 0.5 and then 0, 2.5 gives 1.5 and then
// 2, 3.5 gives 2.5 and then 2. Trailing letters are dropped (7x gives 6) and an exponent is read
// (1e2 gives 99). A missing value, an unreadable value or a blank gives -1, the same row as 0. A
// row outside the 16-bit range becomes NotARow: 32768 still gives 32767, but 32769 does not fit.
TEST(CommandLine, RowsRoundHalfToEven) {
  const struct {
    const char* text;
    int row;
  } cases[] = {
      {"-SP1.5", 0},         {"-SP2.5", 2},          {"-SP3.5", 2},         {"-SP4.5", 4},
      {"-SP2.6", 2},         {"-SP7x", 6},           {"-SP", -1},           {"-SPx", -1},
      {"-SP0", -1},          {"-SP-3", -4},          {"-SP1e2", 99},        {"-SP 5", -1},
      {"-SP99999", NotARow}, {"-SP-40000", NotARow}, {"-SP32769", NotARow}, {"-SP32768", 32767},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.text).SourceZone, c.row) << c.text;
}

// Quoted names keep their inner blanks, and a third bare name does not replace the source or the
// target.
TEST(CommandLine, FileNamesAndQuotes) {
  CommandLine line = ParseCommandLine("  \"my points.csv\"   \"out put.csv\" third.csv ");
  EXPECT_EQ(line.SourceFile, "my points.csv");
  EXPECT_EQ(line.TargetFile, "out put.csv");

  // An empty name leaves the source to the next name.
  line = ParseCommandLine("\"\" a.csv b.csv");
  EXPECT_EQ(line.SourceFile, "a.csv");
  EXPECT_EQ(line.TargetFile, "b.csv");

  // A quote left open takes the rest of the line as the name and sets UnclosedQuote.
  line = ParseCommandLine("a.csv \"b.csv");
  EXPECT_EQ(line.TargetFile, "b.csv");
  EXPECT_TRUE(line.UnclosedQuote);
}

// Blanks inside a quoted -R value are trimmed. The unknown options -SX5 and -Z9 are passed over
// without taking the next word, so a.csv is still the source and no target is named.
TEST(CommandLine, ReportAndIgnoredOptions) {
  CommandLine line = ParseCommandLine("-R\" my report.rpt \" -SX5 -Z9 a.csv");
  EXPECT_EQ(line.ReportFile, "my report.rpt");
  EXPECT_EQ(line.SourceFile, "a.csv");
  EXPECT_EQ(line.TargetFile, "");

  // "-R" with a blank names no report; the quoted name is then a file name.
  line = ParseCommandLine("-R \"x y.rpt\"");
  EXPECT_EQ(line.ReportFile, "");
  EXPECT_EQ(line.SourceFile, "x y.rpt");

  // The report, print and layer options take their value straight after the letter, in either case
  // and with or without quotes. JoinArguments quotes a layer name that contains blanks, so the
  // name reads back whole.
  EXPECT_EQ(ParseCommandLine("-Rplain.rpt").ReportFile, "plain.rpt");
  EXPECT_EQ(ParseCommandLine("-pout.pdf a.csv").PrintFile, "out.pdf");
  EXPECT_EQ(ParseCommandLine("-P\" my print.pdf \" a.csv").PrintFile, "my print.pdf");
  EXPECT_EQ(ParseCommandLine("-Lpoints a.gpkg").LayerName, "points");
  EXPECT_EQ(ParseCommandLine("-L\"survey points\" a.gpkg").LayerName, "survey points");
  EXPECT_EQ(ParseCommandLine(JoinArguments({"-Lsurvey points", "a.gpkg"})).LayerName,
            "survey points");
  // Later values do not replace earlier ones here: "-Y9 -Y7" keeps Y1996 and "-SUM -SUX" keeps
  // Meters. "-B -Q", however, ends in Quiet.
  EXPECT_EQ(ParseCommandLine("-Y9").Adjustment, NadAdjustment::Y1996);
  EXPECT_EQ(ParseCommandLine("-Y0").Adjustment, NadAdjustment::Y2007);
  EXPECT_EQ(ParseCommandLine("-Y9 -Y7").Adjustment, NadAdjustment::Y1996);
  EXPECT_EQ(ParseCommandLine("-SUM -SUX").SourceUnits, UnitOption::Meters);
  EXPECT_EQ(ParseCommandLine("-B -Q").BatchMode, BatchMode::Quiet);
}

// Each fragment must parse and check without harm; only two of the results are asserted.
TEST(CommandLine, OddLinesReadWithoutHarm) {
  for (const char* text : {"-", "--", "-S", "-T", "-R", "-R\"", "\"", "\"\"\"", "- - -", "-SP",
                           "-S P5", "\t", "-Q\t-B", "a -", "\"a\"b c"}) {
    CommandLine line = ParseCommandLine(text);
    CheckCommandLine(line);
  }
  EXPECT_EQ(ParseCommandLine("-S P5 a").SourceFile, "a");  // the blank was the second letter
  // The quote closes after a, so b begins the next name and becomes the target.
  EXPECT_EQ(ParseCommandLine("\"a\"b c").TargetFile, "b");
}

// An argument with a blank is quoted whole, except -R and -P arguments, whose quote goes after the
// option letters. Quoting "a -h b.csv" hides its -h from AsksForHelp.
TEST(CommandLine, JoinedArgumentsReadBackAsGiven) {
  const std::string text =
      JoinArguments({"-SP5", "my points.csv", "-Rmy report.rpt", "out.csv", "-Pmy print.pdf"});
  EXPECT_EQ(text, "-SP5 \"my points.csv\" -R\"my report.rpt\" out.csv -P\"my print.pdf\"");
  const CommandLine line = ParseCommandLine(text);
  EXPECT_EQ(line.SourceFile, "my points.csv");
  EXPECT_EQ(line.TargetFile, "out.csv");
  EXPECT_EQ(line.ReportFile, "my report.rpt");
  EXPECT_EQ(line.PrintFile, "my print.pdf");
  EXPECT_FALSE(AsksForHelp(JoinArguments({"a -h b.csv"})));

  // An argument that brings its own double quote is passed as it stands, so
  // that a quote it leaves open is seen, blanks or not.
  for (const std::string stray : {"\"abc", "\"a b", "-R\"a b", "-P\"ab"}) {
    EXPECT_TRUE(ParseCommandLine(JoinArguments({"in.csv", stray, "-Q", "-SF2"})).UnclosedQuote)
        << stray;
  }
  // An argument that already brings closed quotes is passed unchanged and reads as the name inside
  // them.
  EXPECT_EQ(ParseCommandLine(JoinArguments({"\"a b\"", "out.csv"})).SourceFile, "a b");
}

// Members are built in declaration order, so temp_ must come first: folder_ refers to its path and
// source_ is a file made inside it.
class CommandLineCheck : public ::testing::Test {
 protected:
  TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.Path();
  std::string source_ = temp_.File("in.csv");
};

// With nothing named, all eight messages appear in this order: files, units, formats and
// projections, each source before target.
TEST_F(CommandLineCheck, EmptyLineGetsEveryMessageInOrder) {
  CommandLine line = ParseCommandLine("-B");
  EXPECT_EQ(CheckCommandLine(line), (std::vector<std::string>{
                                        "Source File Was Not Specified.",
                                        "Target File Was Not Specified.",
                                        "Source File Units Were Not Specified.",
                                        "Target File Units Were Not Specified.",
                                        "Source File Format Was Not Specified.",
                                        "Target File Format Was Not Specified.",
                                        "Source File Projection Was Not Specified.",
                                        "Target File Projection Was Not Specified.",
                                    }));
}

// SourceZone 263 (from -SP264) is refused as a user-defined source in batch, and target row 270
// (from -TP271) as improper. Each refused value is reset, to "" for the missing source and to -1
// for formats and zones. The named target is kept.
TEST_F(CommandLineCheck, RefusedValuesAreReset) {
  CommandLine line = ParseCommandLine("missing.csv out.csv -SUE -TUE -SF21 -TF24 -SP264 -TP271");
  EXPECT_EQ(CheckCommandLine(line), (std::vector<std::string>{
                                        "Source File Does Not Exist.",
                                        "Improper Source File Format Was Specified.",
                                        "Improper Target File Format Was Specified.",
                                        "Batch Mode Source Projection Cannot Be User Defined.",
                                        "Improper Target Projection Was Specified.",
                                    }));
  EXPECT_EQ(line.SourceFile, "");
  EXPECT_EQ(line.TargetFile, "out.csv");
  EXPECT_EQ(line.SourceFormat, -1);
  EXPECT_EQ(line.TargetFormat, -1);
  EXPECT_EQ(line.SourceZone, -1);
  EXPECT_EQ(line.TargetZone, -1);

  // Format row 0 is refused as keyboard for the source and as screen for the target. Source row -3
  // (from -SP-2) counts as not specified, and NotARow (from -TP99999) as improper. The first four
  // messages are the file and unit ones.
  line = ParseCommandLine("-SF1 -TF1 -SP-2 -TP99999 -SP-2");
  const auto messages = CheckCommandLine(line);
  EXPECT_EQ(messages[4], "Batch Mode Data Source Cannot Be Keyboard.");
  EXPECT_EQ(messages[5], "Batch Mode Data Target Cannot Be Screen.");
  EXPECT_EQ(messages[6], "Source File Projection Was Not Specified.");
  EXPECT_EQ(messages[7], "Improper Target Projection Was Specified.");
  EXPECT_EQ(line.SourceZone, -1);
}

// A name that is no file is told for what it is; a named pipe is read as a file.
TEST_F(CommandLineCheck, SourceThatIsNoFileSaysWhatItIs) {
  // mkfifo makes a named pipe in the temporary folder; the test must accept it as a readable
  // source.
  const std::string pipe = (folder_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string name;
    const char* message;  // null: accepted
  } cases[] = {
      {folder_.string(), "Source File Is A Folder, Not A File."},
      {"/dev/zero", "Source File Is A Device, Not A File."},
      {(folder_ / "none.csv").string(), "Source File Does Not Exist."},
      {pipe, nullptr},
      {source_, nullptr},
  };
  for (const auto& c : cases) {
    // The name is quoted because the temporary path may contain blanks.
    CommandLine line = ParseCommandLine("\"" + c.name + "\" out.csv -SUE -TUE -SF2 -TF2 -SP1 -TP3");
    const auto messages = CheckCommandLine(line);
    if (c.message == nullptr) {
      EXPECT_TRUE(messages.empty()) << c.name;
      EXPECT_EQ(line.SourceFile, c.name);
    } else {
      EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.name;
      EXPECT_EQ(line.SourceFile, "");
    }
  }
}

// Target row 269 (from -TP270) passes, -A0 gives row -1 and so no accuracy, and -F5 gives notation
// 4.
TEST_F(CommandLineCheck, GoodLinePassesAndNotesTheSourceFolder) {
  CommandLine line =
      ParseCommandLine("\"" + source_ + "\" out.csv -SUE -TUM -SF2 -TF2 -SP1 -TP270 -A0 -F5");
  EXPECT_TRUE(CheckCommandLine(line).empty());
  EXPECT_EQ(line.TargetZone, 269);
  EXPECT_FALSE(line.Accuracy);  // -A0 selects no row
  EXPECT_EQ(line.Notation, 4);
  ASSERT_TRUE(line.InitialFolder);
  EXPECT_EQ(std::filesystem::path(*line.InitialFolder), folder_);

  // A folder named as the source is its own initial folder.
  EXPECT_EQ(std::filesystem::path(*ParseCommandLine(folder_.string()).InitialFolder), folder_);
  EXPECT_FALSE(ParseCommandLine("nowhere/none.csv").InitialFolder);
}

// Accuracy row 6 and notation row 5 lie outside their lists and are cleared. The quote left open
// by -R"x is reported last.
TEST_F(CommandLineCheck, AccuracyNotationAndQuotesOutsideTheirLists) {
  CommandLine line =
      ParseCommandLine("\"" + source_ + "\" out.csv -SUE -TUM -SF2 -TF2 -SP1 -TP1 -A7 -F6 -R\"x");
  EXPECT_EQ(CheckCommandLine(line), (std::vector<std::string>{
                                        "Improper Accuracy Was Specified.",
                                        "Improper Lat-Long Input Format Was Specified.",
                                        "A Quoted Name Has No Closing Quote.",
                                    }));
  EXPECT_FALSE(line.Accuracy);
  EXPECT_FALSE(line.Notation);
}

// The line ends with a blank, so each -J option can be appended. Unlike the rows, the thread count
// is not lowered by one: -J1 gives 1.
TEST_F(CommandLineCheck, CoresOfAFileJob) {
  const std::string good = "\"" + source_ + "\" out.csv -SUE -TUM -SF2 -TF2 -SP1 -TP1 ";
  CommandLine line = ParseCommandLine(good);
  EXPECT_FALSE(line.Threads);  // no -J: all cores
  EXPECT_EQ(ParseCommandLine(good + "-J1").Threads, 1);
  EXPECT_EQ(ParseCommandLine(good + "-j4").Threads, 4);
  line = ParseCommandLine(good + "-J64");
  EXPECT_TRUE(CheckCommandLine(line).empty());
  EXPECT_EQ(line.Threads, 64);
  // Each refused value, outside 1 to 64 or not a whole number right after the letter, gives one
  // message and clears Threads.
  for (const char* refused : {"-J", "-J0", "-J65", "-J2.5", "-Jx", "-J-2", "-J 2"}) {
    line = ParseCommandLine(good + refused);
    EXPECT_EQ(CheckCommandLine(line),
              std::vector<std::string>{"Improper Thread Count Was Specified."})
        << refused;
    EXPECT_FALSE(line.Threads) << refused;
  }
}

}  // namespace
}  // namespace ostrel
