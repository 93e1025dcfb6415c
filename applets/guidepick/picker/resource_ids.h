// The navigation picker's resource ids, shared by its script and its code.
#pragma once

#define IDD_NAVI_SETTING 102
#define IDD_EXE_BROWSER 155
#define IDI_GUIDEPICK 128
#define IDB_PROGRAM 131
#define IDB_FOLDER 154

// The executable browser's controls.
#define IDC_EXE_LIST 1003
#define IDC_UNUSED_EDIT 1004
#define IDC_FOLDER_HOLDER 1005
