#include "framework/action.h"

#include "framework/guard.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QMenu>
#include <QWidget>

namespace framework {

namespace {

QList<Action*>& liveActions() {
    static QList<Action*> actions;
    return actions;
}

// The event dispatcher is about to wait for events: the program is idle.
void hookIdle() {
    static QMetaObject::Connection hooked;
    if (!hooked)
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            hooked = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &Action::updateAll);
}

}  // namespace

QPixmap ImageList::pixmap(int index) const { return index >= 0 && index < images_.size() ? images_[index] : QPixmap(); }

QIcon ImageList::icon(int index) const {
    const QPixmap image = pixmap(index);
    return image.isNull() ? QIcon() : QIcon(image);
}

Action::Action(QWidget* window, const QString& name, const QString& text, const QString& hint,
               const QList<QKeySequence>& shortCuts, const ImageList* images, int imageIndex)
    : QAction(window), images_(images), imageIndex_(-1) {
    setObjectName(name);
    setText(text);
    setStatusTip(hint);
    setShortcuts(shortCuts);
    setShortcutContext(Qt::WindowShortcut);
    setImageIndex(imageIndex);
    window->addAction(this);
    connect(this, &QAction::triggered, this, [this] {
        if (OnExecute)
            runSafely(OnExecute);
    });
    liveActions().append(this);
    hookIdle();
}

Action::~Action() { liveActions().removeOne(this); }

void Action::setImageIndex(int index) {
    imageIndex_ = index;
    setIcon(images_ ? images_->icon(index) : QIcon());
}

void Action::updateAll() {
    static bool running = false;
    if (running)
        return;
    running = true;
    for (Action* action : QList<Action*>(liveActions()))
        if (action->OnUpdate)
            runSafely(action->OnUpdate);
    running = false;
}

void showAction(QAbstractButton* button, Action* action, const QString& ownText) {
    auto follow = [button, action, ownText] {
        button->setEnabled(action->isEnabled());
        button->setIcon(action->icon());
        button->setText(ownText.isNull() ? action->text() : ownText);
    };
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    follow();
}

QAction* addMenuItem(QMenu* menu, Action* action, const QString& ownText) {
    QAction* item = menu->addAction(ownText);
    auto follow = [item, action] {
        item->setEnabled(action->isEnabled());
        item->setIcon(action->icon());
    };
    QObject::connect(action, &QAction::changed, item, follow);
    QObject::connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    follow();
    return item;
}

}  // namespace framework
