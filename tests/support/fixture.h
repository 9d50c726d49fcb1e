#pragma once
// What every test program shares: a fresh temporary root for each test, the seven windows built on
// it, modal boxes that close at once with the answers told in advance.

#include "framework/application.h"
#include "framework/modal.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace fixture {

inline const QString userName = QStringLiteral("testbruger");

class Root {
public:
    Root();
    ~Root();
    QString path() const { return dir_.path(); }
    // Paths inside the root, and inside the test user's folders.
    QString at(const QString& relative) const { return path() + "/" + relative; }
    QString lists() const { return at(userName + "/Dirmappe"); }
    QString options() const { return at(userName + "/Opmappe"); }
    // Builds the seven windows as the program does; created runs after each window's creation step.
    void start(const std::function<void(QWidget*)>& created = {});

private:
    QTemporaryDir dir_;
    bool started_ = false;
};

// The desktop's trash in a folder of the test's own: HOME and XDG_DATA_HOME point into it, so no
// test touches the user's trash. The data folder is not made, as on a fresh account.
class OwnTrash {
public:
    OwnTrash();
    ~OwnTrash();
    QString home() const { return home_.path(); }
    QString data() const { return home() + "/.local/share"; }
    // The trash's files and info folders, where a file trashed by name lands.
    QString trashedFile(const QString& name) const { return data() + "/Trash/files/" + name; }
    QString trashInfo(const QString& name) const { return data() + "/Trash/info/" + name + ".trashinfo"; }

private:
    QTemporaryDir home_;
    QByteArray oldHome_, oldData_;
};

// A small file system of its own (tmpfs) over a folder while it lives: what a full or read-only disk
// does to the program. Mounting needs root; without it mounted() is false and why() says so.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder);
    ~SmallDisk();
    bool mounted() const { return mounted_; }
    QString why() const { return why_; }
    void fill();  // a file that takes the room left
    void makeReadOnly();

private:
    QString folder_;
    bool mounted_ = false;
    QString why_;
};

// Root reads and writes every file; while this lives, permissions are checked as an ordinary user's.
struct AsOrdinaryUser {
    AsOrdinaryUser();
    ~AsOrdinaryUser();
};

void writeFile(const QString& path, const QByteArray& bytes);  // makes missing folders
QByteArray readFile(const QString& path);
// A picture of one colour, in the format its name ends in.
void writePicture(const QString& path, QSize size, QColor colour = Qt::red);

}  // namespace fixture

// Tests run inside the program's own application object, with its catch-all.
#define KOLIBRA_TEST_MAIN(TestClass)            \
    int main(int argc, char** argv) {           \
        framework::Application app(argc, argv); \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
