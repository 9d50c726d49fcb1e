/*
 * Tests the help window billedform: its topic tree, where it is placed, the buttons and keys that
 * open topics, links between pages, and the HTML pages that ship with the program. For each test
 * install copies every file under HELP_PAGES into Program/Information of a fresh fixture root
 * before root->start(), so the help window reads that installed copy, and a test may delete a page
 * there without touching the sources. The helpers read the tree's texts, the file name of the page
 * in the browser and the selected item. Tree items with an icon are topics with a page; items
 * without one are headings.
 */
#include "editing/roterUnit.h"
#include "framework/widgets.h"
#include "help/billedUnit.h"
#include "help/help.h"
#include "shell/main.h"
#include "support/fixture.h"
#include "viewer/bilUnit.h"
#include "viewer/viewer.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QXmlStreamReader>

using framework::modalTest::shown;

namespace {

// The pages as they are installed with the program.
const QString pages = QStringLiteral(HELP_PAGES);

// QTreeWidgetItemIterator walks every item depth first, folded branches included.
QStringList treeTexts() {
    QStringList texts;
    for (QTreeWidgetItemIterator it(billedform->Struktur); *it; ++it)
        texts << (*it)->text(0);
    return texts;
}

// Only the file name is kept, so the checks do not depend on where the fixture root lies.
QString pageShown() { return QFileInfo(billedform->Browser->source().toLocalFile()).fileName(); }
// A current item need not be selected, so the text is given only when both hold, and is empty
// otherwise.
QString selected() {
    const QTreeWidgetItem* item = billedform->Struktur->currentItem();
    return item && item->isSelected() ? item->text(0) : QString();
}

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    QString installed() const { return root->at("Program/Information"); }
    // Each file keeps its path below HELP_PAGES, subfolders included, once copied under
    // installed().
    void install() {
        QDirIterator it(pages, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            fixture::writeFile(installed() + from.mid(pages.size()), fixture::readFile(from));
        }
    }

private Q_SLOTS:
    // The pages are installed before start so they are in place when the program looks for them;
    // waiting for exposure gives the geometry and key tests a real window.
    void init() {
        root = std::make_unique<fixture::Root>();
        install();
        root->start();
        mainform->show();
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
    }
    void cleanup() { root.reset(); }

    // The tree lists sixteen items in order; the three headings are bold, italic and without icon.
    void theTopicTree() {
        QCOMPARE(treeTexts(),
                 QStringList({"Kolibra", "Velkommen", "Genvejstaster", "Egenskaber", "Lister", "Opret ny liste",
                              "Indfør mapper", "Gemte lister", "Billedmapper", "Udskift ikon", "Aktiverbare mapper",
                              "Fremviseren", "Billedfremviser", "Panelet", "Redskaber", "Gem skalering"}));
        for (QTreeWidgetItem* heading :
             {billedform->TreeViewItem1, billedform->TreeViewItem2, billedform->TreeViewItem3})
            QVERIFY(heading->font(0).bold() && heading->font(0).italic() && heading->icon(0).isNull());
        // overItem is plain and without icon, and Item052 has an icon, so it counts as a topic.
        QVERIFY(!billedform->overItem->font(0).bold() && !billedform->overItem->font(0).italic());
        QVERIFY(billedform->overItem->icon(0).isNull());
        QVERIFY(!billedform->Item052->icon(0).isNull());
        QVERIFY(billedform->Item05->isExpanded());
        QCOMPARE(billedform->Item051->parent(), billedform->Item05);
        QCOMPARE(billedform->Item052->parent(), billedform->Item05);
        // preUrl is the installed folder with a trailing slash.
        QCOMPARE(billedform->preUrl, root->at("Program/Information/"));
        QVERIFY(billedform->infoBar->isSizeGripEnabled());
    }

