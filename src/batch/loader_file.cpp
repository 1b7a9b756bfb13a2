/*
 * Writes SQL*Loader control files with inline data. WriteLoaderOpening must come first and stops
 * at BEGINDATA without a line end; each LoaderRecord::WriteTo then starts its own line.
 */
#include "batch/loader_file.h"

namespace ostrel {

void WriteLoaderOpening(LineWriter& file, std::string_view table, std::string_view columns) {
  file.WriteLine("LOAD DATA");
  file.WriteLine("INFILE *");
  file.WriteLine("APPEND");
  file.EndLine();
  file.Write("INTO TABLE ");
  file.WriteLine(table);
  file.WriteLine("FIELDS TERMINATED BY \",\" OPTIONALLY ENCLOSED BY '\"'");
  file.Write("(");
  file.Write(columns);
  file.WriteLine(")");
  file.EndLine();
  file.Write("BEGINDATA");
}

void LoaderRecord::Add(std::string_view value) {
  // The comma goes before every value but the first, so an empty value still keeps its column.
  if (!first_) text_ += ',';
  first_ = false;
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
    text_ += value;
    return;
  }
  text_ += '"';
  // For example, a"b,c is written as "a""b,c".
  for (char c : value) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

void LoaderRecord::WriteTo(LineWriter& file) const {
  file.EndLine();
  file.Write(text_);
}

}  // namespace ostrel
