// The probe's journal lines: "CLASS: text", through the platform's debug output.
#pragma once

#include <ce/base.h>

namespace probe {

void SetLogName(LPCWSTR class_name);
// wsprintfW format and arguments.
void Log(LPCWSTR format, ...);

}  // namespace probe
