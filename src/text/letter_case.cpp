/*
 * Upper-cases bytes through std::toupper on unsigned char, and SameLetter applies that to both
 * sides, so every search and equality test here ignores case the same way.
 */
#include "text/letter_case.h"

#include <algorithm>
#include <cctype>

namespace ostrel {

namespace {
bool SameLetter(char a, char b) { return UpperLetter(a) == UpperLetter(b); }
}  // namespace

char UpperLetter(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperLetter(c);
  return upper;
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view part) {
  const auto at = std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter);
  // std::search returns text.begin() for an empty part, so only a nonempty part that reaches the
  // end is a miss; an empty part gives 0.
  if (at == text.end() && !part.empty()) return std::string_view::npos;
  return static_cast<std::size_t>(at - text.begin());
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return FindIgnoringCase(text, part) != std::string_view::npos;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view part) {
  return text.size() >= part.size() &&
         std::equal(part.begin(), part.end(), text.begin(), SameLetter);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view other) {
  // With equal sizes, a prefix match is a whole match.
  return text.size() == other.size() && StartsWithIgnoringCase(text, other);
}

}  // namespace ostrel
