// The 24 Points game; built as cardcalc (English) and as cardcalczh (Chinese).
#include "game/cardcalc_app.h"

CCardcalcApp theApp;
