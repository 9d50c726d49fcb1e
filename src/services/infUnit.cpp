/*
 * Holds the information box, a TBoxForm with one centred Ok button, and the ways to fill it.
 * showLines adds lines, then shows the box modally or, if it is already open, resizes it.
 * showInformation waits for the event loop when infForm is still null.
 */
#include "services/infUnit.h"

#include "services/artwork.h"

#include "framework/guard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QTimer>

TinfForm* infForm = nullptr;

TinfForm::TinfForm() : TBoxForm(QStringLiteral("Information"), artwork::infoSymbol(), 100) {
    setObjectName(QStringLiteral("infForm"));
    okButton = addButton("okButton", QStringLiteral("Ok"), 1, framework::mrOk);
    auto* bar = static_cast<QBoxLayout*>(bottomPanel->layout());
    // 3 + 25 + 3 pixels fill the 31-pixel bar, and the stretches on both sides centre the button.
    bar->setContentsMargins(0, 3, 0, 3);
    bar->addStretch();
    bar->addWidget(okButton);
    bar->addStretch();
}

void TinfForm::showLines(const QStringList& lines) {
    for (const QString& line : lines)
        insertTekst(line);
    if (isVisible())
        FormShow();
    else
        showModal();
}

void TinfForm::standardFailureReport(const QStringList& more) {
    showLines(QStringList{QStringLiteral("Vi beklager!"), QStringLiteral("Der opstod en ukendt fejl.")} + more);
}

void showInformation(const QStringList& lines) {
    auto show = [lines] { infForm->showLines(lines); };
    // Before the box exists (the scan at start) the message waits for the running program.
    if (infForm)
        show();
    else
        QTimer::singleShot(0, qApp, [show] {
            // If the box still does not exist when the timer fires, the lines are dropped.
            if (infForm)
                framework::runSafely(show);
        });
}
