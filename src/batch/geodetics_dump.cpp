#include "batch/geodetics_dump.h"

namespace ostrel {

void RunGeodeticsDump(Session&) {}

}  // namespace ostrel
