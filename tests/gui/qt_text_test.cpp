#include "gui/qt_text.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// What a window shows for a name as a point file holds it, and the bytes a
// name typed there becomes; both by the program's one text rule.
TEST(QtText, WindowsShowAndTakeNamesByTheProgramsTextRule) {
  const struct {
    const char* bytes;
    const char* shown;  // UTF-8
    bool typedBack;     // typing what is shown gives the same bytes
  } cases[] = {
      {"Lake Point", "Lake Point", true},
      {"Caf\xE9 N\xB0 1", "Caf\xC3\xA9 N\xC2\xB0 1", true},
      {"Caf\xC3\xA9 N\xC2\xB0 1", "Caf\xC3\xA9 N\xC2\xB0 1", false},  // typed: one byte a letter
      {"\x80 100", "\xE2\x82\xAC 100", true},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       true},
  };
  for (const auto& c : cases) {
    const QString shown = ToQString(c.bytes);
    EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.bytes;
    EXPECT_EQ(FromQString(shown) == c.bytes, c.typedBack) << c.bytes;
    EXPECT_EQ(ToQString(FromQString(shown)), shown) << c.bytes;
  }
}

}  // namespace
}  // namespace ostrel
