// CDialog: a dialog built from a dialog template of the program's resources. DoModal runs it
// in the platform's modal loop: its owner disabled meanwhile, each message offered to
// PreTranslateMessage (where the dialog keys are handled: Esc gives OnCancel, Enter the
// default button or OnOK) before it is dispatched, until EndDialog, the dialog's window going
// or a quit message.
#pragma once

#include "classlib/cwnd.h"

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT template_id, CWnd* parent = nullptr);
  explicit CDialog(LPCWSTR template_name, CWnd* parent = nullptr);

  // IDOK, IDCANCEL or what EndDialog was given; -1 when the dialog could not be made or a
  // quit message ended it (the quit then goes on to the loop outside).
  virtual int DoModal();
  // A dialog without a loop of its own.
  BOOL Create(UINT template_id, CWnd* parent = nullptr);
  BOOL Create(LPCWSTR template_name, CWnd* parent = nullptr);
  // Exchanges the dialog data into the controls (UpdateData(FALSE)); TRUE: the first
  // control gets the focus.
  virtual BOOL OnInitDialog();
  // UpdateData(TRUE), then EndDialog(IDOK) when that succeeded.
  virtual void OnOK();
  virtual void OnCancel();
  void EndDialog(int result);
  BOOL PreTranslateMessage(MSG* msg) override;
  void MapDialogRect(LPRECT rect) const;

  // The dialog procedure of the class library's dialogs.
  static BOOL CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  LPCWSTR m_lpszTemplateName = nullptr;
  CWnd* m_pParentWnd = nullptr;

  DECLARE_MESSAGE_MAP()

 private:
  HWND CreateFromTemplate(HWND owner);
  int RunModalLoop();

  int m_nModalResult = -1;
  bool m_bInModalLoop = false;
  bool m_bContinueModal = false;
};
