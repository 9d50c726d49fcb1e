/*
 * Builds the shared body of the information and question boxes: a fixed-size dialog with the
 * symbol at the top left, a read-only, frameless, transparent text box beside it, and a 31-pixel
 * bar that subclasses fill through addButton. insertTekst keeps each line in lines_ and in Memo
 * together. FormShow draws the symbol once, sets the height from the line count and scrolls to the
 * top. FormClose empties both, so the next show starts blank.
 */
#include "services/boxForm.h"

#include "framework/widgets.h"
#include "services/artwork.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using framework::named;

// Three lines in the information box, base 100, give 151 pixels; two in the question box, base 90,
// give 124.
int boxHeight(int lines, int base) { return 17 * lines + base; }

TBoxForm::TBoxForm(const QString& caption, const framework::ImageList& symbol, int heightBase)
    : BilledListe(artwork::boxGlyphs()), symbol_(symbol), heightBase_(heightBase) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);

    symbolImage = named(new QLabel(this), "symbolImage");
    symbolImage->setFixedSize(symbol.size());
    Memo = named(new QPlainTextEdit(this), "Memo");
    Memo->setReadOnly(true);
    Memo->setFrameShape(QFrame::NoFrame);
    Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo->setFixedWidth(252);
    Memo->document()->setDocumentMargin(8);
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->viewport()->setAutoFillBackground(false);
    Memo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));

    bottomPanel = named(new QWidget(this), "bottomPanel");
    bottomPanel->setFixedHeight(31);
    bottomPanel->setAutoFillBackground(true);
    bottomPanel->setBackgroundRole(QPalette::Button);
    // This becomes bottomPanel's layout; the subclasses fetch it with layout() and cast it to
    // QBoxLayout to place their buttons.
    new QHBoxLayout(bottomPanel);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(16, 12, 8, 4);
    top->addWidget(symbolImage, 0, Qt::AlignTop);
    top->addStretch();
    top->addWidget(Memo);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addLayout(top, 1);
    all->addWidget(bottomPanel);
    // 156 holds only until the first show, when FormShow sets the height from the lines.
    setFixedSize(324, 156);
}

QPushButton* TBoxForm::addButton(const char* name, const QString& text, int glyph, int result) {
    auto* button = named(new QPushButton(text, bottomPanel), name);
    button->setIcon(BilledListe.icon(glyph));
    button->setFixedSize(56, 25);
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    return button;
}

void TBoxForm::insertTekst(const QString& tekst) {
    lines_.append(tekst);
    Memo->appendPlainText(tekst);
}

void TBoxForm::FormShow() {
    if (symbolImage->pixmap().isNull())
        symbolImage->setPixmap(symbol_.pixmap(0));
    // The rule is for the window with its frame.
    framework::setFixedOuterHeight(this, boxHeight(lineCount(), heightBase_));
    // Read from the first line: lines wrapped beyond the height are scrolled to, not the first ones.
    // The box shows where its cursor is, which the appended lines pushed to the end.
    Memo->moveCursor(QTextCursor::Start);
}

void TBoxForm::FormClose() {
    lines_.clear();
    Memo->clear();
}
