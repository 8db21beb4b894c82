// Files that tests write for the host to read, in a directory of this process's
// own, removed at exit (picture files: vxtest/pictures.h).
#pragma once

#include <string>

#include "vxtest/pictures.h"

namespace vxtest {

// The process's scratch directory (made on first use, removed at exit).
std::string scratch_dir();
// Writes bytes to name in the scratch directory; answers its path.
std::string write_scratch(const std::string& name, const std::string& bytes);

}  // namespace vxtest
