#include "framework/widgets.h"

#include "framework/guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace framework {

void setTabShown(QTabWidget* tabs, QWidget* page, bool shown) { tabs->setTabVisible(tabs->indexOf(page), shown); }

bool tabShown(QTabWidget* tabs, QWidget* page) { return tabs->isTabVisible(tabs->indexOf(page)); }

namespace {

class ToolTipFilter : public QObject {
public:
    QSet<const QWidget*> windows;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && watched->isWidgetType())
            return windows.contains(static_cast<QWidget*>(watched)->window());
        return false;
    }
};

}  // namespace

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon, int iconSize) {
    auto* button = named(new QToolButton(parent), name);
    button->setAutoRaise(true);
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize({iconSize, iconSize});
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    return button;
}

void suppressToolTips(QWidget* window) {
    static ToolTipFilter* filter = nullptr;
    if (!filter) {
        filter = new ToolTipFilter;
        qApp->installEventFilter(filter);
    }
    filter->windows.insert(window);
    QObject::connect(window, &QObject::destroyed, filter, [window] { filter->windows.remove(window); });
}

namespace {

class KeyPreview : public QObject {
public:
    KeyPreview(QWidget* window, const std::function<void(const QKeyEvent&)>& handler)
        : QObject(window), window_(window), handler_(handler) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key goes to the window's focus control first and then up to its parents; it is seen
        // once, on its first stop.
        if (event->type() == QEvent::KeyPress && watched == firstStop())
            runSafely([&] { handler_(*static_cast<QKeyEvent*>(event)); });
        return false;
    }

private:
    QObject* firstStop() const { return window_->focusWidget() ? window_->focusWidget() : window_; }
    QWidget* window_;
    std::function<void(const QKeyEvent&)> handler_;
};

class ClickFilter : public QObject {
public:
    ClickFilter(QWidget* control, const std::function<void()>& handler) : QObject(control), handler_(handler) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            runSafely(handler_);
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

void onKeyDown(QWidget* window, const std::function<void(const QKeyEvent&)>& handler) {
    new KeyPreview(window, handler);
}

void onClick(QWidget* control, const std::function<void()>& handler) { new ClickFilter(control, handler); }

namespace {

// Qt's own idea of a window's frame is only refreshed when the window moves or changes size; the
// window system's is always current.
QMargins frameMargins(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle(); handle && window->isVisible())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// The frame a hidden window will get: its own once framed, else that of a framed window on screen,
// so that its inside has its final size from the start and what is laid out in it stays right.
QMargins expectedFrameMargins(const QWidget* window) {
    if (const QMargins own = frameMargins(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isWindow() && other->isVisible())
            if (const QMargins margins = frameMargins(other); !margins.isNull())
                return margins;
    return {};
}

// Sizes or places a window by its frame once the window system has framed the shown window. Before
// that Qt cannot know the frame, and it loses a frame position asked earlier when the layout grows the
// window at show. One of each kind waits on a window.
class FrameFollower : public QObject {
public:
    FrameFollower(QWidget* window, const char* kind, const std::function<void(const QMargins&)>& work)
        : QObject(window), window_(window), work_(work) {
        setObjectName(QString::fromLatin1(kind));
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* handle = window_->windowHandle();
        if (watched == window_ && event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        else if (watched == handle && event->type() == QEvent::Expose && !frameMargins(window_).isNull())
            follow();
        return false;
    }

private:
    void follow() {
        window_->removeEventFilter(this);
        window_->windowHandle()->removeEventFilter(this);
        work_(frameMargins(window_));
        deleteLater();
    }
    QWidget* window_;
    std::function<void(const QMargins&)> work_;
};

void stopFollowing(QWidget* window, const char* kind) {
    delete window->findChild<FrameFollower*>(QString::fromLatin1(kind), Qt::FindDirectChildrenOnly);
}

}  // namespace

QRect outerGeometry(const QWidget* window) { return window->geometry() + frameMargins(window); }

QRect expectedOuterGeometry(const QWidget* window) { return window->geometry() + expectedFrameMargins(window); }

void setOuterGeometry(QWidget* window, const QRect& outer) {
    const auto place = [window, outer](const QMargins& frame) { window->setGeometry(outer - frame); };
    stopFollowing(window, "FramePlacer");
    if (window->isVisible()) {
        place(frameMargins(window));
        return;
    }
    window->move(outer.topLeft());
    window->resize(outer.size().shrunkBy(expectedFrameMargins(window)));
    new FrameFollower(window, "FramePlacer", place);
}

void setOuterPlace(QWidget* window, QPoint place) {
    const auto placeAt = [window, place](const QMargins& frame) {
        window->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), window->size()));
    };
    stopFollowing(window, "FramePlacer");
    if (window->isVisible()) {
        placeAt(frameMargins(window));
        return;
    }
    window->move(place);
    new FrameFollower(window, "FramePlacer", placeAt);
}

void setFixedOuterHeight(QWidget* window, int outer) {
    const auto fix = [window, outer](const QMargins& frame) {
        window->setFixedHeight(outer - frame.top() - frame.bottom());
    };
    stopFollowing(window, "HeightFixer");
    if (window->isVisible()) {
        fix(frameMargins(window));
        return;
    }
    // The frame of another window is a guess: a dialog may get another one, and the first window
    // shown has nothing to go by. So it is set again once framed, before it is painted.
    fix(expectedFrameMargins(window));
    new FrameFollower(window, "HeightFixer", fix);
}

namespace {

class FrameWaiter : public QObject {
public:
    FrameWaiter(QWidget* window, const std::function<void()>& work) : QObject(window), work_(work) {
        window->windowHandle()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // After the window's own frame placer, which acts on this same event.
            QTimer::singleShot(0, parent(), [work = work_] { runSafely(work); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void whenFramed(QWidget* window, const std::function<void()>& work) {
    window->winId();  // makes the window system's window if the window has none yet
    if (window->windowHandle()->isExposed())
        runSafely(work);
    else
        new FrameWaiter(window, work);
}

void ProgressBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    if (option.minimum == option.maximum) {
        option.maximum = option.minimum + 1;
        option.progress = option.minimum;
    }
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

}  // namespace framework
