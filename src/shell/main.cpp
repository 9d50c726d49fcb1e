/*
 * Builds and runs the main window: two image lists, the actions with their shortcuts and images, a
 * left tab book of four pages, a right tab book of two folder and list pages, a bottom bar with
 * the picture's path, and the info line. The constructor keeps a fixed order: actions first, since
 * buttons are made from them, then the layout, then the connect functions that wire the widgets.
 * FormCreate lays out the user's folders, calls HentOpt and loads the list. FormShow does its
 * start work once, after FormCreate arms opstart. FormClose releases the viewer's files, stops the
 * slideshow and calls GemOpt.
 */
#include "shell/main.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/guard.h"
#include "framework/listbox.h"
#include "framework/modal.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "help/help.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "viewer/viewer.h"

using framework::Action;
namespace mainImage = artwork::mainImage;
using framework::named;

Tmainform* mainform = nullptr;

namespace {

// Every tool button in the window is built at 20 px, matching the 20×20 action images.
QToolButton* toolButton(QWidget* parent, const char* name, const QString& text = QString(),
                        const QIcon& icon = QIcon()) {
    return framework::speedButton(parent, name, text, icon, 20);
}

// A null ownText, the default, takes the action's text. An empty but non-null text keeps the
// button without the action's text, so the two must not be confused when calling.
QToolButton* actionButton(QWidget* parent, const char* name, Action* action, const QString& ownText = QString()) {
    auto* button = toolButton(parent, name, ownText.isNull() ? action->text() : ownText);
    framework::showAction(button, action, ownText);
    return button;
}

// The prompt is shown only while the field is empty.
QLineEdit* edit(QWidget* parent, const char* name, const QString& prompt, bool readOnly) {
    auto* field = named(new QLineEdit(parent), name);
    field->setPlaceholderText(prompt);
    field->setReadOnly(readOnly);
    return field;
}

QLabel* label(const QString& text, bool wrap = false) {
    auto* l = new QLabel(text);
    l->setWordWrap(wrap);
    return l;
}

// A nullptr entry becomes a stretch rather than a widget. For example, row({a, nullptr, b}) keeps
// a at the left and pushes b to the right end.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* r = new QHBoxLayout;
    for (QWidget* w : widgets)
        if (w)
            r->addWidget(w);
        else
            r->addStretch();
    return r;
}

}  // namespace

