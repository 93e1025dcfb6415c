// The cell rectangles and the caption font, read from the settings file "main" at start.
#pragma once

void LoadSkinLayout();
