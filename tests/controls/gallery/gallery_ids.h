// The gallery's resource ids, shared by its script and its code.
#pragma once

#define IDD_GALLERY 100
#define IDB_GALLERY_PICTURE 130
#define IDB_GALLERY_FOLDER 131
#define IDB_GALLERY_PROGRAM 132

// Control ids must be unique among themselves, but may equal a dialog or bitmap id, as 100 does.
// The journal prints them as numbers and the scenarios compare those, as in "command 102 0".
#define IDC_PUSH 100
#define IDC_DEFAULT 101
#define IDC_OFF 102
#define IDC_HIDDEN 103
#define IDC_STEP 110
#define IDC_DOWN 111
#define IDC_UP 112
#define IDC_TOGGLE 113
#define IDC_READ 114
#define IDC_FILL 115
#define IDC_LEFT_TEXT 200
#define IDC_CENTRE_TEXT 201
#define IDC_RIGHT_TEXT 202
#define IDC_PICTURE 203
#define IDC_EDIT 300
#define IDC_NUMBER 301
#define IDC_DROP_DOWN 400
#define IDC_DROP_LIST 401
#define IDC_BAR 500
#define IDC_REPORT 600
#define IDC_REPORT_NO_HEADER 601
#define IDC_ICONS 700
