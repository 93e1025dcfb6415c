/*
 * Converts window messages between a program's own form and the one sent to another process.
 * Outgoing strips or copies what the sender's pointers refer to, Arrived rebuilds parameters on
 * the receiving side, AnswerData collects the text written there, and TakeAnswer puts it into the
 * sender's buffer. Both sides classify messages with one table, but only the receiver knows the
 * window's class, so class-specific pointers are cleared there.
 */
#include "window/message_marshal.h"

#include <ce/commctrl.h>
#include <ce/controls.h>
#include <ce/wstr.h>

#include <algorithm>
#include <cstring>

#include "window/window_record.h"

namespace ce::win {
namespace {

namespace protocol = devsim::protocol;

// What the parameters hold: plain numbers, text going in, a buffer to be filled, a pointer in
// lparam, or pointers in both.
enum class Carried { kNumbers, kTextIn, kTextOut, kPointerL, kPointersWL };

struct ClassMessage {
  const char16_t* class_name;  // nullptr: whatever the window's class
  UINT message;
  Carried carried;
};

// The messages of this platform whose parameters point at data. Message numbers from WM_USER
// on mean something only to the class that defines them.
constexpr ClassMessage kPointerMessages[] = {
    {nullptr, WM_CREATE, Carried::kPointerL},
    {nullptr, WM_SETTEXT, Carried::kTextIn},
    {nullptr, WM_GETTEXT, Carried::kTextOut},
    {nullptr, WM_NOTIFY, Carried::kPointerL},
    {nullptr, WM_STYLECHANGING, Carried::kPointerL},
    {nullptr, WM_STYLECHANGED, Carried::kPointerL},
    {nullptr, EM_GETSEL, Carried::kPointersWL},
    {nullptr, EM_REPLACESEL, Carried::kPointerL},
    {nullptr, CB_ADDSTRING, Carried::kPointerL},
    {nullptr, CB_GETLBTEXT, Carried::kPointerL},
    {nullptr, CB_INSERTSTRING, Carried::kPointerL},
    {nullptr, CB_FINDSTRING, Carried::kPointerL},
    {nullptr, CB_SELECTSTRING, Carried::kPointerL},
    {nullptr, CB_FINDSTRINGEXACT, Carried::kPointerL},
    {PROGRESS_CLASSW, PBM_GETRANGE, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_GETITEMRECT, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_HITTEST, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_GETORIGIN, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_SETITEMSTATE, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_GETITEMW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_SETITEMW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_INSERTITEMW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_GETCOLUMNW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_SETCOLUMNW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_INSERTCOLUMNW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_GETITEMTEXTW, Carried::kPointerL},
    {WC_LISTVIEWW, LVM_SETITEMTEXTW, Carried::kPointerL},
};

// How the message's parameters cross; the class name only matters from WM_USER on.
Carried CarriedBy(UINT message, const std::u16string* class_name) {
  for (const ClassMessage& m : kPointerMessages) {
    if (m.message != message) continue;
    if (!m.class_name) return m.carried;
    // Class names compare without regard to case. On a mismatch the search goes on, since another
    // class may use the same number.
    if (class_name && lstrcmpiW(class_name->c_str(), m.class_name) == 0) return m.carried;
  }
  return Carried::kNumbers;
}

std::vector<std::uint8_t> BytesOf(std::u16string_view text) {
  std::vector<std::uint8_t> bytes(text.size() * sizeof(char16_t));
  if (!bytes.empty()) std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}

// The characters of `bytes` up to the first terminator (an odd last byte dropped).
std::u16string TextOf(const std::vector<std::uint8_t>& bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  // Without a terminator find gives npos, and the minimum keeps the full length.
  text.resize(std::min(text.size(), text.find(u'\0')));
  return text;
}

}  // namespace

protocol::WindowMessage Outgoing(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, bool sent) {
  protocol::WindowMessage m;
  m.window = IdOf(hwnd);
  m.message = message;
  m.wparam = static_cast<std::uint64_t>(wparam);
  m.lparam = static_cast<std::int64_t>(lparam);
  // The target's class is not known here; the receiver clears what its class reads as a
  // pointer, so only the two carried texts need the sender's help.
  switch (CarriedBy(message, nullptr)) {
    case Carried::kTextIn: {
      m.lparam = 0;
      const auto* text = reinterpret_cast<const WCHAR*>(lparam);
      if (sent && text) {
        // Stops at 65535 characters, leaving room for the terminator within kMaxCarriedChars.
        std::size_t n = 0;
        while (n < kMaxCarriedChars - 1 && text[n] != 0) ++n;
        m.data = BytesOf(std::u16string_view(text, n));
        // The two zero bytes are one char16_t terminator. They also make an empty text arrive as
        // two bytes, which Arrived can tell from a null pointer, sent as no data.
        m.data.push_back(0);
        m.data.push_back(0);
      }
      break;
    }
    case Carried::kTextOut:
      // The buffer's address stays with the sender, which hands it to TakeAnswer when the reply
      // comes.
      m.lparam = 0;
      break;
    default:
      break;
  }
  return m;
}

LRESULT TakeAnswer(UINT message, WPARAM wparam, LPARAM lparam, const protocol::WindowSend::Reply& reply) {
  if (CarriedBy(message, nullptr) != Carried::kTextOut) return static_cast<LRESULT>(reply.result);
  auto* buffer = reinterpret_cast<WCHAR*>(lparam);
  // A size of 0 has no room even for the terminator, and would make wparam - 1 below wrap around.
  if (!buffer || wparam == 0) return 0;
  // The receiver is not trusted to have kept within the buffer.
  std::u16string text = TextOf(reply.data);
  // With a size of 5 and the text "window", n is 4: "wind" and a terminator are written. A
  // reported result of 6 exceeds n, so the caller sees 4.
  std::size_t n = std::min<std::size_t>(text.size(), wparam - 1);
  std::copy_n(text.data(), n, buffer);
  buffer[n] = 0;
  return reply.result >= 0 && static_cast<std::uint64_t>(reply.result) <= n ? static_cast<LRESULT>(reply.result)
                                                                            : static_cast<LRESULT>(n);
}

// lparam may point into text_, so the object has to outlive the window procedure's call.
// HandleSend keeps it until it has read AnswerData.
Arrived::Arrived(const protocol::WindowMessage& m, bool sent)
    : hwnd_(HwndOf(m.window)),
      message_(m.message),
      wparam_(static_cast<WPARAM>(m.wparam)),
      lparam_(static_cast<LPARAM>(m.lparam)) {
  const Window* w = Find(hwnd_);
  // An unknown window has no class name, so only the messages common to all classes are recognised
  // as pointers.
  const std::u16string* class_name = w && w->window_class ? &w->window_class->name : nullptr;
  switch (CarriedBy(message_, class_name)) {
    case Carried::kNumbers:
      return;
    case Carried::kTextIn:
      lparam_ = 0;
      if (sent && !m.data.empty()) {
        text_ = TextOf(m.data);
        lparam_ = reinterpret_cast<LPARAM>(text_.c_str());
      }
      return;
    case Carried::kTextOut: {
      lparam_ = 0;
      // Caps the allocation whatever size the message claims; wparam is lowered as well, so the
      // procedure sees the buffer's true size.
      const std::size_t size = std::min<std::uint64_t>(m.wparam, kMaxCarriedChars);
      wparam_ = static_cast<WPARAM>(size);
      if (!sent || size == 0) return;
      // Zero-filled, so a procedure that writes nothing yields an empty text.
      text_.assign(size, u'\0');
      text_out_ = true;
      lparam_ = reinterpret_cast<LPARAM>(text_.data());
      return;
    }
    case Carried::kPointersWL:
      wparam_ = 0;
      lparam_ = 0;
      return;
    case Carried::kPointerL:
      lparam_ = 0;
      return;
  }
}

std::vector<std::uint8_t> Arrived::AnswerData() const {
  if (!text_out_) return {};
  // The last place is kept for a terminator: a buffer of 4 filled without one gives 3 characters.
  // text_out_ is set only for a non-empty buffer, so size() - 1 cannot wrap.
  std::size_t n = std::min(text_.find(u'\0'), text_.size() - 1);
  return BytesOf(std::u16string_view(text_.data(), n));
}

}  // namespace ce::win
