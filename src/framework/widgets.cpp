#include "framework/widgets.h"

#include "framework/guard.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QSet>
#include <QTabWidget>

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

QMargins frameMargins(const QWidget* window) {
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Waits until the window system has framed the window, then fits the inside to the outer size.
class OuterSizeKeeper : public QObject {
public:
    OuterSizeKeeper(QWidget* window, QSize outer) : QObject(window), window_(window), outer_(outer) {
        setObjectName(QStringLiteral("OuterSizeKeeper"));
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
            const QMargins frame = frameMargins(window_);
            if (!frame.isNull()) {
                window_->removeEventFilter(this);
                window_->resize(outer_.shrunkBy(frame));
                deleteLater();
            }
        }
        return false;
    }

private:
    QWidget* window_;
    QSize outer_;
};

class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QWidget* control, const std::function<void(int, const QString&)>& handler)
        : QObject(control), handler_(handler) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            runSafely([&] { handler_(key->key(), key->text()); });
        }
        return false;
    }

private:
    std::function<void(int, const QString&)> handler_;
};

}  // namespace

QRect outerGeometry(const QWidget* window) { return window->frameGeometry(); }

void setOuterGeometry(QWidget* window, const QRect& outer) {
    delete window->findChild<OuterSizeKeeper*>(QStringLiteral("OuterSizeKeeper"), Qt::FindDirectChildrenOnly);
    const QMargins frame = frameMargins(window);
    window->move(outer.topLeft());
    window->resize(outer.size().shrunkBy(frame));
    if (frame.isNull())
        new OuterSizeKeeper(window, outer.size());
}

void onKeyDown(QWidget* control, const std::function<void(int key, const QString& text)>& handler) {
    new KeyDownFilter(control, handler);
}

}  // namespace framework
