// The game's resource ids, shared by the two builds' scripts and the code. The Chinese build
// (CARDCALC_CHINESE) has a dialog layout and control ids of its own.
#pragma once

#define IDD_CARDCALC_DIALOG 102
#define IDR_MAINFRAME 128
#define IDB_CARD_BACK 129
#define IDB_TITLE_STRIP 130

// Each build's own control ids fill 1000 to 1027, which makes 1028 the first number free in both.
#define IDC_COUNT_DOWN_LABEL 1028

#ifdef CARDCALC_CHINESE
// The same number names different controls in the two builds: 1000 is START here and the first
// picture in the other. Script and code must therefore be compiled with the same CARDCALC_CHINESE
// setting.
#define IDC_PICTURE0 1024
#define IDC_PICTURE1 1025
#define IDC_PICTURE2 1026
#define IDC_PICTURE3 1027
#define IDC_START 1000
#define IDC_LEVEL 1016
#define IDC_CALCULATE 1001
#define IDC_EXPRESSION 1021
#define IDC_COUNT_DOWN 1020
#define IDC_RESULTS 1023
#define IDC_SKIP 1022
// The key ids do not follow the order of KeySymbols, since plus and times come between 3 and 4.
// The message map therefore pairs each id with its key by hand.
#define IDC_KEY_1 1002
#define IDC_KEY_2 1003
#define IDC_KEY_3 1004
#define IDC_KEY_PLUS 1005
#define IDC_KEY_TIMES 1006
#define IDC_KEY_4 1007
#define IDC_KEY_5 1008
#define IDC_KEY_6 1009
#define IDC_KEY_MINUS 1010
#define IDC_KEY_DIVIDE 1011
#define IDC_KEY_7 1012
#define IDC_KEY_8 1013
#define IDC_KEY_9 1014
#define IDC_KEY_0 1015
#define IDC_KEY_BACKSPACE 1017
#define IDC_KEY_OPEN 1018
#define IDC_KEY_CLOSE 1019
#else
#define IDC_PICTURE0 1000
#define IDC_PICTURE1 1001
#define IDC_PICTURE2 1002
#define IDC_PICTURE3 1003
#define IDC_START 1004
#define IDC_LEVEL 1005
#define IDC_CALCULATE 1006
#define IDC_EXPRESSION 1007
#define IDC_COUNT_DOWN 1008
#define IDC_RESULTS 1009
#define IDC_SKIP 1027
#define IDC_KEY_1 1010
#define IDC_KEY_2 1011
#define IDC_KEY_3 1012
#define IDC_KEY_PLUS 1013
#define IDC_KEY_TIMES 1014
#define IDC_KEY_4 1015
#define IDC_KEY_5 1016
#define IDC_KEY_6 1017
#define IDC_KEY_MINUS 1018
#define IDC_KEY_DIVIDE 1019
#define IDC_KEY_7 1020
#define IDC_KEY_8 1021
#define IDC_KEY_9 1022
#define IDC_KEY_0 1023
#define IDC_KEY_BACKSPACE 1024
#define IDC_KEY_OPEN 1025
#define IDC_KEY_CLOSE 1026
#endif
