/*
 * Keeps the guard box's texts twice, as constant English originals and as writable fields that a
 * language load overwrites, so that English can be copied back later.
 */
#include "shell/guard_texts.h"

#include "shell/text_copy.h"

const WCHAR kGuardTitleEnglish[] = u"Tips";
const WCHAR kGuardMessageEnglish[] =
    u"Your GPS Map are running, If you want to use the other GPS features, close the GPS Map";

WCHAR GuardTitle[GUARD_TITLE_UNITS] = u"Tips";
WCHAR GuardMessage[GUARD_MESSAGE_UNITS] =
    u"Your GPS Map are running, If you want to use the other GPS features, close the GPS Map";

void RestoreEnglishGuardTexts() {
  CopyTextCut(GuardTitle, GUARD_TITLE_UNITS, kGuardTitleEnglish);
  CopyTextCut(GuardMessage, GUARD_MESSAGE_UNITS, kGuardMessageEnglish);
}
