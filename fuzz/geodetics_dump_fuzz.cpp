// Reads arbitrary bytes as a Blue Book file for the database dump and writes
// its view and loader files, with each of the adjustments by the input's
// first byte. Quiet batch takes the batch information the last run left.
#include "whole_file_job.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int pick = size > 0 ? data[0] % 3 : 0;
  ostrel::fuzz::RunJobOn(
      data, size, ostrel::SourceFormat::BlueBookBatch, ostrel::TargetFormat::GeodeticsDump,
      [pick](ostrel::ConversionSettings& settings) {
        settings.Choice.Adjustment = pick == 0   ? ostrel::NadAdjustment::Y1986
                                     : pick == 1 ? ostrel::NadAdjustment::Y1996
                                                 : ostrel::NadAdjustment::Y2007;
        settings.Dialogs.BatchInfo.DefaultCounty = pick == 2 ? "" : "Alder";
        settings.Dialogs.BatchInfo.GeoidModel = static_cast<ostrel::GeoidChoice>(pick);
      });
  return 0;
}
