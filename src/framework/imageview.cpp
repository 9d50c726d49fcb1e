#include "framework/imageview.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace framework {

ImageView::ImageView(QWidget* parent) : QAbstractScrollArea(parent), grip_(new QSizeGrip(this)) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    grip_->resize(grip_->sizeHint());
}

void ImageView::setBitmap(QImage picture) {
    bitmap_ = std::move(picture);
    scaled_ = QImage();
    centre_ = true;
    refresh();
}

void ImageView::setBitmapScale(double scale) {
    // NaN lands on the lower bound too.
    scale_ = float(scale >= 0.01 ? std::min(scale, 10.0) : 0.01);
    centre_ = true;
    refresh();
}

void ImageView::setBackgroundFill(const QColor& colour) {
    fill_ = colour;
    viewport()->update();
}

void ImageView::setShowBackground(bool on) {
    showBackground_ = on;
    viewport()->update();
}

QSize ImageView::visibleSize() const { return contentsRect().size(); }

void ImageView::BeginUpdate() { ++updating_; }

void ImageView::EndUpdate() {
    if (updating_ > 0 && --updating_ == 0)
        refresh();
}

QSize ImageView::scaledSize() const {
    if (bitmap_.isNull())
        return {};
    return {std::max(1, int(std::lround(bitmap_.width() * double(scale_)))),
            std::max(1, int(std::lround(bitmap_.height() * double(scale_))))};
}

void ImageView::refresh() {
    if (updating_ > 0 || refreshing_)
        return;
    refreshing_ = true;
    // Which scroll bars the picture needs, each taking room from the other direction; set here
    // rather than left to Qt, which settles them later, after the centring.
    const QSize content = scaledSize();
    const QSize area = contentsRect().size();
    const int barHeight = horizontalScrollBar()->sizeHint().height();
    const int barWidth = verticalScrollBar()->sizeHint().width();
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = content.width() > area.width() - (down ? barWidth : 0);
        down = content.height() > area.height() - (across ? barHeight : 0);
    }
    setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const QSize port(area.width() - (down ? barWidth : 0), area.height() - (across ? barHeight : 0));
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - port.width()));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - port.height()));
    horizontalScrollBar()->setPageStep(port.width());
    verticalScrollBar()->setPageStep(port.height());
    if (centre_) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum() / 2);
        // A hidden view is laid out when shown: centre again then.
        centre_ = !isVisible();
    }
    refreshing_ = false;
    viewport()->update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, showBackground_ ? fill_ : palette().color(QPalette::Window));
    if (bitmap_.isNull())
        return;
    const QSize size = scaledSize();
    const QSize port = viewport()->size();
    // Smaller than the view: centred; larger: where the scroll bars are.
    auto start = [](int picture, int view, int scrolled) { return picture < view ? (view - picture) / 2 : -scrolled; };
    const QPoint origin(start(size.width(), port.width(), horizontalScrollBar()->value()),
                        start(size.height(), port.height(), verticalScrollBar()->value()));
    const QRect shown = QRect(origin, size) & area;
    if (shown.isEmpty())
        return;
    if (size == bitmap_.size()) {
        painter.drawImage(shown.topLeft(), bitmap_, shown.translated(-origin));
    } else if (scale_ < 1) {
        if (scaled_.size() != size)
            scaled_ = bitmap_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(shown.topLeft(), scaled_, shown.translated(-origin));
    } else {
        // Enlarged: only the visible part is drawn, straight from the picture.
        const double s = size.width() / double(bitmap_.width()), t = size.height() / double(bitmap_.height());
        const QRectF source((shown.x() - origin.x()) / s, (shown.y() - origin.y()) / t, shown.width() / s,
                            shown.height() / t);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(shown), bitmap_, source);
    }
}

void ImageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    grip_->move(width() - grip_->width(), height() - grip_->height());
    grip_->raise();
    refresh();
}

void ImageView::wheelEvent(QWheelEvent* event) {
    if (!mouseScaling) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    setBitmapScale(scale_ + 0.04 * (event->angleDelta().y() / 120.0));
    event->accept();
    emit wheelScaled();
}

void ImageView::contextMenuEvent(QContextMenuEvent* event) {
    if (popup_)
        popup_->popup(event->globalPos());
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit dblClick();
}

void ImageView::scrollContentsBy(int, int) { viewport()->update(); }

}  // namespace framework
