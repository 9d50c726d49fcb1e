#include "framework/imageview.h"

#include "framework/photo.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace framework {

namespace {

constexpr double minScale = 0.01, maxScale = 10;

// Two by two pixels averaged per output pixel, each channel rounded; at an odd edge the last
// column or row stands in for the missing one.
QImage halved(const QImage& from) {
    const QImage::Format format = from.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const int width = from.width(), height = from.height();
    QImage to((width + 1) / 2, (height + 1) / 2, format);
    if (to.isNull())
        return to;
    QImage pair;
    for (int y = 0; y < to.height(); ++y) {
        const int top = 2 * y, bottom = std::min(2 * y + 1, height - 1);
        const quint32 *upper, *lower;
        if (from.format() == format) {
            upper = reinterpret_cast<const quint32*>(from.constScanLine(top));
            lower = reinterpret_cast<const quint32*>(from.constScanLine(bottom));
        } else {
            // Two rows at a time, so that another format never needs a converted copy of it all.
            pair = from.copy(0, top, width, bottom - top + 1).convertToFormat(format);
            upper = reinterpret_cast<const quint32*>(pair.constScanLine(0));
            lower = reinterpret_cast<const quint32*>(pair.constScanLine(pair.height() - 1));
        }
        auto* out = reinterpret_cast<quint32*>(to.scanLine(y));
        int x = 0;
#ifdef __SSE2__
        // Four at a time while both columns of each pair are there; the same sums, rounded the same.
        const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
        auto sums = [&](const quint32* top, const quint32* low) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top)),
                          b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(low));
            const __m128i first = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)),
                          second = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
            const __m128i pairs = _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
            return _mm_srli_epi16(_mm_add_epi16(pairs, two), 2);
        };
        for (; x + 4 <= width / 2; x += 4)
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(out + x),
                _mm_packus_epi16(sums(upper + 2 * x, lower + 2 * x), sums(upper + 2 * x + 4, lower + 2 * x + 4)));
#endif
        for (; x < to.width(); ++x) {
            const int left = 2 * x, right = std::min(2 * x + 1, width - 1);
            const quint32 a = upper[left], b = upper[right], c = lower[left], d = lower[right];
            // Two channels at once, 16 bits apart: four 8-bit values cannot overflow into the next.
            const quint32 redBlue =
                (((a & 0xFF00FF) + (b & 0xFF00FF) + (c & 0xFF00FF) + (d & 0xFF00FF) + 0x20002) >> 2) & 0xFF00FF;
            const quint32 alphaGreen =
                (((a >> 8 & 0xFF00FF) + (b >> 8 & 0xFF00FF) + (c >> 8 & 0xFF00FF) + (d >> 8 & 0xFF00FF) + 0x20002) >>
                 2) &
                0xFF00FF;
            out[x] = redBlue | alphaGreen << 8;
        }
    }
    return to;
}

}  // namespace

QList<QImage> halvings(const QImage& picture, QSize smallest) {
    QList<QImage> levels;
    if (picture.isNull())
        return levels;
    levels.append(picture);
    for (;;) {
        const QImage& last = levels.last();
        if ((last.width() + 1) / 2 < smallest.width() || (last.height() + 1) / 2 < smallest.height() ||
            last.size() == QSize(1, 1))
            break;
        QImage half = halved(last);
        // Out of memory: the levels so far still paint, only less smoothly.
        if (half.isNull())
            break;
        levels.append(std::move(half));
    }
    return levels;
}

int levelFor(const QList<QImage>& levels, QSize shown) {
    int level = 0;
    while (level + 1 < levels.size() && levels[level + 1].width() >= shown.width() &&
           levels[level + 1].height() >= shown.height())
        ++level;
    return level;
}

ImageView::ImageView(QWidget* parent) : QAbstractScrollArea(parent), grip_(new QSizeGrip(this)) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    grip_->resize(grip_->sizeHint());
}

QList<QImage> viewLevels(const QImage& image, QSize pictureSize) {
    if (image.isNull())
        return {};
    const double copy = image.width() / double(pictureSize.width());
    // Shown in the screen's colours; the picture itself keeps its own for editing and saving.
    return halvings(forScreen(image), {std::max(1, int(std::lround(pictureSize.width() * minScale * copy))),
                                       std::max(1, int(std::lround(pictureSize.height() * minScale * copy)))});
}

void ImageView::setBitmap(QImage picture) {
    Picture whole;
    whole.size = picture.size();
    whole.levels = viewLevels(picture, picture.size());
    whole.image = std::move(picture);
    setPicture(whole);
}

void ImageView::setPicture(const Picture& picture) {
    bitmap_ = picture.image;
    size_ = picture.size;
    levels_ = picture.levels;
    askedWhole_ = false;
    centre_ = true;
    refresh();
}

void ImageView::setWholePicture(const Picture& picture) {
    bitmap_ = picture.image;
    levels_ = picture.levels;
    viewport()->update();
}

void ImageView::setBitmapScale(double scale) {
    // NaN lands on the lower bound too.
    scale_ = float(scale >= minScale ? std::min(scale, maxScale) : minScale);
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
    return {std::max(1, int(std::lround(size_.width() * double(scale_)))),
            std::max(1, int(std::lround(size_.height() * double(scale_))))};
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
    if (!askedWhole_ && !holdsWholePicture() && content.width() > bitmap_.width()) {
        askedWhole_ = true;
        emit wantsWholePicture();
    }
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
    // Shrunk, from the smallest level still at least the shown size, so that bilinear sampling
    // never skips pixels; enlarged, from the picture. Only the visible part is drawn either way.
    const int k = levelFor(levels_, size);
    const QImage& level = levels_[k];
    if (size == level.size()) {
        painter.drawImage(shown.topLeft(), level, shown.translated(-origin));
        return;
    }
    // View pixels per level pixel; a level pixel stands for 2^k picture pixels, also at an odd edge.
    const double across = size.width() * double(1 << k) / bitmap_.width(),
                 down = size.height() * double(1 << k) / bitmap_.height();
    const QRectF needed((shown.x() - origin.x()) / across, (shown.y() - origin.y()) / down, shown.width() / across,
                        shown.height() / down);
    // Whole level pixels with a margin: the sampling stops at the source's edges, and a part painted
    // alone must match its neighbours.
    const QRect source = needed.toAlignedRect().adjusted(-2, -2, 2, 2) & level.rect();
    const QRectF target(origin.x() + source.x() * across, origin.y() + source.y() * down, source.width() * across,
                        source.height() * down);
    painter.setClipRect(shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, level, QRectF(source));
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
