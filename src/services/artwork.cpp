/*
 * Draws the program's pictures in code with QPainter and hands them out as framework::ImageList
 * objects. Each list is built from a size, a count and a function that draws the image of an
 * index. Every picture starts in drawn, which gives a transparent, antialiased square. sized and
 * smallFolder scale a fixed canvas of 16 or 36 units to the pixel size asked for, so one drawing
 * serves several sizes. The public functions pair the index enums of artwork.h with these
 * drawings, either in tables that must list the indexes in order or, for the viewer, by placing
 * each drawing at its index in a vector.
 */
#include "services/artwork.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace artwork {

namespace {

// A transparent square painted by draw, smoothed.
QPixmap drawn(int size, const std::function<void(QPainter&)>& draw) {
    // A new QPixmap holds undefined pixels, so the fill is needed to keep everything outside the
    // drawn shapes see-through.
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    draw(g);
    // The painter is ended before the pixmap is returned, so no painter is still active on it when
    // the copy leaves.
    g.end();
    return p;
}

// The folder of the folder icons on a canvas of 36 x 36 units, its outline pen units wide; open,
// its front leans back.
void drawFolder(QPainter& g, const QColor& colour, double pen, bool open) {
    // The back sheet with its tab comes first in a darker shade, so the lighter front drawn after
    // it covers its lower part; the outline is darker still.
    g.setPen(QPen(colour.darker(160), pen));
    g.setBrush(colour.darker(115));
    g.drawPolygon(
        QPolygonF({QPointF(3, 9), QPointF(13, 9), QPointF(16, 6), QPointF(33, 6), QPointF(33, 30), QPointF(3, 30)}));
    g.setBrush(colour);
    // Open, the front is a slanted shape whose top edge, at y 15.5, starts 6 units right of its
    // bottom edge, so it seems to lean back; shut, it is a rounded rectangle from y 12 to 31.
    if (open)
        g.drawPolygon(QPolygonF({QPointF(9, 15.5), QPointF(35, 15.5), QPointF(30.5, 30), QPointF(3, 30)}));
    else
        g.drawRoundedRect(QRectF(3, 12, 30, 19), 2, 2);
}

QPixmap folder(const QColor& colour, int emblem) {
    return drawn(36, [&](QPainter& g) {
        drawFolder(g, colour, 1.2, false);
        // Index 0 keeps the plain folder; every other index gets one of four emblems by emblem %
        // 4, so folder 5 gets the square (5 % 4 is 1), folder 4 the circle, and the shapes repeat
        // every four indexes.
        if (emblem > 0) {
            // Emblems tell the coloured folders apart where colours alone are too close.
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(255, 255, 255, 200));
            const QPointF c(18, 21.5);
            switch (emblem % 4) {
            case 0: g.drawEllipse(c, 5, 5); break;
            case 1: g.drawRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9)); break;
            case 2: {
                QPolygonF star;
                for (int i = 0; i < 10; ++i) {
                    // Ten points alternate between radius 6 and 2.5, 36 degrees apart, starting
                    // straight up at -90 degrees: i 0 lands at (18, 15.5), the top tip, which
                    // makes a five-pointed star.
                    const double r = i % 2 ? 2.5 : 6.0, a = M_PI / 5 * i - M_PI / 2;
                    star << QPointF(c.x() + r * cos(a), c.y() + r * sin(a));
                }
                g.drawPolygon(star);
                break;
            }
            case 3:
                g.drawPolygon(QPolygonF({c + QPointF(0, -5.5), c + QPointF(5.5, 4.5), c + QPointF(-5.5, 4.5)}));
                break;
            }
        }
    });
}

// A white letter on a disc: the boxes' symbols, information and help.
QPixmap letter(const QString& text, const QColor& colour, int size) {
    return drawn(size, [&](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(colour);
        // The disc is inset one pixel on each side so its antialiased edge is not cut off; the
        // letter is two thirds of the size in integer pixels, 24 for the 36-pixel symbol and 21
        // for the 32-pixel one.
        g.drawEllipse(QRectF(1, 1, size - 2, size - 2));
        QFont font = g.font();
        font.setBold(true);
        font.setPixelSize(size * 2 / 3);
        g.setFont(font);
        g.setPen(Qt::white);
        g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    });
}

