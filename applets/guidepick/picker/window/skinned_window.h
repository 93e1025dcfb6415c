// What the picker page and the executable browser share as skinned full-screen dialogs: the
// move to the screen's size, the copy of a picture's rectangle onto the window and the bold
// text font of their skin.
#pragma once

#include <classlib/afx.h>

// Takes HORZRES and VERTRES of the window's DC and moves the window to 0, 0 at that size.
void MakeWindowFullScreen(CWnd& window, int* width, int* height);

// Copies x, y, width, height of the picture (none: nothing selected) to the same place of the
// window, through a memory DC and `holder`, which holds the picture only for the copy.
void BlitPictureToWindow(CWnd& window, CBitmap& holder, HBITMAP picture, int x, int y, int width, int height);

// Bold "Arial" of that height, as the skin's texts are drawn.
BOOL CreateSkinFont(CFont& font, int height);

// Draws one line vertically centred and left aligned in the rectangle.
void DrawSkinLine(CDC& dc, const CString& text, const RECT& rect);
