#pragma once
// What the information box and the question box share: a symbol, the lines in Memo, a bottom bar
// with the buttons, and a height that follows the number of lines.

#include "framework/action.h"
#include "framework/modal.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TBoxForm : public framework::ModalForm {
    Q_OBJECT
public:
    QLabel* symbolImage;
    QPlainTextEdit* Memo;
    QWidget* bottomPanel;
    framework::ImageList BilledListe;

    void insertTekst(const QString& tekst);
    // The number of appended entries; an entry the word wrap spreads over rows counts once.
    int lineCount() const { return int(lines_.size()); }
    QStringList lines() const { return lines_; }

    void FormShow() override;
    void FormClose() override;

protected:
    // The symbol is drawn at the first show.
    TBoxForm(const QString& caption, const framework::ImageList& symbol, int heightBase);
    // A button of the bottom bar that ends the box with result, showing a glyph of BilledListe.
    QPushButton* addButton(const char* name, const QString& text, int glyph, int result);
    QStringList shownLines() const override { return lines_; }

private:
    QStringList lines_;
    framework::ImageList symbol_;
    int heightBase_;
};

int boxHeight(int lines, int base);  // 17 pixels a line on top of the base
