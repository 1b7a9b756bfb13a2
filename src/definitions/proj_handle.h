#pragma once

#include <proj.h>

#include <memory>

namespace ostrel {

// Owners of PROJ's objects: each is given back to PROJ when it goes out of scope.
struct ProjObjectRelease {
  void operator()(PJ* object) const { proj_destroy(object); }
};
using ProjObject = std::unique_ptr<PJ, ProjObjectRelease>;

struct ProjContextRelease {
  void operator()(PJ_CONTEXT* context) const { proj_context_destroy(context); }
};
using ProjContext = std::unique_ptr<PJ_CONTEXT, ProjContextRelease>;

}  // namespace ostrel
