#include "shell/page_table.h"

Page PageTable[PAGE_COUNT] = {
    {0, u"\\NandFlash\\slave_picBMP\\PX_MainPage.jpg", u"\\NandFlash\\slave_picBMP\\PX_MainPage_Pressed.jpg",
     {}, {}, 0, {300, 0, 500, 50}, u"Main Menu", u"主界面", u"主界面"},
    {1, u"\\NandFlash\\slave_picBMP\\PX_cofiguration.jpg", u"\\NandFlash\\slave_picBMP\\PX_cofiguration_press.jpg",
     {}, {}, 0, {300, 0, 500, 50}, u"Settings", u"設置", u"设置"},
    // The assistant page names pictures that are never loaded: it is drawn without a skin.
    {2, u"\\NandFlash\\slave_picBMP\\PX_assistant.jpg", u"\\NandFlash\\slave_picBMP\\PX_assistant_press.jpg",
     {}, {}, 0, {300, 0, 500, 50}, u"Assistant", u"", u"助理"},
    // No cell or key leads to these.
    {3, nullptr, nullptr, {}, {}, 0, {}, u"", u"", u""},
    {4, nullptr, nullptr, {}, {}, 0, {}, u"", u"", u""},
};
