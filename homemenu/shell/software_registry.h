// DWORD values of the keys "RoRirovove\<name>" under HKEY_CURRENT_USER.
#pragma once

#include <ce/base.h>

// A key that has to be created gets the value 0; a missing value reads as 0.
DWORD ReadSoftwareDword(LPCWSTR name, LPCWSTR valueName);
void WriteSoftwareDword(LPCWSTR name, LPCWSTR valueName, DWORD value);
