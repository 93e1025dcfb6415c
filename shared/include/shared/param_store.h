// The parameter store: the settings every program keeps across power cycles, in fixed slots
// of the binary file \NandFlash\config.txt. Each slot holds a 4-byte little-endian length
// and at most (slot size - 4) bytes of data. Every call opens the file without sharing,
// reads or writes one slot and closes it, so a call that meets another program's open fails.
#pragma once

#include <ce/base.h>

// Slot ids.
constexpr DWORD PARAM_TOUCH_CALIBRATION = 0;
constexpr DWORD PARAM_SUSPEND_TIMEOUT = 2;
constexpr DWORD PARAM_DIM_TIMEOUT = 3;
constexpr DWORD PARAM_VOLUME = 5;
constexpr DWORD PARAM_MUTE = 6;
constexpr DWORD PARAM_KEY_CLICK = 7;
constexpr DWORD PARAM_LANGUAGE = 10;
constexpr DWORD PARAM_SKIN_COLOUR = 11;
constexpr DWORD PARAM_TRANSITION = 12;
constexpr DWORD PARAM_NAVI_PATH = 16;
constexpr DWORD PARAM_NAVI_AUTO = 17;
constexpr DWORD PARAM_CALIBRATE_REQUEST = 18;

constexpr LPCWSTR PARAM_STORE_PATH = u"\\NandFlash\\config.txt";
constexpr LPCWSTR PARAM_FACTORY_PATH = u"\\NandFlash\\config\\config.txt";

struct ParamSlot {
  DWORD id;      // equal to the row's index
  DWORD offset;  // bytes from the start of the file
  DWORD size;    // bytes, the length word included
};

constexpr DWORD PARAM_SLOT_COUNT = 19;
inline constexpr ParamSlot ParamSlots[PARAM_SLOT_COUNT] = {
    {0, 0, 100},    {1, 100, 10},  {2, 110, 10},  {3, 120, 10},  {4, 130, 10},
    {5, 140, 10},   {6, 150, 10},  {7, 160, 10},  {8, 170, 10},  {9, 180, 10},
    {10, 190, 10},  {11, 200, 10}, {12, 210, 10}, {13, 220, 10}, {14, 230, 10},
    {15, 240, 10},  {16, 250, 520}, {17, 770, 10}, {18, 780, 10},
};

// Writes len bytes into slot id (low 8 bits count). An id above 18, a null data pointer or
// data longer than the slot is refused with a debug message; the file is created when missing.
BOOL WriteParam(DWORD id, const void* data, DWORD len);

// Reads the first len bytes of slot id into buf and their number into *inoutLen; with buf
// null, only the stored length into *inoutLen. FALSE when the file is missing or held open
// elsewhere, too short, or the stored length does not fit.
BOOL ReadParam(DWORD id, void* buf, DWORD len, DWORD* inoutLen);

// GetFileSize(file, NULL): 0xFFFFFFFF on failure.
DWORD QueryFileSize(HANDLE file);
