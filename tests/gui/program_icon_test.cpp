/*
 * Checks that the program icon loads from the resources with an image at each of the sizes 48, 128
 * and 256.
 */
#include <gtest/gtest.h>

#include "gui/program_icon.h"

namespace ostrel {
namespace {

TEST(ProgramIcon, ShipsEverySizeFromTheResources) {
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {48, 128, 256}) {
    // QIcon::pixmap never scales an image up, so a width equal to the size asked for shows that an
    // image that large exists.
    EXPECT_EQ(icon.pixmap(size, size).width(), size) << size;
  }
}

}  // namespace
}  // namespace ostrel