QPixmap swatch(const QColor& colour) {
    return drawn(16, [&](QPainter& g) {
        g.setPen(QPen(QColor(60, 60, 60), 1));
        g.setBrush(colour);
        g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    });
}

// The pictures of the editing actions: a quarter turn, a mirror, resizing, free turning, editing.
QPixmap turn(bool clockwise) {
    return drawn(16, [&](QPainter& g) {
        // The anticlockwise picture is the clockwise one mirrored: the transform maps x to 16 - x,
        // flipping it about its middle.
        if (!clockwise)
            g.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
        g.setPen(QPen(QColor(40, 90, 170), 2, Qt::SolidLine, Qt::RoundCap));
        // Qt measures arc angles in sixteenths of a degree, counter-clockwise positive, so a span
        // of -270 degrees from the left point runs three quarters of the circle clockwise.
        g.drawArc(QRectF(3, 3, 10, 10), 180 * 16, -270 * 16);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 90, 170));
        g.drawPolygon(QPolygonF({QPointF(5.5, 11), QPointF(1, 9.5), QPointF(3, 14.5)}));
    });
}

QPixmap mirror(bool topToBottom) {
    return drawn(16, [&](QPainter& g) {
        // Top to bottom swaps x and y, so the left and right halves become top and bottom, and the
        // dashed line at x 8 becomes a horizontal line at y 8.
        if (topToBottom)
            g.setTransform(QTransform(0, 1, 1, 0, 0, 0));
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 90, 170));
        g.drawPolygon(QPolygonF({QPointF(7, 2), QPointF(7, 14), QPointF(1, 14)}));
        g.setBrush(QColor(150, 180, 220));
        g.drawPolygon(QPolygonF({QPointF(9, 2), QPointF(9, 14), QPointF(15, 14)}));
        g.setPen(QPen(QColor(60, 60, 60), 1, Qt::DashLine));
        g.drawLine(QPointF(8, 0.5), QPointF(8, 15.5));
    });
}

