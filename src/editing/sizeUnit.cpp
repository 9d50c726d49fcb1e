/*
 * Builds the modal resize dialog and works out the new sizes. The viewer calls execute with the
 * full picture size and gets back mrOk or mrCancel. Between those, the Beregn buttons only fill in
 * the fields, while Udfør scales the picture through bilform->resizePicture and sets redigeret.
 * Gendan and Hent nuværende reload the current picture. After the dialog ends, aReguSizeExecute
 * reads the result together with redigeret to decide whether to keep the scaled picture or reload
 * the file. FormCreate sets the position file and must run before the first close.
 */
#include "editing/sizeUnit.h"

#include "editing/checks.h"
#include "editing/editing.h"
#include "framework/explain.h"
#include "framework/guard.h"
#include "framework/numbers.h"
#include "framework/placement.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "services/infUnit.h"
#include "services/mainState.h"
#include "viewer/bilUnit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using framework::named;
namespace sizeImage = artwork::sizeImage;

// Null until assigned; the viewer's resize action opens the dialog through it.
Tsizeform* sizeform = nullptr;

namespace {

// Adds the label to the parent's layout, so the parent must already have one, as every controlRow
// does. The order of the calls gives the left-to-right order.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = named(new QLabel(text, parent), name);
    parent->layout()->addWidget(l);
    return l;
}

// Each number field is 64 pixels wide and is added at the end of its row.
QLineEdit* numberField(QWidget* parent, const char* name) {
    auto* edit = named(new QLineEdit(parent), name);
    edit->setFixedWidth(64);
    parent->layout()->addWidget(edit);
    return edit;
}

}  // namespace

