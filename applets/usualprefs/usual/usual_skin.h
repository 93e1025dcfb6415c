// The page's skin: the keys of one section of the settings file "usual", and its two pictures.
#pragma once

#include <ce/base.h>

constexpr LPCWSTR USUAL_SECTION_BLUE = u"usual_blue";
constexpr LPCWSTR USUAL_SECTION_GREEN = u"usual_green";

// Reads every skin key of the section into usualState, in the skin table's order; in the blue
// section three label rectangles are moved right after the language label has been read.
void LoadUsualSkin(LPCWSTR section);

// Decodes each picture whose handle is still null; a picture that fails stays null.
void LoadUsualPictures();