QPixmap resizeArrows() {
    return drawn(16, [&](QPainter& g) {
        g.setPen(QPen(QColor(90, 90, 90), 1));
        g.setBrush(QColor(210, 225, 245));
        g.drawRect(QRectF(1.5, 1.5, 13, 13));
        g.setPen(QPen(QColor(40, 90, 170), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
        g.drawPolyline(QPolygonF({QPointF(7.5, 4.5), QPointF(11.5, 4.5), QPointF(11.5, 8.5)}));
        g.drawPolyline(QPolygonF({QPointF(4.5, 7.5), QPointF(4.5, 11.5), QPointF(8.5, 11.5)}));
    });
}

QPixmap freeTurn() {
    return drawn(16, [&](QPainter& g) {
        // The rectangle is drawn in a frame turned 20 degrees anticlockwise about the centre (8,
        // 8); resetTransform returns to the plain canvas so the arc around it is not turned too.
        g.translate(8, 8);
        g.rotate(-20);
        g.setPen(QPen(QColor(90, 90, 90), 1));
        g.setBrush(QColor(210, 225, 245));
        g.drawRect(QRectF(-5, -4, 10, 8));
        g.resetTransform();
        g.setPen(QPen(QColor(40, 90, 170), 1.6, Qt::SolidLine, Qt::RoundCap));
        g.drawArc(QRectF(1, 1, 14, 14), 20 * 16, 120 * 16);
    });
}

QPixmap pencil() {
    return drawn(16, [&](QPainter& g) {
        g.translate(8, 8);
        // Turned 45 degrees about the centre, the body from y -7 to 3 and the tip down to 7.5 lie
        // along the diagonal.
        g.rotate(45);
        g.setPen(QPen(QColor(60, 60, 60), 0.8));
        g.setBrush(QColor(240, 190, 60));
        g.drawRect(QRectF(-2.5, -7, 5, 10));
        g.setBrush(QColor(240, 210, 170));
        g.drawPolygon(QPolygonF({QPointF(-2.5, 3), QPointF(2.5, 3), QPointF(0, 7.5)}));
    });
}

// An anvil: where the numbers are hammered out.
QPixmap anvil() {
    return drawn(16, [&](QPainter& g) {
        g.setPen(QPen(QColor(40, 40, 40), 0.8));
        g.setBrush(QColor(110, 110, 120));
        QPainterPath top;
        // The top is a flat face from x 1 to 15 that narrows to x 5 to 11 and curves back to the
        // left corner as the horn; the waist and base below are plain rectangles.
        top.moveTo(1, 5);
        top.lineTo(15, 5);
        top.lineTo(15, 8);
        top.lineTo(11, 9);
        top.lineTo(5, 9);
        top.quadTo(2, 8, 1, 5);
        g.drawPath(top);
        g.drawRect(QRectF(6, 9, 4, 3));
        g.drawRect(QRectF(3.5, 12, 9, 2.5));
    });
}

// Two pictures, one before the other.
QPixmap pictures() {
    return drawn(16, [&](QPainter& g) {
        // The back picture at (4.5, 1.5) is drawn first so the front one at (1.5, 4.5) covers part
        // of it; every shape is placed relative to at.
        for (const QPointF& at : {QPointF(4.5, 1.5), QPointF(1.5, 4.5)}) {
            g.setPen(QPen(QColor(90, 90, 90), 1));
            g.setBrush(Qt::white);
            g.drawRect(QRectF(at, QSizeF(10, 9)));
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(110, 170, 90));
            g.drawPolygon(
                QPolygonF({at + QPointF(1, 8), at + QPointF(4, 4), at + QPointF(6.5, 6.5), at + QPointF(9, 8)}));
            g.setBrush(QColor(240, 190, 60));
            g.drawEllipse(at + QPointF(7.5, 2.5), 1.3, 1.3);
        }
    });
}

// A transparent square of size pixels painted by draw on a canvas of 16 x 16 units, so that one
// drawing serves the 16-pixel images of the viewer and the 20-pixel ones of the main window.
QPixmap sized(int size, const std::function<void(QPainter&)>& draw) {
    return drawn(size, [&](QPainter& g) {
        // For the 20-pixel images the scale is 1.25, so a 2-unit pen comes out 2.5 pixels wide.
        g.scale(size / 16.0, size / 16.0);
        draw(g);
    });
}

// The blue and grey that most of the 16-unit drawings share; ink is also the disc behind the
// arrows and the letters of the main and viewer images.
const QColor ink(40, 90, 170), edge(90, 90, 90);

// A picture with a small green plus at its lower right: "as something new".
QPixmap withPlus(const QPixmap& base) {
    // Paints onto a copy of base and scales by its own width and height over 16, so the plus sits
    // at the lower right at any size: for a 20-pixel base the disc spans about 10.6 to 19.4
    // pixels.
    QPixmap p = base;
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(p.width() / 16.0, p.height() / 16.0);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 150, 60));
    g.drawEllipse(QRectF(8.5, 8.5, 7, 7));
    g.setPen(QPen(Qt::white, 1.4));
    g.drawLine(QPointF(12, 10), QPointF(12, 14));
    g.drawLine(QPointF(10, 12), QPointF(14, 12));
    return p;
}

QPixmap check(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(QPen(QColor(40, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    });
}

QPixmap cross(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(4, 4), QPointF(12, 12));
        g.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

// A white arrow on a blue disc, turned clockwise from pointing right.
QPixmap arrow(int size, int degrees) {
    return sized(size, [&](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(ink);
        g.drawEllipse(QRectF(1, 1, 14, 14));
        // The polygon points right, its tip at (4.5, 0); rotating about the centre turns it
        // clockwise on screen because y grows downwards, so 90 points down, 180 left and 270 up.
        g.translate(8, 8);
        g.rotate(degrees);
        g.setBrush(Qt::white);
        g.drawPolygon(QPolygonF({QPointF(4.5, 0), QPointF(0, -4.5), QPointF(0, -1.8), QPointF(-4, -1.8),
                                 QPointF(-4, 1.8), QPointF(0, 1.8), QPointF(0, 4.5)}));
    });
}

QPixmap play(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 40, 40));
        g.drawPolygon(QPolygonF({QPointF(4, 2.5), QPointF(13.5, 8), QPointF(4, 13.5)}));
    });
}

