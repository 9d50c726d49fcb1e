#pragma once
// A scrollable view of one picture with a display scale, a background fill and a size grip.

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QList>

#include "framework/bitmap.h"

class QMenu;
class QSizeGrip;

namespace framework {

// The picture followed by its halvings, each half the one before (sizes rounded up, two by two
// pixels averaged), down to the last that is still at least smallest in both directions. Together
// the halvings hold about a third of the picture's pixels; they are 32-bit, premultiplied when the
// picture has alpha.
QList<QImage> halvings(const QImage& picture, QSize smallest);

// The level to paint a picture shown at this size from: the smallest that is at least that size.
int levelFor(const QList<QImage>& levels, QSize shown);

// The halvings the view paints image from, where image stands for a picture of size pictureSize:
// down to the size the lowest scale shows the picture at.
QList<QImage> viewLevels(const QImage& image, QSize pictureSize);

class ImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    // The picture held: the picture itself, or a smaller copy standing for it (see setPicture).
    const QImage& bitmap() const { return bitmap_; }
    // The size of the picture shown, whatever the size of the copy held.
    QSize pictureSize() const { return size_; }
    bool holdsWholePicture() const { return bitmap_.isNull() || bitmap_.size() == size_; }
    // A new picture keeps the current scale; an empty one clears the view. Its halvings are made
    // here, once, so that no change of scale ever shrinks the whole picture.
    void setBitmap(QImage picture);
    // A new picture, decoded with its halvings elsewhere; its image may be a smaller copy.
    void setPicture(const Picture& picture);
    // The whole picture in place of the smaller copy shown: scale and scroll position stay.
    void setWholePicture(const Picture& picture);
    // The picture in the screen's colours and its halvings (see halvings); the level painted from at
    // the current scale.
    const QList<QImage>& levels() const { return levels_; }
    int shownLevel() const { return levelFor(levels_, scaledSize()); }
    void clearBitmap() { setBitmap(QImage()); }

    // Held between 0.01 and 10 in single precision; the picture is centred after every change.
    float bitmapScale() const { return scale_; }
    void setBitmapScale(double scale);
    // The wheel zooms by 0.04 a notch while this is on.
    bool mouseScaling = true;

    QColor backgroundFill() const { return fill_; }
    void setBackgroundFill(const QColor& colour);
    bool showBackground() const { return showBackground_; }
    void setShowBackground(bool on);

    // Degrees; kept for the callers, the picture is shown unturned.
    float rotationAngle = 0;

    // The area a picture shows in when it needs no scroll bars.
    QSize visibleSize() const;

    // Changes between the two are shown once, at the end.
    void BeginUpdate();
    void EndUpdate();

    void setPopupMenu(QMenu* menu) { popup_ = menu; }
    QSizeGrip* sizeGrip() const { return grip_; }

Q_SIGNALS:
    // The wheel changed the scale.
    void wheelScaled();
    void dblClick();
    // The picture is shown larger than the copy held: once per picture.
    void wantsWholePicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize scaledSize() const;
    // Scroll ranges, centring and repaint, unless an update is under way.
    void refresh();

    QImage bitmap_;
    QSize size_;
    bool askedWhole_ = false;
    float scale_ = 1;
    QColor fill_ = Qt::black;
    bool showBackground_ = true;
    int updating_ = 0;
    bool refreshing_ = false;
    bool centre_ = false;
    QList<QImage> levels_;
    QMenu* popup_ = nullptr;
    QSizeGrip* grip_;
};

}  // namespace framework
