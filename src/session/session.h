#pragma once

#include <filesystem>

#include "engine/datum_grid.h"
#include "engine/geodetic_state.h"
#include "engine/zone_catalogue.h"
#include "formats/format_list.h"
#include "reports/output_grid.h"
#include "reports/plot_points.h"
#include "reports/report_context.h"
#include "session/conversion_settings.h"
#include "session/remembered_settings.h"
#include "session/ui.h"

namespace ostrel {

// Everything that lives for one run of the program, owned in one place and
// handed to the jobs and windows by reference. Tests make as many independent
// sessions as they like.
class Session {
 public:
  // appFolder is the program's folder; "VlDatum.dat" stands there or in ../share/ostrel/.
  Session(Ui& ui, const std::filesystem::path& appFolder);

  Ui& ui;
  ConversionSettings Settings;
  GeodeticState Geodetic;  // never reset between points or jobs
  DatumGrid Grid;
  FormatList Formats;      // the delimited layouts of "Ostrel.cdf"
  FormatSpec InputFormat;  // the delimited layouts of the running job
  FormatSpec OutputFormat;
  // Where the delimited format utility last accepted a layout for a source
  // and for a target (-1: not yet in this run).
  int LastInputFormatIndex = -1;
  int LastOutputFormatIndex = -1;
  OutputGrid Output;                      // the grid the output window shows
  PlotPoints Plot;                        // every point of the job, for its plot
  UserDefinedZoneAnswer UserDefinedZone;  // the dialog's members keep their last values
  // What the desktop program keeps between runs; keeps nothing unless the
  // program gives it the user's folder.
  RememberedSettings Remembered;
  ProgramVersion Version{OSTREL_VERSION_MAJOR, OSTREL_VERSION_MINOR, OSTREL_VERSION_PATCH};

  // Set when an error ends the program (the datum grid could not be read):
  // whoever runs the job ends the program after it.
  bool EndRequested = false;

  // Set while a job runs (by a progress window's Cancel) to stop it at its
  // next record as a failed job stops: every file it was writing is dropped
  // and the files it would have replaced stay as they were. Every job clears
  // it when it starts.
  bool CancelRequested = false;
};

}  // namespace ostrel
