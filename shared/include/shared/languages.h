// The interface languages: the number stored in PARAM_LANGUAGE, and the text file of each.
#pragma once

#include <ce/base.h>

enum LanguageIndex : int {
  LANGUAGE_ENGLISH = 0,
  LANGUAGE_GERMAN = 1,
  LANGUAGE_FRENCH = 2,
  LANGUAGE_SPANISH = 3,
  LANGUAGE_RUSSIAN = 4,
  LANGUAGE_ITALIAN = 5,
  LANGUAGE_PORTUGUESE = 6,
  LANGUAGE_DUTCH = 7,
  LANGUAGE_TURKISH = 8,
  LANGUAGE_JAPANESE = 9,
  LANGUAGE_TCHINESE = 10,
  LANGUAGE_CHINESE = 11,
  LANGUAGE_COUNT = 12,
};

inline constexpr LPCWSTR LanguageFiles[LANGUAGE_COUNT] = {
    u"\\NandFlash\\config\\English_Unicode.txt",    u"\\NandFlash\\config\\German_Unicode.txt",
    u"\\NandFlash\\config\\French_Unicode.txt",     u"\\NandFlash\\config\\Spanish_Unicode.txt",
    u"\\NandFlash\\config\\Russian_Unicode.txt",    u"\\NandFlash\\config\\Italian_Unicode.txt",
    u"\\NandFlash\\config\\Portuguese_Unicode.txt", u"\\NandFlash\\config\\Dutch_Unicode.txt",
    u"\\NandFlash\\config\\Turkish_Unicode.txt",    u"\\NandFlash\\config\\Japanese_Unicode.txt",
    u"\\NandFlash\\config\\TChinese_Unicode.txt",   u"\\NandFlash\\config\\Chinese_Unicode.txt",
};

// The names of the languages, read by the usual settings applet.
constexpr LPCWSTR LANGUAGE_NAMES_FILE = u"\\NandFlash\\config\\language_Unicode.txt";
