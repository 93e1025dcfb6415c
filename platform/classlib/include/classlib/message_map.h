// Message maps: each class's table of the messages it handles, written between
// BEGIN_MESSAGE_MAP(class, base) and END_MESSAGE_MAP() with the ON_ entries below. A message
// is looked up in the object's own class's table, then in its base class's and so on; what
// no table takes goes to the window's default procedure. Handlers have the platform's
// signatures, e.g. afx_msg void OnLButtonDown(UINT nFlags, CPoint point).
//
//   class CPageDlg : public CDialog { ... DECLARE_MESSAGE_MAP() };
//   BEGIN_MESSAGE_MAP(CPageDlg, CDialog)
//     ON_WM_PAINT()
//     ON_BN_CLICKED(1000, OnButton1)
//   END_MESSAGE_MAP()
#pragma once

#include <ce/ce.h>

#include <cstddef>
#include <cstdint>

#include "classlib/geometry.h"

#define afx_msg

class CCmdTarget;
class CDC;

// An entry's handler, called with the object and the message's parameters.
using AFX_PMSG = LRESULT (*)(CCmdTarget* target, WPARAM wparam, LPARAM lparam);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // the window message
  UINT nCode;     // for WM_COMMAND the notification code, for WM_NOTIFY the NMHDR code
  UINT nID;       // for WM_COMMAND and WM_NOTIFY the control id: nID to nLastID
  UINT nLastID;
  AFX_PMSG pfn;   // null ends the table
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the last table
  const AFX_MSGMAP_ENTRY* lpEntries;
  // The last plain message looked up in the chain from this table, and its entry (or none).
  mutable UINT nLastMessage = 0;
  mutable const AFX_MSGMAP_ENTRY* lpLastEntry = nullptr;
};

namespace afx_detail {

// Plain messages are looked up once per table and message: a small table of the answers
// (none included) serves every message after.
struct EntryCacheSlot {
  const AFX_MSGMAP* map = nullptr;
  UINT message = 0;
  const AFX_MSGMAP_ENTRY* entry = nullptr;
};
constexpr std::size_t kEntryCacheSize = 512;
inline EntryCacheSlot g_entry_cache[kEntryCacheSize];

inline EntryCacheSlot& CacheSlotOf(const AFX_MSGMAP* map, UINT message) {
  auto key = reinterpret_cast<std::uintptr_t>(map);
  return g_entry_cache[((key >> 4) ^ message) % kEntryCacheSize];
}

}  // namespace afx_detail

// What handles messages: it has a message map.
class CCmdTarget {
 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;
  virtual ~CCmdTarget() = default;

  // Calls the handler of a command (WM_COMMAND's id and notification code); FALSE when no
  // table of the class or its bases has one. pExtra and pHandlerInfo are not used.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
  virtual const AFX_MSGMAP* GetMessageMap() const;

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  // The first entry for the message (for WM_COMMAND and WM_NOTIFY also its code and id) in
  // the table chain that starts at `map`, or null.
  static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);
  // The same for a message that is neither WM_COMMAND nor WM_NOTIFY, answered from the
  // table's last answer or the cache.
  static const AFX_MSGMAP_ENTRY* FindPlainEntry(const AFX_MSGMAP* map, UINT message) {
    if (map->nLastMessage == message) return map->lpLastEntry;
    afx_detail::EntryCacheSlot& slot = afx_detail::CacheSlotOf(map, message);
    const AFX_MSGMAP_ENTRY* entry =
        slot.map == map && slot.message == message ? slot.entry : FillCacheSlot(slot, map, message);
    map->nLastMessage = message;
    map->lpLastEntry = entry;
    return entry;
  }

 private:
  static const AFX_MSGMAP_ENTRY* FillCacheSlot(afx_detail::EntryCacheSlot& slot, const AFX_MSGMAP* map,
                                               UINT message);
};

#define DECLARE_MESSAGE_MAP()                                 \
 protected:                                                   \
  static const AFX_MSGMAP* GetThisMessageMap();               \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                  \
    using ThisClass [[maybe_unused]] = theClass;                                     \
    using TheBaseClass = baseClass;                                                  \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                    \
  {0, 0, 0, 0, nullptr}};                                                    \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