// A sheet of paper with its corner folded; lined, it is a list.
QPixmap page(int size, bool lined) {
    return sized(size, [&](QPainter& g) {
        g.setPen(QPen(edge, 1));
        g.setBrush(Qt::white);
        g.drawPolygon(
            QPolygonF({QPointF(3, 1.5), QPointF(10, 1.5), QPointF(13, 4.5), QPointF(13, 14.5), QPointF(3, 14.5)}));
        // The outline skips the top right corner; this polyline draws the fold from (10, 1.5) down
        // and across to (13, 4.5).
        g.drawPolyline(QPolygonF({QPointF(10, 1.5), QPointF(10, 4.5), QPointF(13, 4.5)}));
        if (lined) {
            g.setPen(QPen(ink, 1.2));
            for (double y : {7.0, 9.5, 12.0})
                g.drawLine(QPointF(5, y), QPointF(11, y));
        }
    });
}

// A window with its title bar; what it shows inside tells the action apart.
enum class Inside { nothing, fullScreen, sidePanel, toolBar };
QPixmap window(int size, Inside inside) {
    return sized(size, [&](QPainter& g) {
        g.setPen(QPen(edge, 1));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(1.5, 2.5, 13, 11));
        g.setPen(Qt::NoPen);
        g.setBrush(ink);
        g.drawRect(QRectF(1.5, 2.5, 13, 2.5));
        // This light blue fills the side panel and the tool bar; full screen replaces it with ink.
        g.setBrush(QColor(150, 180, 220));
        switch (inside) {
        case Inside::nothing: break;
        case Inside::fullScreen:
            g.setBrush(ink);
            for (const QPointF& corner : {QPointF(3, 6.5), QPointF(13, 6.5), QPointF(3, 12), QPointF(13, 12)}) {
                // Each corner's triangle points into the window: a corner left of x 8 gets a leg
                // going right, one above y 9 a leg going down, so (13, 12) gives (13, 12), (10,
                // 12) and (13, 9).
                const double x = corner.x() < 8 ? 1 : -1, y = corner.y() < 9 ? 1 : -1;
                g.drawPolygon(QPolygonF({corner, corner + QPointF(3 * x, 0), corner + QPointF(0, 3 * y)}));
            }
            break;
        case Inside::sidePanel: g.drawRect(QRectF(2, 5, 4, 8)); break;
        case Inside::toolBar: g.drawRect(QRectF(2, 5, 12, 2.5)); break;
        }
    });
}

QPixmap floppy(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(QPen(ink.darker(140), 1));
        g.setBrush(ink);
        g.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(QRectF(4.5, 2, 7, 4));
        g.setBrush(Qt::white);
        g.drawRect(QRectF(3.5, 8.5, 9, 5.5));
    });
}

QPixmap bin(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(QPen(edge, 1));
        g.setBrush(QColor(200, 200, 200));
        g.drawRect(QRectF(6, 1.5, 4, 1.5));
        g.drawRect(QRectF(2.5, 3, 11, 1.5));
        g.drawPolygon(QPolygonF({QPointF(3.5, 4.5), QPointF(12.5, 4.5), QPointF(11.5, 14.5), QPointF(4.5, 14.5)}));
        for (double x : {6.0, 8.0, 10.0})
            g.drawLine(QPointF(x, 6.5), QPointF(x, 12.5));
    });
}

// A folder as the folder icons draw it, shut or open, its outline a pixel wide.
QPixmap smallFolder(int size, bool open) {
    return drawn(size, [&](QPainter& g) {
        // The folder is drawn on its 36-unit canvas scaled to size; a pen of 36 / size units comes
        // out one pixel wide after scaling, 1.8 units for 20 pixels.
        g.scale(size / 36.0, size / 36.0);
        drawFolder(g, QColor(240, 200, 90), 36.0 / size, open);
    });
}

