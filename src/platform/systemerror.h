#pragma once

#include <QString>

// Plain words for a failed system call's errno, for messages people read ("no space left on the
// device"); the C library's own texts are terse and capitalised mid-sentence.
QString systemErrorText(int errnum);
