// The resource ids of the class library probe, shared by its script and its code.
#pragma once

#define IDD_PROBE_MAIN 102
#define IDD_PROBE_NESTED 103
#define IDD_PROBE_CROWD 104
#define IDC_PROBE_DEFAULT 1001
#define IDB_PROBE_STRIP 130
#define IDI_PROBE 128
#define IDS_PROBE_TITLE 1
