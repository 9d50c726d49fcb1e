/*
 * Keeps one process-wide writer for the explanation line and attaches an Explainer event filter to
 * each explained control, parented to that control so it is deleted with it. On Enter the
 * Explainer writes its text, computed at that moment; on Leave it writes the explanation of the
 * nearest enclosing explained control still under the pointer, or an empty string. Each write goes
 * through runSafely and is skipped while no writer is set.
 */
#include "framework/explain.h"

#include "framework/action.h"
#include "framework/guard.h"

#include <QEvent>
#include <QWidget>

namespace framework {

namespace {

std::function<void(const QString&)>& line() {
    static std::function<void(const QString&)> write;
    return write;
}

void write(const QString& text) {
    if (line())
        runSafely([&] { line()(text); });
}

class Explainer : public QObject {
public:
    Explainer(QWidget* control, const std::function<QString()>& text) : QObject(control), text_(text) {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Enter && text_)
            write(text_());
        else if (event->type() == QEvent::Leave)
            write(textAround(static_cast<QWidget*>(watched)));
        // Returning false lets the control still receive its own Enter and Leave events.
        return false;
    }

private:
    // Qt tells a panel nothing when the pointer goes from a button inside it back onto the panel.
    static QString textAround(const QWidget* control) {
        // Walks outward from the parent, so with nested explained panels the innermost one under
        // the pointer wins; explainers made by explainLeavingOnly have no text and are passed
        // over.
        for (const QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget())
            for (const QObject* child : outer->children())
                if (const auto* explainer = dynamic_cast<const Explainer*>(child))
                    if (explainer->text_ && outer->underMouse())
                        return explainer->text_();
        return QString();
    }
    std::function<QString()> text_;
};

}  // namespace

void setExplanationLine(std::function<void(const QString&)> write) { line() = std::move(write); }

void explain(QWidget* control, const std::function<QString()>& text) { new Explainer(control, text); }

void explain(QWidget* control, const QString& text) {
    explain(control, [text] { return text; });
}

void explain(QWidget* control, const Action* action) {
    explain(control, [action] { return action->hint(); });
}

void explainLeavingOnly(QWidget* control) { new Explainer(control, {}); }

}  // namespace framework
