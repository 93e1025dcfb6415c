// CProgressCtrl: each member one message to the bar.
#include "classlib/common_controls.h"

// Each limit travels in 16 bits, a negative one as its two's complement word; SetRange32 carries
// full ints.
void CProgressCtrl::SetRange(short lower, short upper) {
  ::SendMessageW(m_hWnd, PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}
void CProgressCtrl::SetRange32(int lower, int upper) {
  ::SendMessageW(m_hWnd, PBM_SETRANGE32, static_cast<WPARAM>(lower), upper);
}
// The structure receives both limits, so the message's own answer is not used.
void CProgressCtrl::GetRange(int& lower, int& upper) const {
  PBRANGE range{};
  ::SendMessageW(m_hWnd, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
  lower = range.iLow;
  upper = range.iHigh;
}
// Answers the position before the change; the bar keeps the new one within its range, so 150 in 0
// to 100 becomes 100.
int CProgressCtrl::SetPos(int position) {
  return static_cast<int>(::SendMessageW(m_hWnd, PBM_SETPOS, static_cast<WPARAM>(position), 0));
}
int CProgressCtrl::GetPos() const { return static_cast<int>(::SendMessageW(m_hWnd, PBM_GETPOS, 0, 0)); }
int CProgressCtrl::OffsetPos(int delta) {
  return static_cast<int>(::SendMessageW(m_hWnd, PBM_DELTAPOS, static_cast<WPARAM>(delta), 0));
}
int CProgressCtrl::SetStep(int step) {
  return static_cast<int>(::SendMessageW(m_hWnd, PBM_SETSTEP, static_cast<WPARAM>(step), 0));
}
// Moves by the step of SetStep and answers the position before the move.
int CProgressCtrl::StepIt() { return static_cast<int>(::SendMessageW(m_hWnd, PBM_STEPIT, 0, 0)); }
