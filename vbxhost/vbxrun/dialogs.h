// vbxrun's commands for the common dialogs ("drive" and "dialog").
#pragma once

#include <win16/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vbxrun {

// Runs one command given as its words ("dialog run" owns its dialog by
// `owner`); a bad command sets *error.
void dialog_command(const std::vector<std::string>& words, HWND owner, FILE* out, std::string* error);

}  // namespace vbxrun