// Both image lists are built in the initialiser list, before the body runs, because buildActions
// and buildLayout take icons from them. The calls that follow depend on their order: buildActions
// makes the actions that buildLayout's buttons show, and the connect functions need the widgets
// buildLayout creates.
Tmainform::Tmainform() : ActionImageList(artwork::mainActionImages()), ImageList36(artwork::folderIcons()) {
    setObjectName(QStringLiteral("mainform"));
    setWindowTitle(QStringLiteral("Kolibra"));
    // Only the title bar and close button are asked for, so the window has no minimise or maximise
    // button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    framework::suppressToolTips(this);
    mainWindow = this;
    Timer = named(new framework::Timer(this), "Timer");
    // 5000 ms is the interval until something sets another; FormCreate shows whatever interval the
    // timer has by then.
    Timer->setInterval(5000);
    framework::onSignal(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
    buildActions();
    buildLayout();
    connectLists();
    connectSettings();
    connectFolderEntries();
    connectTrash();
    connectInfoLine();
    move(0, 0);
    resize(632, 571);
}

void Tmainform::buildActions() {
    // Every action below takes its image by index from ActionImageList.
    const framework::ActionFactory action{this, &ActionImageList};
    // A null text passes on to the action where it has no caption of its own.
    const QString none;
    aHovedboks = action("aHovedboks", "Vis hovedboks", "Vis hovedboks", {Qt::Key_F2, QKeySequence("Ctrl+H")},
                        mainImage::mainWindow);
    aFullscreen =
        action("aFullscreen", "Fuldskærm", "Fuldskærm/Ikke fuldskærm", {QKeySequence("Ctrl+F")}, mainImage::fullScreen);
    aInformation = action("aInformation", none, "Program information: F1", {Qt::Key_F1}, mainImage::information);
    aInterval = action("aInterval", "Gem", "Gem og anvend indførte værdi", {}, mainImage::save);
    aNyListe =
        action("aNyListe", none, "Opret en ny billedliste: Ctrl+L", {QKeySequence("Ctrl+L")}, mainImage::newList);
    // aSaveListe is shared by three buttons (SpeedButton16, Button1 and Button2) and aPlayAll by
    // two, so changing one of these actions changes all its buttons.
    aSaveListe = action("aSaveListe", "Gem", "Gem: Ctrl+G", {QKeySequence("Ctrl+G")}, mainImage::save);
    aNyMappe = action("aNyMappe", none, "Indfør ny mappe i valgte billedliste: Ctrl+M", {QKeySequence("Ctrl+M")},
                      mainImage::newFolder);
    aInsertMappe = action("aInsertMappe", "Indfør mappen i listen",
                          "Indfør mappe og mappenavn i listen i valgte aktuelle liste", {}, mainImage::insert);
    aNyIkon = action("aNyIkon", none, "Udskift ikon til valgte mappe: Ctrl+I", {QKeySequence("Ctrl+I")},
                     mainImage::changeIcon);
    aChangeIkon = action("aChangeIkon", "Udskift", "Skift ikon for valgte mappe. Husk at gemme for at bevare ændringen",
                         {}, mainImage::changeIcon);
    aItemOp = action("aItemOp", none, "Flyt valgte mappe op. Husk at gemme hvis det skal bevares!", {}, mainImage::up);
    aItemNed =
        action("aItemNed", none, "Flyt valgte mappe ned. Husk at gemme hvis det skal bevares!", {}, mainImage::down);
    aDeleteElement = action("aDeleteElement", none, "Slet valgte element fra listen", {}, mainImage::trash);
    aVisMappe = action("aVisMappe", "Valgte", "Vis valgte mappes billeder: Ctrl+V", {QKeySequence("Ctrl+V")},
                       mainImage::showFolder);
    aVisMappeStifinder =
        action("aVisMappeStifinder", none, "Vis aktuelle mappe i Windows Stifinder", {}, mainImage::fileManager);
    aSletElement = action("aSletElement", none, "Slet valgte element fra listen", {}, mainImage::trash);
    aDeleteFil = action("aDeleteFil", none, "Slet aktuelle fil til papirkurven", {}, mainImage::trash);
    aPlayAll = action("aPlayAll", "Afspil alle", "Afspil alle mapper i valgte liste som diashow: Ctrl+A",
                      {QKeySequence("Ctrl+A")}, mainImage::playAll);

    // Only these three actions get their handlers here.
    aHovedboks->OnExecute = [this] { aHovedboksExecute(); };
    aFullscreen->OnExecute = [this] { aFullscreenExecute(); };
    aInformation->OnExecute = [this] { aInformationExecute(); };
}

void Tmainform::buildLayout() {
    // Bottom edge: the bar with the picture's path, and the info line under it.
    infoLabel = named(new QLabel(this), "infoLabel");
    infoLabel->setFixedHeight(17);
    infoLabel->setWordWrap(false);
    infoLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Panel7 = named(new QWidget(this), "Panel7");
    visMappeButton = actionButton(Panel7, "visMappeButton", aVisMappeStifinder);
    sletFilButton = actionButton(Panel7, "sletFilButton", aDeleteFil);
    filnavnEdit3 = edit(Panel7, "filnavnEdit3", QString(), false);
    infoButton = actionButton(Panel7, "infoButton", aInformation);
    auto* bottomBar = row({visMappeButton, sletFilButton, filnavnEdit3, infoButton});
    bottomBar->setContentsMargins(4, 2, 4, 2);
    Panel7->setLayout(bottomBar);

    // Left panel: "Lister"
    leftPanel = named(new QWidget(this), "leftPanel");
    // The left panel keeps a fixed 300 px width; the right tab book takes the rest through its
    // stretch factor.
    leftPanel->setFixedWidth(300);
    Leftbog = named(new QTabWidget(leftPanel), "Leftbog");
    (new QVBoxLayout(leftPanel))->addWidget(Leftbog);
    leftPanel->layout()->setContentsMargins(4, 4, 0, 4);

    // All four left pages are added here; showLeftbogTabs later decides which of them are shown.
    Side1 = named(new QWidget, "Side1");
    nyListeButton = actionButton(Side1, "nyListeButton", aNyListe);
    ListeEdit = edit(Side1, "ListeEdit", QStringLiteral("Listenavn"), true);
    mappeButton = actionButton(Side1, "mappeButton", aNyMappe);
    listerBox = named(new framework::ListBox(&ActionImageList, 24, Side1), "listerBox");
    SpeedButton10 = toolButton(Side1, "SpeedButton10", QString(), ActionImageList.icon(mainImage::help));
    sletButton = actionButton(Side1, "sletButton", aSletElement);
    loadListefilerButton =
        toolButton(Side1, "loadListefilerButton", QString(), ActionImageList.icon(mainImage::scanAgain));
    SpeedButton7 = actionButton(Side1, "SpeedButton7", aPlayAll);
    SpeedButton7->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton16 = actionButton(Side1, "SpeedButton16", aSaveListe, QStringLiteral("Gem listen"));
    auto* side1 = new QVBoxLayout(Side1);
    side1->addLayout(row({nyListeButton, ListeEdit, mappeButton}));
    side1->addWidget(listerBox);
    side1->addLayout(row({SpeedButton10, sletButton, loadListefilerButton, SpeedButton7, nullptr, SpeedButton16}));
    Leftbog->addTab(Side1, QStringLiteral("Lister"));

    // "Egenskaber"
    Side2 = named(new QWidget, "Side2");
    SpeedButton9 =
        toolButton(Side2, "SpeedButton9", QStringLiteral("Egenskaber"), ActionImageList.icon(mainImage::help));
    intervalEdit = edit(Side2, "intervalEdit", QString(), false);
    intervalEdit->setFixedWidth(56);
    // Only digits are accepted, but an empty field still passes, so whatever reads the interval
    // must handle empty text.
    intervalEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), intervalEdit));
    SpeedButton6 = actionButton(Side2, "SpeedButton6", aInterval);
    visHintsCheck = named(new QCheckBox(Side2), "visHintsCheck");
    visningsCheck = named(new QCheckBox(Side2), "visningsCheck");
    auto* side2 = new QGridLayout(Side2);
    side2->addWidget(SpeedButton9, 0, 0, 1, 3, Qt::AlignLeft);
    side2->addWidget(intervalEdit, 1, 0);
    side2->addWidget(label(QStringLiteral("Diashow tidsinterval")), 1, 1);
    side2->addWidget(SpeedButton6, 1, 2);
    side2->addWidget(label(QStringLiteral("Vis funktionsinfo på infolinjen")), 2, 0, 1, 2);
    side2->addWidget(visHintsCheck, 2, 2);
    // Rows 3 and 4 stay empty as fixed gaps, and row 6's stretch pushes every row to the top of
    // the page.
    side2->setRowMinimumHeight(3, 24);
    side2->setRowMinimumHeight(4, 24);
    side2->addWidget(label(QStringLiteral("Tilpasset størrelse på billeder")), 5, 0, 1, 2);
    side2->addWidget(visningsCheck, 5, 2);
    side2->setRowStretch(6, 1);
    side2->setColumnStretch(1, 1);
    Leftbog->addTab(Side2, QStringLiteral("Egenskaber"));

    // "Indfør mapper"
    Side3 = named(new QWidget, "Side3");
    SpeedButton15 = toolButton(Side3, "SpeedButton15", QString(), ActionImageList.icon(mainImage::help));
    ListenavnEdit = edit(Side3, "ListenavnEdit", QStringLiteral("Listenavn"), true);
    openMappeButton =
        toolButton(Side3, "openMappeButton", QStringLiteral("Åben"), ActionImageList.icon(mainImage::showFolder));
    openMappeButton->setStatusTip(QStringLiteral("Vælg billedmappe fra disk ved valg af billede"));
    filnavnEdit2 = edit(Side3, "filnavnEdit2", QStringLiteral("Bibliotekssti"), false);
    mappenavnEdit = edit(Side3, "mappenavnEdit", QStringLiteral("Mappenavn"), false);
    SpeedButton5 = toolButton(Side3, "SpeedButton5", QString(), ActionImageList.icon(mainImage::up));
    ikonBox2 = named(new QLabel(Side3), "ikonBox2");
    // The icon boxes on Side3 and Side4 are sized to the folder images, 36×36, so a shown icon is
    // never scaled.
    ikonBox2->setFixedSize(ImageList36.size());
    SpeedButton4 = toolButton(Side3, "SpeedButton4", QString(), ActionImageList.icon(mainImage::down));
    SpeedButton14 = actionButton(Side3, "SpeedButton14", aInsertMappe);
    closeButton = named(new QPushButton(QStringLiteral("Luk"), Side3), "closeButton");
    closeButton->setStatusTip(QStringLiteral("Annuller"));
    auto* side3 = new QVBoxLayout(Side3);
    side3->addLayout(row({SpeedButton15, nullptr}));
    side3->addLayout(row({label(QStringLiteral("Navn")), ListenavnEdit}));
    side3->addLayout(row({openMappeButton, filnavnEdit2}));
    side3->addWidget(
        label(QStringLiteral("Giv mappen et navn, der skal anvendes , når den indsættes i aktuelle liste."), true));
    side3->addLayout(row({label(QStringLiteral("Mappenavn")), mappenavnEdit}));
    side3->addWidget(
        label(QStringLiteral("Vælg et ikon, der skal anvendes. Det kan udskiftes senere, hvis nødvendigt."), true));
    side3->addLayout(
        row({label(QStringLiteral("Vælg ikon til aktuelle")), SpeedButton5, ikonBox2, SpeedButton4, nullptr}));
    side3->addLayout(row({SpeedButton14, nullptr}));
    side3->addWidget(label(QStringLiteral("Gentag punkterne for at indføre flere mapper."), true));
    side3->addLayout(row({nullptr, closeButton, nullptr}));
    side3->addStretch();
    Leftbog->addTab(Side3, QStringLiteral("Indfør mapper"));

    // "Skift ikon"
    Side4 = named(new QWidget, "Side4");
    ikonPanel = named(new QWidget(Side4), "ikonPanel");
    SpeedButton11 = toolButton(ikonPanel, "SpeedButton11", QString(), ActionImageList.icon(mainImage::help));
    ButtonUp = toolButton(ikonPanel, "ButtonUp", QString(), ActionImageList.icon(mainImage::up));
    ikonBox = named(new QLabel(ikonPanel), "ikonBox");
    ikonBox->setFixedSize(ImageList36.size());
    ButtonNed = toolButton(ikonPanel, "ButtonNed", QString(), ActionImageList.icon(mainImage::down));
    SpeedButton8 = actionButton(ikonPanel, "SpeedButton8", aChangeIkon);
    auto* iconRow =
        row({SpeedButton11, label(QStringLiteral("Vælg ikon")), ButtonUp, ikonBox, ButtonNed, SpeedButton8, nullptr});
    iconRow->setContentsMargins(0, 0, 0, 0);
    iconRow->setSpacing(2);
    ikonPanel->setLayout(iconRow);
    Button1 = actionButton(Side4, "Button1", aSaveListe);
    closeIkonButton = named(new QPushButton(QStringLiteral("Luk"), Side4), "closeIkonButton");
    closeIkonButton->setStatusTip(QStringLiteral("Luk"));
    auto* side4 = new QVBoxLayout(Side4);
    side4->addWidget(ikonPanel);
    side4->addLayout(row({Button1, nullptr, closeIkonButton}));
    side4->addStretch();
    Leftbog->addTab(Side4, QStringLiteral("Skift ikon"));

    // Right-hand pages: "Billedmapper"
    mappeBog = named(new QTabWidget(this), "mappeBog");
    mappeBog1 = named(new QWidget, "mappeBog1");
    mappeEdit = edit(mappeBog1, "mappeEdit", QString(), true);
    ikonButton = actionButton(mappeBog1, "ikonButton", aNyIkon);
    // The folder list shows its entries with the 36×36 folder images from ImageList36.
    ListBox = named(new framework::ListBox(&ImageList36, 40, mappeBog1), "ListBox");
    ListBox->setIconSize(ImageList36.size());
    buttonPanel = named(new QWidget(mappeBog1), "buttonPanel");
    visButton = toolButton(buttonPanel, "visButton");
    SpeedButton12 = toolButton(buttonPanel, "SpeedButton12", QString(), ActionImageList.icon(mainImage::help));
    pilOpButton = actionButton(buttonPanel, "pilOpButton", aItemOp);
    SpeedButton13 = actionButton(buttonPanel, "SpeedButton13", aItemNed);
    SpeedButton2 = actionButton(buttonPanel, "SpeedButton2", aDeleteElement);
    SpeedButton1 = actionButton(buttonPanel, "SpeedButton1", aPlayAll);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    SpeedButton3 = actionButton(buttonPanel, "SpeedButton3", aVisMappe);
    auto* bar =
        row({visButton, SpeedButton12, pilOpButton, SpeedButton13, SpeedButton2, nullptr, SpeedButton1, SpeedButton3});
    bar->setContentsMargins(0, 0, 0, 0);
    buttonPanel->setLayout(bar);
    auto* page1 = new QVBoxLayout(mappeBog1);
    page1->addLayout(row({mappeEdit, ikonButton}));
    page1->addWidget(ListBox);
    page1->addWidget(buttonPanel);
    mappeBog->addTab(mappeBog1, QStringLiteral("Billedmapper"));

    // "Opret billedliste"
    mappeBog2 = named(new QWidget, "mappeBog2");
    listeEdit2 = edit(mappeBog2, "listeEdit2", QStringLiteral("Listenavn"), false);
    Button2 = actionButton(mappeBog2, "Button2", aSaveListe);
    annullerButton = named(new QPushButton(QStringLiteral("Annuller"), mappeBog2), "annullerButton");
    annullerButton->setStatusTip(QStringLiteral("Annuller"));
    auto* page2 = new QVBoxLayout(mappeBog2);
    page2->addWidget(label(QStringLiteral("Indfør et listenavn og tryk Enter eller Gem."), true));
    page2->addLayout(row({listeEdit2, Button2}));
    page2->addWidget(
        label(QStringLiteral(
                  "En billedliste er kontainer for billedmapper.  Hver billedliste skal have sit eget unikke navn. "),
              true));
    page2->addWidget(label(QStringLiteral("Et listenavn kan være \"Begivenheder\" og få indført mapper som  \"Julen "
                                          "2022\" og \"Sommerferien 2021\"."),
                           true));
    page2->addLayout(row({nullptr, annullerButton, nullptr}));
    page2->addStretch();
    mappeBog->addTab(mappeBog2, QStringLiteral("Opret billedliste"));

    auto* content = new QHBoxLayout;
    content->setContentsMargins(0, 0, 4, 0);
    content->addWidget(leftPanel);
    content->addWidget(mappeBog, 1);
    // The content row takes all spare height (stretch 1), so the bottom bar and the info line keep
    // their own heights when the window is resized.
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addLayout(content, 1);
    all->addWidget(Panel7);
    all->addWidget(infoLabel);

    // SpeedButton15 calls infoButton01Click, not a handler named after itself.
    framework::onSignal(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
    framework::onSignal(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
    framework::onSignal(SpeedButton11, &QToolButton::clicked, this, [this] { SpeedButton11Click(); });
    framework::onSignal(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });
    framework::onSignal(SpeedButton15, &QToolButton::clicked, this, [this] { infoButton01Click(); });
}

