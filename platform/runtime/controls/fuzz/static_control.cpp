// Random message sequences to a static, text or bitmap.
#include "message_fuzz.h"

using controls_fuzz::Arg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<controls_fuzz::Op> ops = {
      {STM_SETIMAGE, Arg::kBitmap}, {STM_GETIMAGE, Arg::kNumbers}, {WM_SETTEXT, Arg::kText},
      {WM_GETTEXT, Arg::kBuffer},   {WM_GETDLGCODE, Arg::kMsg},
  };
  return controls_fuzz::Run(data, size, u"STATIC", ops);
}