// How each kind of entry calls its handler.
namespace afx_detail {

template <class Member>
struct ClassOf;
template <class C, class F>
struct ClassOf<F C::*> {
  using type = C;
};
// The object as the class that declares the handler (a base of the map's class).
template <auto F>
typename ClassOf<decltype(F)>::type& Self(CCmdTarget* target) {
  return *static_cast<typename ClassOf<decltype(F)>::type*>(target);
}
// The DC of WM_ERASEBKGND as a (temporary) CDC.
CDC* DcOf(WPARAM wparam);

template <auto F>
LRESULT Void(CCmdTarget* t, WPARAM, LPARAM) {
  (Self<F>(t).*F)();
  return 0;
}
template <auto F>
LRESULT EraseBkgnd(CCmdTarget* t, WPARAM w, LPARAM) {
  return (Self<F>(t).*F)(DcOf(w));
}
template <auto F>
LRESULT Pen(CCmdTarget* t, WPARAM w, LPARAM l) {
  (Self<F>(t).*F)(static_cast<UINT>(w), CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l)));
  return 0;
}
template <auto F>
LRESULT Key(CCmdTarget* t, WPARAM w, LPARAM l) {
  (Self<F>(t).*F)(static_cast<UINT>(w), static_cast<UINT>(LOWORD(l)), static_cast<UINT>(HIWORD(l)));
  return 0;
}
template <auto F>
LRESULT Timer(CCmdTarget* t, WPARAM w, LPARAM) {
  (Self<F>(t).*F)(static_cast<UINT>(w));
  return 0;
}
template <auto F>
LRESULT Notify(CCmdTarget* t, WPARAM, LPARAM l) {
  LRESULT result = 0;
  (Self<F>(t).*F)(reinterpret_cast<NMHDR*>(l), &result);
  return result;
}
template <auto F>
LRESULT Message(CCmdTarget* t, WPARAM w, LPARAM l) {
  return (Self<F>(t).*F)(w, l);
}

}  // namespace afx_detail

#define AFX_ENTRY(message, code, id, kind, member) \
  {message, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), &afx_detail::kind<member>},

// afx_msg void OnPaint() and so on.
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, 0, 0, Void, &ThisClass::OnPaint)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, 0, 0, Void, &ThisClass::OnDestroy)
#define ON_WM_CANCELMODE() AFX_ENTRY(WM_CANCELMODE, 0, 0, Void, &ThisClass::OnCancelMode)
// afx_msg BOOL OnEraseBkgnd(CDC* pDC)
#define ON_WM_ERASEBKGND() AFX_ENTRY(WM_ERASEBKGND, 0, 0, EraseBkgnd, &ThisClass::OnEraseBkgnd)
// afx_msg void OnLButtonDown(UINT nFlags, CPoint point), client coordinates
#define ON_WM_LBUTTONDOWN() AFX_ENTRY(WM_LBUTTONDOWN, 0, 0, Pen, &ThisClass::OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ENTRY(WM_LBUTTONUP, 0, 0, Pen, &ThisClass::OnLButtonUp)
#define ON_WM_MOUSEMOVE() AFX_ENTRY(WM_MOUSEMOVE, 0, 0, Pen, &ThisClass::OnMouseMove)
// afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
#define ON_WM_KEYDOWN() AFX_ENTRY(WM_KEYDOWN, 0, 0, Key, &ThisClass::OnKeyDown)
#define ON_WM_KEYUP() AFX_ENTRY(WM_KEYUP, 0, 0, Key, &ThisClass::OnKeyUp)
// afx_msg void OnTimer(UINT nIDEvent)
#define ON_WM_TIMER() AFX_ENTRY(WM_TIMER, 0, 0, Timer, &ThisClass::OnTimer)
// afx_msg void memberFxn(): a command or a button's click (notification code 0) from control id
#define ON_COMMAND(id, memberFxn) AFX_ENTRY(WM_COMMAND, 0, id, Void, &ThisClass::memberFxn)
#define ON_BN_CLICKED(id, memberFxn) AFX_ENTRY(WM_COMMAND, BN_CLICKED, id, Void, &ThisClass::memberFxn)
// afx_msg void memberFxn(NMHDR* pNMHDR, LRESULT* pResult): the result is the message's
#define ON_NOTIFY(code, id, memberFxn) AFX_ENTRY(WM_NOTIFY, code, id, Notify, &ThisClass::memberFxn)
// afx_msg LRESULT memberFxn(WPARAM wParam, LPARAM lParam)
#define ON_MESSAGE(message, memberFxn) AFX_ENTRY(message, 0, 0, Message, &ThisClass::memberFxn)
