/*
 * Finds the handler for a message by walking a chain of message maps from the most derived class
 * to its bases, so a derived class's entry hides the base's. Commands and notifications are also
 * matched by code and id range; other messages by number alone.
 */
#include <cstdint>

#include "classlib/cdc.h"
#include "classlib/message_map.h"

namespace {

const AFX_MSGMAP_ENTRY* Search(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  bool by_control = message == WM_COMMAND || message == WM_NOTIFY;
  for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    // An entry with a null pfn ends each table, so a real entry must have a handler.
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
      if (e->nMessage != message) continue;
      if (!by_control || (e->nCode == code && id >= e->nID && id <= e->nLastID)) return e;
    }
  }
  return nullptr;
}

}  // namespace

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id) {
  if (message == WM_COMMAND || message == WM_NOTIFY) return Search(map, message, code, id);
  return FindPlainEntry(map, message);
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FillCacheSlot(afx_detail::EntryCacheSlot& slot, const AFX_MSGMAP* map,
                                                  UINT message) {
  slot.map = map;
  slot.message = message;
  // A null result is stored as well, so the slot can also remember that the map has no handler.
  slot.entry = Search(map, message, 0, 0);
  return slot.entry;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void*, void*) {
  // The mask makes a negative code comparable with a 16-bit one: -1 becomes 0xFFFF.
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode) & 0xFFFF, nID);
  if (!e) return FALSE;
  e->pfn(this, 0, 0);
  return TRUE;
}

namespace afx_detail {

CDC* DcOf(WPARAM wparam) { return CDC::FromHandle(reinterpret_cast<HDC>(wparam)); }

}  // namespace afx_detail
