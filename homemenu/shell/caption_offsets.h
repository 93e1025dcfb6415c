// Where the texts of languages 1 to 11 come from in the language file, and where they go.
//
// Every language reads the ids base + offset from one file; languages 1 to 10 share one
// offset table, simplified Chinese (11) has its own.
#pragma once

#include <ce/base.h>

#include <shared/languages.h>

#include <functional>
#include <span>

enum class CaptionTargetKind { CellCaption, PageTitle, GuardTitle, GuardMessage };

struct CaptionOffset {
  int offset;
  CaptionTargetKind kind;
  int index;  // the cell or the page; unused for the guard texts
};

extern const CaptionOffset CaptionOffsets[16];
extern const CaptionOffset ChineseCaptionOffsets[18];

// The id base of a language 1 to 11; -1 for any other value.
int LanguageIdBase(int language);

// The offset table of a language 1 to 11; empty for any other value.
std::span<const CaptionOffset> CaptionOffsetsFor(int language);

// Copies the language's texts, looked up by id, into the cell captions, page titles and guard
// texts, each cut to its field. A lookup's text is copied before the next lookup.
void ApplyLanguageTexts(int language, const std::function<const WCHAR*(int id)>& lookup);
