// Saves the shell's process-wide tables and state before a test and puts them back after it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "shell/cell_table.h"
#include "shell/guard_texts.h"
#include "shell/page_table.h"
#include "shell/shell_state.h"

// A derived fixture must call this SetUp before it changes a table and this TearDown after its own
// cleanup.
class ShellTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // std::copy does not check the target's size, so the arrays below must be as long as the
    // tables they save.
    std::copy(std::begin(CellTable), std::end(CellTable), cells_);
    std::copy(std::begin(PageTable), std::end(PageTable), pages_);
    std::copy(std::begin(GuardTitle), std::end(GuardTitle), title_);
    std::copy(std::begin(GuardMessage), std::end(GuardMessage), message_);
    state_ = shellState;
    // Comes after the saving, so each test starts from the initial state without losing the
    // earlier one.
    InitShellState();
  }
  void TearDown() override {
    std::copy(std::begin(cells_), std::end(cells_), CellTable);
    std::copy(std::begin(pages_), std::end(pages_), PageTable);
    std::copy(std::begin(title_), std::end(title_), GuardTitle);
    std::copy(std::begin(message_), std::end(message_), GuardMessage);
    // Restores the members by plain assignment; a test that created handles has to delete them
    // itself first.
    shellState = state_;
  }

 private:
  Cell cells_[CELL_NONE];
  Page pages_[PAGE_COUNT];
  WCHAR title_[GUARD_TITLE_UNITS];
  WCHAR message_[GUARD_MESSAGE_UNITS];
  ShellState state_;
};
