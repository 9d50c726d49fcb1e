#pragma once
// A scrollable view of one picture with a display scale, a background fill and a size grip.

#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>

class QMenu;
class QSizeGrip;

namespace framework {

class ImageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    const QImage& bitmap() const { return bitmap_; }
    // A new picture keeps the current scale; an empty one clears the view.
    void setBitmap(QImage picture);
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
    float scale_ = 1;
    QColor fill_ = Qt::black;
    bool showBackground_ = true;
    int updating_ = 0;
    bool refreshing_ = false;
    bool centre_ = false;
    // The picture at the current scale, made when first painted; only kept below real size, where
    // it is smaller than the picture.
    QImage scaled_;
    QMenu* popup_ = nullptr;
    QSizeGrip* grip_;
};

}  // namespace framework
