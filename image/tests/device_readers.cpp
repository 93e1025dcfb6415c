/*
 * Reads settings, language texts and parameter slots of the sample image through the device
 * library. Construction of SampleConf, SampleText and SampleParam start with SampleImage, because
 * the library finds its files through DEVSIM_ROOT, which that call sets.
 */
#include "device_readers.h"

#include "image_test_support.h"
#include "shared/lang_text.h"
#include "shared/param_store.h"

namespace image::test {

namespace {

// Passed as the default so that String can tell a missing key from one with an empty value.
constexpr char16_t kMissing[] = u"\x01missing";

}  // namespace

std::u16string U(const char* ascii) {
  return std::u16string(ascii, ascii + std::char_traits<char>::length(ascii));
}

SampleConf::SampleConf(const char* name) {
  SampleImage();  // names the sample image by DEVSIM_ROOT
  conf_ = std::make_unique<ConfFile>(U(name).c_str());
}

std::optional<std::u16string> SampleConf::String(const char* section, const char* key) const {
  const CString value = conf_->GetString(U(section).c_str(), U(key).c_str(), kMissing);
  if (value == kMissing) return std::nullopt;
  return std::u16string(static_cast<LPCWSTR>(value));
}

std::optional<layout::Rect> SampleConf::Rect(const char* section, const char* key) const {
  // Doubles as the mark for "no rectangle", so a stored -1,-1,-1,-1 also reads as none.
  const RECT none{-1, -1, -1, -1};
  const RECT r = conf_->GetRect(U(section).c_str(), U(key).c_str(), &none);
  if (r.left == -1 && r.top == -1 && r.right == -1 && r.bottom == -1) return std::nullopt;
  return layout::Rect{r.left, r.top, r.right, r.bottom};
}

int SampleConf::Int(const char* section, const char* key) const {
  return conf_->GetInt(U(section).c_str(), U(key).c_str(), 0);
}

std::u16string SampleText(const std::u16string& devicePath, int id) {
  SampleImage();
  LangText text;
  text.Load(devicePath.c_str());
  return text.Get(id);
}

std::optional<std::uint32_t> SampleParam(int slot) {
  SampleImage();
  DWORD value = 0;
  DWORD length = 0;
  // The 4 is the size of the DWORD that receives the value.
  if (!ReadParam(static_cast<DWORD>(slot), &value, 4, &length)) return std::nullopt;
  return value;
}

}  // namespace image::test
