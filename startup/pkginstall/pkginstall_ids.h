// The updater's resource and control ids.
#pragma once

#define IDD_PKGINSTALL 102
#define IDC_BUTTON1 1000
#define IDR_MAINFRAME 128
#define IDB_BACKGROUND 129
#define IDB_RETURN_PRESSED 130
#define IDB_UPDATE_PRESSED 131
#define IDB_UPDATE_NORMAL 132
#define IDB_RETURN_NORMAL 133
