#pragma once
// The settings file "Egenskaber.txt": seventeen values, one a line, in a fixed order.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace settings {

inline constexpr int lineCount = 17;

// The settings in the order of their lines. The main window's place is its outer frame.
struct Values {
    QString Dir;
    QString listeFilnavn;
    bool MapperCreated = false;
    quint32 interval = 0;  // milliseconds
    bool timerOn = false;
    int ikonIndex = 0;
    bool scaleBilleder = false;
    int colIndex = 0;
    bool showHints = false;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool leftPanelShown = false;
    bool showBaggrund = false;
    int bilW = 0;
    int bilH = 0;

    bool operator==(const Values&) const = default;
};

// The settings of a user without a settings file, under the given root folder.
Values builtIn(const QString& root);

// Takes the lines in order into values, each line replacing its value, and stops at the first line
// that is missing or holds no number where one belongs. Returns how many lines were taken.
// Numbers are 32-bit signed; a switch is on when it is not 0; the interval's 32 bits are unsigned.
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
