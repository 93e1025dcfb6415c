// The symbol keys and "<-": they edit the expression in every state, without a length limit.
#include "game/cardcalc_dlg.h"

const LPCWSTR KeySymbols[16] = {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8",
                                u"9", u"0", u"+", u"-", u"*", u"/", u"(", u")"};

void CCardcalcDlg::AppendSymbol(LPCWSTR symbol) {
  UpdateData(TRUE);
  m_strExpression += symbol;
  UpdateData(FALSE);
}

void CCardcalcDlg::OnBackspace() {
  UpdateData(TRUE);
  if (!m_strExpression.IsEmpty()) m_strExpression.Delete(m_strExpression.GetLength() - 1);
  UpdateData(FALSE);
}
