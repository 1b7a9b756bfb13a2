#include "text/text_encoding.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Each text as a point file may hold it, and the characters it stands for.
struct DecodeCase {
  const char* bytes;
  const char* utf8;
  const char* what;
};

const DecodeCase DecodeCases[] = {
    {"Lake Point 101", "Lake Point 101", "ASCII is both"},
    {"Caf\xC3\xA9 N\xC2\xB0 1", "Caf\xC3\xA9 N\xC2\xB0 1", "UTF-8 as UTF-8"},
    {"Caf\xE9 N\xB0 1", "Caf\xC3\xA9 N\xC2\xB0 1", "Windows-1252 accent and degree sign"},
    {"\x80 5 \x93q\x94 \x9F", "\xE2\x82\xAC 5 \xE2\x80\x9Cq\xE2\x80\x9D \xC5\xB8",
     "the letters of 0x80-0x9F"},
    {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", "unassigned bytes"},
    {"Caf\xC3\xA9 \xE9", "Caf\xC3\x83\xC2\xA9 \xC3\xA9", "one stray byte makes all 1252"},
    {"\xC0\xAF", "\xC3\x80\xC2\xAF", "an overlong form is no UTF-8"},
    {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", "a surrogate is no UTF-8"},
    {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC", "above U+10FFFF"},
    {"\xC3", "\xC3\x83", "a sequence cut short"},
    {"\xF0\x9F\x93\x8D pin", "\xF0\x9F\x93\x8D pin", "four-byte UTF-8"},
    {"", "", "empty"},
};

TEST(TextEncoding, DecodesValidUtf8AsUtf8AndAnythingElseAsWindows1252) {
  for (const DecodeCase& c : DecodeCases) {
    EXPECT_EQ(Utf8FromText(c.bytes), c.utf8) << c.what;
    EXPECT_TRUE(IsUtf8(Utf8FromText(c.bytes))) << c.what;
  }
}

// Characters given as UTF-8 (typed, or read from a GIS file) and the bytes a
// point file gets for them; each decodes back to the same characters.
TEST(TextEncoding, TypedTextKeepsOneByteACharacterWhereThatReadsBack) {
  const struct {
    const char* utf8;
    const char* bytes;
    const char* what;
  } cases[] = {
      {"Tower North", "Tower North", "ASCII"},
      {"Caf\xC3\xA9 N\xC2\xB0 1", "Caf\xE9 N\xB0 1", "Latin letters and the degree sign"},
      {"\xE2\x82\xAC \xC5\xA0", "\x80 \x8A", "Windows-1252's own letters"},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "a letter 1252 lacks: all UTF-8"},
      {"\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9", "1252 bytes that would read as UTF-8"},
      {"Caf\xE9", "Caf\xE9", "bytes that are no UTF-8 stay"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextFromUtf8(c.utf8), c.bytes) << c.what;
    if (IsUtf8(c.utf8)) {
      EXPECT_EQ(Utf8FromText(TextFromUtf8(c.utf8)), c.utf8) << c.what;
    }
  }
}

}  // namespace
}  // namespace ostrel
