// Random message sequences to a combo box and its dropped list.
#include "message_fuzz.h"

using controls_fuzz::Arg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // CB_ADDSTRING stands twice to be picked more often, so that the item messages find items.
  // CB_GETLBTEXT and LB_GETTEXT name the message that tells the item's length, from which Send
  // sizes the buffer with one more character for the terminator. Entries ending in true go to the
  // window of class ComboLBox, and Send skips them when there is none.
  static const std::vector<controls_fuzz::Op> ops = {
      {CB_ADDSTRING, Arg::kText},
      {CB_ADDSTRING, Arg::kText},
      {CB_INSERTSTRING, Arg::kText},
      {CB_DELETESTRING, Arg::kNumbers},
      {CB_RESETCONTENT, Arg::kNumbers},
      {CB_GETCOUNT, Arg::kNumbers},
      {CB_GETCURSEL, Arg::kNumbers},
      {CB_SETCURSEL, Arg::kNumbers},
      {CB_GETLBTEXT, Arg::kItemText, CB_GETLBTEXTLEN},
      {CB_GETLBTEXTLEN, Arg::kNumbers},
      {CB_FINDSTRING, Arg::kText},
      {CB_FINDSTRINGEXACT, Arg::kText},
      {CB_SELECTSTRING, Arg::kText},
      {CB_SHOWDROPDOWN, Arg::kNumbers},
      {CB_GETDROPPEDSTATE, Arg::kNumbers},
      {CB_LIMITTEXT, Arg::kNumbers},
      {WM_SETTEXT, Arg::kText},
      {WM_GETTEXT, Arg::kBuffer},
      {WM_CHAR, Arg::kNumbers},
      {WM_KEYDOWN, Arg::kNumbers},
      {WM_GETDLGCODE, Arg::kMsg},
      {LB_GETCOUNT, Arg::kNumbers, 0, true},
      {LB_GETCURSEL, Arg::kNumbers, 0, true},
      {LB_SETCURSEL, Arg::kNumbers, 0, true},
      {LB_GETTEXT, Arg::kItemText, LB_GETTEXTLEN, true},
      {LB_GETTOPINDEX, Arg::kNumbers, 0, true},
      {LB_SETTOPINDEX, Arg::kNumbers, 0, true},
  };
  return controls_fuzz::Run(data, size, u"COMBOBOX", ops);
}
