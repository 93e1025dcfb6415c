// The device information page, started by the shell's "System" cell.
#include "page/edition_app.h"

CEditionApp theApp;
