// Reads arbitrary bytes as CPI corner records and writes the CPI output
// file, as the whole-file job does; NAD27 records go through the datum grid.
#include "whole_file_job.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::fuzz::RunJobOn(data, size, ostrel::SourceFormat::CpiBatch, ostrel::TargetFormat::CpiBatch,
                         [](ostrel::ConversionSettings&) {});
  return 0;
}
