#include "framework/modal.h"

#include "framework/widgets.h"

#include <QApplication>
#include <QFileDialog>

namespace framework {

namespace modalTest {

namespace {
struct State {
    bool enabled = false;
    QList<int> answers;
    QStringList files;
    QList<ShownBox> shown;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void enable(bool on) {
    state() = State{};
    state().enabled = on;
}

void answerNext(int result) { state().answers.append(result); }

QList<ShownBox>& shown() { return state().shown; }

std::optional<int> intercept(const QString& caption, const QStringList& lines, int height) {
    if (!state().enabled)
        return std::nullopt;
    state().shown.append({caption, lines, height});
    return state().answers.isEmpty() ? mrCancel : state().answers.takeFirst();
}

void chooseFileNext(const QString& path) { state().files.append(path); }

std::optional<QString> interceptFile() {
    if (!state().enabled)
        return std::nullopt;
    return state().files.isEmpty() ? QString() : state().files.takeFirst();
}

}  // namespace modalTest

bool OpenDialog::Execute() {
    const std::optional<QString> told = modalTest::interceptFile();
    const QString chosen = told ? *told : QFileDialog::getOpenFileName(parent_);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

bool modalWindowOpen() { return QApplication::activeModalWidget() != nullptr; }

int ModalForm::showModal() {
    FormShow();
    int result = 0;
    if (auto answer = modalTest::intercept(windowTitle(), shownLines(), expectedOuterGeometry(this).height()))
        result = *answer;
    else
        result = exec();
    FormClose();
    return result;
}

void ModalForm::reject() { done(mrCancel); }

}  // namespace framework