    // With the main window at x 60 and 632 wide, its right edge is at 692, so the first show puts
    // the help window at x 712 with the same top, 12.
    void theFirstShowStandsBesideTheMainWindowLaterShowsKeepTheirPlace() {
        framework::setOuterGeometry(mainform, {60, 12, 632, 652});
        QTRY_COMPARE(framework::outerGeometry(mainform), QRect(60, 12, 632, 652));
        mainform->aInformation->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(billedform));
        QTRY_COMPARE(framework::outerGeometry(billedform), QRect(712, 12, 830, 740));
        // Once moved and closed, the help window keeps its own place although the main window has
        // moved.
        framework::setOuterGeometry(billedform, {300, 200, 700, 500});
        QTRY_COMPARE(framework::outerGeometry(billedform), QRect(300, 200, 700, 500));
        billedform->close();
        QVERIFY(!billedform->isVisible());
        framework::setOuterGeometry(mainform, {100, 40, 632, 652});
        mainform->SpeedButton9->click();
        QVERIFY(QTest::qWaitForWindowExposed(billedform));
        // A short wait gives a late reposition the chance to show before the place is checked.
        QTest::qWait(50);
        QCOMPARE(framework::outerGeometry(billedform), QRect(300, 200, 700, 500));
        QCOMPARE(pageShown(), QStringLiteral("Egenskaber.html"));
    }

    void f1OpensVelkommen() {
        // F1 only reaches the main window once it is the active window.
        mainform->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainform));
        QTest::keyClick(mainform, Qt::Key_F1);
        QVERIFY(billedform->isVisible());
        QCOMPARE(pageShown(), QStringLiteral("Velkommen.html"));
        QCOMPARE(selected(), QStringLiteral("Velkommen"));
        QVERIFY(billedform->Browser->toPlainText().contains("Velkommen til Kolibra"));
    }

    // Each row names a window, the object name of a button in it, and the topic that button must
    // open and select.
    void theHelpButtonsOpenTheirTopics_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("topic");
        QTest::newRow("main F1 button") << "main"
                                        << "infoButton"
                                        << "Velkommen";
        QTest::newRow("Egenskaber") << "main"
                                    << "SpeedButton9"
                                    << "Egenskaber";
        QTest::newRow("Lister") << "main"
                                << "SpeedButton10"
                                << "Gemte lister";
        QTest::newRow("Indfør mapper") << "main"
                                       << "SpeedButton15"
                                       << "Indfør mapper";
        QTest::newRow("Skift ikon") << "main"
                                    << "SpeedButton11"
                                    << "Udskift ikon";
        QTest::newRow("Billedmapper") << "main"
                                      << "SpeedButton12"
                                      << "Aktiverbare mapper";
        QTest::newRow("viewer's tool bar") << "viewer"
                                           << "infoButton"
                                           << "Redskaber";
        QTest::newRow("Panel info") << "viewer"
                                    << "SpeedButton17"
                                    << "Panelet";
        QTest::newRow("rotate dialog") << "rotate"
                                       << "infoButton"
                                       << "Redskaber";
    }
    void theHelpButtonsOpenTheirTopics() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QFETCH(QString, topic);
        // Any window other than main or rotate means the viewer bilform.
        QWidget* w = window == "main"     ? static_cast<QWidget*>(mainform)
                     : window == "rotate" ? static_cast<QWidget*>(roterform)
                                          : static_cast<QWidget*>(bilform);
        w->findChild<QAbstractButton*>(button)->click();
        QVERIFY(billedform->isVisible());
        QCOMPARE(pageShown(), topic + ".html");
        QCOMPARE(selected(), topic);
    }

    // Velkommen is opened first so the window and its tree are on screen before items are clicked
    // at their visual places.
    void everyTopicOfTheTreeOpensItsPage() {
        help::showTopic(QStringLiteral("Velkommen"));
        int topics = 0;
        for (QTreeWidgetItemIterator it(billedform->Struktur); *it; ++it) {
            QTreeWidgetItem* item = *it;
            // Items without an icon are headings with no page of their own.
            if (item->icon(0).isNull())
                continue;
            ++topics;
            const QRect place = billedform->Struktur->visualItemRect(item);
            QTest::mouseClick(billedform->Struktur->viewport(), Qt::LeftButton, {}, place.center());
            QCOMPARE(pageShown(), item->text(0) + ".html");
            QCOMPARE(selected(), item->text(0));
            // Every page must hold more than 200 characters of text.
            QVERIFY2(billedform->Browser->toPlainText().size() > 200, qPrintable(item->text(0)));
        }
        // Twelve of the sixteen tree items are topics.
        QCOMPARE(topics, 12);
        QVERIFY(shown().isEmpty());
    }

    // Clicking a heading moves the highlight to it but leaves the page that was shown.
    void aHeadingChangesOnlyTheHighlight() {
        help::showTopic(QStringLiteral("Gemte lister"));
        const QRect place = billedform->Struktur->visualItemRect(billedform->TreeViewItem3);
        QTest::mouseClick(billedform->Struktur->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(pageShown(), QStringLiteral("Gemte lister.html"));
        QCOMPARE(selected(), QStringLiteral("Fremviseren"));
    }

    // Case is ignored only for A to Z: Ø and ø count as different, and a trailing space makes
    // another topic.
    void topicsAreFoundWhateverTheCaseOfAToZ_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("same") << "Panelet"
                              << "Panelet" << true;
        QTest::newRow("A to Z") << "UDSKIFT IKON"
                                << "Udskift ikon" << true;
        QTest::newRow("Danish letters as they are") << "INDFØR mapper"
                                                    << "indfør mapper" << false;
        QTest::newRow("longer") << "Panelet "
                                << "Panelet" << false;
    }
    void topicsAreFoundWhateverTheCaseOfAToZ() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(sameTopic(a, b), same);
    }

    void aMissingPageSaysNothingAndKeepsTheSelection() {
        help::showTopic(QStringLiteral("Panelet"));
        // The page is removed from the installed copy only, while the sources stay untouched.
        QVERIFY(QFile::remove(installed() + "/Redskaber.html"));
        billedform->visHjemmeside(QStringLiteral("Redskaber"));
        QCOMPARE(selected(), QStringLiteral("Panelet"));
        QVERIFY(shown().isEmpty());
    }

    // Redskaber is asked for with its branch folded; the branch is unfolded again and the topic
    // selected, without a message.
    void aTopicFoldedAwayIsUnfoldedNotAFailure() {
        help::showTopic(QStringLiteral("Velkommen"));
        billedform->Item05->setExpanded(false);
        bilform->infoButtonClick();
        QCOMPARE(pageShown(), QStringLiteral("Redskaber.html"));
        QVERIFY(billedform->Item05->isExpanded());
        QCOMPARE(selected(), QStringLiteral("Redskaber"));
        QVERIFY(shown().isEmpty());
    }

    void aLinkOpensItsPageAsATopic() {
        help::showTopic(QStringLiteral("Billedfremviser"));
        // A relative link with an escaped space opens its page and selects the topic of the same
        // name.
        billedform->Browser->anchorClicked(QUrl(QStringLiteral("Gem%20skalering.html")));
        QCOMPARE(pageShown(), QStringLiteral("Gem skalering.html"));
        QCOMPARE(selected(), QStringLiteral("Gem skalering"));
        // A web link leaves the page that was shown.
        billedform->Browser->anchorClicked(QUrl(QStringLiteral("https://example.com/")));
        QCOMPARE(pageShown(), QStringLiteral("Gem skalering.html"));
    }

    // Reads the pages from the sources with an XML reader, so every page must be well formed.
    void everyPageIsWellFormedAndItsLinksAndPicturesAreThere() {
        QStringList topics;
        for (const QFileInfo& page : QDir(pages).entryInfoList({"*.html"}, QDir::Files)) {
            topics << page.completeBaseName();
            QFile file(page.filePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QXmlStreamReader html(&file);
            QString title;
            QStringList targets;
            while (!html.atEnd()) {
                if (html.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (html.name() == QLatin1String("title"))
                    title = html.readElementText();
                for (const char* attribute : {"href", "src"})
                    if (html.attributes().hasAttribute(attribute))
                        targets << html.attributes().value(attribute).toString();
            }
            QVERIFY2(!html.hasError(), qPrintable(page.fileName() + ": " + html.errorString()));
            // The title must equal the file name without .html.
            QCOMPARE(title, page.completeBaseName());
            QVERIFY(targets.contains("stil.css"));
            for (const QString& target : targets) {
                // Each target is resolved against the page's own folder; a target that is no local
                // file gives no local path and fails the check.
                const QUrl url = QUrl::fromLocalFile(page.filePath()).resolved(QUrl(target));
                QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(page.fileName() + " -> " + target));
            }
        }
        // The set of page names must equal the set of tree items with an icon, so every page has a
        // topic and every topic a page.
        QStringList tree;
        for (QTreeWidgetItemIterator it(billedform->Struktur); *it; ++it)
            if (!(*it)->icon(0).isNull())
                tree << (*it)->text(0);
        topics.sort();
        tree.sort();
        QCOMPARE(topics, tree);
    }
};

KOLIBRA_TEST_MAIN(TestHelp)

#include "test_help.moc"
