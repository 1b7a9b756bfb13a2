#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// The one rule by which the program reads the 8-bit texts of its points
// (names, descriptions, anything else): a text that is valid UTF-8 is UTF-8,
// any other text is Windows-1252. Point files keep their bytes as they were
// read; every place that shows or writes characters (the windows, the printed
// report, the GIS formats) decodes a text with this rule, once.

// Whether `text` is well-formed UTF-8 (no overlong form, no surrogate,
// nothing above U+10FFFF). ASCII is.
bool IsUtf8(std::string_view text);

// The characters of `text` in UTF-8, by the rule above. The five bytes that
// Windows-1252 leaves unassigned stand for the control characters of the
// same code, as Windows reads them.
std::string Utf8FromText(std::string_view text);

// The bytes that stand for `utf8` (typed in a window or read from a file that
// holds UTF-8) in a point file: Windows-1252 when every character has a byte
// there and those bytes do not read as UTF-8, so that text of the Latin
// alphabets keeps one byte a character; UTF-8 otherwise. Utf8FromText gives
// `utf8` back either way.
std::string TextFromUtf8(std::string_view utf8);

}  // namespace ostrel
