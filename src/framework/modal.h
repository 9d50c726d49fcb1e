#pragma once
// Modal windows with their results (OK 1, Cancel 2, Yes 6, No 7), and the hooks that let tests
// answer them in advance instead of hanging in a modal loop.

#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace framework {

enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

struct ShownBox {
    QString caption;
    QStringList lines;
    int height = 0;  // with the frame the window gets on screen
};

namespace modalTest {
// While enabled, a modal window is not shown: it closes at once with the answer told in advance,
// or with Cancel, and is recorded in shown().
void enable(bool on);
void answerNext(int result);
QList<ShownBox>& shown();
// Used by modal windows: true when the window was answered here and must not be shown.
std::optional<int> intercept(const QString& caption, const QStringList& lines, int height);
// The next modal window runs act before it closes, as a user working in it would (clicking its
// buttons, typing into its fields); boxes act shows take the answers told after this window's own.
void actNext(std::function<void()> act);
// The next file dialog chooses this file; an empty path cancels it, as does a dialog not told.
void chooseFileNext(const QString& path);
// Used by file dialogs, with the full path the dialog proposes (empty for none); every proposal
// is recorded in proposedFiles().
std::optional<QString> interceptFile(const QString& proposed = QString());
QStringList& proposedFiles();
}  // namespace modalTest

// The file-open dialog: any file, no title.
class OpenDialog {
public:
    explicit OpenDialog(QWidget* parent) : parent_(parent) {}
    // True when the user chose a file; FileName then holds its full path.
    bool Execute();
    QString FileName;

private:
    QWidget* parent_;
};

// The save-file dialog: any file, the platform's own title, resizable. Replacing an existing file
// asks the standard question of the dialog first, unless it is the file named ownFile.
class SaveDialog {
public:
    explicit SaveDialog(QWidget* parent) : parent_(parent) {}
    // Added to a name typed without extension; without the dot.
    QString DefaultExt;
    QString InitialDir;
    // The name proposed on showing; the full path of the chosen file after Execute.
    QString FileName;
    QString ownFile;
    // True when the user chose a file.
    bool Execute();

private:
    QWidget* parent_;
};

// The dialog behind SaveDialog: Qt's own, so that the question before replacing a file can spare
// the one file that may be replaced without a question.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialog(QWidget* parent, const QString& ownFile);
    void accept() override;

private:
    QString ownFile_;
};

// Whether a modal window is open now.
bool modalWindowOpen();

class ModalForm : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    // The modal show: runs the show step, waits for the window to close, runs the close step.
    int showModal();
    virtual void FormShow() {}
    virtual void FormClose() {}

protected:
    // What a test sees of the window.
    virtual QStringList shownLines() const { return {}; }
    // The close box and Esc end the window with Cancel.
    void reject() override;
};

}  // namespace framework