void Tmainform::FormCreate() {
    // Cleared before anything loads, so loading the list does not count as a change.
    ListeForandret = false;
    framework::guard([this] {
        // createMapper sets the folder fields and optFilnavn first; HentOpt and the calls after it
        // read them.
        createMapper();
        HentOpt();
        // A user's own sample list is never overwritten; a copy that fails is tried again next start.
        const QString sample = ProgramMappe + platform::sep + "Eksempel.txt";
        // MapperCreated is set even when the user's own copy already exists, so the sample is
        // checked only until it is in place once.
        if (!MapperCreated && !DirMappe.isEmpty() && platform::fileExists(sample)) {
            const QString own = DirMappe + platform::sep + "Eksempel.txt";
            if (!platform::fileExists(own))
                platform::copyFileNoOverwrite(sample, own);
            MapperCreated = true;
        }
        visningsCheck->setChecked(scaleBilleder);
        loadListen(listeFilnavn);
        RegisterFiler(DirMappe);
        showIkon();
        // The interval is shown in whole seconds by integer division: 5000 ms shows "5", and 7500
        // ms shows "7".
        intervalEdit->setText(QString::number(unsigned(Timer->interval()) / 1000));
        // Cleared after filling the field, so the value just shown is not taken as a new entry.
        nytInterval = false;
        visHintsCheck->setChecked(showHints);
        showVisButtonImage();
        // Arms FormShow's one-time start work.
        opstart = true;
    });
}

