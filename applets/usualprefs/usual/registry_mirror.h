// The HKCU "RoRirovove\..." values the applet keeps beside its parameter slots. Nothing reads
// them back: the slots are the source of every setting.
#pragma once

#include <ce/base.h>

constexpr LPCWSTR VOLUME_KEY = u"RoRirovove\\Volume";
constexpr LPCWSTR LANGUAGE_KEY = u"RoRirovove\\LanguageReg";

// RegCreateKeyExW of an HKCU key with an empty class, options 0 and access 0; null when the
// key can be neither opened nor created. *created tells a new key from an existing one.
HKEY OpenUserKey(LPCWSTR path, bool* created);

// A number's 4 raw bytes under type 1 (REG_SZ), the form these mirrors have always had.
void SetRawNumber(HKEY key, LPCWSTR name, DWORD value);
void SetDword(HKEY key, LPCWSTR name, DWORD value);
// TRUE when the value exists and fits in 4 bytes.
BOOL QueryNumber(HKEY key, LPCWSTR name);
