/*
 * Builds the rotate dialog and forwards its buttons to the viewer. The dialog keeps no picture of
 * its own: turning goes through bilform->roterBilledVinkel, and restoring goes through
 * bilform->LoadBillede on mainState->theIndex. The constructor reads bilform's image list, so
 * bilform must exist first. FormCreate must run before the dialog is first shown, because it sets
 * the position file that placing and closing use. It also makes the file name field follow every
 * picture the viewer shows.
 */
#include "editing/roterUnit.h"

#include "editing/editing.h"
#include "framework/guard.h"
#include "framework/placement.h"
#include "framework/widgets.h"
#include "help/help.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "services/infUnit.h"
#include "services/mainState.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using framework::named;
namespace viewerImage = artwork::viewerImage;

// Null until assigned; the viewer's rotate action shows it through this pointer.
Troterform* roterform = nullptr;

Troterform::Troterform() : BilledListe(artwork::boxGlyphs()) {
    setObjectName(QStringLiteral("roterform"));
    setWindowTitle(QStringLiteral("Roter billede"));
    // CustomizeWindowHint with only the title and close hints leaves out the minimize and maximize
    // buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    const framework::ImageList& images = bilform->ActionImageList;

    Panel7 = controlRow(this, "Panel7");
    infoButton = named(new QPushButton(Panel7), "infoButton");
    infoButton->setIcon(images.icon(viewerImage::information));
    infoButton->setFixedSize(24, 24);
    infoButton->setToolTip(QStringLiteral("Information"));
    visMappeButton = framework::speedButton(Panel7, "visMappeButton", QString(), images.icon(viewerImage::folder), 16);
    visMappeButton->setFixedSize(24, 24);
    visMappeButton->setToolTip(QStringLiteral("Vis aktuelle mappe i Windows Stifinder"));
    Label1 = named(new QLabel(QStringLiteral("Filnavn"), Panel7), "Label1");
    filnavnEdit = named(new QLineEdit(Panel7), "filnavnEdit");
    for (QWidget* control :
         {static_cast<QWidget*>(infoButton), static_cast<QWidget*>(visMappeButton), static_cast<QWidget*>(Label1)})
        Panel7->layout()->addWidget(control);
    // Added with stretch 1, the file name field takes all the spare width of the row, while the
    // three controls before it keep their natural sizes.
    static_cast<QHBoxLayout*>(Panel7->layout())->addWidget(filnavnEdit, 1);

    Label3 =
        named(new QLabel(QStringLiteral("Rotation skal angives som et heltal til og med og mellem -360 og 360"), this),
              "Label3");
    Label3->setContentsMargins(4, 2, 4, 2);

    Panel1 = controlRow(this, "Panel1");
    Label2 = named(new QLabel(QStringLiteral("Indfør rotationsvinkel"), Panel1), "Label2");
    roterEdit = named(new QLineEdit(Panel1), "roterEdit");
    roterEdit->setFixedWidth(32);
    // Four characters are enough for "-360", the longest angle the rule allows.
    roterEdit->setMaxLength(4);
    // Skipped by the Tab key.
    roterEdit->setFocusPolicy(Qt::ClickFocus);
    SpeedButton2 = framework::speedButton(Panel1, "SpeedButton2", QString(), images.icon(viewerImage::freeTurn), 16);
    SpeedButton2->setFixedSize(24, 24);
    SpeedButton2->setToolTip(QStringLiteral("Roter billede med angivne rotationsgrader"));
    whButton =
        framework::speedButton(Panel1, "whButton", QStringLiteral("Gendan"), images.icon(viewerImage::reload), 16);
    whButton->setFixedWidth(72);
    whButton->setToolTip(QStringLiteral("Gendan billedet"));
    auto* turnRow = static_cast<QHBoxLayout*>(Panel1->layout());
    for (QWidget* control : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(roterEdit),
                             static_cast<QWidget*>(SpeedButton2), static_cast<QWidget*>(whButton)})
        turnRow->addWidget(control);
    // The stretch holds the angle controls against the left edge.
    turnRow->addStretch();

    Panel2 = controlRow(this, "Panel2");
    Button2 = named(new QPushButton(QStringLiteral("Ok"), Panel2), "Button2");
    Button2->setIcon(BilledListe.icon(1));
    auto* okRow = static_cast<QHBoxLayout*>(Panel2->layout());
    // Stretches on both sides centre the OK button.
    okRow->addStretch();
    okRow->addWidget(Button2);
    okRow->addStretch();

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(Panel7);
    all->addWidget(Label3);
    all->addWidget(Panel1);
    // This stretch pushes the OK row to the bottom when the window is taller than its content.
    all->addStretch();
    all->addWidget(Panel2);

    // 420 wide, or as wide as the rule's text where the font needs more.
    setMinimumWidth(std::max(420, minimumSizeHint().width()));
    // The starting height is 140, and the next call settles the height at 170 outer pixels.
    resize(minimumWidth(), 140);
    framework::setFixedOuterHeight(this, 170);

    framework::onSignal(infoButton, &QPushButton::clicked, this, [this] { infoButtonClick(); });
    framework::onSignal(visMappeButton, &QToolButton::clicked, this, [this] { visMappeButtonClick(); });
    framework::onSignal(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    framework::onSignal(whButton, &QToolButton::clicked, this, [this] { whButtonClick(); });
    framework::onSignal(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void Troterform::FormCreate() {
    // Must be set before HentOpt reads it and before any close writes it.
    optFilnavn = mainState->optMappe + platform::sep + QStringLiteral("RoterForm.txt");
    HentOpt();
    // Keeps the field up to date with every picture the viewer shows while the dialog exists,
    // whether or not the dialog is visible.
    viewer::onPictureShown(this, [this](const QString& path) { filnavnEdit->setText(path); });
}

void Troterform::HentOpt() {
    // A damaged file never stops the start: the dialog then takes its place beside the main window.
    framework::placeByFile(this, optFilnavn, besideMainWindow());
}

// Only the top-left corner is kept; the size always comes from the constructor.
void Troterform::GemOpt() { framework::writePlace(optFilnavn, framework::outerGeometry(this).topLeft()); }

// Each activation fills the field again from the picture shown at that moment.
void Troterform::FormActivate() { filnavnEdit->setText(viewer::shownPicture()); }

void Troterform::FormClose() {
    // A place that cannot be kept is reported; the dialog closes all the same.
    framework::guard([this] { GemOpt(); });
}

// The result is not used: roterBilledVinkel shows its own messages, and the typed angle stays in
// the field so it can be corrected.
void Troterform::SpeedButton2Click() { bilform->roterBilledVinkel(roterEdit->text()); }

// Reads the current picture again from its file, which drops every unsaved turn, mirror and
// resize.
void Troterform::whButtonClick() { bilform->LoadBillede(mainState->theIndex); }

void Troterform::visMappeButtonClick() {
    framework::guard([this] {
        const QString p = filnavnEdit->text();
        // A path that is not an existing file, such as an empty field or a name edited by hand,
        // does nothing at all. Only a missing folder gets a message.
        if (!platform::fileExists(p))
            return;
        const QString d = platform::folderOf(p);
        if (platform::folderExists(d))
            platform::shellOpen(d);
        else
            showInformation(
                {QStringLiteral("Der opstod en fejl!"), QStringLiteral("Muligvist eksisterer mappen ikke.")});
    });
}

void Troterform::infoButtonClick() { help::showTopic(QStringLiteral("Redskaber")); }

void Troterform::Button2Click() { close(); }

void Troterform::changeEvent(QEvent* event) {
    // Losing focus also sends ActivationChange, but isActiveWindow is false then, so only gaining
    // focus refreshes the field.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        framework::runSafely([this] { FormActivate(); });
    // The base class still handles every change, the ones used here included.
    QWidget::changeEvent(event);
}

void Troterform::closeEvent(QCloseEvent* event) {
    // The place is saved on every close, including the close from the OK button.
    framework::runSafely([this] { FormClose(); });
    // Closing only hides the dialog.
    event->accept();
}