void Tmainform::createMapper() {
    framework::guard([this] {
        Brugernavn = GetUserFromWindows();
        setWindowTitle(QStringLiteral("Kolibra: ") + Brugernavn);
        // Each field gets its path even when creating the folder fails; a folder that already
        // exists is left as it is.
        auto layOut = [](QString& field, const QString& path) {
            field = path;
            if (!platform::folderExists(path))
                platform::createFolder(path);
        };
        // The order matters, since each later path is built from an earlier field: with root "/r"
        // and user "u", Brugermappe is "/r/u" and DirMappe "/r/u/Dirmappe".
        layOut(HovedMappe, platform::rootFolder());
        // The user's own installed part comes first, then the one installed with the system, which
        // is only read; without either the user's own place is laid out.
        layOut(ProgramMappe, platform::programFolder(HovedMappe + platform::sep + "Program"));
        layOut(Brugermappe, HovedMappe + platform::sep + Brugernavn);
        layOut(DirMappe, Brugermappe + platform::sep + "Dirmappe");
        layOut(optMappe, Brugermappe + platform::sep + "Opmappe");
        // Only the options file's path is set here; the file itself is not created.
        optFilnavn = optMappe + platform::sep + "Egenskaber.txt";
        // What a run stopped while writing left behind.
        for (const QString& folder : {DirMappe, optMappe})
            platform::removeTemporaryFiles(folder);
    });
}

