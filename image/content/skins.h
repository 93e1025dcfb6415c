// The skin pictures: full-screen JPEG files, a normal and a pressed look of each page.
#pragma once

#include "content/canvas.h"
#include "content/image_files.h"
#include "content/skin_layout.h"

namespace image {

struct PicturePair {
  const char* normal;  // image paths, relative to the device root
  const char* pressed;
};

inline constexpr PicturePair kShellMainPictures{"NandFlash\\slave_picBMP\\PX_MainPage.jpg",
                                                "NandFlash\\slave_picBMP\\PX_MainPage_Pressed.jpg"};
inline constexpr PicturePair kShellSettingsPictures{
    "NandFlash\\slave_picBMP\\PX_cofiguration.jpg",
    "NandFlash\\slave_picBMP\\PX_cofiguration_press.jpg"};
inline constexpr PicturePair kShellAssistantPictures{
    "NandFlash\\slave_picBMP\\PX_assistant.jpg", "NandFlash\\slave_picBMP\\PX_assistant_press.jpg"};
inline constexpr PicturePair kUsualBluePictures{"NandFlash\\slave_picBMP\\PX_usual_blue.jpg",
                                                "NandFlash\\slave_picBMP\\PX_usual_blue_press.jpg"};
inline constexpr PicturePair kUsualGreenPictures{
    "NandFlash\\slave_picBMP\\PX_usual_green.jpg",
    "NandFlash\\slave_picBMP\\PX_usual_green_press.jpg"};
inline constexpr PicturePair kNaviPagePictures{"NandFlash\\app\\NaviBigPic\\navig_def.jpg",
                                               "NandFlash\\app\\NaviBigPic\\navig_pre.jpg"};
inline constexpr PicturePair kBrowserPictures{"NandFlash\\app\\NaviBigPic\\sel_def.jpg",
                                              "NandFlash\\app\\NaviBigPic\\sel_pre.jpg"};

inline constexpr int kSkinJpegQuality = 92;

// The device information page's two looks (800 x 480) and its icon (size x size), which the
// program carries as resources: its build draws them.
Canvas DrawEditionPage(bool pressed);
Canvas DrawEditionIcon(int size);

void AddShellSkins(ImageFiles& files);
void AddUsualSkins(ImageFiles& files);
void AddNaviSkins(ImageFiles& files);

}  // namespace image
