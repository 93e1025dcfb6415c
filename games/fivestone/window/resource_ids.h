// The resource ids of fivestone, shared by its script and its code.
#pragma once

#define IDD_FIVESTONE 102
#define IDI_FIVESTONE 128
#define IDB_TITLE_STRIP 129
#define IDB_MARKER 130
#define IDB_BOARD 132
#define IDB_LIGHT_STONE 133
#define IDB_DARK_STONE 134
#define IDB_STONE_MASK 137
#define IDC_NEW_GAME 1000
#define IDC_UNDO 1001