// Four folder colours: choosing an icon.
QPixmap iconChoice(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(QPen(edge, 0.8));
        const QColor colours[] = {{240, 200, 90}, {220, 70, 60}, {110, 180, 70}, {60, 110, 200}};
        for (int i = 0; i < 4; ++i) {
            g.setBrush(colours[i]);
            // The four squares form a 2 x 2 grid: i % 2 picks the column and i / 2 the row, 7
            // units apart, so i 3 sits at (8.5, 8.5).
            g.drawRoundedRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6), 1, 1);
        }
    });
}

// A circular arrow: read again.
QPixmap reload(int size) {
    return sized(size, [](QPainter& g) {
        g.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        // The arc starts at 60 degrees and runs 280 counter-clockwise, leaving an 80-degree gap at
        // the upper right where the arrowhead sits.
        g.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 280 * 16);
        g.setPen(Qt::NoPen);
        g.setBrush(ink);
        g.drawPolygon(QPolygonF({QPointF(12.5, 0.5), QPointF(13.5, 6.5), QPointF(7.5, 5)}));
    });
}

// Whether a table of images lists them by their index, 0, 1, 2, ...
template <class Table>
constexpr bool inIndexOrder(const Table& table) {
    // The tables are read as images[i] for index i, which works only if each entry's first member
    // equals its position; the entries are compared one by one, and the first mismatch gives
    // false.
    for (size_t i = 0; i < std::size(table); ++i)
        if (size_t(table[i].first) != i)
            return false;
    return true;
}

}  // namespace

framework::ImageList folderIcons() {
    // Twenty-one colours, one per icon; the list's count comes from this table, and each index is
    // also the folder's emblem number, so icon 0 stays plain.
    static const QColor colours[] = {
        {240, 200, 90},  {220, 70, 60},  {240, 140, 50}, {230, 200, 40}, {110, 180, 70},  {40, 150, 110},
        {60, 170, 200},  {60, 110, 200}, {110, 80, 190}, {180, 80, 170}, {230, 110, 150}, {150, 100, 60},
        {130, 130, 130}, {70, 70, 80},   {160, 200, 60}, {50, 190, 170}, {100, 150, 230}, {200, 120, 220},
        {240, 170, 120}, {190, 60, 90},  {90, 130, 160},
    };
    return framework::ImageList({36, 36}, int(std::size(colours)), [](int i) { return folder(colours[i], i); });
}

framework::ImageList mainActionImages() {
    using namespace mainImage;
    const int s = 20;
    // Static, so the table is built at the first call and stays alive for the list's drawing
    // function, which reads it by index afterwards; the lambdas use s without capturing it because
    // it is a constant. The arrows map panelShown to left, panelHidden to right, up to 270 and
    // down to 90.
    static const std::pair<Index, std::function<QPixmap()>> images[] = {
        {information, [] { return letter(QStringLiteral("i"), ink, s); }},
        {mainWindow, [] { return window(s, Inside::nothing); }},
        {savedList, [] { return page(s, true); }},
        {fullScreen, [] { return window(s, Inside::fullScreen); }},
        {save, [] { return floppy(s); }},
        {newList, [] { return page(s, false); }},
        {newFolder, [] { return withPlus(smallFolder(s, false)); }},
        {trash, [] { return bin(s); }},
        {panelShown, [] { return arrow(s, 180); }},
        {up, [] { return arrow(s, 270); }},
        {down, [] { return arrow(s, 90); }},
        {panelHidden, [] { return arrow(s, 0); }},
        {showFolder, [] { return smallFolder(s, true); }},
        {fileManager, [] { return smallFolder(s, false); }},
        {playAll, [] { return play(s); }},
        {changeIcon, [] { return iconChoice(s); }},
        {insert, [] { return check(s); }},
        {scanAgain, [] { return reload(s); }},
        {help, [] { return letter(QStringLiteral("?"), ink, s); }},
        {close, [] { return cross(s); }},
    };
    // Checked only in debug builds: the table must be in index order and hold exactly count
    // entries, or an index would draw the wrong picture or read past the table.
    Q_ASSERT(inIndexOrder(images) && std::size(images) == count);
    return framework::ImageList({s, s}, count, [](int i) { return images[i].second(); });
}

