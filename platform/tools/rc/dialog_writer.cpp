/*
 * Serialises a dialog description into a binary template, in the classic or the extended form.
 * EncodeDialog appends the header, the optional font and then the items to one Out buffer, whose
 * bytes are moved out at the end. Numbers go low byte first, and the order of the writes is the
 * format itself.
 */
#include "dialog_writer.h"

namespace rc {
namespace {

class Out {
 public:
  void Word(std::uint32_t v) {
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  void Dword(std::uint32_t v) {
    Word(v & 0xFFFF);
    Word(v >> 16);
  }
  void Byte(std::uint8_t v) { bytes_.push_back(v); }
  void Text(const std::u16string& s) {
    for (char16_t c : s) Word(c);
    Word(0);
  }
  void Name(const NameOrOrdinal& n) {
    // The word 0xFFFF announces an ordinal; an empty text is a single zero word.
    if (n.is_ordinal) {
      Word(0xFFFF);
      Word(n.ordinal);
    } else {
      Text(n.text);
    }
  }
  // Counts from the start of the template: 30 bytes grow to 32, while 32 stay as they are.
  void AlignTo4() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The unsigned 16-bit step prevents sign extension: -1 becomes 0xFFFF, not 0xFFFFFFFF.
std::uint32_t Coordinate(std::int16_t v) { return static_cast<std::uint16_t>(v); }

// The styles (the extended form puts a help id and the extended style first) and the place.
void Head(Out& out, bool extended, std::uint32_t style, std::uint32_t exstyle) {
  if (extended) {
    out.Dword(0);  // help id
    out.Dword(exstyle);
    out.Dword(style);
  } else {
    out.Dword(style);
    out.Dword(exstyle);
  }
}

void Place(Out& out, std::int16_t x, std::int16_t y, std::int16_t cx, std::int16_t cy) {
  out.Word(Coordinate(x));
  out.Word(Coordinate(y));
  out.Word(Coordinate(cx));
  out.Word(Coordinate(cy));
}

}  // namespace

std::vector<std::uint8_t> EncodeDialog(const DialogResource& d) {
  Out out;
  if (d.extended) {
    out.Word(1);       // version
    out.Word(0xFFFF);  // the extended form's signature
  }
  Head(out, d.extended, d.style, d.exstyle);
  out.Word(static_cast<std::uint32_t>(d.items.size()));
  Place(out, d.x, d.y, d.cx, d.cy);
  out.Word(0);  // no menu
  out.Text(d.class_name);
  out.Text(d.caption);
  // Readers of a template look for a font when the style has DS_SETFONT, so has_font must agree
  // with that bit.
  if (d.has_font) {
    out.Word(d.point_size);
    if (d.extended) {
      out.Word(d.weight);
      out.Byte(d.italic);
      out.Byte(d.charset);
    }
    out.Text(d.face);
  }
  for (const DialogItem& item : d.items) {
    out.AlignTo4();
    Head(out, d.extended, item.style, item.exstyle);
    Place(out, item.x, item.y, item.cx, item.cy);
    // The classic form has only 16 bits for the id.
    if (d.extended) {
      out.Dword(item.id);
    } else {
      out.Word(item.id & 0xFFFF);
    }
    out.Name(item.class_name);
    out.Name(item.title);
    out.Word(0);  // no creation data
  }
  return out.Take();
}

}  // namespace rc
