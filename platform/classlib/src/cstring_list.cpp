/*
 * Keeps strings in a doubly linked list and hands out node addresses as POSITION values, with null
 * meaning no node. A position stays good while other nodes come and go, but not after its own node
 * is removed. The list owns its nodes and frees them on destruction.
 */
#include "classlib/cstring_list.h"

struct CStringList::Node {
  CString text;
  Node* prev = nullptr;
  Node* next = nullptr;
};

namespace {

template <class Node>
POSITION ToPosition(Node* node) {
  return reinterpret_cast<POSITION>(node);
}

}  // namespace

CStringList::~CStringList() { RemoveAll(); }

POSITION CStringList::AddHead(const CString& text) {
  Node* node = new Node{text, nullptr, head_};
  // In an empty list the new node becomes the tail as well, so head_ and tail_ are both null or
  // both set.
  if (head_) head_->prev = node;
  else tail_ = node;
  head_ = node;
  ++count_;
  return ToPosition(node);
}

POSITION CStringList::AddTail(const CString& text) {
  Node* node = new Node{text, tail_, nullptr};
  if (tail_) tail_->next = node;
  else head_ = node;
  tail_ = node;
  ++count_;
  return ToPosition(node);
}

// An empty list answers with blank_, cleared on each such call so that text written through an
// earlier reference doesn't show up again.
CString& CStringList::GetHead() { return head_ ? head_->text : (blank_ = CString()); }

CString& CStringList::GetTail() { return tail_ ? tail_->text : (blank_ = CString()); }

CString CStringList::RemoveHead() {
  if (!head_) return CString();
  Node* node = head_;
  head_ = node->next;
  if (head_) head_->prev = nullptr;
  else tail_ = nullptr;
  --count_;
  // The text is moved out before its node is deleted.
  CString text = std::move(node->text);
  delete node;
  return text;
}

void CStringList::RemoveAll() {
  while (head_) {
    Node* next = head_->next;
    delete head_;
    head_ = next;
  }
  tail_ = nullptr;
  count_ = 0;
}

POSITION CStringList::GetHeadPosition() const { return ToPosition(head_); }

// Returns the text at pos and steps pos to the following node; after the last one pos is null,
// which ends a caller's loop.
CString& CStringList::GetNext(POSITION& pos) {
  Node* node = reinterpret_cast<Node*>(pos);
  if (!node) return blank_ = CString();
  pos = ToPosition(node->next);
  return node->text;
}

const CString& CStringList::GetNext(POSITION& pos) const {
  return const_cast<CStringList*>(this)->GetNext(pos);
}

CString& CStringList::GetAt(POSITION pos) {
  Node* node = reinterpret_cast<Node*>(pos);
  return node ? node->text : (blank_ = CString());
}

POSITION CStringList::FindIndex(int index) const {
  // Counts from the head, so the cost grows with the index; an index past the end gives null.
  if (index < 0) return nullptr;
  Node* node = head_;
  while (node && index-- > 0) node = node->next;
  return ToPosition(node);
}
