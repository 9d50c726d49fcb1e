#include "framework/widgets.h"

#include <QApplication>
#include <QEvent>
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

}  // namespace framework
