// The check's two messages in the build's language.
#pragma once

#include <ce/base.h>

#ifdef CARDCALC_CHINESE
// Given when something other than the dealt values, operators and parentheses is left in the text,
// even a space.
inline constexpr LPCWSTR kExtraSymbolsMessage = u"表达式含有多余的数字或符号";
inline constexpr LPCWSTR kWrongFiguresMessage = u"表达式包含的数字重复或者多余的符号";
#else
inline constexpr LPCWSTR kExtraSymbolsMessage = u"Expression contains extra numbers or symbols";
// Given when the figures used do not add up to the dealt sum.
inline constexpr LPCWSTR kWrongFiguresMessage =
    u"Expression contains extra numbers or symbols or the number of figures appears error";
#endif
