/*
 * A list widget whose items keep a detail text, an image index and a cursor flag in their own data
 * roles. addEntry stores them, and the file-local delegate reads them back to draw every row at
 * one fixed height. mouseMoveEvent reads the flag to pick the viewport's cursor. The delegate lets
 * the style draw only the row's background and selection, then paints the image and one or two
 * lines of text itself.
 */
#include "framework/listbox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "framework/action.h"

namespace framework {

namespace {

class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(const ImageList* images, int height, QObject* parent)
        : QStyledItemDelegate(parent), images_(images), height_(height) {}

    // Every row is height_ tall whatever it holds, which matches setUniformItemSizes in the
    // constructor; only the width comes from the base delegate.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The style draws background, focus and selection only; with text and icon cleared it
        // cannot draw them under the custom painting below.
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        plain.text.clear();
        plain.icon = QIcon();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);

        QRect area = option.rect.adjusted(4, 2, -4, -2);
        const QPixmap image = images_ ? images_->pixmap(index.data(ListBox::ImageIndexRole).toInt()) : QPixmap();
        if (!image.isNull()) {
            // The image is fitted into the size the image list reports, keeping its aspect ratio,
            // and centred vertically; the text then starts 8 pixels to its right.
            const QSize size = image.size().scaled(images_->size(), Qt::KeepAspectRatio);
            const QRect target(area.left(), area.top() + (area.height() - size.height()) / 2, size.width(),
                               size.height());
            painter->drawPixmap(target, image);
            area.setLeft(target.right() + 8);
        }
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString detail = index.data(ListBox::DetailRole).toString();
        const int flags = Qt::AlignLeft | Qt::TextSingleLine;
        // Without a detail the text is centred vertically; with one, the row is split at its
        // middle, the text resting on the bottom of the upper half and the detail hanging from the
        // top of the lower half.
        if (detail.isEmpty()) {
            painter->drawText(area, flags | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        } else {
            QRect top = area, bottom = area;
            top.setBottom(area.center().y());
            bottom.setTop(area.center().y() + 1);
            painter->drawText(top, flags | Qt::AlignBottom, index.data(Qt::DisplayRole).toString());
            QFont small = painter->font();
            // The detail is drawn at 85% of the font size, in the placeholder colour unless the
            // row is selected, and elided in the middle so both ends of a long path stay visible.
            small.setPointSizeF(small.pointSizeF() * 0.85);
            painter->setFont(small);
            if (!selected)
                painter->setPen(option.palette.color(QPalette::PlaceholderText));
            painter->drawText(bottom, flags | Qt::AlignTop,
                              painter->fontMetrics().elidedText(detail, Qt::ElideMiddle, bottom.width()));
        }
        // Restores the pen and font so that later painting with the same painter is unaffected.
        painter->restore();
    }

private:
    const ImageList* images_;
    int height_;
};

}  // namespace

// Mouse tracking delivers mouseMoveEvent without a button pressed, so the cursor follows plain
// hovering.
ListBox::ListBox(const ImageList* images, int itemHeight, QWidget* parent) : QListWidget(parent), images_(images) {
    setItemDelegate(new EntryDelegate(images, itemHeight, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
}

QListWidgetItem* ListBox::addEntry(const QString& text, const QString& detail, int imageIndex, bool handCursor) {
    // Filled before it joins the box: each change of an item in the box lays out every item anew.
    auto* item = new QListWidgetItem(text);
    item->setData(DetailRole, detail);
    item->setData(ImageIndexRole, imageIndex);
    item->setData(HandCursorRole, handCursor);
    addItem(item);
    return item;
}

int ListBox::selectedIndex() const {
    // Asked at every idle moment: the selection is looked at, not every item.
    int first = -1;
    // With single selection there is at most one row, but the lowest selected row is taken should
    // several ever be selected.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

QString ListBox::detail(const QListWidgetItem* item) { return item->data(DetailRole).toString(); }

int ListBox::imageIndex(const QListWidgetItem* item) { return item->data(ImageIndexRole).toInt(); }

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    const QListWidgetItem* under = itemAt(event->position().toPoint());
    // The cursor is set on the viewport, where the items are drawn; away from any item it returns
    // to the arrow.
    viewport()->setCursor(under && under->data(HandCursorRole).toBool() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class handles the click first; dblClick follows whether or not an item was hit.
    QListWidget::mouseDoubleClickEvent(event);
    Q_EMIT dblClick();
}

}  // namespace framework
