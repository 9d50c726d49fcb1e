/*
 * Implements the picture viewer window. It scans one folder or several into a list of picture
 * paths, shows one entry at a time through an asynchronous PictureLoader, and reads neighbouring
 * pictures ahead so that stepping stays smooth. When scaling is on, a picture is decoded scaled to
 * the view; the whole picture is fetched only when the view or an edit asks for it. The settings
 * it shares with the main window live in mainState: size, background colour, slideshow timer and
 * current index. The functions of namespace viewer at the end are what other windows call, and
 * each of them forwards to bilform.
 */
#include "viewer/bilUnit.h"

#include "framework/bitmap.h"
#include "framework/guard.h"
#include "framework/imageview.h"
#include "framework/numbers.h"
#include "framework/pictureloader.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "services/infUnit.h"
#include "services/mainState.h"
#include "viewer/viewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

using framework::Action;
namespace viewerImage = artwork::viewerImage;
using framework::named;

// Set and cleared by createWindows and destroyWindows; the viewer functions below reach the window
// through it.
Tbilform* bilform = nullptr;

namespace {

struct Farve {
    const char* text;
    QRgb argb;
};

// In the order of the submenu "Vælg baggrundsfarve".
const Farve farver[bgFarveCount] = {
    {"beige", 0xFFF5F5DC},   {"bleggrøn", 0xFF7FFFD4}, {"blå", 0xFF0000FF},      {"blågrøn", 0xFF00CED1},
    {"grå", 0xFF808080},     {"grøn", 0xFF008000},     {"gul", 0xFFFFFF00},      {"himmelblå", 0xFF87CEEB},
    {"hvid", 0xFFFFFFFF},    {"karry", 0xFFDAA520},    {"kastanje", 0xFF800000}, {"lysblå", 0xFF1E90FF},
    {"lysbrun", 0xFFA0522D}, {"mørkeblå", 0xFF000080}, {"mørkegrå", 0xFF696969}, {"oliven", 0xFF808000},
    {"orange", 0xFFFFA500},  {"rød", 0xFFFF0000},      {"sølvgrå", 0xFFC0C0C0},  {"turkis", 0xFF008B8B},
    {"Sort", 0xFF000000},
};
// What bgFarve returns for an index outside the table.
const QRgb skyBlue = 0xFF87CEEB;
using artwork::viewerImage::backgroundPainted;
using artwork::viewerImage::firstSwatch;
// Swatch k's icon is image firstSwatch + k, so the table and the swatch images must have the same
// count.
static_assert(bgFarveCount == artwork::viewerImage::swatchCount);

// In table order, so the image at firstSwatch + k shows the colour of farver[k].
QList<QColor> swatchColours() {
    QList<QColor> colours;
    for (const Farve& farve : farver)
        colours.append(QColor::fromRgba(farve.argb));
    return colours;
}

// The caption appears only when withText is set; showAction ties the button to the action.
QToolButton* actionButton(QWidget* parent, const char* name, Action* action, bool withText) {
    auto* button = framework::speedButton(parent, name, withText ? action->text() : QString(), QIcon(), 16);
    framework::showAction(button, action);
    return button;
}

QToolButton* helpButton(QWidget* parent, const char* name, const QIcon& icon, const QString& text) {
    return framework::speedButton(parent, name, text, icon, 16);
}

}  // namespace

