/*
 * Maps each GIS format to the name the user sees and to the suffixes of the files that go with a
 * named file, and expands a path into that set of names. LoadGisPlugin tries two places under the
 * program folder in turn. It keeps the first library whose entry function resolves in a
 * function-local static and gathers the reason for each failed place into one message.
 */
#include "formats/gis_formats.h"

#include <dlfcn.h>

namespace ostrel {

const char* GisFormatName(GisFormat format) {
  switch (format) {
    case GisFormat::GeoPackage: return "GeoPackage";
    case GisFormat::Shapefile: return "ESRI Shapefile";
    case GisFormat::GeoJson: return "GeoJSON";
    case GisFormat::Kml: return "KML";
    case GisFormat::Gpx: return "GPX";
    case GisFormat::Dxf: return "DXF";
  }
  // Reached only for a value outside the six enumerators, each of which returns above.
  return "";
}

std::vector<std::string> GisSetMembers(GisFormat format) {
  switch (format) {
    case GisFormat::Shapefile:
      return {".shp", ".shx", ".dbf", ".prj", ".cpg", ".qix", ".sbn", ".sbx", ".shp.xml"};
    case GisFormat::Dxf: return {"", ".prj"};
    default: return {""};
  }
}

std::vector<std::string> GisSetFiles(GisFormat format, const std::string& path) {
  const std::filesystem::path named(path);
  // replace_extension() with no argument strips only the last extension, so "roads.shp" gives the
  // stem "roads", which yields "roads.shx" and also "roads.shp.xml".
  const std::filesystem::path stem = std::filesystem::path(named).replace_extension();
  std::vector<std::string> files = {path};
  for (const std::string& extension : GisSetMembers(format)) {
    const std::string member = stem.string() + extension;
    // The empty suffix stands for the named file, already first in the list, and a member equal to
    // the path is skipped so no name appears twice.
    if (!extension.empty() && member != path) files.push_back(member);
  }
  return files;
}

bool GisPointTarget::WritePoint(LineWriter&, PointRecord& record) { return Add(record); }

GisPlugin* LoadGisPlugin(const std::filesystem::path& programFolder, std::string& failure) {
  // Loaded once and kept for the rest of the run, as GDAL's drivers are.
  static GisPlugin* plugin = nullptr;
  // A failed load leaves the static null, so the next call tries both places again.
  if (plugin) return plugin;
  std::string reasons;
  for (const std::filesystem::path& place :
       {programFolder / GisPluginFileName,
        programFolder / ".." / "lib" / "ostrel" / GisPluginFileName}) {
    // RTLD_NOW resolves every symbol before dlopen returns, so a library with a missing symbol
    // fails here rather than during a job.
    void* library = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      const char* why = dlerror();
      reasons += "\r\n" + std::string(why ? why : place.string());
      continue;
    }
    const auto entry = reinterpret_cast<GisPluginEntry>(dlsym(library, GisPluginEntryName));
    if (entry != nullptr) {
      // The library stays open after this, as the plugin object lives in its code.
      plugin = entry();
      return plugin;
    }
    reasons += "\r\n" + place.string() + " is no GIS plugin of Ostrel.";
    dlclose(library);
  }
  failure = "The GIS formats cannot be used: their plugin " + std::string(GisPluginFileName) +
            " could not be loaded." + reasons;
  return nullptr;
}

}  // namespace ostrel
