/*
 * Tests CStringList by adding at both ends, walking, indexing and removing, then by the same calls
 * on an empty list, which must answer with empty strings and null positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/cstring_list.h"

namespace {

// Copies the texts in list order. GetNext moves pos on as it reads, and a null position ends the
// loop.
std::vector<std::u16string> Walk(const CStringList& list) {
  std::vector<std::u16string> out;
  for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(static_cast<LPCWSTR>(list.GetNext(pos)));
  return out;
}

using Texts = std::vector<std::u16string>;

TEST(CStringList, KeepsOrderAndWalks) {
  CStringList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  list.AddTail(u"2");
  list.AddTail(u"3");
  list.AddHead(u"1");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(Walk(list), (Texts{u"1", u"2", u"3"}));
  EXPECT_EQ(list.GetHead(), u"1");
  EXPECT_EQ(list.GetTail(), u"3");
  POSITION second = list.FindIndex(1);
  // GetAt gives a reference, so assigning to it changes the list's own text.
  list.GetAt(second) = u"two";
  // Indexes outside 0 to 2 give a null position.
  EXPECT_EQ(list.FindIndex(3), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);
  EXPECT_EQ(list.RemoveHead(), u"1");
  EXPECT_EQ(Walk(list), (Texts{u"two", u"3"}));
  list.RemoveAll();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(Walk(list), Texts{});
  list.AddTail(u"again");
  EXPECT_EQ(Walk(list), (Texts{u"again"}));
}

TEST(CStringList, AnEmptyListGivesEmptyStrings) {
  CStringList list;
  EXPECT_TRUE(list.GetHead().IsEmpty());
  EXPECT_TRUE(list.RemoveHead().IsEmpty());
  POSITION none = nullptr;
  // A null position gives an empty string and stays null.
  EXPECT_TRUE(list.GetNext(none).IsEmpty());
  EXPECT_EQ(none, nullptr);
  // A list emptied by removal must answer like one never filled.
  list.AddTail(u"x");
  list.RemoveHead();
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.GetTail().IsEmpty());
}

}  // namespace
