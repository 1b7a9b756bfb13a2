/*
 * Scans the raw bytes of a GPX file for start tags of one element name and hands out each one's
 * lat and lon attribute texts with the line it starts on; ReadGpxCoordinate then parses such a
 * text strictly as a decimal number. Next reads one character at a time through a filebuf. It
 * skips comments, CDATA, declarations, processing instructions, end tags and start tags of other
 * names, while Get counts line feeds. Open must come first, and each Next resumes where the last
 * one stopped.
 */
#include "formats/gpx_coordinates.h"

#include <charconv>
#include <cmath>

namespace ostrel {

namespace {

bool IsXmlSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsNameEnd(int c) { return IsXmlSpace(c) || c == '/' || c == '>' || c == EOF; }

}  // namespace

bool GpxCoordinateTexts::Open(const std::string& path, std::string_view element) {
  element_ = element;
  line_ = 1;
  return file_.open(path, std::ios::in | std::ios::binary) != nullptr;
}

int GpxCoordinateTexts::Get() {
  const int c = file_.sbumpc();
  if (c == '\n') ++line_;
  return c;
}

// Reads up to and including `end`; false at the end of the file.
bool GpxCoordinateTexts::SkipPast(std::string_view end) {
  // Keeps only the last end.size() characters, so a match is found after a partial one: for
  // "a--->" and "-->" the windows run "a", "a-", "a--", "---", "-->".
  std::string last;
  for (int c = Get(); c != EOF; c = Get()) {
    last += static_cast<char>(c);
    if (last.size() > end.size()) last.erase(0, 1);
    if (last == end) return true;
  }
  return false;
}

// The rest of a tag, quoted values included, up to its ">".
void GpxCoordinateTexts::SkipTag() {
  // A ">" inside a quoted value does not end the tag; only the quote character that opened the
  // value closes it.
  int quote = 0;
  for (int c = Get(); c != EOF; c = Get()) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return;
    }
  }
}

// The attributes up to the end of the tag; lat and lon are kept.
bool GpxCoordinateTexts::ReadAttributes(Point& point) {
  for (;;) {
    int c = Get();
    while (IsXmlSpace(c)) c = Get();
    if (c == EOF) return false;
    if (c == '>') return true;
    // The "/" of a self-closing "<wpt .../>" is passed over so the loop then meets its ">".
    if (c == '/') continue;
    std::string name;
    for (; c != EOF && c != '=' && !IsXmlSpace(c) && c != '>'; c = Get()) {
      name += static_cast<char>(c);
    }
    while (IsXmlSpace(c)) c = Get();
    // An attribute without "=" is dropped and reading goes on with the next character.
    if (c != '=') {
      if (c == '>') return true;
      continue;
    }
    c = Get();
    while (IsXmlSpace(c)) c = Get();
    // An unquoted value ends the read with false; Next ignores the result and still returns the
    // point with whatever was read before it.
    if (c != '"' && c != '\'') return false;
    const int quote = c;
    std::string value;
    for (c = Get(); c != EOF && c != quote; c = Get()) value += static_cast<char>(c);
    if (c == EOF) return false;
    // When an attribute appears twice, the later value is kept.
    if (name == "lat") point.Latitude = std::move(value);
    if (name == "lon") point.Longitude = std::move(value);
  }
}

bool GpxCoordinateTexts::Next(Point& point) {
  for (int c = Get(); c != EOF; c = Get()) {
    if (c != '<') continue;
    // The line is taken at "<", before a long name or attributes can carry the count onward.
    const std::int64_t line = line_;
    if (Peek() == '!') {
      Get();
      // After "<!", "-" starts a comment, "[" a CDATA section, and anything else, such as a
      // DOCTYPE, ends at its ">".
      if (Peek() == '-') {
        SkipPast("-->");
      } else if (Peek() == '[') {
        SkipPast("]]>");
      } else {
        SkipTag();
      }
      continue;
    }
    if (Peek() == '?') {
      SkipPast("?>");
      continue;
    }
    if (Peek() == '/') {
      SkipTag();
      continue;
    }
    std::string name;
    for (c = Peek(); !IsNameEnd(c); c = Peek()) name += static_cast<char>(Get());
    const std::size_t colon = name.rfind(':');
    // Only the part after the last colon is compared, so "gpx:wpt" matches "wpt" while "wptx" does
    // not.
    if (name.substr(colon == std::string::npos ? 0 : colon + 1) != element_) {
      SkipTag();
      continue;
    }
    // A fresh Point drops the previous element's texts, so an attribute this element lacks stays
    // an empty optional.
    point = Point();
    point.Line = line;
    ReadAttributes(point);
    return true;
  }
  return false;
}

bool ReadGpxCoordinate(std::string_view text, double& value) {
  while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
  // from_chars takes no "+" sign; it would take "inf" and "nan", which are no coordinates.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Refuses "+-5", which from_chars would otherwise read once the "+" was removed.
    if (!text.empty() && text.front() == '-') return false;
  }
  // These letters refuse "inf", "infinity" and "nan" in either case, and any text with an x; the
  // exponent letter e is still allowed.
  if (text.empty() || text.find_first_of("iInNxX") != std::string_view::npos) return false;
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // The whole text must be the number: "45,1" stops at the comma and is refused, and "1e999" gives
  // result_out_of_range.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
    return false;
  }
  // On every refusal above, value keeps what it held.
  value = parsed;
  return true;
}

}  // namespace ostrel
