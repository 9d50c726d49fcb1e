/*
 * Tests list files and the main window's handling of them. Parsing turns lines into entries of
 * three lines each (name, folder, icon number), names are derived from file paths, and list names
 * are checked for being usable. On the window side, listerBox is the catalogue of list files,
 * ListBox is the active list, and the tests cover the new-list page and saving through Gem. init
 * only creates the fixture root, so each test writes its files before startShown or root->start
 * reads them. shown() returns the messages the program put up, each with a caption and lines, and
 * answerNext sets the reply to the next question.
 */
#include <QDir>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "framework/listbox.h"
#include "framework/timer.h"
#include "framework/widgets.h"
#include "lists/listFile.h"
#include "platform/platform.h"
#include "shell/main.h"
#include "shell/start.h"
#include "support/fixture.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using framework::modalTest::answerNext;
using framework::modalTest::shown;

namespace {

// The first two lines of every failure message. Tests append the specific cause as a third line
// where there is one.
const QStringList standardFailure = {"Vi beklager!", "Der opstod en ukendt fejl."};
const QStringList unusableName = {"Listenavnet kan ikke bruges.", "Et listenavn må ikke være tomt,",
                                  "for langt eller indeholde tegnet /."};

// Item texts in row order, so a comparison also checks the order of the catalogue.
QStringList texts(const QListWidget* box) {
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result << box->item(i)->text();
    return result;
}

// The active list as the lines of its file.
QStringList activeList() {
    QList<FolderEntry> entries;
    for (int i = 0; i < mainform->ListBox->count(); ++i) {
        const QListWidgetItem* item = mainform->ListBox->item(i);
        // detail holds the folder and imageIndex the icon number. For example, the loaded Strand
        // entry gives the lines "Strand", "/fotos/strand" and "7".
        entries.append({item->text(), framework::ListBox::detail(item), framework::ListBox::imageIndex(item)});
    }
    return listFile::lines(entries);
}

void click(QListWidget* box, int row) {
    // Mouse events on an item view go to its viewport, aimed at the centre of the row's visual
    // rectangle.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
}

// As a mouse does it: a click, then a press that is a double click, and its release.
void doubleClick(QListWidget* box, int row) {
    const QPoint at = box->visualItemRect(box->item(row)).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at);
}

// Brings every action's enabled state up to date. Tests call this before they check or rely on Gem
// being enabled.
void idle() { framework::Action::updateAll(); }
// Both helpers act on listeEdit2, the name field on the new-list page. Text typed there also shows
// in ListeEdit.
void type(const QString& text) { QTest::keyClicks(mainform->listeEdit2, text); }
void enter() { QTest::keyClick(mainform->listeEdit2, Qt::Key_Return); }

bool pageShown(QWidget* page) { return framework::tabShown(mainform->mappeBog, page); }

}  // namespace

class TestLists : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::Root> root;

    // For example, "Ferie" gives lists()/Ferie.txt.
    QString listPath(const QString& name) const { return root->lists() + "/" + name + ".txt"; }
    void startShown() {
        root->start();
        mainform->show();
        // The wait for exposure is needed because the tests click listerBox with real mouse
        // events.
        QVERIFY(QTest::qWaitForWindowExposed(mainform));
        idle();
    }

