/*
 * Formats a rectangle as "x,y wxh", so edges 11,11,65,89 give "11,11 54x78".
 */
#include "fixture.h"

namespace size_test {

std::string xywh(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

}  // namespace size_test
