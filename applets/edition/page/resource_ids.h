// The resource ids of the device information page, shared by its script and its code.
#pragma once

#define IDD_EDITION_PAGE 102
#define IDI_EDITION 128
#define IDB_EDITION_NORMAL 129
#define IDB_EDITION_PRESSED 131
