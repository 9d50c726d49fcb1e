/*
 * Builds the modal information box with one centred Ok button. It also gives two ways to fill it:
 * a fixed failure report, and showInformation, which adds the given lines to the shared infForm
 * and opens it.
 */
#include "shell/infUnit.h"

#include "shell/artwork.h"

#include <QBoxLayout>
#include <QPushButton>

TinfForm* infForm = nullptr;

TinfForm::TinfForm() : TBoxForm(QStringLiteral("Information"), artwork::infoSymbol(), 100) {
    setObjectName(QStringLiteral("infForm"));
    okButton = addButton("okButton", QStringLiteral("Ok"), 1, framework::mrOk);
    // Stretches on both sides of the button keep it centred in the bottom bar.
    auto* bar = static_cast<QBoxLayout*>(bottomPanel->layout());
    bar->setContentsMargins(0, 3, 0, 3);
    bar->addStretch();
    bar->addWidget(okButton);
    bar->addStretch();
}

void TinfForm::standardFailureReport() {
    insertTekst(QStringLiteral("Vi beklager!"));
    insertTekst(QStringLiteral("Der opstod en ukendt fejl."));
    if (isVisible())
        FormShow();
    else
        showModal();
}

void showInformation(const QStringList& lines) {
    for (const QString& line : lines)
        infForm->insertTekst(line);
    infForm->showModal();
}
