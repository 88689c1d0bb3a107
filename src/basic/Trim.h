#pragma once

#include <QString>

namespace basic {

// Trimming removes blanks (character 32) only: tabs, line ends and NUL
// characters are kept, as stored fields rely on it.
QString trimSpaces(const QString &text);
QString trimLeadingSpaces(const QString &text);
QString trimTrailingSpaces(const QString &text);

} // namespace basic
