// Random message sequences to a progress bar.
#include "message_fuzz.h"

using controls_fuzz::Arg;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The table is built on the first call and reused after that. PBM_GETRANGE alone has Arg::kRange
  // because its lparam points to a range structure; the others take plain numbers.
  static const std::vector<controls_fuzz::Op> ops = {
      {PBM_SETRANGE, Arg::kNumbers}, {PBM_SETRANGE32, Arg::kNumbers}, {PBM_GETRANGE, Arg::kRange},
      {PBM_SETPOS, Arg::kNumbers},   {PBM_DELTAPOS, Arg::kNumbers},   {PBM_GETPOS, Arg::kNumbers},
      {PBM_SETSTEP, Arg::kNumbers},  {PBM_STEPIT, Arg::kNumbers},
  };
  return controls_fuzz::Run(data, size, PROGRESS_CLASSW, ops);
}
