#pragma once

namespace ostrel {

// What the 80-column reader learns of its file in the pre-scan and the
// 80-column writer needs: alignment records are written back as alignment
// records. The job keeps one per run and hands it to both; a run whose source
// is not an 80-column file leaves it at control-point style.
struct EightyColumnStyle {
  bool Alignment = false;  // the file holds alignment records
  int CodeTrim = 0;        // 0, 1, 2: the point-type code at column 56 is 4, 3 or 2 characters
};

}  // namespace ostrel
