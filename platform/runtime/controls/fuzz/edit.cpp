// Random message sequences to an edit.
#include "message_fuzz.h"

using controls_fuzz::Arg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // WM_CHAR as a plain number also reaches the control characters: Number gives 8, a backspace,
  // when its first byte is 9. EM_SETREADONLY turns typing off and on between steps.
  static const std::vector<controls_fuzz::Op> ops = {
      {EM_GETSEL, Arg::kSelection},    {EM_SETSEL, Arg::kNumbers},     {EM_REPLACESEL, Arg::kText},
      {EM_LIMITTEXT, Arg::kNumbers},   {EM_GETLIMITTEXT, Arg::kNumbers}, {EM_SCROLLCARET, Arg::kNumbers},
      {EM_SETREADONLY, Arg::kNumbers}, {EM_GETMODIFY, Arg::kNumbers},  {EM_SETMODIFY, Arg::kNumbers},
      {WM_SETTEXT, Arg::kText},        {WM_GETTEXT, Arg::kBuffer},     {WM_GETTEXTLENGTH, Arg::kNumbers},
      {WM_CHAR, Arg::kNumbers},        {WM_KEYDOWN, Arg::kNumbers},    {WM_GETDLGCODE, Arg::kMsg},
  };
  return controls_fuzz::Run(data, size, u"EDIT", ops);
}
