/*
 * Builds the help window: a topic tree on the left, a page browser on the right and a status bar
 * below. Clicking a topic item, or a link to another page in the information folder, leads to
 * visHjemmeside, which loads that topic's HTML file and selects the matching tree item. FormCreate
 * sets the page folder that visHjemmeside needs, and arms FormShow to place the window once, on
 * its first showing after FormCreate.
 */
#include "help/billedUnit.h"
#include "help/help.h"

#include "framework/guard.h"
#include "framework/widgets.h"
#include "platform/platform.h"
#include "services/artwork.h"
#include "services/mainState.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

using framework::named;

// help::showTopic goes through this pointer, so it must point at a window before any topic is
// shown.
Tbilledform* billedform = nullptr;

namespace {

// Only topic items carry this role; headings lack it, read as false, and so open nothing when
// clicked.
constexpr int topicRole = Qt::UserRole;

QWidget* spacer(QWidget* parent, const char* name) {
    auto* space = named(new QWidget(parent), name);
    space->setFixedHeight(8);
    return space;
}

}  // namespace

// Only a to z are folded, so "gem SKALERING" matches "Gem skalering", but letters such as æ and Æ
// do not match each other.
bool sameTopic(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    auto fold = [](QChar c) { return c >= 'a' && c <= 'z' ? QChar(c.unicode() - ('a' - 'A')) : c; };
    for (qsizetype i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

Tbilledform::Tbilledform() : ImageList(artwork::helpImages()) {
    setObjectName(QStringLiteral("billedform"));
    setWindowTitle(QStringLiteral("Information"));

    leftPanel = named(new QWidget(this), "leftPanel");
    leftPanel->setFixedWidth(180);
    leftTopPanel = spacer(leftPanel, "leftTopPanel");
    Struktur = named(new QTreeWidget(leftPanel), "Struktur");
    Struktur->setHeaderHidden(true);
    Struktur->setIconSize(ImageList.size());
    auto* left = new QVBoxLayout(leftPanel);
    left->setContentsMargins(3, 0, 3, 3);
    left->setSpacing(0);
    left->addWidget(leftTopPanel);
    left->addWidget(Struktur);

    rightPanel = named(new QWidget(this), "rightPanel");
    rightTopPanel = spacer(rightPanel, "rightTopPanel");
    Browser = named(new QTextBrowser(rightPanel), "Browser");
    Browser->setOpenLinks(false);
    auto* right = new QVBoxLayout(rightPanel);
    right->setContentsMargins(0, 0, 3, 3);
    right->setSpacing(0);
    right->addWidget(rightTopPanel);
    right->addWidget(Browser);

    infoBar = named(new QStatusBar(this), "infoBar");
    infoBar->setSizeGripEnabled(true);

    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(0, 0, 0, 0);
    panels->addWidget(leftPanel);
    // Stretch 1 gives the browser all width beyond the tree's fixed 180 pixels.
    panels->addWidget(rightPanel, 1);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->addLayout(panels, 1);
    all->addWidget(infoBar);

    // Items appear in the tree in the order made here; Panelet and Redskaber go under
    // Billedfremviser, and Gem skalering follows at top level.
    overItem = heading(QStringLiteral("Kolibra"), false);
    Item01 = topic(QStringLiteral("Velkommen"));
    genvejstasterItem = topic(QStringLiteral("Genvejstaster"));
    Item02 = topic(QStringLiteral("Egenskaber"));
    TreeViewItem1 = heading(QStringLiteral("Lister"), true);
    nyListeItem = topic(QStringLiteral("Opret ny liste"));
    Item06 = topic(QStringLiteral("Indfør mapper"));
    Item04 = topic(QStringLiteral("Gemte lister"));
    TreeViewItem2 = heading(QStringLiteral("Billedmapper"), true);
    TreeViewItem4 = topic(QStringLiteral("Udskift ikon"));
    Item03 = topic(QStringLiteral("Aktiverbare mapper"));
    TreeViewItem3 = heading(QStringLiteral("Fremviseren"), true);
    Item05 = topic(QStringLiteral("Billedfremviser"));
    Item051 = topic(QStringLiteral("Panelet"), Item05);
    Item052 = topic(QStringLiteral("Redskaber"), Item05);
    TreeViewItem5 = topic(QStringLiteral("Gem skalering"));
    Item05->setExpanded(true);
    // The 8 pixels above the top heading.
    overItem->setSizeHint(0, QSize(0, Struktur->fontMetrics().height() + 8));
    overItem->setTextAlignment(0, Qt::AlignLeft | Qt::AlignBottom);

    connect(Struktur, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { framework::runSafely([&] { StrukturItemClick(item); }); });
    connect(Browser, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { framework::runSafely([&] { BrowserAnchorClick(link); }); });
    resize(719, 635);
}

QTreeWidgetItem* Tbilledform::topic(const QString& text, QTreeWidgetItem* parent) {
    // Without a parent the item goes to the top level of the tree.
    auto* item = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(Struktur, {text});
    item->setIcon(0, ImageList.icon(artwork::helpImage::topic));
    item->setData(0, topicRole, true);
    return item;
}

QTreeWidgetItem* Tbilledform::heading(const QString& text, bool section) {
    auto* item = new QTreeWidgetItem(Struktur, {text});
    if (section) {
        QFont font = item->font(0);
        font.setBold(true);
        font.setItalic(true);
        item->setFont(0, font);
    }
    return item;
}

void Tbilledform::FormCreate() {
    // The folder ends with a separator, so a topic name plus ".html" names its page directly.
    preUrl = mainState->ProgramMappe + platform::sep + "Information" + platform::sep;
    opstart = true;
}

void Tbilledform::FormShow() {
    // Later showings keep wherever the window was left.
    if (!opstart)
        return;
    // The outer frame, title bar included, goes where besideMainWindow puts an 830 by 740
    // rectangle.
    framework::setOuterGeometry(this, besideMainWindow({830, 740}));
    opstart = false;
}

void Tbilledform::setVisible(bool visible) {
    // Placed before it appears, so that its frame is placed once the window system has framed it.
    if (visible && !isVisible())
        framework::runSafely([this] { FormShow(); });
    // FormShow runs before the window becomes visible, so a hidden window's place is set first.
    QWidget::setVisible(visible);
}

QTreeWidgetItem* Tbilledform::itemOf(const QString& topic) const {
    // The tree is walked top-down, children included; the first case-folded match wins.
    for (QTreeWidgetItemIterator it(Struktur); *it; ++it)
        if (sameTopic((*it)->text(0), topic))
            return *it;
    return nullptr;
}

void Tbilledform::visHjemmeside(const QString& topic) {
    framework::guard([&] {
        // The source is set even when no page exists; the tree selection changes only when both
        // the item and the file exist.
        Browser->setSource(QUrl::fromLocalFile(preUrl + topic + ".html"));
        QTreeWidgetItem* item = itemOf(topic);
        if (!item || !platform::fileExists(Browser->source().toLocalFile()))
            return;
        // A topic the user folded away is unfolded, not a failure.
        if (QTreeWidgetItem* parent = item->parent())
            parent->setExpanded(true);
        Struktur->setCurrentItem(item);
    });
}

void Tbilledform::StrukturItemClick(QTreeWidgetItem* item) {
    if (item->data(0, topicRole).toBool())
        visHjemmeside(item->text(0));
}

void Tbilledform::BrowserAnchorClick(const QUrl& link) {
    // A relative link is taken from the page now shown.
    const QUrl target = Browser->source().resolved(link);
    if (!target.isLocalFile())
        return;
    const QFileInfo page(target.toLocalFile());
    // Only HTML pages in the information folder itself become topics; completeBaseName turns
    // "Panelet.html" into "Panelet". Other links do nothing, since the browser opens none itself.
    if (page.absolutePath() == QDir(preUrl).absolutePath() && page.suffix() == "html")
        visHjemmeside(page.completeBaseName());
}

void help::showTopic(const QString& topic) {
    // Shown before the topic loads, so the first showing places the window through setVisible.
    billedform->show();
    billedform->raise();
    billedform->visHjemmeside(topic);
}
