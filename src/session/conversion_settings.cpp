#include "session/conversion_settings.h"

#include "engine/zone_index.h"

namespace ostrel {

std::string DatumLabel(int row, NadAdjustment adjustment) {
  if (ZoneIndex(row).Datum() == 27) return "NAD27";
  switch (adjustment) {
    case NadAdjustment::Y1986: return "NAD83(1986)";
    case NadAdjustment::Y1996: return "NAD83(1996)";
    case NadAdjustment::Y2007: return "NAD83(2007)";
    case NadAdjustment::None: break;
  }
  return "NAD83";
}

namespace {

std::string TwoDigits(int value) {
  return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

void SetUnitTags(UnitOption option, std::string& tag, std::string& label) {
  if (option == UnitOption::Meters) {
    tag = "(m)";
    label = "(m)";
  } else if (option == UnitOption::Feet) {
    tag = "(f)";
    label = "(ft)";
  }
}

void DeriveJobLabels(ConversionSettings& settings) {
  SetUnitTags(settings.SourceUnits, settings.SourceUnitsTag, settings.SourceUnitsLabel);
  SetUnitTags(settings.TargetUnits, settings.TargetUnitsTag, settings.TargetUnitsLabel);
  if (ZoneIndex(settings.SourceZone).IsGeographic()) settings.SourceUnitsTag = "L-L";
  if (ZoneIndex(settings.TargetZone).IsGeographic()) settings.TargetUnitsTag = "L-L";
  if (settings.TargetUnits == UnitOption::Meters) settings.DefaultWaypointElevation = "300";
  if (settings.TargetUnits == UnitOption::Feet) settings.DefaultWaypointElevation = "1000";
  settings.SourceDatumLabel = DatumLabel(settings.SourceZone, settings.Adjustment);
  settings.TargetDatumLabel = DatumLabel(settings.TargetZone, settings.Adjustment);
}

void StampStartTime(ConversionSettings& settings, const std::tm& now) {
  settings.RunDate = TwoDigits(now.tm_mon + 1) + "/" + TwoDigits(now.tm_mday) + "/" +
                     std::to_string(now.tm_year + 1900);
  settings.RunTime = TwoDigits(now.tm_hour) + ":" + TwoDigits(now.tm_min) + ":00";
  settings.BatchInfo.EnteredDate = settings.RunDate;
}

}  // namespace ostrel
