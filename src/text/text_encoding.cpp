/*
 * Reads 8-bit text as UTF-8 when it is well-formed UTF-8 and as Windows-1252 otherwise, and turns
 * UTF-8 back into such bytes. NextCodePoint is the one validator: IsUtf8 walks it over the text,
 * Utf8FromText re-encodes each byte through Cp1252Char when that walk fails, and TextFromUtf8 maps
 * each code point through Cp1252Byte. TextFromUtf8 keeps the UTF-8 when a character has no byte or
 * when the bytes would themselves pass as UTF-8.
 */
#include "text/text_encoding.h"

#include <array>
#include <optional>

namespace ostrel {

namespace {

// Windows-1252 from 0x80 to 0x9F; every other byte is the code point of its
// own value. The unassigned bytes keep their own value too.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Its only caller passes Cp1252Char values, all below 0x10000, so the four-byte branch is not
// reached from here.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The code point that starts at `at` and its length, or nothing when the
// bytes there are no well-formed UTF-8.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  // Leads 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // A sequence cut off at the end of the text fails here, before any byte past the end is read.
  if (at + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // Rejects overlong forms (E0 80 80 gives 0, below 0x800), code points above U+10FFFF and
  // surrogates.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

char32_t Cp1252Char(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? Cp1252High[byte - 0x80] : byte;
}

// The Windows-1252 byte of a character, if it has one.
std::optional<char> Cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < Cp1252High.size(); ++i) {
    if (Cp1252High[i] == c) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

bool IsUtf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (!NextCodePoint(text, at)) return false;
  }
  return true;
}

std::string Utf8FromText(std::string_view text) {
  if (IsUtf8(text)) return std::string(text);
  std::string utf8;
  utf8.reserve(text.size() * 2);
  for (const char c : text) AppendUtf8(utf8, Cp1252Char(static_cast<unsigned char>(c)));
  return utf8;
}

std::string TextFromUtf8(std::string_view utf8) {
  if (!IsUtf8(utf8)) return std::string(utf8);
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    // Dereferenced unchecked, because IsUtf8 has just accepted every code point of utf8.
    const std::optional<char> byte = Cp1252Byte(*NextCodePoint(utf8, at));
    if (!byte) return std::string(utf8);
    bytes += *byte;
  }
  // For "Ã©" the bytes are C3 A9, which read as UTF-8 "é", so Utf8FromText would not give the
  // input back; the UTF-8 is kept instead.
  return IsUtf8(bytes) ? std::string(utf8) : bytes;
}

}  // namespace ostrel
