// Reads arbitrary bytes as ACP control point records and writes the ACP
// output file, as the whole-file job does; NAD27 records go through the
// datum grid.
#include "whole_file_job.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ostrel::fuzz::RunJobOn(data, size, ostrel::SourceFormat::AcpBatch, ostrel::TargetFormat::AcpBatch,
                         [](ostrel::ConversionSettings&) {});
  return 0;
}
