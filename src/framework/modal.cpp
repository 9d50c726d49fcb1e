/*
 * Test hooks for modal windows and the file dialogs that consult them. One shared State, reset by
 * enable, queues answers, acts and file choices and records what was shown. intercept and
 * interceptFile take from the front of these queues while enabled and return nothing otherwise, so
 * OpenDialog, SaveDialog and ModalForm::showModal then fall back to a real dialog.
 */
#include "framework/modal.h"

#include "framework/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace framework {

namespace modalTest {

namespace {
struct State {
    bool enabled = false;
    QList<int> answers;
    QList<std::function<void()>> acts;
    QStringList files;
    QStringList proposed;
    QList<ShownBox> shown;
};
// A function-local static, made on first use and shared by every hook.
State& state() {
    static State s;
    return s;
}
}  // namespace

void enable(bool on) {
    // Replacing the whole State drops answers, acts, files and records left from an earlier test.
    state() = State{};
    state().enabled = on;
}

void answerNext(int result) { state().answers.append(result); }

QList<ShownBox>& shown() { return state().shown; }

std::optional<int> intercept(const QString& caption, const QStringList& lines, int height) {
    if (!state().enabled)
        return std::nullopt;
    state().shown.append({caption, lines, height});
    // The answer is taken before the act runs, so boxes the act opens get the answers queued after
    // it: with Yes then No queued, this window gets Yes and a box its act opens gets No.
    const int answer = state().answers.isEmpty() ? mrCancel : state().answers.takeFirst();
    if (!state().acts.isEmpty())
        state().acts.takeFirst()();
    return answer;
}

void actNext(std::function<void()> act) { state().acts.append(std::move(act)); }

void chooseFileNext(const QString& path) { state().files.append(path); }

std::optional<QString> interceptFile(const QString& proposed) {
    if (!state().enabled)
        return std::nullopt;
    state().proposed.append(proposed);
    // An empty path means cancelled, as the dialogs treat an empty choice.
    return state().files.isEmpty() ? QString() : state().files.takeFirst();
}

QStringList& proposedFiles() { return state().proposed; }

}  // namespace modalTest

bool OpenDialog::Execute() {
    const std::optional<QString> told = modalTest::interceptFile();
    const QString chosen = told ? *told : QFileDialog::getOpenFileName(parent_);
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const QString& ownFile) : QFileDialog(parent), ownFile_(ownFile) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // A native dialog asks its own question before replacing any file, the picture's own too.
    setOption(QFileDialog::DontUseNativeDialog);
}

void SaveFileDialog::accept() {
    const QStringList chosen = selectedFiles();
    // QFileInfo compares the files rather than the strings, so another spelling of ownFile still
    // matches; the option is set on every accept, so any other file gets the question.
    const bool own = !ownFile_.isEmpty() && chosen.size() == 1 && QFileInfo(chosen[0]) == QFileInfo(ownFile_);
    setOption(QFileDialog::DontConfirmOverwrite, own);
    QFileDialog::accept();
}

bool SaveDialog::Execute() {
    // Tests see the full path the dialog would propose, or an empty one when no name is given.
    const QString proposed = FileName.isEmpty() ? QString() : QDir(InitialDir).filePath(FileName);
    QString chosen;
    if (const std::optional<QString> told = modalTest::interceptFile(proposed)) {
        chosen = *told;
    } else {
        SaveFileDialog dialog(parent_, ownFile);
        dialog.setDefaultSuffix(DefaultExt);
        if (!InitialDir.isEmpty())
            dialog.setDirectory(InitialDir);
        if (!FileName.isEmpty())
            dialog.selectFile(FileName);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

bool modalWindowOpen() { return QApplication::activeModalWidget() != nullptr; }

int ModalForm::showModal() {
    FormShow();
    int result = 0;
    // FormShow and FormClose run on both paths, so a test goes through the same steps as a real
    // showing.
    if (auto answer = modalTest::intercept(windowTitle(), shownLines(), expectedOuterGeometry(this).height()))
        result = *answer;
    else
        result = exec();
    FormClose();
    return result;
}

// Close box and Esc give mrCancel instead of QDialog's Rejected, which is 0.
void ModalForm::reject() { done(mrCancel); }

}  // namespace framework
