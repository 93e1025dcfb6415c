// A program's resources: dialog templates, bitmaps, icons and strings, compiled from its
// resource script into the program. The program's own module is GetModuleHandleW(NULL) (the
// instance WinMain receives); FindResourceW takes NULL for it too. The platform's own modules
// carry no resources here.
#pragma once

#include <ce/base.h>
#include <ce/window.h>

#define RT_CURSOR MAKEINTRESOURCEW(1)
#define RT_BITMAP MAKEINTRESOURCEW(2)
#define RT_ICON MAKEINTRESOURCEW(3)
#define RT_MENU MAKEINTRESOURCEW(4)
#define RT_DIALOG MAKEINTRESOURCEW(5)
#define RT_STRING MAKEINTRESOURCEW(6)
#define RT_GROUP_CURSOR MAKEINTRESOURCEW(12)
#define RT_GROUP_ICON MAKEINTRESOURCEW(14)

#define IS_INTRESOURCE(p) ((reinterpret_cast<ULONG_PTR>(p) >> 16) == 0)

constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

// Names and types are ids (MAKEINTRESOURCE) or texts, compared without regard to case; a text
// "#123" means the id 123.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's bytes, in the platform's formats, read-only for the life of the program.
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);

HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
// The image of a group icon nearest to the standard icon size (GetSystemMetrics SM_CXICON).
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);
// Copies at most size - 1 characters and a terminator; the number copied, 0 when the string
// is missing or empty.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);

constexpr UINT IMAGE_BITMAP = 0;
constexpr UINT IMAGE_ICON = 1;
constexpr UINT IMAGE_CURSOR = 2;
constexpr UINT LR_DEFAULTCOLOR = 0x0000;
constexpr UINT LR_MONOCHROME = 0x0001;
constexpr UINT LR_DEFAULTSIZE = 0x0040;
// A bitmap, or the icon image of a group nearest to cx x cy (0: the image's own size, or the
// standard size with LR_DEFAULTSIZE). Cursors are not supported.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);

#define FindResource FindResourceW
#define LoadBitmap LoadBitmapW
#define LoadIcon LoadIconW
#define LoadString LoadStringW
#define LoadImage LoadImageW
