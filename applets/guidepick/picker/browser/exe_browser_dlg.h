// The executable browser: a full-screen skinned dialog listing one folder at a time as large
// icons, folders and programs. A tap on a folder opens it, a tap on a program ends the browser
// with its full path; skinned buttons scroll the list, go to the parent folder or leave
// without a choice.
#pragma once

#include <classlib/afx.h>

// The buttons, as m_nPressedButton records them.
constexpr int BROWSER_BUTTON_NONE = 0;
constexpr int BROWSER_BUTTON_BACK = 2;
constexpr int BROWSER_BUTTON_LIST_UP = 3;
constexpr int BROWSER_BUTTON_LIST_DOWN = 4;
constexpr int BROWSER_BUTTON_FOLDER_UP = 5;

class CExeBrowserDlg : public CDialog {
 public:
  explicit CExeBrowserDlg(CWnd* parent);
  ~CExeBrowserDlg() override;

  BOOL DestroyWindow() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

  // The chosen program's full path; empty unless a program was tapped.
  CString GetSelectedPath() const { return m_strSelectedPath; }

  void LoadBrowserSkin();
  void SetIconView();
  // The SD card's folder as the platform keeps it in the registry; empty when missing.
  static CString GetSdCardFolderName();
  // Shows the folder (its text ending in "\"); at the root only the flash disk's and the SD
  // card's folders among the folders.
  void ListDirectory(const CString& folder, BOOL atRoot);
  void OpenSelectedItem();
  void GoToParentFolder();
  void MakeFullScreen();
  void BlitRectToWindow(HBITMAP picture, int x, int y, int width, int height);
  void BlitRectToWindow(HBITMAP picture, const RECT& rect);
  void DrawBrowserTitle();

  CListCtrl m_list;
  CStatic m_folderHolder;
  CImageList m_imageList;
  int m_nScreenWidth = 0;
  int m_nScreenHeight = 0;
  int m_nPressedButton = BROWSER_BUTTON_NONE;
  HICON m_hIcon = nullptr;
  CRgn m_rgnList;
  CString m_strSdFolder;
  CBitmap m_bmpFolder;
  CBitmap m_bmpProgram;
  HBITMAP m_hbmNormal = nullptr;
  HBITMAP m_hbmPressed = nullptr;
  CString m_strNormalPicture;
  CString m_strPressedPicture;
  CBitmap m_bmpBlit;
  RECT m_rcListBackRect{0, 0, 0, 0};
  RECT m_rcListUp{0, 0, 0, 0};
  RECT m_rcListDown{0, 0, 0, 0};
  RECT m_rcFolderUp{0, 0, 0, 0};
  RECT m_rcListNoSliderRect{0, 0, 0, 0};
  RECT m_rcTitleRect{0, 0, 0, 0};
  RECT m_rcListRect{0, 0, 0, 0};
  int m_nTitleFontSize = 0;
  int m_nIconSpacingX = 150;
  int m_nIconSpacingY = 123;
  COLORREF m_crTitleText = 0;
  CString m_strSelectedPath;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnPaint();
  afx_msg void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  // Moves the list to its skin rectangle and shows only its region of it.
  void PlaceList();
  // The list's pictures, colours, font and spacing.
  void DressList();
  // LVM_SCROLL by dy pixels.
  void ScrollList(int dy);
};