framework::ImageList viewerImages(const QList<QColor>& swatches) {
    namespace v = viewerImage;
    // The caller's colours must number exactly swatchCount, one for each swatch index from
    // firstSwatch on.
    Q_ASSERT(swatches.size() == v::swatchCount);
    const int s = 16;
    // This table is out of index order: the 21 swatch indexes lie between slideshow and toolBar
    // (firstSwatch is 7, toolBar 28). So these 20 images are placed in draw by their index instead
    // of being read by position.
    const std::pair<v::Index, std::function<QPixmap()>> images[] = {
        {v::mainWindow, [] { return window(s, Inside::nothing); }},
        {v::fullScreen, [] { return window(s, Inside::fullScreen); }},
        {v::sidePanel, [] { return window(s, Inside::sidePanel); }},
        {v::close, [] { return cross(s); }},
        {v::back, [] { return arrow(s, 180); }},
        {v::forward, [] { return arrow(s, 0); }},
        {v::slideshow, [] { return play(s); }},
        {v::toolBar, [] { return window(s, Inside::toolBar); }},
        {v::turnClockwise, [] { return turn(true); }},
        {v::turnAnticlockwise, [] { return turn(false); }},
        {v::mirrorLeftRight, [] { return mirror(false); }},
        {v::mirrorTopBottom, [] { return mirror(true); }},
        {v::save, [] { return floppy(s); }},
        {v::saveAs, [] { return withPlus(floppy(s)); }},
        {v::resize, resizeArrows},
        {v::information, [] { return letter(QStringLiteral("i"), ink, s); }},
        {v::reload, [] { return reload(s); }},
        {v::freeTurn, freeTurn},
        {v::folder, [] { return smallFolder(s, false); }},
        {v::editElsewhere, pencil},
    };
    // One slot per index, 41 in all: 20 from the table and 21 swatches, each swatch drawing
    // holding its own colour.
    std::vector<std::function<QPixmap()>> draw(v::count);
    for (const auto& [index, image] : images)
        draw[index] = image;
    for (int k = 0; k < v::swatchCount; ++k)
        draw[v::firstSwatch + k] = [colour = swatches[k]] { return swatch(colour); };
    // Every slot must hold a drawing; an empty std::function would throw std::bad_function_call
    // when its image is first drawn.
    Q_ASSERT(std::all_of(draw.begin(), draw.end(), [](const auto& image) { return bool(image); }));
    // The vector is captured by value, so the list keeps its own copy after this function returns.
    return framework::ImageList({s, s}, v::count, [draw](int i) { return draw[i](); });
}

framework::ImageList helpImages() {
    // Every help index gets the same lined page; helpImage has only topic, so count is 1.
    return framework::ImageList({16, 16}, helpImage::count, [](int) { return page(16, true); });
}

framework::ImageList sizeDialogImages() {
    namespace z = sizeImage;
    const int s = 16;
    // Static and checked like the main table, so each index reads its own entry by position.
    static const std::pair<z::Index, std::function<QPixmap()>> images[] = {
        {z::resize, resizeArrows},
        {z::restore, [] { return reload(s); }},
        {z::yes, [] { return check(s); }},
        {z::no, [] { return cross(s); }},
        {z::calculate, anvil},
        {z::fromScreen, pictures},
    };
    Q_ASSERT(inIndexOrder(images) && std::size(images) == z::count);
    return framework::ImageList({s, s}, z::count, [](int i) { return images[i].second(); });
}

framework::ImageList infoSymbol() {
    // The information symbol is an orange i at 32 pixels; TBoxForm sizes its symbol label to the
    // list's size.
    return framework::ImageList({32, 32}, 1, [](int) { return letter(QStringLiteral("i"), QColor(245, 150, 30), 32); });
}

framework::ImageList questionSymbol() {
    return framework::ImageList({36, 36}, 1, [](int) { return letter(QStringLiteral("?"), QColor(210, 40, 40), 36); });
}

framework::ImageList boxGlyphs() {
    // Index 0 is the cross and 1 the check, the glyph numbers the boxes pass to addButton: 0 for
    // Nej, 1 for Ok and Ja.
    return framework::ImageList({16, 16}, 2, [](int i) { return i == 0 ? cross(16) : check(16); });
}

}  // namespace artwork
