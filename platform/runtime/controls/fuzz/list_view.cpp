// Random message sequences to a list view, in every view its style can have.
#include "message_fuzz.h"

using controls_fuzz::Arg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // LVM_INSERTITEMW stands twice so that items build up against the deletions. LVM_SETITEMSTATE
  // takes an item structure because its state and mask travel there, with the index in wParam.
  // LVM_GETITEMRECT reads the wanted part from the rectangle's left, so its argument is filled in
  // and not blank.
  static const std::vector<controls_fuzz::Op> ops = {
      {LVM_INSERTITEMW, Arg::kLvItemIn},     {LVM_INSERTITEMW, Arg::kLvItemIn},
      {LVM_SETITEMW, Arg::kLvItemIn},        {LVM_GETITEMW, Arg::kLvItemOut},
      {LVM_SETITEMTEXTW, Arg::kLvItemIn},    {LVM_GETITEMTEXTW, Arg::kLvItemOut},
      {LVM_INSERTCOLUMNW, Arg::kLvColumnIn}, {LVM_SETCOLUMNW, Arg::kLvColumnIn},
      {LVM_GETCOLUMNW, Arg::kLvColumnOut},   {LVM_DELETECOLUMN, Arg::kNumbers},
      {LVM_GETCOLUMNWIDTH, Arg::kNumbers},   {LVM_SETCOLUMNWIDTH, Arg::kNumbers},
      {LVM_DELETEITEM, Arg::kNumbers},       {LVM_DELETEALLITEMS, Arg::kNumbers},
      {LVM_GETITEMCOUNT, Arg::kNumbers},     {LVM_GETNEXTITEM, Arg::kNumbers},
      {LVM_SETITEMSTATE, Arg::kLvItemIn},    {LVM_GETITEMSTATE, Arg::kNumbers},
      {LVM_GETSELECTEDCOUNT, Arg::kNumbers}, {LVM_GETITEMRECT, Arg::kRect},
      {LVM_HITTEST, Arg::kHitTest},          {LVM_ENSUREVISIBLE, Arg::kNumbers},
      {LVM_SCROLL, Arg::kNumbers},           {LVM_GETTOPINDEX, Arg::kNumbers},
      {LVM_GETCOUNTPERPAGE, Arg::kNumbers},  {LVM_GETORIGIN, Arg::kPoint},
      {LVM_SETICONSPACING, Arg::kIcons},     {LVM_GETITEMSPACING, Arg::kNumbers},
      {LVM_SETIMAGELIST, Arg::kImageList},   {LVM_GETIMAGELIST, Arg::kNumbers},
      {LVM_SETBKCOLOR, Arg::kNumbers},       {LVM_SETTEXTCOLOR, Arg::kNumbers},
      {LVM_SETTEXTBKCOLOR, Arg::kNumbers},   {WM_KEYDOWN, Arg::kNumbers},
      {WM_GETDLGCODE, Arg::kMsg},
  };
  // Run takes the low 16 style bits from the input, and these hold the list view's view type. A
  // step in Do can replace the style later, so the view may also change while items and columns
  // exist.
  return controls_fuzz::Run(data, size, WC_LISTVIEWW, ops);
}
