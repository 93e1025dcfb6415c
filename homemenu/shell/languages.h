// The interface language: read from the parameter store, mirrored in the registry, and the
// texts of languages 1 to 11 loaded from the language file.
#pragma once

// The stored language, unchecked; 11 when the store cannot be read.
int GetLanguageIndex();

// Writes the language into the registry mirror and into the parameter store.
void SaveLanguage(int language);

// Loads the captions, titles and guard texts of a language 1 to 11.
void LoadLanguageCaptions(int language);
