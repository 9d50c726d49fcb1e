#pragma once
// Number texts as the program reads them from its files and fields, and shows them.

#include <QString>

namespace framework {

// A 32-bit signed decimal: an optional sign and digits, nothing else (no blanks). Throws
// std::runtime_error naming the text when it is no such number or does not fit.
int strToInt(const QString& text);

// A number in the user's locale: digits with its decimal separator and an optional leading minus,
// no group separators. Throws std::runtime_error naming the text when it is no such number.
double strToFloat(const QString& text);

// The nearest 32-bit integer; a value exactly halfway goes to the even neighbour (212.5 gives 212,
// 213.5 gives 214). Throws std::runtime_error when the value is no number or does not fit.
int roundToEven(double value);

// General format: at most 15 significant digits, trailing zeros dropped, the locale's decimal
// separator; scientific ("1,5E-7") below 0.00001 and from 16 integer digits on.
QString floatToStr(double value);

// Steps an index by delta among count places, wrapping round at both ends.
int stepRound(int index, int delta, int count);

}  // namespace framework