// The buttons take their icons from ImageListen by the sizeImage indices.
Tsizeform::Tsizeform() : ImageListen(artwork::sizeDialogImages()) {
    setObjectName(QStringLiteral("sizeform"));
    setWindowTitle(QStringLiteral("Tilpas størrelse"));
    // A fixed single border and no buttons in the title bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // A width of 0 or less leaves the button at its natural width; hentButton passes 0 and then
    // expands instead.
    auto button = [this](QWidget* panel, const char* name, const QString& text, int image, int width) {
        QToolButton* b = framework::speedButton(panel, name, text, ImageListen.icon(image), 16);
        if (width > 0)
            b->setFixedWidth(width);
        panel->layout()->addWidget(b);
        return b;
    };
    const int wide = 72;

    Panel1 = controlRow(this, "Panel1");
    Label1 = label(Panel1, "Label1", QStringLiteral("Oprindelig størrelse"));
    wEdit = numberField(Panel1, "wEdit");
    // Read-only, because only execute writes the original size.
    wEdit->setReadOnly(true);
    Label2 = label(Panel1, "Label2", QStringLiteral("X"));
    hEdit = numberField(Panel1, "hEdit");
    hEdit->setReadOnly(true);
    Label3 = label(Panel1, "Label3", QStringLiteral("pixel"));
    whButton = button(Panel1, "whButton", QStringLiteral("Gendan"), sizeImage::restore, wide);

    Panel2 = controlRow(this, "Panel2");
    Label4 = label(Panel2, "Label4", QStringLiteral("Ny bredde"));
    nwEdit = numberField(Panel2, "nwEdit");
    Label6 = label(Panel2, "Label6", QStringLiteral("pixel"));
    nwButton = button(Panel2, "nwButton", QStringLiteral("Beregn"), sizeImage::calculate, wide);

    Panel4 = controlRow(this, "Panel4");
    Label8 = label(Panel4, "Label8", QStringLiteral("Ny højde"));
    nhEdit = numberField(Panel4, "nhEdit");
    Label10 = label(Panel4, "Label10", QStringLiteral("pixel"));
    nhButton = button(Panel4, "nhButton", QStringLiteral("Beregn"), sizeImage::calculate, wide);

    Panel3 = controlRow(this, "Panel3");
    Label7 = label(Panel3, "Label7", QStringLiteral("Angivet i procent"));
    procentEdit = numberField(Panel3, "procentEdit");
    pButton = button(Panel3, "pButton", QStringLiteral("Udfør"), sizeImage::resize, wide);
    hentButton = button(Panel3, "hentButton", QStringLiteral("Hent nuværende"), sizeImage::fromScreen, 0);
    hentButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // Panel3 gets no stretch, so the expanding hentButton fills the rest of its row.
    for (QWidget* panel : {Panel1, Panel2, Panel4})
        static_cast<QHBoxLayout*>(panel->layout())->addStretch();

    gemPanel = controlRow(this, "gemPanel");
    cancelButton = button(gemPanel, "cancelButton", QStringLiteral("Annuller"), sizeImage::no, wide);
    // The stretch between the two buttons puts Annuller at the left edge and OK at the right.
    static_cast<QHBoxLayout*>(gemPanel->layout())->addStretch();
    okButton = button(gemPanel, "okButton", QStringLiteral("OK"), sizeImage::yes, 56);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    for (QWidget* panel : {Panel1, Panel2, Panel4, Panel3})
        all->addWidget(panel);
    all->addStretch();
    all->addWidget(gemPanel);
    // The first column as wide as its longest label where the font needs more than 109 pixels.
    const int first = std::max({109, Label1->sizeHint().width(), Label4->sizeHint().width(), Label8->sizeHint().width(),
                                Label7->sizeHint().width()});
    // The same fixed width on all four labels lines the number fields up in one column.
    for (QLabel* l : {Label1, Label4, Label8, Label7})
        l->setFixedWidth(first);
    // The dialog is fixed at its natural size, but never smaller than 401 by 169.
    setFixedSize(sizeHint().expandedTo({401, 169}));

    // The two closing buttons only end the dialog with their results.
    connect(okButton, &QToolButton::clicked, this, [this] { done(framework::mrOk); });
    connect(cancelButton, &QToolButton::clicked, this, [this] { done(framework::mrCancel); });
    framework::onSignal(nwButton, &QToolButton::clicked, this, [this] { nwButtonClick(); });
    framework::onSignal(nhButton, &QToolButton::clicked, this, [this] { nhButtonClick(); });
    framework::onSignal(pButton, &QToolButton::clicked, this, [this] { pButtonClick(); });
    framework::onSignal(whButton, &QToolButton::clicked, this, [this] { whButtonClick(); });
    framework::onSignal(hentButton, &QToolButton::clicked, this, [this] { hentButtonClick(); });
    // The explanations go to the main window's info line.
    for (auto [control, text] : {std::pair<QWidget*, const char*>{whButton, "Genindfør oprindelig størrelse"},
                                 {nwButton, "Beregn højde og procent"},
                                 {nhButton, "Beregn bredde og procent"},
                                 {pButton, "Udfør ændringen. Husk at gemme for at bevare ændringerne!"},
                                 {hentButton, "Hent nuværende scaleprocent"},
                                 {okButton, "Luk boksen. Husk at gemme for at bevare ændringerne!"},
                                 {cancelButton, "Annuller ændringer og genindfør oprindelige billede"}})
        framework::explain(control, QString::fromUtf8(text));
}

void Tsizeform::FormCreate() {
    optFilnavn = mainState->optMappe + platform::sep + QStringLiteral("SizeForm.txt");
    HentOpt();
    // Clears the flag before the first execute.
    redigeret = false;
}

void Tsizeform::HentOpt() {
    // A damaged file never stops the start: the dialog then takes its place beside the main window.
    framework::placeByFile(this, optFilnavn, besideMainWindow());
}

void Tsizeform::GemOpt() { framework::writePlace(optFilnavn, framework::outerGeometry(this).topLeft()); }

void Tsizeform::FormClose() {
    // A place that cannot be kept is reported; the dialog closes all the same.
    framework::guard([this] { GemOpt(); });
}