// For example, for "photo.JPG" the tail ".JPG" has size 4 with its dot, is lowered to ".jpg", and
// is compared with the listed extensions. A name without a dot returns false.
bool isPictureFile(QStringView name) {
    const auto dot = std::find(name.rbegin(), name.rend(), u'.');
    // Lower-cased by ASCII letters only, then compared exactly; in place, since every name of a
    // folder passes here.
    char extension[5];
    const qsizetype size = dot - name.rbegin() + 1;
    // A tail of six or more characters, counting the dot, does not fit the buffer and is rejected
    // before anything is copied.
    if (dot == name.rend() || size > qsizetype(sizeof extension))
        return false;
    for (qsizetype i = 0; i < size; ++i) {
        char16_t c = name[name.size() - size + i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        // Any letter beyond ASCII ends the check, so the buffer only ever holds ASCII characters.
        if (c > 0x7F)
            return false;
        extension[i] = char(c);
    }
    return std::find(pictureExtensions.begin(), pictureExtensions.end(), std::string_view(extension, size)) !=
           pictureExtensions.end();
}

// The tighter axis decides, less an 8-pixel margin. For a view of 800×600 and a picture of
// 1600×900, a is 0.5 and b is about 0.67, so width rules: 792/1600 = 0.495.
float fitFactor(int viewWidth, int viewHeight, int w, int h) {
    const float a = float(double(viewWidth) / w);
    const float b = float(double(viewHeight) / h);
    return a > b ? float((double(viewHeight) - 8) / h) : float((double(viewWidth) - 8) / w);
}

QRgb bgFarve(int index) { return index >= 0 && index < bgFarveCount ? farver[index].argb : skyBlue; }

// The loader comes first; actions come before buildLayout and buildPopupMenu, which attach them to
// buttons and menu items; the connect steps run once the widgets they wire exist.
Tbilform::Tbilform() : ActionImageList(artwork::viewerImages(swatchColours())) {
    setObjectName(QStringLiteral("bilform"));
    setWindowTitle(QStringLiteral("Billedfremviser"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    loader = new framework::PictureLoader(this);
    buildActions();
    buildLayout();
    buildPopupMenu();
    connectNavigation();
    connectDisplay();
    connectInfoLine();
    connectEditing();
    resize(954, 505);
}

void Tbilform::buildActions() {
    const framework::ActionFactory action{this, &ActionImageList};
    // Actions given none get no caption; they appear only as icons.
    const QString none;
    aHovedboks =
        action("aHovedboks", "Hovedboks", "Hovedboks: Ctrl+H", {QKeySequence("Ctrl+H")}, viewerImage::mainWindow);
    aFullscreen =
        action("aFullscreen", "Fuldskærm", "Fuldskærm: Ctrl+F", {QKeySequence("Ctrl+F")}, viewerImage::fullScreen);
    abuttonPanel =
        action("abuttonPanel", "Panelet", "Panelet: Ctrl+P", {QKeySequence("Ctrl+P")}, viewerImage::sidePanel);
    aLuk = action("aLuk", "Luk fremviser", "Luk billedviseren: Esc", {Qt::Key_Escape}, viewerImage::close);
    aStop = action("aStop", none, "Stop eller start diashow: Ctrl+D", {QKeySequence("Ctrl+D")}, viewerImage::slideshow);
    aLeft = action("aLeft", none, "Gå tilbage: Ctrl+Alt+T eller piletaster", {QKeySequence("Ctrl+Alt+T")},
                   viewerImage::back);
    aRight = action("aRight", none, "Gå frem: Ctrl+Alt+F eller piletaster", {QKeySequence("Ctrl+Alt+F")},
                    viewerImage::forward);
    aRedskabslinje = action("aRedskabslinje", "Redskaber", "Vis eller skjul redskabslinjen: Ctrl+R",
                            {QKeySequence("Ctrl+R")}, viewerImage::toolBar);
    aBaggrund = action("aBaggrund", "Baggrund", "Anvend baggrundsfarve eller ej: Ctrl+B", {QKeySequence("Ctrl+B")},
                       backgroundPainted);
    aDrejMedUret = action("aDrejMedUret", none, "Roter 90 procent til højre", {}, viewerImage::turnClockwise);
    aDrejModUret = action("aDrejModUret", none, "Roter 90 procent til venstre", {}, viewerImage::turnAnticlockwise);
    aSpejlvendL = action("aSpejlvendL", none, "Spejlvend lodret", {}, viewerImage::mirrorTopBottom);
    aSpejlvendV = action("aSpejlvendV", none, "Spejlvend vandret", {}, viewerImage::mirrorLeftRight);
    aReguSize = action("aReguSize", "Tilpas størrelse", "Tilpas billedstørrelse", {}, viewerImage::resize);
    aGem = action("aGem", "Gem", "Gem med nuværende navn: Ctrl+G", {QKeySequence("Ctrl+G")}, viewerImage::save);
    aGemSom = action("aGemSom", "Gem som...", "Gem billede med nyt navn: F4", {Qt::Key_F4}, viewerImage::saveAs);
    aReload = action("aReload", "Genindlæs billede", "Genindlæs billede fra disk", {}, viewerImage::reload);
    aRoterBillede = action("aRoterBillede", "Roter", "Roter billede", {}, viewerImage::freeTurn);
    aRedigerBillede = action("aRedigerBillede", "Rediger", "Rediger aktuelle billede i andet program", {},
                             viewerImage::editElsewhere);
}

void Tbilform::buildLayout() {
    // Black until FormShow sets the chosen background colour.
    Image = named(new framework::ImageView(this), "Image");
    Image->setBackgroundFill(Qt::black);

    // Tool bar
    redPanel = named(new QWidget(this), "redPanel");
    redPanel->setFixedHeight(28);
    infoButton = helpButton(redPanel, "infoButton", ActionImageList.icon(viewerImage::information), QString());
    SpeedButton10 = actionButton(redPanel, "SpeedButton10", aRedskabslinje, false);
    bgButton = actionButton(redPanel, "bgButton", aBaggrund, false);
    SpeedButton12 = actionButton(redPanel, "SpeedButton12", aDrejModUret, false);
    SpeedButton11 = actionButton(redPanel, "SpeedButton11", aDrejMedUret, false);
    SpeedButton19 = actionButton(redPanel, "SpeedButton19", aRoterBillede, false);
    SpeedButton13 = actionButton(redPanel, "SpeedButton13", aSpejlvendL, false);
    SpeedButton14 = actionButton(redPanel, "SpeedButton14", aSpejlvendV, false);
    SpeedButton16 = actionButton(redPanel, "SpeedButton16", aReguSize, false);
    SpeedButton18 = actionButton(redPanel, "SpeedButton18", aReload, false);
    SpeedButton8 = actionButton(redPanel, "SpeedButton8", aGem, false);
    SpeedButton15 = actionButton(redPanel, "SpeedButton15", aGemSom, false);
    SpeedButton20 = actionButton(redPanel, "SpeedButton20", aRedigerBillede, false);
    auto* tools = new QHBoxLayout(redPanel);
    tools->setContentsMargins(2, 0, 2, 0);
    tools->setSpacing(1);
    for (QWidget* button : {infoButton, SpeedButton10, bgButton, SpeedButton12, SpeedButton11, SpeedButton19,
                            SpeedButton13, SpeedButton14, SpeedButton16, SpeedButton18})
        tools->addWidget(button);
    // The stretch pushes the save and edit buttons to the right edge.
    tools->addStretch();
    for (QWidget* button : {SpeedButton8, SpeedButton15, SpeedButton20})
        tools->addWidget(button);

    // Side panel: its action buttons are the only controls with tool-tips.
    buttonPanel = named(new QWidget(this), "buttonPanel");
    buttonPanel->setFixedWidth(122);
    SpeedButton17 = helpButton(buttonPanel, "SpeedButton17", ActionImageList.icon(viewerImage::information),
                               QStringLiteral("Panel info"));
    // Side buttons show their caption and also carry the action's hint as a tool-tip.
    auto sideButton = [this](const char* name, Action* action) {
        QToolButton* button = actionButton(buttonPanel, name, action, true);
        button->setToolTip(action->hint());
        return button;
    };
    SpeedButton4 = sideButton("SpeedButton4", aLuk);
    SpeedButton1 = sideButton("SpeedButton1", aHovedboks);
    SpeedButton2 = sideButton("SpeedButton2", aFullscreen);
    SpeedButton3 = sideButton("SpeedButton3", abuttonPanel);
    SpeedButton9 = sideButton("SpeedButton9", aRedskabslinje);
    diaLabel = named(new QLabel(QStringLiteral("Diasshow"), buttonPanel), "diaLabel");
    diaLabel->setAlignment(Qt::AlignCenter);
    QPalette brown = diaLabel->palette();
    brown.setColor(QPalette::WindowText, QColor(165, 42, 42));
    diaLabel->setPalette(brown);

    naviPanel = named(new QWidget(buttonPanel), "naviPanel");
    SpeedButton5 = actionButton(naviPanel, "SpeedButton5", aLeft, false);
    SpeedButton7 = actionButton(naviPanel, "SpeedButton7", aStop, false);
    SpeedButton6 = actionButton(naviPanel, "SpeedButton6", aRight, false);
    auto* navi = new QHBoxLayout(naviPanel);
    navi->setContentsMargins(0, 0, 0, 0);
    for (QWidget* button : {SpeedButton5, SpeedButton7, SpeedButton6})
        navi->addWidget(button);

    Panel1 = named(new QWidget(buttonPanel), "Panel1");
    antalLabel = named(new QLabel(QStringLiteral("0"), Panel1), "antalLabel");
    antalLabel->setAlignment(Qt::AlignCenter);
    nummerLabel = named(new QLabel(QStringLiteral("0"), Panel1), "nummerLabel");
    nummerLabel->setAlignment(Qt::AlignCenter);
    QPalette blue = nummerLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    nummerLabel->setPalette(blue);
    auto* numbers = new QHBoxLayout(Panel1);
    numbers->setContentsMargins(0, 0, 0, 0);
    numbers->addWidget(antalLabel);
    numbers->addWidget(nummerLabel);

    scalePanel = named(new QFrame(buttonPanel), "scalePanel");
    scalePanel->setFrameShape(QFrame::StyledPanel);
    scaleLabel = named(new QLabel(QStringLiteral("0"), scalePanel), "scaleLabel");
    scaleLabel->setAlignment(Qt::AlignCenter);
    // Fifteen digits fit the panel's width.
    QFont small = scaleLabel->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    scaleLabel->setFont(small);
    (new QVBoxLayout(scalePanel))->addWidget(scaleLabel);
    scalePanel->layout()->setContentsMargins(2, 2, 2, 2);

    ProgressBar = named(new framework::ProgressBar(buttonPanel), "ProgressBar");
    ProgressBar->setOrientation(Qt::Horizontal);
    // scan sets the maximum to the list's length, and showNumber sets the value to the shown
    // picture's number, counted from one.
    ProgressBar->setRange(0, 0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setFixedHeight(10);

    auto* side = new QVBoxLayout(buttonPanel);
    side->setContentsMargins(4, 4, 4, 4);
    // These stretch across the panel's fixed width of 122 pixels.
    for (QToolButton* button : {SpeedButton17, SpeedButton4, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton9}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        side->addWidget(button);
    }
    side->addStretch();
    side->addWidget(diaLabel);
    side->addWidget(naviPanel);
    side->addWidget(Panel1);
    side->addWidget(scalePanel);
    side->addWidget(ProgressBar);

    auto* picture = new QVBoxLayout;
    picture->setContentsMargins(0, 0, 0, 0);
    picture->setSpacing(0);
    picture->addWidget(redPanel);
    // The picture takes all the height the tool bar leaves.
    picture->addWidget(Image, 1);
    auto* all = new QHBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addWidget(buttonPanel);
    all->addLayout(picture, 1);
}

void Tbilform::buildPopupMenu() {
    PopupMenu = named(new QMenu(this), "PopupMenu");
    PopupMenu->addAction(aLuk);
    PopupMenu->addAction(aHovedboks);
    PopupMenu->addAction(aFullscreen);
    PopupMenu->addAction(abuttonPanel);
    PopupMenu->addAction(aRedskabslinje);
    PopupMenu->addSeparator();
    // Added through addMenuItem with its own caption, unlike the actions above it.
    diashowMenuItem = named(framework::addMenuItem(PopupMenu, aStop, QStringLiteral("Diashow")), "diashowMenuItem");
    PopupMenu->addSeparator();
    PopupMenu->addAction(aBaggrund);
    bgMenuItem = named(PopupMenu->addMenu(QStringLiteral("Vælg baggrundsfarve")), "bgMenuItem");
    // Item k shows the swatch of colour k; the items are named MenuItem8 and onward.
    for (int k = 0; k < bgFarveCount; ++k) {
        QAction* item = bgMenuItem->addAction(ActionImageList.icon(firstSwatch + k), QString::fromUtf8(farver[k].text));
        item->setObjectName(QStringLiteral("MenuItem%1").arg(8 + k));
        bgMenuItems.append(item);
    }
}

void Tbilform::FormCreate() {
    framework::guard([this] {
        Dir = mainState->Dir;
        // Lets the first FormShow place the window.
        opstart = true;
        FilListe.clear();
        LoadFilliste(Dir);
        // A slideshow resumes with picture 0 once the main window is up: decoded meanwhile. The
        // window's size bounds its view, so the copy is large enough.
        if (mainState->timerOn && !FilListe.isEmpty())
            loader->readAhead({fitted(FilListe[0], {mainState->bilW, mainState->bilH})});
        Image->setPopupMenu(PopupMenu);
        Image->setShowBackground(mainState->showBaggrund);
        // Hidden until the tool-bar action shows it.
        redPanel->hide();
        // The background button starts with the saved colour's swatch.
        aBaggrund->setImageIndex(mainState->colIndex + firstSwatch);
    });
}

void Tbilform::FormShow() {
    framework::guard([this] {
        if (!opstart)
            return;
        // Placed beside the main window with the remembered size.
        framework::setOuterGeometry(this, besideMainWindow({mainState->bilW, mainState->bilH}));
        Image->setBackgroundFill(QColor::fromRgba(setBgFarve(quint8(mainState->colIndex))));
        opstart = false;
    });
}

void Tbilform::FormClose() {
    // Pending catch-up and loads stop before the slideshow timer, so that nothing left over shows
    // a picture after closing.
    catchUp_.stop();
    loader->cancel();
    mainState->Timer->stop();
    rememberSize();
    mainState->mainWindow->show();
}

void Tbilform::rememberSize() {
    // A full-screen size is not kept; 960×520 is stored instead, the same as the built-in setting.
    if (isFullScreen()) {
        mainState->bilW = 960;
        mainState->bilH = 520;
    } else if (everShown()) {
        const QRect outer = framework::outerGeometry(this);
        mainState->bilW = outer.width();
        mainState->bilH = outer.height();
    }
}

// If a step throws, the guard reports it and the returned colour keeps its initial value.
QRgb Tbilform::setBgFarve(quint8 No) {
    QRgb colour = 0xFFFFFFFF;
    framework::guard([&] {
        // While the background is shown, the button shows the painted-background image; otherwise
        // it shows the chosen swatch.
        aBaggrund->setImageIndex(Image->showBackground() ? backgroundPainted : No + firstSwatch);
        bgMenuItem->setIcon(ActionImageList.icon(No + firstSwatch));
        const QRgb chosen = bgFarve(No);
        mainState->colIndex = No;
        colour = chosen;
    });
    return colour;
}

// Starts a fresh list; LoadFillisteAll instead appends, which playFolders uses to join several
// folders.
void Tbilform::LoadFilliste(const QString& Bib) { scan(Bib, true); }

void Tbilform::LoadFillisteAll(const QString& Bib) { scan(Bib, false); }

void Tbilform::scan(const QString& Bib, bool fresh) {
    framework::guard([&] {
        // An empty name leaves the list as it was.
        if (Bib.isEmpty())
            return;
        if (!platform::folderExists(Bib)) {
            showInformation({QStringLiteral("Der opstod en fejl!"), QStringLiteral("Mappen blev ikke fundet.")});
            return;
        }
        if (fresh) {
            antalBilleder = 0;
            FilListe.clear();
        }
        // The separator goes in even after a trailing one, as the paths were always composed.
        const QString folder = Bib + platform::sep;
        // Only names that isPictureFile accepts, in the order listFiles gives them.
        for (const QString& name : platform::listFiles(Bib, isPictureFile)) {
            FilListe.append(folder + name);
            ++antalBilleder;
        }
        // After appending scans, this is the length of the joined list.
        ProgressBar->setMaximum(int(FilListe.size()));
        antalLabel->setText(QString::number(antalBilleder));
    });
}

void Tbilform::LoadBillede(int BilledeNo) {
    // lead is what lead_ held before this call, and lead_ returns to 1; a lead of 1 means a normal
    // load, and anything larger takes the catch-up path below.
    const int lead = std::exchange(lead_, 1);
    // Stopped so that a catch-up retry for an earlier picture cannot fire after this one.
    catchUp_.stop();
    framework::guard([&] {
        if (FilListe.isEmpty())
            return;
        // Rotation and the unsaved-edit flag start over for every picture.
        rotationsVinkel = 0;
        Image->rotationAngle = rotationsVinkel;
        imageForandret = false;
        // An index outside the list clears the picture but leaves the number labels as they were.
        if (BilledeNo < 0 || BilledeNo >= FilListe.size()) {
            clearPicture();
            return;
        }
        const QString fName = FilListe[BilledeNo];
        if (!platform::nameExists(fName)) {
            // The picture stays; the number and the name move on to the missing file. A name that
            // is there but no file to read is told by the loader, as a picture that cannot be shown.
            loader->cancel();
            showNumber(BilledeNo, fName);
            return;
        }
        // Shown once decoded; the labels follow the picture. A later load drops this one.
        auto show = [this, BilledeNo, fName](framework::PicturePtr picture) { showLoaded(BilledeNo, fName, *picture); };
        if (lead == 1) {
            // The neighbours are read ahead after it, so that they never slow it down.
            loader->load(fitted(fName), [this, BilledeNo, show](framework::PicturePtr picture) {
                show(std::move(picture));
                // Read-ahead starts only once this picture is shown.
                readAheadFrom(BilledeNo, 1);
            });
            return;
        }
        // Steps outrun the decoding: this one is shown only when it is ready before the next step,
        // since decoding it now would end after the steps have passed it.
        readAheadFrom(BilledeNo, lead);
        // Shown only if a decode for this very request is already underway; otherwise catchUp_ is
        // started at twice the step interval, clamped to 20–250 ms: a 40 ms step gives 80, a 5 ms
        // step gives 20 and a 300 ms step gives 250.
        if (!loader->loadIfUnderway(fitted(fName), show))
            catchUp_.start(int(std::clamp<qint64>(2 * stepInterval_, 20, 250)));
    });
}

framework::PictureLoader::Request Tbilform::fitted(const QString& fName, QSize view) const {
    if (!mainState->scaleBilleder)
        return {fName, [](QSize) { return 1.0f; }};
    if (view.isEmpty())
        view = Image->visibleSize();
    return {fName, [view](QSize picture) {
                return fitFactor(view.width(), view.height(), picture.width(), picture.height());
            }};
}

void Tbilform::readAheadFrom(int BilledeNo, int lead) {
    // Two ahead in the direction of travel and one behind; while steps outrun the decoding, the two
    // that the steps will have reached when they are decoded. A decode may take half as long again
    // as the last one did: a picture ready early waits for the steps, one ready late is wasted.
    const int count = int(FilListe.size());
    // For example, lead 4 gives reached 6, so the pictures 6 and 7 steps along the direction of
    // travel are read.
    const int reached = lead + lead / 2;
    const QList<int> offsets =
        lead == 1 ? QList<int>{travel_, 2 * travel_, -travel_} : QList<int>{reached * travel_, (reached + 1) * travel_};
    QList<framework::PictureLoader::Request> ahead;
    for (int offset : offsets) {
        // Wraps both ways: with 10 pictures, picture 0 and offset -1 give ((-1 % 10) + 10) % 10 =
        // 9.
        const int k = ((BilledeNo + offset) % count + count) % count;
        // In short lists the wrap can land back on the current picture; with 2 pictures, offset 2
        // does, and that picture is skipped.
        if (k != BilledeNo)
            ahead.append(fitted(FilListe[k]));
    }
    loader->readAhead(ahead);
}

void Tbilform::showLoaded(int BilledeNo, const QString& fName, const framework::Picture& picture) {
    framework::guard([&] {
        // A failed decode throws here; the guard reports it and the screen stays unchanged.
        picture.throwFailure();
        float factor = 1;
        {
            Image->BeginUpdate();
            // EndUpdate runs even if setPicture or the scale step throws.
            const auto endUpdate = qScopeGuard([this] { Image->EndUpdate(); });
            Image->setPicture(picture);
            if (mainState->scaleBilleder) {
                w = picture.size.width();
                h = picture.size.height();
                // The factor is worked out from the view as it is now, since the window may have
                // changed size after the request.
                const QSize view = Image->visibleSize();
                factor = fitFactor(view.width(), view.height(), w, h);
            }
            Image->setBitmapScale(factor);
        }
        // Shows 1 when scaling is off.
        scaleLabel->setText(framework::floatToStr(factor));
        showNumber(BilledeNo, fName);
    });
}

void Tbilform::showNumber(int BilledeNo, const QString& fName) {
    ProgressBar->setValue(BilledeNo + 1);
    nummerLabel->setText(QString::number(BilledeNo + 1));
    theFilename = fName;
    // Any handlers registered through viewer::onPictureShown receive the path.
    Q_EMIT pictureShown(fName);
}

void Tbilform::clearPicture() {
    catchUp_.stop();
    loader->cancel();
    Image->clearBitmap();
}

void Tbilform::showNoPictures() {
    clearPicture();
    nummerLabel->setText(QStringLiteral("0"));
}

void Tbilform::ImageWantsWholePicture() {
    // Real size or a zoom past the copy decoded for the screen: the whole picture, once it is there;
    // never in place of a picture still on its way.
    if (loader->loading())
        return;
    // Captured so that a result arriving after the user has moved on is dropped.
    const QString shown = theFilename;
    loader->load({shown, {}}, [this, shown](framework::PicturePtr picture) {
        if (shown != theFilename)
            return;
        // One too large to hold whole stays shown from its copy, and the user is told why.
        framework::guard([&] {
            picture->throwFailure();
            Image->setWholePicture(*picture);
        });
    });
}

const QImage& Tbilform::fullPicture() {
    if (!Image->holdsWholePicture()) {
        // Synchronous: the wait cursor is put back by the scope guard even if loading throws, and
        // the failure goes to the caller.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        const framework::PicturePtr picture = loader->loadNow({theFilename, {}});
        picture->throwFailure();
        Image->setWholePicture(*picture);
    }
    return Image->bitmap();
}

void Tbilform::showEdited(QImage picture) { Image->setBitmap(std::move(picture)); }

float Tbilform::displayScale() const { return Image->bitmapScale(); }

void Tbilform::showFolder(const QString& folder) {
    Dir = folder;
    // For a missing folder, Dir still changes but the list and picture stay; only the slideshow
    // label is updated.
    if (platform::folderExists(Dir)) {
        mainState->theIndex = 0;
        LoadFilliste(Dir);
        if (FilListe.isEmpty()) {
            showNoPictures();
            return;
        }
        viewer::showPicture(mainState->theIndex);
        if (mainState->timerOn)
            mainState->Timer->start();
    }
    viewer::showSlideshowState();
}

void Tbilform::playFolders(const QStringList& folders) {
    mainState->theIndex = 0;
    antalBilleder = 0;
    // Cleared once here, because LoadFillisteAll appends each folder's pictures.
    FilListe.clear();
    for (const QString& folder : folders) {
        Dir = folder;
        // A missing folder is passed over without a word.
        if (platform::folderExists(Dir))
            LoadFillisteAll(Dir);
    }
    if (FilListe.isEmpty()) {
        showNoPictures();
        return;
    }
    // Playing several folders always turns the slideshow on.
    mainState->timerOn = true;
    diaLabel->show();
    viewer::showPicture(mainState->theIndex);
    mainState->Timer->start();
}

void Tbilform::setVisible(bool visible) {
    // The first show places the window before it appears, so that its frame is placed once the
    // window system has framed it.
    if (visible && !isVisible())
        FormShow();
    QWidget::setVisible(visible);
    // Stays true after the first show; rememberSize depends on it.
    everShown_ = everShown_ || visible;
}

void Tbilform::closeEvent(QCloseEvent* event) {
    framework::runSafely([this] { FormClose(); });
    // Closing only hides the viewer; its list and picture wait for the next show.
    event->accept();
}

void viewer::showFolder(const QString& folder) { bilform->showFolder(folder); }

void viewer::showFile(const QString& path) {
    const QString folder = platform::folderOf(path);
    bilform->Dir = folder;
    if (platform::folderExists(folder))
        bilform->LoadFilliste(folder);
    // indexOf needs the exact path that scan composed, folder plus separator plus name; any other
    // spelling falls back to showing the folder from its first picture.
    const qsizetype number = platform::folderExists(folder) ? bilform->FilListe.indexOf(path) : -1;
    if (number < 0) {
        bilform->showFolder(folder);
        return;
    }
    mainState->theIndex = int(number);
    viewer::showPicture(mainState->theIndex);
    if (mainState->timerOn)
        mainState->Timer->start();
    viewer::showSlideshowState();
}

void viewer::showFolderAgain() { bilform->showFolder(bilform->Dir); }

void viewer::playFolders(const QStringList& folders) { bilform->playFolders(folders); }

void viewer::stepForward() { bilform->stepForward(); }

void viewer::showPicture(int number) {
    bilform->show();
    bilform->raise();
    bilform->LoadBillede(number);
}

void viewer::showSlideshowState() { bilform->diaLabel->setVisible(mainState->Timer->isActive()); }

// Flips only the full-screen flag, so other window states stay as they are.
void viewer::toggleFullScreen() { bilform->setWindowState(bilform->windowState() ^ Qt::WindowFullScreen); }

QString viewer::shownPicture() { return bilform->theFilename; }

void viewer::releaseFileList() { bilform->FilListe.clear(); }

void viewer::rememberSize() { bilform->rememberSize(); }

void viewer::onPictureShown(QObject* context, const std::function<void(const QString&)>& handler) {
    // The connection ends when context is destroyed.
    QObject::connect(bilform, &Tbilform::pictureShown, context, handler);
}
