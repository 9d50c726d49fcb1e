/*
 * Keeps windows on the usable screen areas and restores their places from two-line position files.
 * readPlace reads a file through placeFromLines; placeByFile pairs the kept point with the
 * window's expected outer size, passes that frame through centredIfOffScreens and hands its corner
 * to setOuterPlace. writePlace stores a point through placeLines. Reading catches runtime_error,
 * so a broken file gives no place and the window goes to its fallback instead of throwing.
 */
#include "framework/placement.h"

#include "framework/numbers.h"
#include "framework/widgets.h"
#include "platform/platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <stdexcept>

namespace framework {

// A frame that overlaps any screen by even one pixel is left alone; with no screens listed it
// always goes home.
QRect keptOnScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary, QPoint home) {
    for (const QRect& screen : screens)
        if (screen.intersects(frame))
            return frame;
    // With primary 1920x1080 at 0,0, home 100,50 and frame 2000x900, room is 1820x1030 and the
    // frame becomes 1820x900 at 100,50.
    const QPoint place = primary.topLeft() + home;
    const QSize room = primary.size() - QSize(home.x(), home.y());
    return {place, frame.size().boundedTo(room)};
}

QList<QRect> screenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

QRect primaryScreenArea() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen the area is empty, so an off-screen frame lands at 0,0 with zero
    // size.
    return primary ? primary->availableGeometry() : QRect();
}

QRect centredIfOffScreens(const QRect& frame) {
    const QRect primary = primaryScreenArea();
    // A frame larger than the primary screen gets 0 on that side rather than a negative offset.
    const QPoint home(std::max(0, (primary.width() - frame.width()) / 2),
                      std::max(0, (primary.height() - frame.height()) / 2));
    return keptOnScreens(frame, screenAreas(), primary, home);
}

std::optional<QPoint> placeFromLines(const QStringList& lines) {
    if (lines.size() < 2)
        return std::nullopt;
    try {
        return QPoint(strToInt(lines[0]), strToInt(lines[1]));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

QStringList placeLines(QPoint place) { return {QString::number(place.x()), QString::number(place.y())}; }

std::optional<QPoint> readPlace(const QString& path) {
    if (!platform::fileExists(path))
        return std::nullopt;
    try {
        return placeFromLines(platform::readLines(path));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

void writePlace(const QString& path, QPoint place) { platform::writeLines(path, placeLines(place)); }

void placeByFile(QWidget* window, const QString& path, QPoint fallback) {
    const std::optional<QPoint> kept = readPlace(path);
    if (!kept) {
        setOuterPlace(window, fallback);
        return;
    }
    const QRect frame(*kept, expectedOuterGeometry(window).size());
    setOuterPlace(window, centredIfOffScreens(frame).topLeft());
}

}  // namespace framework