QString Tmainform::GetUserFromWindows() { return platform::logonName(); }

void Tmainform::showVisButtonImage() {
    // The arrow shows the panel's state: left while the panel is shown, right while it is hidden.
    visButton->setIcon(ActionImageList.icon(leftPanel->isHidden() ? mainImage::panelHidden : mainImage::panelShown));
}

void Tmainform::showIkon() {
    // Both icon boxes always show the same image, the one at ikonIndex.
    ikonBox->setPixmap(ImageList36.pixmap(ikonIndex));
    ikonBox2->setPixmap(ImageList36.pixmap(ikonIndex));
}

void Tmainform::FormShow() {
    // showEvent calls this on every show, so the flag limits the start work to the first show
    // after FormCreate.
    if (!opstart)
        return;
    opstart = false;
    // At start only the Lister and Egenskaber pages are offered, with Lister selected.
    showLeftbogTabs({Side1, Side2});
    // The viewer is placed beside this window and its first picture fitted to its inside, which
    // both want this window framed first.
    if (timerOn)
        framework::whenFramed(this, [this] {
            viewer::showPicture(0);
            Timer->start();
        });
}

void Tmainform::FormClose() {
    // The viewer's files are released and the slideshow stopped before GemOpt runs, so no tick can
    // step the viewer during the save.
    viewer::releaseFileList();
    Timer->stop();
    GemOpt();
}

