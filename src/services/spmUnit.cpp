/*
 * Builds the question box, a TBoxForm with Nej and Ja buttons, and askYes, which adds the lines to
 * spmForm and shows it modally.
 */
#include "services/spmUnit.h"

#include "services/artwork.h"

#include <QBoxLayout>
#include <QPushButton>

TspmForm* spmForm = nullptr;

TspmForm::TspmForm() : TBoxForm(QStringLiteral("Spørgsmål"), artwork::questionSymbol(), 90) {
    setObjectName(QStringLiteral("spmForm"));
    nejButton = addButton("nejButton", QStringLiteral("Nej"), 0, framework::mrNo);
    jaButton = addButton("jaButton", QStringLiteral("Ja"), 1, framework::mrYes);
    auto* bar = static_cast<QBoxLayout*>(bottomPanel->layout());
    // With 96 pixels off each side of the 324-pixel bar, 132 remain: two 56-pixel buttons and 20
    // pixels between them.
    bar->setContentsMargins(96, 3, 96, 3);
    bar->addWidget(nejButton);
    bar->addStretch();
    bar->addWidget(jaButton);
}

bool askYes(const QStringList& lines) {
    for (const QString& line : lines)
        spmForm->insertTekst(line);
    return spmForm->showModal() == framework::mrYes;
}