// The size is the viewer's full picture size; the new-size fields start empty and the percent
// field starts at 100.
int Tsizeform::execute(QSize size) {
    wEdit->setText(QString::number(size.width()));
    hEdit->setText(QString::number(size.height()));
    nwEdit->clear();
    nhEdit->clear();
    procentEdit->setText(QStringLiteral("100"));
    // Only what this opening scaled counts: OK and Annuller answer for it alone.
    redigeret = false;
    // Returns the code given to done by OK or Annuller, which the caller compares with mrOk.
    return showModal();
}

void Tsizeform::nwButtonClick() { calculateFrom(Qt::Horizontal); }

void Tsizeform::nhButtonClick() { calculateFrom(Qt::Vertical); }

// Fills in the other side and the percent without touching the picture. For an 800 by 600 picture
// with width 333, pro is 33300 / 800 = 41.625, and the height is roundToEven(600 * 41.625 / 100) =
// roundToEven(249.75) = 250. The fields then show 333, 250 and the percent. A typed height works
// the same way through the height.
void Tsizeform::calculateFrom(Qt::Orientation side) {
    const bool width = side == Qt::Horizontal;
    QLineEdit* given = width ? nwEdit : nhEdit;
    framework::guard([&] {
        // Only digits pass, so a sign or decimals are refused before conversion.
        if (!erDetEtTal(given->text())) {
            showInformation({width ? QStringLiteral("Bredde skal angives som et heltal!")
                                   : QStringLiteral("Højde skal angives som et heltal!"),
                             QStringLiteral("Indfør derfor et heltal og prøv igen.")});
            return;
        }
        const int n = framework::strToInt(given->text());
        const QSize size = bilform->fullPicture().size();
        // The percent is computed as a double, so it keeps its decimals, which the other side and
        // the percent field both use.
        const double pro = double(n) * 100 / (width ? size.width() : size.height());
        const int other = framework::roundToEven((width ? size.height() : size.width()) * pro / 100);
        nwEdit->setText(QString::number(width ? n : other));
        nhEdit->setText(QString::number(width ? other : n));
        procentEdit->setText(framework::floatToStr(pro));
    });
}

// Scales the picture itself by the percent. For an 800 by 600 picture, 50 gives 400 by 300 and 33
// gives 264 by 198.
void Tsizeform::pButtonClick() {
    guardEdit([this] {
        // Only digits and commas pass, in any order and number; strToFloat does the conversion.
        if (!erDetReal(procentEdit->text())) {
            showInformation({QStringLiteral("Procent skal angives som et heltal eventuelt med decimaler!"),
                             QStringLiteral("Indfør derfor et sådant og prøv igen.")});
            return;
        }
        const double p = framework::strToFloat(procentEdit->text());
        const QSize size = bilform->fullPicture().size();
        const int nw = framework::roundToEven(size.width() * p / 100);
        const int nh = framework::roundToEven(size.height() * p / 100);
        nwEdit->setText(QString::number(nw));
        nhEdit->setText(QString::number(nh));
        // When the scaled picture exceeds the memory budget, guardEdit shows its message and the
        // following line is skipped, so redigeret is not set by this click.
        bilform->resizePicture(nw, nh);
        // Tells the caller that this opening changed the picture: Annuller then reloads the file,
        // and OK marks the picture as changed.
        redigeret = true;
    });
}

// Sets the fields back to their starting values and reloads the current picture, which drops every
// unsaved change; redigeret keeps its value.
void Tsizeform::whButtonClick() {
    nwEdit->clear();
    nhEdit->clear();
    procentEdit->setText(QStringLiteral("100"));
    bilform->LoadBillede(mainState->theIndex);
}

void Tsizeform::hentButtonClick() {
    // The scale the picture stood at on the screen, taken before the reload sets a new one.
    procentEdit->setText(QString::number(framework::roundToEven(double(bilform->displayScale()) * 100)));
    // The reload also drops every unsaved change, not only the scaling.
    bilform->LoadBillede(mainState->theIndex);
}