void Tmainform::SetBilledBog() {
    // The folder page is chosen when lists are known or the list file exists; otherwise the page
    // for creating a list. This reads as (derEksistererLister || fileExists) ? mappeBog1 :
    // mappeBog2.
    showBilledBogPage(derEksistererLister || platform::fileExists(listeFilnavn) ? mappeBog1 : mappeBog2);
}

void Tmainform::showBilledBogPage(QWidget* page) {
    // Show the page before hiding the other, so the selection never lands on a hidden tab.
    framework::setTabShown(mappeBog, page, true);
    mappeBog->setCurrentWidget(page);
    framework::setTabShown(mappeBog, page == mappeBog1 ? mappeBog2 : mappeBog1, false);
}

// tabs must not be empty, since its first entry becomes the current page. Pages not named are
// hidden.
void Tmainform::showLeftbogTabs(const QList<QWidget*>& tabs) {
    // Show before hiding, so the selection never lands on a hidden tab.
    for (QWidget* tab : tabs)
        framework::setTabShown(Leftbog, tab, true);
    Leftbog->setCurrentWidget(tabs.first());
    for (QWidget* tab : {Side1, Side2, Side3, Side4})
        if (!tabs.contains(tab))
            framework::setTabShown(Leftbog, tab, false);
}

// The main window's action toggles the window: a shown window is hidden and a hidden one shown.
void Tmainform::aHovedboksExecute() { setVisible(!isVisible()); }

