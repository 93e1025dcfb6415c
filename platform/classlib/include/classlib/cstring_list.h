// CStringList: a doubly linked list of CString walked with POSITION values.
#pragma once

#include <ce/base.h>

#include "classlib/cstring.h"

// An opaque place in a list; NULL is before the head and behind the tail.
struct CPositionTag;
using POSITION = CPositionTag*;

class CStringList {
 public:
  CStringList() = default;
  ~CStringList();
  CStringList(const CStringList&) = delete;
  CStringList& operator=(const CStringList&) = delete;

  int GetCount() const { return count_; }
  BOOL IsEmpty() const { return count_ == 0; }

  POSITION AddHead(const CString& text);
  POSITION AddTail(const CString& text);
  // On an empty list, GetHead and GetTail give an empty string, RemoveHead removes nothing.
  CString& GetHead();
  CString& GetTail();
  CString RemoveHead();
  void RemoveAll();

  POSITION GetHeadPosition() const;
  // The string at pos; pos moves to the next one (NULL behind the tail).
  CString& GetNext(POSITION& pos);
  const CString& GetNext(POSITION& pos) const;
  CString& GetAt(POSITION pos);
  // The position of the index-th string, or NULL.
  POSITION FindIndex(int index) const;

 private:
  struct Node;
  Node* head_ = nullptr;
  Node* tail_ = nullptr;
  int count_ = 0;
  CString blank_;  // what the accessors give where there is no string
};
