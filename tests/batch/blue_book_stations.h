#pragma once

#include <string>

namespace ostrel::testing {

// Blue Book records for the database dump's tests.

inline std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// A project record "*A1*" with the year in columns 73-76.
inline std::string ProjectRecord(const std::string& year) {
  return Padded("000001*A1*PROJECT", 72) + year + "\r\n";
}

// A station: its "*80*" position record (latitude DDMMSSsssss, longitude
// DDDMMSSsssss, elevation 256.10 m) and its "*86*" heights record with the
// county in columns 57-73 and "OBLIQUE" in 74-80 when asked.
inline std::string Station(int sequence, const std::string& name, const std::string& latitude,
                           const std::string& longitude, const std::string& county,
                           bool oblique = false) {
  std::string seq = std::to_string(sequence * 10);
  seq.insert(0, 6 - seq.size(), '0');
  std::string position =
      seq + "*80*0001" + Padded(name, 30) + latitude + "N" + longitude + "W" + " 25610BVL23";
  std::string heights = Padded(seq + "*86*", 16) + "0256100G   88" + Padded("", 6) + "-029123" +
                        "   " + " 227456" + "    " + Padded(county, 17) +
                        (oblique ? "OBLIQUE" : "       ");
  return position + "\r\n" + heights + "\r\n";
}

}  // namespace ostrel::testing
