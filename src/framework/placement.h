#pragma once
// Where windows go: on the screens there are, and back where they were, by their position files.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <optional>

class QWidget;

namespace framework {

// A window frame that lies outside every screen goes to home on the primary screen (home counted
// from its top-left corner), keeping its size where it fits.
QRect keptOnScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary, QPoint home);
// The areas of the screens that windows may use, and that of the primary screen.
QList<QRect> screenAreas();
QRect primaryScreenArea();
// The frame on the screens there are; one outside all of them comes back centred on the primary.
QRect centredIfOffScreens(const QRect& frame);

// A position file: a window's left edge and top edge in screen pixels, one a line, in decimal.
// Lines after the second are passed over; anything but two whole numbers gives nothing.
std::optional<QPoint> placeFromLines(const QStringList& lines);
QStringList placeLines(QPoint place);
// The place the file keeps; nothing when there is no such file or it cannot be read or used.
std::optional<QPoint> readPlace(const QString& path);
// Replaces the file atomically; throws when it cannot be written.
void writePlace(const QString& path, QPoint place);
// Places a window by its outer frame where its position file says, brought back onto the primary
// screen when that place is off every screen; without a usable file at fallback.
void placeByFile(QWidget* window, const QString& path, QPoint fallback);

}  // namespace framework
