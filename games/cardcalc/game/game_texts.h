// The fixed texts of the build: English in cardcalc, Chinese in cardcalczh (CARDCALC_CHINESE).
// Neither build reads a language file.
#pragma once

#include <ce/base.h>

inline constexpr LPCWSTR kWindowTitle = u"24 Points";
inline constexpr LPCWSTR kCheckBoxCaption = u"24 Point";
inline constexpr LPCWSTR kResultBoxCaption = u"";

#ifdef CARDCALC_CHINESE
inline constexpr bool kChineseBuild = true;
inline constexpr LPCWSTR kStartCaption = u"开始游戏";
inline constexpr LPCWSTR kCalculateCaption = u"计算表达式";
inline constexpr LPCWSTR kSkipCaption = u"跳过";
inline constexpr LPCWSTR kCountDownCaption = u"进度条";
inline constexpr LPCWSTR kNumberColumn = u"编号";
inline constexpr LPCWSTR kResultColumn = u"结果";
inline constexpr LPCWSTR kSucceed = u"成功";
inline constexpr LPCWSTR kFailure = u"失败";
#else
inline constexpr bool kChineseBuild = false;
// The template holds these; only the Chinese build sets its captions when the dialog starts.
inline constexpr LPCWSTR kStartCaption = u"START GAME";
inline constexpr LPCWSTR kCalculateCaption = u"CALCULATE EXPRESSION";
inline constexpr LPCWSTR kSkipCaption = u"SKIP";
inline constexpr LPCWSTR kCountDownCaption = u"COUNT DOWN:";
inline constexpr LPCWSTR kNumberColumn = u"No.";
inline constexpr LPCWSTR kResultColumn = u"Result";
inline constexpr LPCWSTR kSucceed = u"Succeed";
inline constexpr LPCWSTR kFailure = u"Failure";
#endif
