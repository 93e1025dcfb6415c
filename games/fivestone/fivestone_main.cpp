// gomoku against the device; no program of the system starts it.
#include "window/five_chess_app.h"

CFiveChessApp theApp;
