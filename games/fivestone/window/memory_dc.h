// A memory device context that also keeps the size of the picture selected into it, since
// the pictures' recorded sizes are not always their bitmaps' own.
#pragma once

#include <cstdint>

#include <classlib/cdc.h>
#include <classlib/geometry.h>

class CMemoryDC : public CDC {
 public:
  CMemoryDC() = default;
  ~CMemoryDC() override = default;

  void SetSize(int width, int height) {
    m_nWidth = width;
    m_nHeight = height;
  }
  CSize GetSize() const { return CSize(m_nWidth, m_nHeight); }

  std::int32_t m_nWidth = 0;
  std::int32_t m_nHeight = 0;
};
