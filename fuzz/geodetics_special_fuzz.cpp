// Reads arbitrary bytes as a Geodetics Special station list and writes its
// output file, as the whole-file job does.
#include "whole_file_job.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::fuzz::RunJobOn(data, size, ostrel::SourceFormat::GeodeticsSpecial,
                         ostrel::TargetFormat::GeodeticsSpecial,
                         [](ostrel::ConversionSettings&) {});
  return 0;
}
