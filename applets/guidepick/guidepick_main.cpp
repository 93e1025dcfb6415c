// The navigation picker, started by the shell's "NaviSetting" cell.
#include "page/navi_setting_app.h"

CNaviSettingApp theApp;