private Q_SLOTS:
    void init() { root = std::make_unique<fixture::Root>(); }
    void cleanup() { root.reset(); }

    // Lines are taken in groups of three. "kept" holds the lines of the entries handed to the
    // callback before any error, and "fails" says whether an exception is thrown. One or two lines
    // on their own give nothing and no error, but a partial group after a complete entry throws
    // once that entry has been handed on. The icon must be a whole 32-bit number: "+007" is kept
    // and written back as "7", and -2147483648 is accepted, while words, empty text, a leading
    // blank, "3.0" and 2147483648 all fail.
    void readEntries_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("kept");  // the lines of the entries handed on
        QTest::addColumn<bool>("fails");
        const QStringList jul = {"Julen 2022", "C:\\Billeder\\Jul2022", "3"};
        const QStringList sommer = {"Sommerferien 2021", "D:\\Foto\\Sommer2021", "20"};
        QTest::newRow("no lines") << QStringList() << QStringList() << false;
        QTest::newRow("one line") << QStringList{"a"} << QStringList() << false;
        QTest::newRow("two lines, no number") << QStringList{"a", "b"} << QStringList() << false;
        QTest::newRow("one entry") << jul << jul << false;
        QTest::newRow("two entries") << jul + sommer << jul + sommer << false;
        QTest::newRow("empty name and folder") << QStringList{"", "", "0"} << QStringList{"", "", "0"} << false;
        QTest::newRow("range not tested")
            << QStringList{"a", "b", "-1", "c", "d", "+007", "e", "f", "-2147483648"}
            << QStringList{"a", "b", "-1", "c", "d", "7", "e", "f", "-2147483648"} << false;
        QTest::newRow("four lines") << jul + QStringList{"x"} << jul << true;
        QTest::newRow("five lines") << jul + QStringList{"x", "y"} << jul << true;
        QTest::newRow("a blank line after the last") << jul + QStringList{""} << jul << true;
        QTest::newRow("icon a word") << QStringList{"a", "b", "tre"} << QStringList() << true;
        QTest::newRow("second icon a word") << jul + QStringList{"a", "b", "x"} << jul << true;
        QTest::newRow("icon empty") << QStringList{"a", "b", ""} << QStringList() << true;
        QTest::newRow("icon with a blank") << QStringList{"a", "b", " 3"} << QStringList() << true;
        QTest::newRow("icon a fraction") << QStringList{"a", "b", "3.0"} << QStringList() << true;
        QTest::newRow("icon beyond 32 bits") << QStringList{"a", "b", "2147483648"} << QStringList() << true;
    }
    void readEntries() {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, kept);
        QFETCH(bool, fails);
        QList<FolderEntry> entries;
        bool failed = false;
        // Entries collected before a throw are compared too, so delivery order against the failure
        // is part of the check.
        try {
            listFile::readEntries(lines, [&](const FolderEntry& entry) { entries.append(entry); });
        } catch (const std::exception&) {
            failed = true;
        }
        QCOMPARE(listFile::lines(entries), kept);
        QCOMPARE(failed, fails);
    }

    // Only the folder and the last extension are removed. "Jul.2022.txt" gives "Jul.2022", a
    // leading dot stays, as in ".skjult", and ".txt" alone gives an empty name. The path() check
    // is the same in every row.
    void names_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("list") << "Ferie.txt"
                              << "Ferie";
        QTest::newRow("picture") << "Ferie.jpg"
                                 << "Ferie";
        QTest::newRow("full path") << "/hjem/Dirmappe/Ferie.txt"
                                   << "Ferie";
        QTest::newRow("no extension") << "noter"
                                      << "noter";
        QTest::newRow("dot in the folder only") << "/hjem/mappe.d/noter"
                                                << "noter";
        QTest::newRow("last extension only") << "Jul.2022.txt"
                                             << "Jul.2022";
        QTest::newRow("hidden") << ".skjult.txt"
                                << ".skjult";
        QTest::newRow("extension alone") << ".txt"
                                         << "";
    }
    void names() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QCOMPARE(listFile::nameOf(file), name);
        QCOMPARE(listFile::path("/hjem/Dirmappe", "Jul 2022"), QStringLiteral("/hjem/Dirmappe/Jul 2022.txt"));
    }

    // A usable name is non-empty and has no '/' and no null character. Its length limit counts
    // encoded bytes: 251 x's pass and 252 fail, and 126 'ø's fail because each takes two bytes in
    // UTF-8, giving 252.
    void usableNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "Ferie" << true;
        QTest::newRow("blanks and letters") << "Jul 2022 æøå" << true;
        QTest::newRow("dot") << "." << true;  // the file "..txt"
        QTest::newRow("251 characters") << QString(251, 'x') << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("separator") << "a/b" << false;
        QTest::newRow("null") << QString("a") + QChar(0) + "b" << false;
        QTest::newRow("252 characters") << QString(252, 'x') << false;
        QTest::newRow("126 two-byte characters") << QString(126, u'ø') << false;
    }
    void usableNames() {
        QFETCH(QString, name);
        QFETCH(bool, usable);
        QCOMPARE(listFile::usableName(name), usable);
    }

    // Every file in the lists folder is listed by its name without extension, whatever the
    // extension, while the folder "mappe.txt" is left out. "B2" sorting before "b10" shows that
    // case is ignored and numbers compare by value. Each catalogue item has icon index 2, the hand
    // cursor and no detail line.
    void theCatalogueListsEveryFileButFolders() {
        for (const char* name : {"Ferie.txt", "Ferie.jpg", "noter", ".skjult.txt", "b10.txt", "B2.txt"})
            fixture::writeFile(root->lists() + "/" + name, "Sol\r\n/fotos/sol\r\n4\r\n");
        QDir(root->lists()).mkdir("mappe.txt");
        startShown();
        QCOMPARE(texts(mainform->listerBox), QStringList({".skjult", "B2", "b10", "Ferie", "Ferie", "noter"}));
        for (int i = 0; i < mainform->listerBox->count(); ++i) {
            const QListWidgetItem* item = mainform->listerBox->item(i);
            QCOMPARE(framework::ListBox::imageIndex(item), 2);
            QVERIFY(item->data(framework::ListBox::HandCursorRole).toBool());
            QVERIFY(framework::ListBox::detail(item).isEmpty());
        }
        QVERIFY(mainform->derEksistererLister);
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
        QVERIFY(!pageShown(mainform->mappeBog2));

        // Ferie.jpg and Ferie.txt both stand as "Ferie", and both load Ferie.txt.
        fixture::writeFile(listPath("Ferie"), "Strand\r\n/fotos/strand\r\n7\r\n");
        // Rows 3 and 4 are the two "Ferie" items. ListBox is cleared and mappeEdit filled before
        // each click, so the load is seen afresh both times.
        for (int row : {3, 4}) {
            mainform->ListBox->clear();
            mainform->mappeEdit->setText("Strand");
            click(mainform->listerBox, row);
            QCOMPARE(mainform->listeFilnavn, listPath("Ferie"));
            QCOMPARE(activeList(), QStringList({"Strand", "/fotos/strand", "7"}));
            QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Ferie"));
            QVERIFY(mainform->mappeEdit->text().isEmpty());
        }
        // Loaded entries show the folder under the name, their icon, and the default cursor.
        const QListWidgetItem* entry = mainform->ListBox->item(0);
        QCOMPARE(framework::ListBox::detail(entry), QStringLiteral("/fotos/strand"));
        QVERIFY(!entry->data(framework::ListBox::HandCursorRole).toBool());

        // "noter" names no list file: the paths are forgotten, the list shown stays.
        mainform->Dir = "/fotos";
        mainform->mappeEdit->setText("Strand");
        click(mainform->listerBox, 5);
        QVERIFY(mainform->listeFilnavn.isEmpty());
        QVERIFY(mainform->Dir.isEmpty());
        QVERIFY(mainform->mappeEdit->text().isEmpty());
        QCOMPARE(activeList(), QStringList({"Strand", "/fotos/strand", "7"}));
        QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Ferie"));
        QVERIFY(shown().isEmpty());
    }

    // With an empty lists folder the new-list page is current. Two rescans still give a single
    // "Ny" item, so scanning replaces the catalogue rather than adding to it, and the catalogue
    // page returns.
    void withoutListsTheNewListPageShows() {
        startShown();
        QCOMPARE(mainform->listerBox->count(), 0);
        QVERIFY(!mainform->derEksistererLister);
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog2);
        QVERIFY(!pageShown(mainform->mappeBog1));
        // Scanning again finds a list put there meanwhile, once.
        fixture::writeFile(listPath("Ny"), "");
        mainform->loadListefilerButton->click();
        mainform->loadListefilerButton->click();
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ny"}));
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
    }

    // Each row gives a file's raw bytes and the active list expected afterwards. A UTF-8 mark with
    // LF endings and a UTF-16 file with CR endings are both read. The UTF-16 row passes its
    // length, 16, explicitly because the bytes contain zeros that would otherwise end the literal.
    void loading_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<bool>("fails");
        QTest::newRow("empty file") << QByteArray() << QStringList() << false;
        QTest::newRow("one line") << QByteArray("Sol\r\n") << QStringList() << false;
        QTest::newRow("two lines") << QByteArray("Sol\r\n/fotos\r\n") << QStringList() << false;
        QTest::newRow("UTF-8 mark, LF") << QByteArray("\xef\xbb\xbfJul\n/fotos/jul\n3\n")
                                        << QStringList{"Jul", "/fotos/jul", "3"} << false;
        QTest::newRow("UTF-16 LE, CR") << QByteArray(
                                              "\xff\xfeS\0\xf8\0\r\0/\0\r\0"
                                              "9\0\r\0",
                                              16)
                                       << QStringList{"Sø", "/", "9"} << false;
        QTest::newRow("four lines") << QByteArray("Jul\r\n/fotos/jul\r\n3\r\nSol\r\n")
                                    << QStringList{"Jul", "/fotos/jul", "3"} << true;
        QTest::newRow("icon a word") << QByteArray("Jul\r\n/fotos/jul\r\ntre\r\n") << QStringList() << true;
    }
    // A previous list "Forrige" is set up with ListeForandret true before the load. On success the
    // name becomes "Liste" and the flag is cleared. On a parse failure, one standard message
    // appears and the name and flag keep their old values, yet ListBox holds only the entries read
    // before the error, as "kept" says.
    void loading() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, kept);
        QFETCH(bool, fails);
        fixture::writeFile(listPath("Liste"), bytes);
        root->start();
        mainform->ListBox->addEntry("Forrige", "/forrige", 1, true);
        mainform->ListeEdit->setText("Forrige");
        mainform->ListeForandret = true;
        mainform->loadListen(listPath("Liste"));
        QCOMPARE(activeList(), kept);
        QCOMPARE(shown().size(), fails ? 1 : 0);
        if (fails) {
            QCOMPARE(shown()[0].lines, standardFailure);
            QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Forrige"));
            QVERIFY(mainform->ListeForandret);
        } else {
            QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Liste"));
            QVERIFY(!mainform->ListeForandret);
        }
    }

    void savingUnderTheNameInUseRewritesTheFile() {
        fixture::writeFile(listPath("Ferie"), "Strand\r\n/fotos/strand\r\n7\r\n");
        startShown();
        click(mainform->listerBox, 0);
        // Senere.txt is written after the catalogue was read, so its absence later shows that
        // saving did not rescan.
        fixture::writeFile(listPath("Senere"), "");
        mainform->ListBox->addEntry("Fjeld", "/fotos/fjeld", 20, true);
        mainform->ListeForandret = true;
        mainform->Timer->start();
        idle();
        QVERIFY(mainform->aSaveListe->isEnabled());
        mainform->SpeedButton16->click();
        // The file is rewritten with CRLF line ends and holds both the loaded entry and the added
        // one, in list order.
        QCOMPARE(fixture::readFile(listPath("Ferie")),
                 QByteArray("Strand\r\n/fotos/strand\r\n7\r\nFjeld\r\n/fotos/fjeld\r\n20\r\n"));
        QVERIFY(!mainform->ListeForandret);
        // A successful save stops the Timer started above, and after the next idle Gem is disabled
        // again.
        QVERIFY(!mainform->Timer->isActive());
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ferie"}));  // not scanned again
        QVERIFY(shown().isEmpty());
        idle();
        QVERIFY(!mainform->aSaveListe->isEnabled());
    }

    // Saving a new name creates an empty file, makes it the current list file and rescans the
    // catalogue, so Senere, written after start, now appears too. The catalogue page replaces the
    // new-list page.
    void savingANewListScansTheCatalogueAgain() {
        fixture::writeFile(listPath("Ferie"), "Strand\r\n/fotos/strand\r\n7\r\n");
        startShown();
        fixture::writeFile(listPath("Senere"), "");
        mainform->aNyListe->trigger();
        type("Tom");
        mainform->aSaveListeExecute();
        QCOMPARE(fixture::readFile(listPath("Tom")), QByteArray());
        QVERIFY(QFile::exists(listPath("Tom")));
        QCOMPARE(mainform->listeFilnavn, listPath("Tom"));
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ferie", "Senere", "Tom"}));
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
        QVERIFY(!pageShown(mainform->mappeBog2));
        // The empty list loads as an empty list.
        mainform->ListBox->addEntry("x", "/x", 0, true);
        // Row 2 is "Tom". Loading its empty file clears ListBox, removing the "x" entry added just
        // before.
        click(mainform->listerBox, 2);
        QCOMPARE(mainform->ListBox->count(), 0);
        QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Tom"));
        QVERIFY(shown().isEmpty());
    }

    // Each save under a taken name asks once; that is why three questions are counted after three
    // calls. Only a yes answer overwrites Ferie.txt, here with the empty new list, and sets
    // listeFilnavn.
    void aNewListUnderATakenNameAsksFirst() {
        const QByteArray ferie = "Strand\r\n/fotos/strand\r\n7\r\n";
        fixture::writeFile(listPath("Ferie"), ferie);
        startShown();
        mainform->aNyListe->trigger();
        type("Ferie");
        answerNext(framework::mrNo);
        mainform->aSaveListeExecute();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].caption, QStringLiteral("Spørgsmål"));
        QCOMPARE(shown()[0].lines,
                 QStringList({"Listen findes allerede:", "Ferie", "Skal den erstattes af den nye liste?"}));
        QCOMPARE(fixture::readFile(listPath("Ferie")), ferie);
        QVERIFY(mainform->listeFilnavn.isEmpty());
        // The close box counts as no.
        mainform->aSaveListeExecute();
        QCOMPARE(fixture::readFile(listPath("Ferie")), ferie);
        answerNext(framework::mrYes);
        mainform->aSaveListeExecute();
        QCOMPARE(shown().size(), 3);
        QCOMPARE(fixture::readFile(listPath("Ferie")), QByteArray());
        QCOMPARE(mainform->listeFilnavn, listPath("Ferie"));
        QVERIFY(!mainform->ListeForandret);
    }

    void anUnusableNameIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("separator") << "a/b";
    }
    void anUnusableNameIsRefused() {
        QFETCH(QString, name);
        startShown();
        // Creating the folder "a" makes the path for "a/b" one that could really be written, so an
        // empty folder afterwards shows the name was refused before any write.
        QDir(root->lists()).mkdir("a");  // would take "a/b" as a list inside it
        mainform->aNyListe->trigger();
        mainform->ListeEdit->setText(name);
        mainform->Timer->start();
        mainform->aSaveListeExecute();  // as adding a folder does, whatever Gem's state
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].caption, QStringLiteral("Information"));
        QCOMPARE(shown()[0].lines, unusableName);
        QVERIFY(QDir(root->lists()).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(QDir(root->lists() + "/a").isEmpty());
        QVERIFY(mainform->listeFilnavn.isEmpty());
        QVERIFY(mainform->Timer->isActive());  // nothing happened
    }

    // A folder named Mappe.txt blocks the write. One message with the cause appears, the Timer is
    // stopped and listeFilnavn is set to the new path even though nothing was saved.
    // ListeForandret stays true, and the catalogue is not rescanned because Senere is missing from
    // it.
    void aFailingSaveIsReported() {
        fixture::writeFile(listPath("Ferie"), "");
        QDir(root->lists()).mkdir("Mappe.txt");  // a folder where the file would go
        startShown();
        fixture::writeFile(listPath("Senere"), "");
        mainform->aNyListe->trigger();
        type("Mappe");
        mainform->ListeForandret = true;
        mainform->Timer->start();
        mainform->aSaveListeExecute();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines,
                 standardFailure + QStringList("Filen Mappe.txt kan ikke gemmes: der er en mappe med det navn."));
        QVERIFY(!mainform->Timer->isActive());
        QCOMPARE(mainform->listeFilnavn, listPath("Mappe"));
        QVERIFY(mainform->ListeForandret);
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ferie"}));
        QVERIFY(QFileInfo(listPath("Mappe")).isDir());
    }

    void aSaveOnAFullDiskKeepsTheOldList() {
        // The small disk is mounted under the fixture root. Where it cannot be mounted, the test
        // is skipped and gives the disk's reason.
        fixture::SmallDisk disk(root->path());
        if (!disk.mounted())
            QSKIP(qPrintable(disk.why()));
        const QByteArray ferie = "Strand\r\n/fotos/strand\r\n7\r\n";
        fixture::writeFile(listPath("Ferie"), ferie);
        startShown();
        click(mainform->listerBox, 0);
        mainform->ListBox->addEntry("Fjeld", "/fotos/fjeld", 20, true);
        mainform->ListeForandret = true;
        disk.fill();
        mainform->aSaveListeExecute();
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines,
                 standardFailure + QStringList("Filen Ferie.txt kan ikke gemmes: der er ikke plads nok på disken."));
        // After the failed save the old file is unchanged and is the only file in the folder, so
        // no partial file is left behind. The active list still holds both entries.
        QCOMPARE(fixture::readFile(listPath("Ferie")), ferie);
        QCOMPARE(QDir(root->lists()).entryList(QDir::Files | QDir::Hidden), QStringList("Ferie.txt"));
        QVERIFY(mainform->ListeForandret);
        QCOMPARE(activeList(), QStringList({"Strand", "/fotos/strand", "7", "Fjeld", "/fotos/fjeld", "20"}));
    }

    void aWriteKilledBeforeItsRenameLeavesNoListBehind() {
        const QByteArray ferie = "Strand\r\n/fotos/strand\r\n7\r\n";
        fixture::writeFile(listPath("Ferie"), ferie);
        startShown();
        // A program saving the list is killed half-way: by the limit on its file sizes.
        const pid_t child = fork();
        if (child == 0) {
            const rlimit noCore{0, 0}, small{4096, 4096};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &small);
            platform::writeFile(listPath("Ferie"), QByteArray(65536, 'x'));
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
        // The killed write leaves Ferie.txt intact but a second file in the folder. The rescan
        // does not list that second file.
        QCOMPARE(fixture::readFile(listPath("Ferie")), ferie);
        const QDir lists(root->lists());
        QCOMPARE(lists.entryList(QDir::Files | QDir::Hidden).size(), 2);
        mainform->loadListefilerButton->click();
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ferie"}));
        // The next start clears it away.
        destroyWindows();
        root->start();
        QCOMPARE(lists.entryList(QDir::Files | QDir::Hidden), QStringList("Ferie.txt"));
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ferie"}));
    }

    void aListTooLargeIsRefusedAtOnce() {
        fixture::writeFile(listPath("Ferie"), "Strand\r\n/fotos/strand\r\n7\r\n");
        QFile huge(listPath("Stor"));
        // resize makes a sparse 1 GiB file. The refusal message gives its size as 1024 MB against
        // a limit of 32 MB, so the size is checked before anything is read.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));  // sparse: no room taken
        huge.close();
        startShown();
        click(mainform->listerBox, 0);
        click(mainform->listerBox, 1);
        QCOMPARE(shown().size(), 1);
        QCOMPARE(shown()[0].lines,
                 standardFailure + QStringList("Filen Stor.txt er for stor til at blive læst (1024 MB; højst 32 MB)."));
        // The list shown stays as it was.
        QCOMPARE(activeList(), QStringList({"Strand", "/fotos/strand", "7"}));
        QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Ferie"));
    }

    void aNewListAndCancel() {
        fixture::writeFile(listPath("Ferie"), "Strand\r\n/fotos/strand\r\n7\r\n");
        startShown();
        click(mainform->listerBox, 0);
        // Ctrl+L behaves like aNyListe: it clears the name, the list file path and ListBox, shows
        // the new-list page and puts focus on listeEdit2.
        QTest::keyClick(mainform, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(mainform->ListeEdit->text().isEmpty());
        QVERIFY(mainform->listeFilnavn.isEmpty());
        QCOMPARE(mainform->ListBox->count(), 0);
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog2);
        QVERIFY(!pageShown(mainform->mappeBog1));
        QVERIFY(!mainform->ListeForandret);  // the name field was empty already
        QCOMPARE(QApplication::focusWidget(), mainform->listeEdit2);
        // Cancel returns to page 0 and hides the new-list page. The name stays empty and the list
        // is not marked as changed.
        mainform->annullerButton->click();
        QCOMPARE(mainform->mappeBog->currentIndex(), 0);
        QVERIFY(!pageShown(mainform->mappeBog2));
        QVERIFY(mainform->ListeEdit->text().isEmpty());
        QVERIFY(!mainform->ListeForandret);
    }

    // Typing only mirrors the name into ListeEdit, without marking the list as changed. The first
    // Enter marks it changed but does not save. After an idle step, the second Enter saves Ny.txt,
    // rescans the catalogue and switches to the catalogue page.
    void theFirstEnterOnTheFirstNewListOnlyCommits() {
        fixture::writeFile(listPath("Ferie"), "");
        startShown();
        mainform->aNyListe->trigger();
        type("N");
        QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("N"));
        type("y");
        QCOMPARE(mainform->ListeEdit->text(), QStringLiteral("Ny"));
        QVERIFY(!mainform->ListeForandret);
        idle();
        enter();  // Gem is still disabled when the key arrives
        QVERIFY(!QFile::exists(listPath("Ny")));
        QVERIFY(mainform->ListeForandret);
        idle();
        enter();
        QVERIFY(QFile::exists(listPath("Ny")));
        QCOMPARE(texts(mainform->listerBox), QStringList({"Ferie", "Ny"}));
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
        QVERIFY(!mainform->ListeForandret);  // nothing new to commit
        QVERIFY(shown().isEmpty());
    }

    // Because aNyListe emptied the field itself, the list already counts as changed, so idle
    // enables Gem before the first Enter. That Enter saves "Ny" as an empty file, and "Gammel" is
    // never written.
    void aNameTypedEarlierMakesTheFirstEnterSave() {
        fixture::writeFile(listPath("Ferie"), "");
        startShown();
        mainform->aNyListe->trigger();
        type("Gammel");
        mainform->ListeForandret = false;  // as after a later load
        mainform->aNyListe->trigger();     // empties the name field: a change the program made
        QVERIFY(mainform->listeEdit2->text().isEmpty());
        QVERIFY(mainform->ListeForandret);
        type("Ny");
        idle();
        QVERIFY(mainform->aSaveListe->isEnabled());
        enter();
        QCOMPARE(fixture::readFile(listPath("Ny")), QByteArray());
        QVERIFY(QFile::exists(listPath("Ny")));
        QVERIFY(!QFile::exists(listPath("Gammel")));
        // The same Enter commits the typed name after the save.
        QVERIFY(mainform->ListeForandret);
    }

    void leavingTheNameFieldCommits() {
        startShown();
        type("Ny");
        QVERIFY(!mainform->ListeForandret);
        // Only a focus loss from a reason other than window activation marks the list as changed,
        // and only when the text changed since the last time this happened.
        auto focusOut = [](Qt::FocusReason reason) {
            QFocusEvent out(QEvent::FocusOut, reason);
            QApplication::sendEvent(mainform->listeEdit2, &out);
        };
        focusOut(Qt::ActiveWindowFocusReason);  // another window came forward
        QVERIFY(!mainform->ListeForandret);
        focusOut(Qt::TabFocusReason);
        QVERIFY(mainform->ListeForandret);
        mainform->ListeForandret = false;
        focusOut(Qt::TabFocusReason);  // no change since
        QVERIFY(!mainform->ListeForandret);
    }

    // With the list marked as changed but no name, idle leaves both the save action and Button2
    // disabled, and Ctrl+G produces neither a message nor a file.
    void gemIsDisabledWithoutAName() {
        startShown();
        mainform->ListeForandret = true;
        idle();
        QVERIFY(!mainform->aSaveListe->isEnabled());
        QVERIFY(!mainform->Button2->isEnabled());
        QTest::keyClick(mainform, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(shown().isEmpty());
        QVERIFY(QDir(root->lists()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void doubleClickPlaysAllOnlyWhenEnabled() {
        fixture::writeFile(listPath("Ferie"), "Strand\r\n/fotos/strand\r\n7\r\n");
        startShown();
        int played = 0;
        // The play handler is replaced by a counter. The first click of each double click loads
        // the list either way, but play runs only in the pass where aPlayAll is enabled.
        mainform->aPlayAll->OnExecute = [&] { ++played; };
        for (bool enabled : {false, true}) {
            mainform->aPlayAll->setEnabled(enabled);
            mainform->ListBox->clear();
            doubleClick(mainform->listerBox, 0);
            QCOMPARE(mainform->ListBox->count(), 1);  // the click loaded the list
        }
        QCOMPARE(played, 1);
    }

    // A list file placed under Program appears in the catalogue at the first start without being
    // loaded: listeFilnavn stays empty and no message appears.
    void theFirstStartListsTheSample() {
        fixture::writeFile(root->at("Program/Eksempel.txt"), "Dinoer\r\n/kolibra/Program/Dinoer\r\n20\r\n");
        root->start();
        QCOMPARE(texts(mainform->listerBox), QStringList({"Eksempel"}));
        QCOMPARE(mainform->mappeBog->currentWidget(), mainform->mappeBog1);
        QVERIFY(mainform->listeFilnavn.isEmpty());
        QVERIFY(shown().isEmpty());
    }
};

KOLIBRA_TEST_MAIN(TestLists)
#include "test_lists.moc"
