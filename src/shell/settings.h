#pragma once
// The settings file "Egenskaber.txt": seventeen values, one a line, in a fixed order. Which value
// goes on which line, with its type and built-in value, is said once, in the table of settings.cpp.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <variant>

namespace settings {

// The number of lines, one a value.
extern const int lineCount;

// A value as its line holds it: a text, a switch, a signed or an unsigned 32-bit number.
using Value = std::variant<QString, bool, int, quint32>;

// The settings in the order of their lines, each of its line's type; at first every one is empty
// or 0. The main window's place is its outer frame.
struct Values {
    Values();
    QList<Value> lines;
    bool operator==(const Values&) const = default;
};

// The settings of a user without a settings file, under the given root folder.
Values builtIn(const QString& root);

// Takes the lines in order into values, each line replacing its value, and stops at the first line
// that is missing or holds no number where one belongs. Returns how many lines were taken.
// Numbers are 32-bit signed; a switch is on when it is not 0; the interval's 32 bits are unsigned,
// and more than the timer holds (timerInterval) is read as its longest.
int fromLines(const QStringList& lines, Values& values);
QStringList toLines(const Values& values);

// The milliseconds of the seconds typed in the interval field. Throws when the text is no number
// or the milliseconds do not fit 32 bits.
quint32 intervalMilliseconds(const QString& seconds);
// The slideshow timer counts at most 2147483647 milliseconds (24.8 days); longer intervals get that.
int timerInterval(quint32 milliseconds);

// A window frame that lies outside every screen goes back to the built-in place on the primary
// screen, keeping its size where it fits.
QRect keptOnScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary);

}  // namespace settings
