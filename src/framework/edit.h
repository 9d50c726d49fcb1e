#pragma once
// The events of an edit field as the windows know them, on a QLineEdit. Every handler runs through
// runSafely.

#include <QObject>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace framework {

class EditEvents : public QObject {
    Q_OBJECT
public:
    explicit EditEvents(QLineEdit* edit);  // owned by the edit

    // Every key pressed in the field, before the field acts on it (an Enter before it commits).
    std::function<void(const QKeyEvent&)> OnKeyDown;
    // Every change of the text, by the user or by the program.
    std::function<void()> OnChangeTracking;
    // The text is committed: Enter, or the focus leaving the field, after the user changed it since
    // the last commit; or the program setting a different text (right after OnChangeTracking).
    std::function<void()> OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();

    QLineEdit* edit_;
    bool userEdit_ = false;  // the change being signalled comes from the user
    bool uncommitted_ = false;
};

}  // namespace framework
