#pragma once
// Number texts as the program reads them from its files and fields.

#include <QString>

namespace framework {

// A 32-bit signed decimal: an optional sign and digits, nothing else (no blanks). Throws
// std::runtime_error naming the text when it is no such number or does not fit.
int strToInt(const QString& text);

}  // namespace framework