void Tmainform::aFullscreenExecute() { viewer::toggleFullScreen(); }

void Tmainform::aInformationExecute() { help::showTopic(QStringLiteral("Velkommen")); }
void Tmainform::SpeedButton9Click() { help::showTopic(QStringLiteral("Egenskaber")); }
void Tmainform::SpeedButton10Click() { help::showTopic(QStringLiteral("Gemte lister")); }
void Tmainform::infoButton01Click() { help::showTopic(QStringLiteral("Indfør mapper")); }
void Tmainform::SpeedButton11Click() { help::showTopic(QStringLiteral("Udskift ikon")); }
void Tmainform::SpeedButton12Click() { help::showTopic(QStringLiteral("Aktiverbare mapper")); }

void Tmainform::TimerTimer() {
    // The slideshow waits while a box is open: a picture that fails at every tick would otherwise
    // add its report to the open box at every tick.
    if (framework::modalWindowOpen())
        return;
    viewer::stepForward();
}

void Tmainform::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // QWidget's own handling runs first, then FormShow.
    framework::runSafely([this] { FormShow(); });
}

void Tmainform::closeEvent(QCloseEvent* event) {
    // FormClose runs before the event is accepted and the program quits, so GemOpt always comes
    // before the end.
    framework::runSafely([this] { FormClose(); });
    event->accept();
    // Closing the main window ends the program, whatever other window is still open.
    QCoreApplication::quit();
}
