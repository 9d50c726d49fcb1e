/*
 * Tests the platform layer's helpers on a POSIX system: logon name lookup with a fallback, line
 * splitting and text decoding, file writes that keep links and permissions and leave no
 * temporaries, bounded reads, file listing in a locale-aware natural order, and moving files to
 * the desktop trash. Several tests change process-wide state, such as the default locale, the
 * logon lookup or the current folder, and set it back within the same test. Files are written only
 * in temporary or fixture folders.
 */
#include "platform/platform.h"
#include "support/fixture.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <unistd.h>

#include <algorithm>

class TestPlatform : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A found name is kept as given, spaces and non-ASCII letters included, up to 254 characters.
    // No name, an empty name, or one of 255 characters or more all give the fallback "Brugernavn".
    void logonNameFallback_data() {
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("looked");
        QTest::addColumn<QString>("name");
        QTest::newRow("found") << true << "ulv"
                               << "ulv";
        QTest::newRow("not found") << false << ""
                                   << "Brugernavn";
        QTest::newRow("empty") << true << ""
                               << "Brugernavn";
        QTest::newRow("254 characters fit") << true << QString(254, 'a') << QString(254, 'a');
        QTest::newRow("255 do not") << true << QString(255, 'a') << "Brugernavn";
        QTest::newRow("kept as given") << true << "Søren Ø"
                                       << "Søren Ø";
    }
    void logonNameFallback() {
        QFETCH(bool, found);
        QFETCH(QString, looked);
        QFETCH(QString, name);
        // std::optional(looked) deduces optional<QString>, and the conditional operator then
        // converts nullopt to that same type.
        QCOMPARE(platform::logonNameOrFallback(found ? std::optional(looked) : std::nullopt), name);
    }

    void logonNameIsTheRealOneByDefault() {
        // `id -un` prints the name of the user running the test. Its output is decoded and trimmed
        // of the trailing newline before it is compared.
        QProcess id;
        id.start("id", {"-un"});
        QVERIFY(id.waitForFinished());
        QCOMPARE(platform::logonName(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
        // A lookup that finds nothing must produce the fallback. The lookup is then reset with an
        // empty function, so the tests after this one do not see the stub.
        platform::setLogonLookup([] { return std::optional<QString>(); });
        QCOMPARE(platform::logonName(), QStringLiteral("Brugernavn"));
        platform::setLogonLookup({});
    }

    // CR LF, LF and a lone CR each end one line, and a final terminator adds no empty line. So
    // "\r\n\n\r" gives three empty lines, and "a\r\r\nb" gives a, an empty line from the lone CR,
    // then b.
    void splitLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
        QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
        QTest::newRow("no end on last") << "a\r\nb" << QStringList{"a", "b"};
        QTest::newRow("empty lines") << "\r\n\n\r" << QStringList{"", "", ""};
        QTest::newRow("mixed") << "a\r\r\nb" << QStringList{"a", "", "b"};
    }
    void splitLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(platform::splitLines(text), lines);
    }

    // A leading byte-order mark selects UTF-8 or UTF-16 in either byte order. Unmarked bytes that
    // are valid UTF-8 are read as UTF-8, and other bytes as Windows-1252, where 0xF8 is ø and 0x80
    // is €.
    void decodeText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 without mark") << QByteArray("Sk\xc3\xb8n") << "Skøn";
        QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbfSk\xc3\xb8n") << "Skøn";
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfeS\0\xf8\0", 6) << "Sø";
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0S\0\xf8", 6) << "Sø";
        QTest::newRow("Windows-1252") << QByteArray("Sk\xf8n \x80") << "Skøn €";
        // Only what can be written back the same: no lone surrogate, no U+FEFF where a mark goes.
        QTest::newRow("UTF-16 lone surrogate") << QByteArray("\xff\xfeS\0\x00\xd8x\0", 8) << "S\uFFFDx";
        // Here 0xD83D and 0xDE00 form a complete surrogate pair, which must stay one character.
        // The row above has 0xD800 followed by 'x', which becomes U+FFFD.
        QTest::newRow("UTF-16 pair kept") << QByteArray("\xff\xfe\x3d\xd8\x00\xde", 6) << "\U0001F600";
        // Every mark repeated at the start is dropped, but a mark after the first character stays
        // as U+FEFF.
        QTest::newRow("marks after the mark") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf\xef\xbb\xbfSk") << "Sk";
        QTest::newRow("a mark inside stays") << QByteArray("S\xef\xbb\xbfk") << "S\uFEFFk";
    }
    void decodeText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(platform::decodeText(bytes), text);
    }

    // writeLines ends every line, the last one included, with CR LF, and an empty list gives an
    // empty file.
    void writeAndReadLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.txt");
        platform::writeLines(path, {"Julen 2022", "/billeder/jul", "3"});
        QCOMPARE(fixture::readFile(path), QByteArray("Julen 2022\r\n/billeder/jul\r\n3\r\n"));
        QCOMPARE(platform::readLines(path), QStringList({"Julen 2022", "/billeder/jul", "3"}));
        platform::writeLines(path, {});
        QCOMPARE(fixture::readFile(path), QByteArray());
        // Reading a file that does not exist must throw rather than give an empty list.
        QVERIFY_THROWS_EXCEPTION(std::exception, platform::readLines(dir.filePath("mangler.txt")));
        // A folder in the way: the write fails and the folder is left alone.
        QDir(dir.path()).mkdir("mappe.txt");
        QVERIFY_THROWS_EXCEPTION(std::exception, platform::writeLines(dir.filePath("mappe.txt"), {"x"}));
        QVERIFY(platform::folderExists(dir.filePath("mappe.txt")));
        // Listing only plain files checks that the failed write left nothing of its own beside the
        // folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"liste.txt"}));
    }

    void aWriteKeepsWhatTheFileWas() {
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.txt");
        fixture::writeFile(path, "gammel");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QFile::Permissions permissions = QFile::permissions(path);
        // The write goes through a symbolic link. The target gets the new bytes, the link stays a
        // link, the target keeps its owner-and-group permissions, and, counting hidden files,
        // nothing else is left in the folder.
        QVERIFY(QFile::link(path, dir.filePath("link.txt")));
        platform::writeFile(dir.filePath("link.txt"), "ny");
        QCOMPARE(fixture::readFile(path), QByteArray("ny"));
        QVERIFY(QFileInfo(dir.filePath("link.txt")).isSymLink());
        QCOMPARE(QFile::permissions(path), permissions);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"link.txt", "liste.txt"}));
    }

    void readingIsBounded() {
        QTemporaryDir dir;
        const QString path = dir.filePath("stor.txt");
        QFile file(path);
        // resize fills the file with zero bytes, which hold no line break, so a file of exactly
        // maxTextFileBytes reads as a single line. One byte more must throw platform::Failure.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(platform::maxTextFileBytes));
        QCOMPARE(platform::readLines(path).size(), 1);
        QVERIFY(file.resize(platform::maxTextFileBytes + 1));
        QVERIFY_THROWS_EXCEPTION(platform::Failure, platform::readLines(path));
    }

    void temporaryFilesOfOursAreLeftOutAndRemoved() {
        QTemporaryDir dir;
        // Only a leading dot, then "kolibra-", then six letters or digits, then ".tmp" counts as
        // ours. Each of the others breaks one part: five characters, an extra extension, no
        // leading dot, or a hyphen among the six.
        const QStringList ours = {".kolibra-Ab3dE9.tmp", ".kolibra-000000.tmp"};
        const QStringList others = {"Ferie.txt", ".kolibra-Ab3dE.tmp", ".kolibra-Ab3dE9.tmp.txt", "kolibra-Ab3dE9.tmp",
                                    ".kolibra-Ab-dE9.tmp"};
        for (const QString& name : ours + others)
            fixture::writeFile(dir.filePath(name), "x");
        // listFiles leaves our temporaries out and returns the rest in natural order.
        // removeTemporaryFiles must then delete only ours.
        QCOMPARE(platform::listFiles(dir.path()), platform::naturalOrder(others));
        platform::removeTemporaryFiles(dir.path());
        QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected = others;
        // Both lists are sorted before comparing because entryList and the expected list need not
        // share an order.
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Copying onto an existing file must throw and leave that file untouched, while copying to a
    // new name gets the source's bytes.
    void copyNeverOverwrites() {
        QTemporaryDir dir;
        fixture::writeFile(dir.filePath("a"), "ny");
        fixture::writeFile(dir.filePath("b"), "gammel");
        QVERIFY_THROWS_EXCEPTION(std::exception, platform::copyFileNoOverwrite(dir.filePath("a"), dir.filePath("b")));
        QCOMPARE(fixture::readFile(dir.filePath("b")), QByteArray("gammel"));
        platform::copyFileNoOverwrite(dir.filePath("a"), dir.filePath("c"));
        QCOMPARE(fixture::readFile(dir.filePath("c")), QByteArray("ny"));
    }

    void createFolderWithParents() {
        QTemporaryDir dir;
        platform::createFolder(dir.filePath("a/b/c"));
        QVERIFY(platform::folderExists(dir.filePath("a/b/c")));
        fixture::writeFile(dir.filePath("fil"), "x");
        // A plain file in the middle of the path makes createFolder throw, and that file must
        // still be a file afterwards.
        QVERIFY_THROWS_EXCEPTION(std::exception, platform::createFolder(dir.filePath("fil/under")));
        QVERIFY(!platform::folderExists(dir.filePath("fil")));
        QVERIFY(platform::fileExists(dir.filePath("fil")));
    }

    void listFilesInNaturalOrder() {
        QTemporaryDir dir;
        for (const char* name : {"b10.jpg", "B2.jpg", "a.png", ".skjult.png", "noter"})
            fixture::writeFile(dir.filePath(name), "x");
        QDir(dir.path()).mkdir("ferie.jpg");
        // A link to a folder, a link to a file, and a link to nothing. Only the link to the folder
        // is expected to be left out.
        QVERIFY(QFile::link(dir.filePath("ferie.jpg"), dir.filePath("link-til-mappe")));
        QVERIFY(QFile::link(dir.filePath("a.png"), dir.filePath("link-til-fil.png")));
        QVERIFY(QFile::link(dir.filePath("findes-ikke"), dir.filePath("død.png")));
        // A name the file system holds in bytes that are not UTF-8 cannot be opened by its shown name.
        const QByteArray bad = QFile::encodeName(dir.path()) + "/d\xe5rlig.png";
        FILE* f = fopen(bad.constData(), "w");
        QVERIFY(f);
        fclose(f);
        // Decoding drops a leading byte-order mark, so that name could not be opened again either.
        const QByteArray marked = QFile::encodeName(dir.path()) + "/\xEF\xBB\xBFmærket.png";
        f = fopen(marked.constData(), "w");
        QVERIFY(f);
        fclose(f);
        // Hidden files and the dangling link are listed, but folders, the folder link and both
        // undecodable names are not. The order ignores case and reads digit runs as numbers, so B2
        // comes before b10.
        QCOMPARE(platform::listFiles(dir.path()),
                 QStringList({".skjult.png", "a.png", "B2.jpg", "b10.jpg", "død.png", "link-til-fil.png", "noter"}));
        // The filter sees names only: a folder it would take is still left out.
        QCOMPARE(platform::listFiles(dir.path(), [](QStringView name) { return name.endsWith(u".jpg"); }),
                 QStringList({"B2.jpg", "b10.jpg"}));
        QCOMPARE(platform::listFiles(dir.path(), [](QStringView name) { return name.startsWith(u"link"); }),
                 QStringList({"link-til-fil.png"}));
        // The two odd names are removed by the byte paths they were created with.
        unlink(bad.constData());
        unlink(marked.constData());
        // A missing folder must throw rather than give an empty list.
        QVERIFY_THROWS_EXCEPTION(std::exception, platform::listFiles(dir.filePath("mangler")));
    }

    void aTrashedFileLandsInTheTrashWithItsInfo() {
        // A fresh account: no data folder yet, so the trash is made where the desktop looks for it.
        fixture::OwnTrash own;
        QTemporaryDir pictures(own.home() + "/billeder-XXXXXX");
        const QString file = pictures.filePath("Sommer 2021.jpg");
        fixture::writeFile(file, "billede");
        // moveToTrash returns true on success. The file must be gone from its place and present
        // under the trash's files folder, with an info file carrying the freedesktop.org trash
        // keys.
        QVERIFY(platform::moveToTrash(file));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(fixture::readFile(own.trashedFile("Sommer 2021.jpg")), QByteArray("billede"));
        const QByteArray info = fixture::readFile(own.trashInfo("Sommer 2021.jpg"));
        QVERIFY2(info.contains("[Trash Info]") && info.contains("Path=") && info.contains("DeletionDate="), info);
        // A second file of the same name gets a name of its own in the trash.
        fixture::writeFile(file, "igen");
        QVERIFY(platform::moveToTrash(file));
        QVERIFY(!QFile::exists(file));
        // Two entries show the second file did not overwrite the first.
        QCOMPARE(QDir(own.data() + "/Trash/files").entryList(QDir::Files).size(), 2);
    }

    void aFileTheTrashRefusesStaysWhereItIs() {
        fixture::OwnTrash own;
        // No trash folder can be made where the desktop looks for it.
        fixture::writeFile(own.data() + "/Trash", "ingen mappe");
        const QString file = own.home() + "/billede.png";
        fixture::writeFile(file, "billede");
        // Nothing may go to a trash made in the current folder instead.
        QTemporaryDir current;
        const QString wasCurrent = QDir::currentPath();
        // The current folder is switched to an empty temporary one, so any trash made relative to
        // it shows up in the listing below. It is switched back before the checks, so a failing
        // check leaves the process in its old folder.
        QDir::setCurrent(current.path());
        const bool trashed = platform::moveToTrash(file);
        QDir::setCurrent(wasCurrent);
        QVERIFY(!trashed);
        QCOMPARE(fixture::readFile(file), QByteArray("billede"));
        QCOMPARE(QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // A file that does not exist also gives false.
        QVERIFY(!platform::moveToTrash(own.home() + "/findes-ikke.png"));
    }

    // A path counts as trashed only inside a files folder of the home trash or of either per-user
    // trash form a disk can hold. An info folder, a look-alike name and an empty path do not
    // count.
    void whereATrashedFileLies_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inTrash");
        QTest::newRow("home trash") << "/home/ulv/.local/share/Trash/files/a.jpg" << true;
        QTest::newRow("a disk's own trash") << "/media/usb/.Trash-1000/files/a.jpg" << true;
        QTest::newRow("a disk's shared trash") << "/media/usb/.Trash/1000/files/a.jpg" << true;
        QTest::newRow("the current folder") << "/home/ulv/files/a.jpg" << false;
        QTest::newRow("info, not files") << "/home/ulv/.local/share/Trash/info/a.jpg" << false;
        QTest::newRow("a folder merely named so") << "/home/ulv/MinTrash/files/a.jpg" << false;
        QTest::newRow("nothing") << "" << false;
    }
    void whereATrashedFileLies() {
        QFETCH(QString, path);
        QFETCH(bool, inTrash);
        QCOMPARE(platform::isInTrash(path), inTrash);
    }

    // A file manager's order in the user's language: numbers by value, letters as the language has
    // them, and names that are equal so (case, leading zeros) by their code units.
    void naturalOrder_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("sorted");
        // "A1.jpg", "a01.jpg" and "a1.jpg" are equal by number and ignoring case, so code units
        // decide: 'A' (0x41) sorts before 'a' (0x61), and then '0' before '1'.
        const QStringList start = {"..gif",   ".skjult.png", "a b.jpg", "a_b.jpg", "a-b.jpg",
                                   "a.b.jpg", "A1.jpg",      "a01.jpg", "a1.jpg"};
        // The languages differ in where æ, ø, å and aa go.
        const QStringList middle = {"B2.jpg",
                                    "b10.jpg",
                                    "café1.jpg",
                                    "cafe2.jpg",
                                    "IMG_0009.JPG",
                                    "IMG_10.jpg",
                                    "n99999999999999999999.jpg",
                                    "n100000000000000000000.jpg"};
        const QStringList english = start + QStringList{"Aalborg.jpg", "ab.jpg", "Æble.jpg", "Ål.jpg"} + middle +
                                    QStringList{"øl.jpg", "uber.jpg", "über.jpg", "Zebra.jpg"};
        QTest::newRow("English") << QLocale(QLocale::English) << english;
        // Digit runs compare by value even beyond 64 bits, so 99999999999999999999 precedes
        // 100000000000000000000. "IMG_0009.JPG" ties with "img_9.jpg" and goes first on its
        // uppercase 'I', and "IMG_010.JPG" precedes "IMG_10.jpg" because '0' precedes '1'.
        QTest::newRow("numbers") << QLocale(QLocale::English)
                                 << QStringList{"IMG_9 (2).jpg",
                                                "IMG_9.1.jpg",
                                                "IMG_0009.JPG",
                                                "img_9.jpg",
                                                "IMG_9a.jpg",
                                                "IMG_010.JPG",
                                                "IMG_10.jpg",
                                                "img_10.jpg",
                                                "IMG_11.jpg",
                                                "IMG_99999999999999999999.jpg",
                                                "IMG_100000000000000000000.jpg",
                                                "IMG-9.jpg"};
        // QLocale::c() must give the same order as English.
        QTest::newRow("plain POSIX as English") << QLocale::c() << english;
        // In Danish, Æble, øl and Ål follow Zebra in that order, and "Aalborg" sorts last, as if
        // it began with å. ü still sorts next to u.
        QTest::newRow("Danish: æ, ø, å and aa after z")
            << QLocale(QLocale::Danish)
            << start + QStringList{"ab.jpg"} + middle +
                   QStringList{"uber.jpg", "über.jpg", "Zebra.jpg", "Æble.jpg", "øl.jpg", "Ål.jpg", "Aalborg.jpg"};
    }
    void naturalOrder() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, sorted);
        QLocale::setDefault(locale);
        // The input is reversed, so the test passes only if the list is actually reordered.
        const QStringList reversed(sorted.rbegin(), sorted.rend());
        QCOMPARE(platform::naturalOrder(reversed), sorted);
        // Among a thousand more names, which a long folder sorts otherwise, the same order.
        QStringList many = reversed, more;
        // A thousand "mere" names are added in reverse and then filtered out of the result, so
        // only the relative order of the table's own names is compared.
        for (int i = 1; i <= 1000; ++i)
            more << QStringLiteral("mere%1.png").arg(i);
        many += QStringList(more.rbegin(), more.rend());
        QStringList ours;
        for (const QString& name : platform::naturalOrder(many))
            if (!name.startsWith("mere"))
                ours << name;
        QCOMPARE(ours, sorted);
        QLocale::setDefault(QLocale::system());
    }

    // Long random lists of the characters that tell orders apart come out exactly as the collator's
    // own sort keys order them.
    void longListsAsTheCollatorOrders_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("alphabet");
        // The first alphabet leaves out a, so "aa" never forms. The other two add a, the Danish
        // letters and a few more Latin-1 characters, and each alphabet runs under five languages,
        // giving fifteen rows.
        const QString ascii = QStringLiteral("bBeEiIoOsSyYzZ0123456789 ._-'");
        const std::pair<const char*, QString> alphabets[] = {
            {"ASCII but a", ascii},
            {"Danish letters", ascii + QStringLiteral("aAæÆøØåÅ")},
            {"Latin-1", ascii + QStringLiteral("aAæÆøØåÅéüß·")},
        };
        for (auto language :
             {QLocale::English, QLocale::Danish, QLocale::German, QLocale::Swedish, QLocale::Lithuanian})
            for (const auto& [name, alphabet] : alphabets)
                QTest::addRow("%s, %s", qPrintable(QLocale::languageToString(language)), name)
                    << QLocale(language) << alphabet;
    }
    void longListsAsTheCollatorOrders() {
        QFETCH(QLocale, locale);
        QFETCH(QString, alphabet);
        QLocale::setDefault(locale);
        // The fixed seed gives the same 3000 names on every run. Each name has 1 to 10 characters,
        // since bounded(10) returns 0 to 9.
        QRandomGenerator random(7);
        QStringList names;
        for (int i = 0; i < 3000; ++i) {
            QString name;
            for (int n = 1 + random.bounded(10); n > 0; --n)
                name += alphabet[random.bounded(alphabet.size())];
            names << name;
        }
        QCollator collator(locale);
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList expected = names;
        // The expected order ranks names by the collator's numeric, case-insensitive sort keys and
        // breaks ties with QString's operator<, which compares UTF-16 code units. That is the same
        // tie rule the naturalOrder table expects.
        std::sort(expected.begin(), expected.end(), [&](const QString& a, const QString& b) {
            const int c = collator.sortKey(a).compare(collator.sortKey(b));
            return c != 0 ? c < 0 : a < b;
        });
        QCOMPARE(platform::naturalOrder(names), expected);
        QLocale::setDefault(QLocale::system());
    }
};

KOLIBRA_TEST_MAIN(TestPlatform)
#include "test_platform.moc"
