// Converts the README's example point to the North state plane zone in U.S.
// survey feet and prints its northing and easting to the millimetre.
#include <ostrel/ostrel.h>

#include <cstdio>

int main() {
  using namespace ostrel::api;
  Error error;
  auto catalogue = Catalogue::OpenInstalled(error);
  if (error) return std::fprintf(stderr, "%s\n", error.Text.c_str()), 1;
  auto converter = Converter::Create(catalogue, {1, 3, Units::Metres, Units::UsSurveyFeet}, error);
  if (error) return std::fprintf(stderr, "%s\n", error.Text.c_str()), 1;
  const double latitude = 47 + 25 / 60.0 + 30.12345 / 3600,
               longitude = -(93 + 22 / 60.0 + 15.54321 / 3600);
  double northing = 0, easting = 0;
  Results results;
  results.NorthingOrLatitude.Data = &northing;
  results.EastingOrLongitude.Data = &easting;
  error = converter->Convert(1, {{&latitude}, {&longitude}, {}}, results);
  if (error) return std::fprintf(stderr, "%s\n", error.Text.c_str()), 1;
  std::printf("%.3f %.3f\n", northing, easting);
  return 0;
}
