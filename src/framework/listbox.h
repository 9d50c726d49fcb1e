#pragma once
// A list box whose items carry a text, a detail line drawn under it, an image from an image list
// and their own cursor.

#include <QListWidget>

namespace framework {

class ImageList;

class ListBox : public QListWidget {
    Q_OBJECT
public:
    enum Role { DetailRole = Qt::UserRole + 1, ImageIndexRole, HandCursorRole };

    ListBox(const ImageList* images, int itemHeight, QWidget* parent = nullptr);

    QListWidgetItem* addEntry(const QString& text, const QString& detail, int imageIndex, bool handCursor);
    // The index of the first selected item, -1 when none is.
    int selectedIndex() const;

    static QString detail(const QListWidgetItem* item);
    static int imageIndex(const QListWidgetItem* item);

Q_SIGNALS:
    // A double click anywhere in the box, on an item or on the empty space below the items.
    void dblClick();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const ImageList* images_;
};

}  // namespace framework
