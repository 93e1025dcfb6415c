// Random message sequences to a button.
#include "message_fuzz.h"

using controls_fuzz::Arg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept. Run picks an entry by its index, so reordering the table
  // changes what a saved input does.
  static const std::vector<controls_fuzz::Op> ops = {
      {BM_GETCHECK, Arg::kNumbers}, {BM_SETCHECK, Arg::kNumbers}, {BM_GETSTATE, Arg::kNumbers},
      {BM_SETSTATE, Arg::kNumbers}, {BM_SETSTYLE, Arg::kNumbers}, {BM_CLICK, Arg::kNumbers},
      {WM_GETDLGCODE, Arg::kMsg},   {WM_GETTEXT, Arg::kBuffer},   {WM_SETTEXT, Arg::kText},
  };
  return controls_fuzz::Run(data, size, u"BUTTON", ops);
}
