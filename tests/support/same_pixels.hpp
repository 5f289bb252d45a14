#pragma once
// Two drawings compared pixel for pixel.

#include <gtest/gtest.h>

#include <string>

#include "draw/headless.hpp"

namespace testing_support {

// Success when every pixel is the same; else how many differ and where the first one is.
inline testing::AssertionResult samePixels(const draw::Headless& a, const draw::Headless& b) {
  if (a.width() != b.width() || a.height() != b.height())
    return testing::AssertionFailure() << "sizes differ";
  int differ = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && differ++ == 0) firstX = x, firstY = y;
  if (!differ) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differ << " pixels differ, the first at (" << firstX << ", " << firstY
                                     << "): " << std::hex << a.pixel(firstX, firstY) << " against "
                                     << b.pixel(firstX, firstY);
}

}  // namespace testing_support
