/*
 * Gives each window's actions an image from a shared, lazily drawn image list, and runs their
 * update handlers whenever the program goes idle. Each Action adds itself to a static list of live
 * actions. Building an Action connects the event dispatcher's aboutToBlock signal to updateAll,
 * once only. ImageList copies share one Images through a shared_ptr, so the icon engines that hold
 * copies draw each image at most once between them. showAction and addMenuItem copy an Action's
 * state onto a button or a separate menu item and pass clicks on to trigger.
 */
#include "framework/action.h"

#include "framework/guard.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QIconEngine>
#include <QMenu>
#include <QWidget>

#include <optional>
#include <vector>

namespace framework {

namespace {

QList<Action*>& liveActions() {
    static QList<Action*> actions;
    return actions;
}

// The event dispatcher is about to wait for events: the program is idle.
void hookIdle() {
    // The connection stays false until made; with no dispatcher yet, the next Action built tries
    // again.
    static QMetaObject::Connection hooked;
    if (!hooked)
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            hooked = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &Action::updateAll);
}

}  // namespace

struct ImageList::Images {
    QSize size;
    std::function<QPixmap(int)> draw;
    std::vector<std::optional<QPixmap>> drawn;

    // The caller keeps index in range; the first request calls draw and keeps the result for every
    // later one.
    QPixmap at(int index) {
        if (!drawn[index])
            drawn[index] = draw(index);
        return *drawn[index];
    }
};

namespace {

// Shows an image of a list as QIcon(image) would, and draws the image only when it is first
// painted or measured.
class ImageIconEngine : public QIconEngine {
public:
    ImageIconEngine(ImageList images, int index) : images_(std::move(images)), index_(index) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new ImageIconEngine(images_, index_); }

private:
    // The pixmap is drawn on the first paint or measurement; a clone shares the images' cache but
    // builds its own QIcon.
    QIcon& icon() {
        if (icon_.isNull())
            icon_ = QIcon(images_.pixmap(index_));
        return icon_;
    }

    ImageList images_;
    int index_;
    QIcon icon_;
};

}  // namespace

// All count slots start undrawn.
ImageList::ImageList(QSize size, int count, std::function<QPixmap(int index)> draw)
    : images_(std::make_shared<Images>(Images{size, std::move(draw), std::vector<std::optional<QPixmap>>(count)})) {}

int ImageList::count() const { return int(images_->drawn.size()); }

QSize ImageList::size() const { return images_->size; }

QPixmap ImageList::pixmap(int index) const { return index >= 0 && index < count() ? images_->at(index) : QPixmap(); }

QIcon ImageList::icon(int index) const {
    return index >= 0 && index < count() ? QIcon(new ImageIconEngine(*this, index)) : QIcon();
}

Action::Action(QWidget* window, const QString& name, const QString& text, const QString& hint,
               const QList<QKeySequence>& shortCuts, const ImageList* images, int imageIndex)
    : QAction(window), images_(images), imageIndex_(-1) {
    setObjectName(name);
    setText(text);
    setStatusTip(hint);
    setShortcuts(shortCuts);
    setShortcutContext(Qt::WindowShortcut);
    // An index outside the list gives an empty icon, because ImageList::icon returns QIcon() for
    // it.
    setImageIndex(imageIndex);
    window->addAction(this);
    // OnExecute is looked up when triggered, so it may be set after construction.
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
    // A handler that runs the event loop would fire aboutToBlock again; running stops updateAll
    // from starting inside itself.
    static bool running = false;
    if (running)
        return;
    running = true;
    // The loop runs over a copy of the list, so an action built by a handler first runs at the
    // next idle.
    for (Action* action : QList<Action*>(liveActions()))
        if (action->OnUpdate)
            runSafely(action->OnUpdate);
    running = false;
}

void showAction(QAbstractButton* button, Action* action, const QString& ownText) {
    auto follow = [button, action, ownText] {
        button->setEnabled(action->isEnabled());
        button->setIcon(action->icon());
        // A null ownText, the default, shows the action's text; an empty but non-null one shows
        // none.
        button->setText(ownText.isNull() ? action->text() : ownText);
    };
    QObject::connect(action, &QAction::changed, button, follow);
    // The connection's context is the action, so clicks stop being passed on once it is destroyed.
    QObject::connect(button, &QAbstractButton::clicked, action, [action] { action->trigger(); });
    follow();
}

QAction* addMenuItem(QMenu* menu, Action* action, const QString& ownText) {
    // A separate item keeps its own text, while its enabled state and icon follow the action.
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
