#include "framework/edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "framework/guard.h"

namespace framework {

EditEvents::EditEvents(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
    // Qt signals a user's edit as textEdited just before textChanged; the program's own change only
    // as textChanged.
    connect(edit, &QLineEdit::textEdited, this, [this] { userEdit_ = true; });
    connect(edit, &QLineEdit::textChanged, this, [this] {
        const bool byUser = userEdit_;
        userEdit_ = false;
        if (OnChangeTracking)
            runSafely(OnChangeTracking);
        uncommitted_ = true;
        if (!byUser)
            commit();
    });
}

void EditEvents::commit() {
    if (!uncommitted_)
        return;
    uncommitted_ = false;
    if (OnChange)
        runSafely(OnChange);
}

bool EditEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (OnKeyDown)
            runSafely([&] { OnKeyDown(key); });
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
            commit();
    } else if (event->type() == QEvent::FocusOut) {
        // Another window coming forward (a box, a menu) does not end the editing: the focus comes back.
        const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commit();
    }
    return false;
}

}  // namespace framework
