/*
 * Derives a job's display labels from the choice: unit tags, datum labels and default waypoint
 * elevation. It also stamps the program start as date and time texts.
 */
#include "session/conversion_settings.h"

#include "engine/zone_index.h"

namespace ostrel {

std::string DatumLabel(int row, NadAdjustment adjustment) {
  // A NAD27 row ignores the adjustment; otherwise Y1996 gives "NAD83(1996)" and None gives plain
  // "NAD83".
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
  // Keeps only the last two decimal digits, zero-padded: 7 gives "07" and 123 gives "23". The
  // value must not be negative.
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

void DeriveJobLabels(const JobChoice& choice, JobLabels& labels) {
  SetUnitTags(choice.SourceUnits, labels.SourceUnitsTag, labels.SourceUnitsLabel);
  SetUnitTags(choice.TargetUnits, labels.TargetUnitsTag, labels.TargetUnitsLabel);
  // A geographic row overrides only the tag just set; the unit label stays as SetUnitTags left it.
  if (ZoneIndex(choice.SourceZone).IsGeographic()) labels.SourceUnitsTag = "L-L";
  if (ZoneIndex(choice.TargetZone).IsGeographic()) labels.TargetUnitsTag = "L-L";
  if (choice.TargetUnits == UnitOption::Meters) labels.DefaultWaypointElevation = "300";
  if (choice.TargetUnits == UnitOption::Feet) labels.DefaultWaypointElevation = "1000";
  labels.SourceDatumLabel = DatumLabel(choice.SourceZone, choice.Adjustment);
  labels.TargetDatumLabel = DatumLabel(choice.TargetZone, choice.Adjustment);
}

void StampStartTime(ConversionSettings& settings, const std::tm& now) {
  RunFacts& facts = settings.Facts;
  // tm_mon counts from 0 and tm_year from 1900, so tm_mon 0 with tm_mday 9 starts "01/09/".
  facts.RunDate = TwoDigits(now.tm_mon + 1) + "/" + TwoDigits(now.tm_mday) + "/" +
                  std::to_string(now.tm_year + 1900);
  // Seconds are written as "00" whatever tm_sec holds.
  facts.RunTime = TwoDigits(now.tm_hour) + ":" + TwoDigits(now.tm_min) + ":00";
  settings.Dialogs.BatchInfo.EnteredDate = facts.RunDate;
}

}  // namespace ostrel
