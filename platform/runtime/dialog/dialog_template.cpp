/*
 * Turns the bytes of a dialog template, short or extended, into a Template with its items. A
 * bounds-checked cursor walks the data once, front to back, so the order of the reads is the
 * format itself and can't be rearranged. A read past the end sets a lasting failure flag and
 * yields zeros, which lets the parser read several fields in a row and test for failure
 * afterwards: once after the header, then after each item.
 */
#include "dialog/dialog_template.h"

namespace ce::dlg {
namespace {

// Longer than any text a template holds; a damaged one stops here.
constexpr std::size_t kMaxText = 4096;
constexpr WORD kExtendedSignature = 0xFFFF;

class Cursor {
 public:
  Cursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool failed() const { return failed_; }
  std::size_t at() const { return at_; }

  std::uint32_t Read(int bytes) {
    // The position never passes the size, so this subtraction can't wrap. After one failure every
    // later read returns 0 without moving.
    if (failed_ || size_ - at_ < static_cast<std::size_t>(bytes)) {
      failed_ = true;
      return 0;
    }
    std::uint32_t v = 0;
    // Little-endian whatever the host: the bytes 34 12 give 0x1234.
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(data_[at_ + i]) << (8 * i);
    at_ += static_cast<std::size_t>(bytes);
    return v;
  }
  WORD Word() { return static_cast<WORD>(Read(2)); }
  DWORD Dword() { return Read(4); }
  short Short() { return static_cast<short>(Word()); }
  BYTE Byte() { return static_cast<BYTE>(Read(1)); }

  std::u16string Text() {
    std::u16string s;
    for (;;) {
      WORD c = Word();
      if (failed_ || c == 0) return s;
      // Exactly 4096 characters still pass if the terminator follows; one more fails the whole
      // template.
      if (s.size() == kMaxText) {
        failed_ = true;
        return s;
      }
      s.push_back(static_cast<char16_t>(c));
    }
  }
  NameOrOrdinal Name() {
    NameOrOrdinal n;
    // Peeking leaves the word in place, since in a text it is the first character. With under two
    // bytes left it gives 0, and Text() then records the failure.
    if (Peek() == 0xFFFF) {
      Word();
      n.is_ordinal = true;
      n.ordinal = Word();
    } else {
      n.text = Text();
    }
    return n;
  }
  void AlignTo4() {
    // Counted from the start of the template, not from the memory address: offset 18 skips 2
    // bytes, offset 20 none.
    std::size_t pad = (4 - at_ % 4) % 4;
    if (size_ - at_ < pad) {
      // Padding after the last item may be left off.
      at_ = size_;
      return;
    }
    at_ += pad;
  }
  void Bytes(std::size_t n, std::vector<std::uint8_t>* out) {
    if (failed_ || size_ - at_ < n) {
      failed_ = true;
      return;
    }
    out->assign(data_ + at_, data_ + at_ + n);
    at_ += n;
  }

 private:
  WORD Peek() const { return size_ - at_ >= 2 ? static_cast<WORD>(data_[at_] | (data_[at_ + 1] << 8)) : 0; }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// The styles (the extended form has a help id and the extended style first).
void ReadStyles(Cursor& c, bool extended, DWORD* style, DWORD* exstyle) {
  if (extended) c.Dword();  // help id
  DWORD first = c.Dword();
  DWORD second = c.Dword();
  *style = extended ? second : first;
  *exstyle = extended ? first : second;
}

template <class Placed>
void ReadPlace(Cursor& c, Placed* p) {
  p->x = c.Short();
  p->y = c.Short();
  p->cx = c.Short();
  p->cy = c.Short();
}

void ReadItem(Cursor& c, bool extended, TemplateItem* item) {
  c.AlignTo4();
  ReadStyles(c, extended, &item->style, &item->exstyle);
  ReadPlace(c, item);
  item->id = extended ? c.Dword() : c.Word();
  item->class_name = c.Name();
  item->title = c.Name();
  WORD extra = c.Word();  // bytes of creation data for the control's WM_CREATE
  c.Bytes(extra, &item->creation_data);
}

}  // namespace

bool ParseTemplate(const std::uint8_t* data, std::size_t size, Template* out) {
  *out = Template{};
  if (!data) return false;
  // The extended form starts with version 1 and its signature; the short one with its style.
  Cursor probe(data, size);
  // The second word is read only if the first is 1. The probe is a separate cursor, so a short
  // template is then read again from its first byte.
  out->extended = probe.Word() == 1 && probe.Word() == kExtendedSignature;
  Cursor c(data, size);
  if (out->extended) c.Dword();
  ReadStyles(c, out->extended, &out->style, &out->exstyle);
  WORD count = c.Word();
  ReadPlace(c, out);
  out->menu = c.Name();
  out->class_name = c.Name();
  out->title = c.Text();
  if (out->style & DS_SETFONT) {
    out->has_font = true;
    out->point_size = c.Word();
    if (out->extended) {
      out->weight = c.Word();
      out->italic = c.Byte();
      out->charset = c.Byte();
    }
    out->face = c.Text();
  }
  // Checked before the count is used, so a truncated header allocates no items.
  if (c.failed()) return false;
  out->items.resize(count);
  for (TemplateItem& item : out->items) {
    ReadItem(c, out->extended, &item);
    // The items read so far stay in the output, so on false the caller must not use it.
    if (c.failed()) return false;
  }
  return true;
}

}  // namespace ce::dlg
