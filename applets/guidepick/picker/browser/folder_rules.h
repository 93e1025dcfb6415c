// What the executable browser shows of a folder and where its buttons lead: programs are
// files whose names end in ".exe" or ".EXE" exactly; at the root the only folders shown are
// the flash disk's and the SD card's.
#pragma once

#include <ce/file.h>
#include <classlib/afx.h>

// The list's images.
constexpr int BROWSER_IMAGE_FOLDER = 0;
constexpr int BROWSER_IMAGE_PROGRAM = 1;
constexpr int BROWSER_HIDDEN = -1;

// A name whose last four characters are ".exe" or ".EXE" (a mixed-case extension is not).
bool IsProgramName(const CString& name);

// The image an entry is shown with, or BROWSER_HIDDEN.
int ShownImage(const WIN32_FIND_DATAW& entry, bool atRoot, const CString& sdFolder);

// The folder above one shown (each ends in "\"): FALSE, and nothing, for a folder text of 5
// characters or fewer.
bool ParentFolderOf(const CString& folder, CString* parent);
