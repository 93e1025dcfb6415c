// A game from its deal to its end: by the calculated expression, by the count-down's last
// step, or by SKIP, which deals again at once.
#include <optional>

#include "expression/kd_expression.h"
#include "game/cardcalc_dlg.h"
#include "game/game_texts.h"
#include "game/levels.h"
#include "game/resource_ids.h"

CCardcalcDlg* g_pGameDlg = nullptr;
UINT g_nCountDownTimer = 0;
BYTE g_bRoundRunning = 0;

namespace {

constexpr int kLevelTextRoom = 16;
constexpr int kEvaluatedRoom = 16;  // the evaluator takes the first 15 characters

}  // namespace

void CCardcalcDlg::OnStartGame() {
  if constexpr (kChineseBuild) UpdateData(TRUE);
  if (g_bRoundRunning) {
    UpdateData(FALSE);
    return;
  }

  // The deal is fixed by the tick count: the four values first, then each card's picture set.
  srand(GetTickCount());
  for (std::int32_t& card : m_card) card = rand() % 12 + 1;
  WCHAR paths[4][MAX_PATH];
  for (int k = 0; k < 4; ++k) {
    const int set = rand() % 3;
    wsprintfW(paths[k], u"\\nandflash\\app\\24pic\\%d_%d.bmp", set, m_card[k]);
  }
  for (int k = 0; k < 4; ++k) {
    HBITMAP before = m_pictures[k].SetBitmap(SHLoadDIBitmap(paths[k]));
    if (before) ::DeleteObject(before);
  }

  g_bRoundRunning = 1;
  WCHAR level[kLevelTextRoom] = {};
  m_comboLevel.GetWindowText(level, kLevelTextRoom);
  g_nCountDownTimer = static_cast<UINT>(::SetTimer(m_hWnd, 1, StepPeriodOf(level), CountDownTimerProc));

  m_strExpression.Empty();
  GetDlgItem(IDC_EXPRESSION)->SetWindowText(u"");
  m_progressCountDown.SendMessage(PBM_SETPOS, 1);
  g_pGameDlg = this;
  UpdateData(FALSE);
}

void CALLBACK CountDownTimerProc(HWND hwnd, UINT, UINT_PTR, DWORD) {
  CCardcalcDlg* dlg = g_pGameDlg;
  const int position = static_cast<int>(dlg->m_progressCountDown.SendMessage(PBM_GETPOS));
  if (position < 100) {
    dlg->UpdateData(TRUE);
    const int now = static_cast<int>(dlg->m_progressCountDown.SendMessage(PBM_GETPOS));
    dlg->m_progressCountDown.SendMessage(PBM_SETPOS, static_cast<WPARAM>(now + 10));
  } else {
    ::KillTimer(hwnd, g_nCountDownTimer);
    g_bRoundRunning = 0;
    ::MessageBoxW(hwnd, kFailure, kResultBoxCaption, MB_OK);
    dlg->InsertResultRow(static_cast<int>(dlg->m_listResults.SendMessage(LVM_GETITEMCOUNT)), kFailure);
    dlg->m_progressCountDown.SendMessage(PBM_SETPOS, 0);
  }
  dlg->UpdateData(FALSE);
}

void CCardcalcDlg::OnCalculateExpression() {
  if (!g_bRoundRunning) return;
  UpdateData(TRUE);
  GetDlgItem(IDC_EXPRESSION)->GetWindowText(m_szExpression, kEvaluatedRoom);

  const CString message = CheckExpression(m_strExpression, m_card[0], m_card[1], m_card[2], m_card[3]);
  if (!message.IsEmpty()) {
    // The game goes on: same cards, same count-down.
    MessageBox(message, kCheckBoxCaption, MB_OK);
    return;
  }

  KDExpression expression(m_szExpression);
  const std::optional<std::int32_t> value = expression.Calculate();
  // Taken before the box: a count-down that ends the game meanwhile adds its row behind this one.
  const int n = m_listResults.GetItemCount();
  const LPCWSTR result = value == 24 ? kSucceed : kFailure;
  MessageBox(result, kResultBoxCaption, MB_OK);
  InsertResultRow(n, result);
  EndRound();
}

void CCardcalcDlg::OnSkip() {
  if (g_bRoundRunning != 1) return;
  EndRound();
  m_strExpression.Empty();
  UpdateData(FALSE);
  OnStartGame();
}

void CCardcalcDlg::InsertResultRow(int n, LPCWSTR result) {
  WCHAR number[16];
  wsprintfW(number, u"%d", n + 1);
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = n;
  item.pszText = number;
  m_listResults.InsertItem(&item);
  m_listResults.SetItemText(n, 1, result);
}

void CCardcalcDlg::EndRound() {
  ::KillTimer(m_hWnd, g_nCountDownTimer);
  g_bRoundRunning = 0;
  g_pGameDlg->m_progressCountDown.SendMessage(PBM_SETPOS, 0);
  g_pGameDlg->UpdateData(FALSE);
}
