// The probe's dialogs. The main page: its pen releases act by the quarter of its width they
// fall in (a nested dialog, a message box, DestroyWindow, PostQuitMessage(5)); its timer
// writes "tick N"; Enter clicks its default button. The nested dialog: a release posts the
// quit with 7. Every step goes to the journal as "classlib_probe: what".
#pragma once

#include "classlib/afx.h"

namespace probe {

class CProbeDlg : public CDialog {
 public:
  CProbeDlg();
  ~CProbeDlg() override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT id);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnDestroy();
  afx_msg void OnDefault();
  DECLARE_MESSAGE_MAP()

 private:
  HICON m_hIcon = nullptr;
  int m_nTicks = 0;
};

class CNestedDlg : public CDialog {
 public:
  explicit CNestedDlg(CWnd* parent);
  BOOL OnInitDialog() override;

 protected:
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

// Writes "started W x H units X Y" for the dialog: its client size and base units.
void LogStart(const char16_t* what, CDialog& dialog);

}  // namespace probe
