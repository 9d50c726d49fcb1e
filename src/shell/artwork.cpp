/*
 * Draws the program's built-in images in code: twenty-one coloured folder icons at 36×36, the main
 * window's action images taken from the current style at 20×20, two round lettered symbols, and a
 * tick and a cross at 16×16. Each painted image starts from canvas, a transparent pixmap, and is
 * drawn with antialiasing by a painter on it. The helpers in the unnamed namespace make single
 * pixmaps, and folderIcons and mainActionImages gather them into framework::ImageList objects. In
 * those lists an image's index is its position in the order of adding.
 */
#include "shell/artwork.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <cmath>
#include <iterator>

namespace artwork {

namespace {

// A new QPixmap's content is undefined, so the transparent fill keeps unpainted corners
// see-through.
QPixmap canvas(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

// The back shape is a tab from (13,9) rising to (16,6), drawn a shade darker than the front. The
// rounded front panel at y 12 to 31 then covers its lower part, so only the tab and top edge stay
// visible.
QPixmap folder(const QColor& colour, int emblem) {
    QPixmap p = canvas(36, 36);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor edge = colour.darker(160);
    g.setPen(QPen(edge, 1.2));
    g.setBrush(colour.darker(115));
    QPainterPath back;
    back.moveTo(3, 9);
    back.lineTo(13, 9);
    back.lineTo(16, 6);
    back.lineTo(33, 6);
    back.lineTo(33, 30);
    back.lineTo(3, 30);
    back.closeSubpath();
    g.drawPath(back);
    g.setBrush(colour);
    g.drawRoundedRect(QRectF(3, 12, 30, 19), 2, 2);
    // Emblem 0 means a plain folder; any other value picks one of four shapes by emblem % 4, so
    // the shapes repeat every four indices.
    if (emblem > 0) {
        // Emblems tell the coloured folders apart where colours alone are too close.
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 255, 255, 200));
        // The emblem's centre sits in the middle of the front panel (x 3 to 33, y 12 to 31).
        const QPointF c(18, 21.5);
        switch (emblem % 4) {
        case 0: g.drawEllipse(c, 5, 5); break;
        case 1: g.drawRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9)); break;
        case 2: {
            QPolygonF star;
            // Ten points alternate between the outer radius 6 (even i) and the inner 2.5 (odd i),
            // 36° apart. Starting at -90°, i = 0 lands at the top tip (18, 15.5), giving a
            // five-pointed star.
            for (int i = 0; i < 10; ++i) {
                const double r = i % 2 ? 2.5 : 6.0, a = M_PI / 5 * i - M_PI / 2;
                star << QPointF(c.x() + r * cos(a), c.y() + r * sin(a));
            }
            g.drawPolygon(star);
            break;
        }
        case 3: g.drawPolygon(QPolygonF({c + QPointF(0, -5.5), c + QPointF(5.5, 4.5), c + QPointF(-5.5, 4.5)})); break;
        }
    }
    return p;
}

// The icon comes from the application's current style, so these images follow the platform theme
// rather than being painted here.
QPixmap standard(QStyle::StandardPixmap which, int size) {
    return QApplication::style()->standardIcon(which).pixmap(size, size);
}

// The shape is inset by 1 px on every side so the antialiased edge stays inside the pixmap. The
// letter's pixel size is two thirds of size in integer arithmetic: 32 gives 21 px, 36 gives 24 px.
QPixmap letter(const QString& text, const QColor& colour, int size, bool round) {
    QPixmap p = canvas(size, size);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(colour);
    if (round)
        g.drawEllipse(QRectF(1, 1, size - 2, size - 2));
    else
        g.drawRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 5.0, size / 5.0);
    QFont font = g.font();
    font.setBold(true);
    font.setPixelSize(size * 2 / 3);
    g.setFont(font);
    g.setPen(Qt::white);
    g.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return p;
}

}  // namespace

// There are 21 colours, so the list holds 21 icons. Index i is both the colour and the emblem, so
// icon 0 is plain and icons 1, 2, 3, 4, 5 get square, star, triangle, circle, square, and so on.
framework::ImageList folderIcons() {
    static const QColor colours[] = {
        {240, 200, 90},  {220, 70, 60},   {240, 140, 50},  {230, 200, 40},  {110, 180, 70},
        {40, 150, 110},  {60, 170, 200},  {60, 110, 200},  {110, 80, 190},  {180, 80, 170},
        {230, 110, 150}, {150, 100, 60},  {130, 130, 130}, {70, 70, 80},    {160, 200, 60},
        {50, 190, 170},  {100, 150, 230}, {200, 120, 220}, {240, 170, 120}, {190, 60, 90},
        {90, 130, 160},
    };
    framework::ImageList list({36, 36});
    for (int i = 0; i < int(std::size(colours)); ++i)
        list.add(folder(colours[i], i));
    return list;
}

// An image's index is its place in this list, as the trailing numbers show. Inserting or removing
// an entry shifts every later image.
framework::ImageList mainActionImages() {
    const int s = 20;
    framework::ImageList list({s, s});
    for (QStyle::StandardPixmap which : {
             QStyle::SP_MessageBoxInformation,  // 0 information
             QStyle::SP_DesktopIcon,            // 1 main window
             QStyle::SP_FileDialogDetailedView, // 2 a saved list
             QStyle::SP_TitleBarMaxButton,      // 3 full screen
             QStyle::SP_DialogSaveButton,       // 4 save
             QStyle::SP_FileIcon,               // 5 new list
             QStyle::SP_FileDialogNewFolder,    // 6 new folder
             QStyle::SP_TrashIcon,              // 7 delete
             QStyle::SP_ArrowLeft,              // 8 the left panel is shown
             QStyle::SP_ArrowUp,                // 9 up
             QStyle::SP_ArrowDown,              // 10 down
             QStyle::SP_ArrowRight,             // 11 the left panel is hidden
             QStyle::SP_DirOpenIcon,            // 12 show the folder's pictures
             QStyle::SP_DirIcon,                // 13 the file manager
             QStyle::SP_MediaPlay,              // 14 play all
             QStyle::SP_FileDialogContentsView, // 15 change icon
             QStyle::SP_DialogApplyButton,      // 16 insert
             QStyle::SP_BrowserReload,          // 17 scan again
             QStyle::SP_DialogHelpButton,       // 18 help
             QStyle::SP_DialogCloseButton,      // 19 close
         })
        list.add(standard(which, s));
    return list;
}

// The information symbol is a 32×32 round badge with a white "i", and the question symbol a 36×36
// one with "?".
QPixmap infoSymbol() { return letter(QStringLiteral("i"), QColor(245, 150, 30), 32, true); }

QPixmap questionSymbol() { return letter(QStringLiteral("?"), QColor(210, 40, 40), 36, true); }

// A tick drawn as one three-point polyline with round caps and joins, so its corner is smooth at
// 2.5 px width.
QPixmap yesGlyph() {
    QPixmap p = canvas(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(40, 150, 60), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
    return p;
}

// Two crossing diagonals from (4,4) to (12,12) and from (12,4) to (4,12) make the cross.
QPixmap noGlyph() {
    QPixmap p = canvas(16, 16);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(4, 4), QPointF(12, 12));
    g.drawLine(QPointF(12, 4), QPointF(4, 12));
    return p;
}

}  // namespace artwork
