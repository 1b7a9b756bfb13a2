#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// Letter case of the 8-bit texts the jobs compare: only the ASCII letters
// change, every other byte stays as it is.
char UpperLetter(char c);
std::string UpperCase(std::string_view text);

// Where `part` first occurs in `text`, letter case ignored; npos when it does
// not. An empty part occurs at 0.
std::size_t FindIgnoringCase(std::string_view text, std::string_view part);

// Whether `part` occurs in `text`, letter case ignored.
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

// Whether `text` begins with `part`, letter case ignored.
bool StartsWithIgnoringCase(std::string_view text, std::string_view part);

// Whether the two texts are the same, letter case ignored.
bool EqualsIgnoringCase(std::string_view text, std::string_view other);

}  // namespace ostrel
