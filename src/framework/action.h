#pragma once
// Actions as the windows know them: text, hint, several short-cuts, an image index into an image
// list, an execute handler, and an update handler that runs whenever the program is idle.

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPixmap>
#include <functional>
#include <memory>

class QAbstractButton;
class QMenu;

namespace framework {

// Images of one size by index. Each is drawn when it is first asked for or shown, so a window's
// artwork costs nothing at start until it is seen.
class ImageList {
public:
    ImageList(QSize size, int count, std::function<QPixmap(int index)> draw);
    int count() const;
    QSize size() const;
    // An index outside the list gives no image.
    QPixmap pixmap(int index) const;
    // The image as an icon; it is drawn when the icon is first painted.
    QIcon icon(int index) const;

private:
    struct Images;
    std::shared_ptr<Images> images_;
};

class Action : public QAction {
    Q_OBJECT
public:
    // Short-cuts act while the window is the active one, and not at all while the action is disabled.
    Action(QWidget* window, const QString& name, const QString& text, const QString& hint,
           const QList<QKeySequence>& shortCuts, const ImageList* images, int imageIndex);
    ~Action() override;

    std::function<void()> OnExecute;
    std::function<void()> OnUpdate;

    QString hint() const { return statusTip(); }
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);

    // Runs every update handler now; the program does this whenever it is idle.
    static void updateAll();

private:
    const ImageList* images_;
    int imageIndex_;
};

// Makes the actions of one window, all with images from one list.
struct ActionFactory {
    QWidget* window;
    const ImageList* images;
    Action* operator()(const char* name, const QString& text, const QString& hint, const QList<QKeySequence>& shortCuts,
                       int imageIndex) const {
        return new Action(window, QString::fromLatin1(name), text, hint, shortCuts, images, imageIndex);
    }
};

// Makes the button show the action: enabled state, image and text follow it, a click executes it.
// ownText replaces the action's text on this button.
void showAction(QAbstractButton* button, Action* action, const QString& ownText = QString());
// A menu item with its own text that shows the action otherwise, as showAction does for a button.
QAction* addMenuItem(QMenu* menu, Action* action, const QString& ownText);

}  // namespace framework
