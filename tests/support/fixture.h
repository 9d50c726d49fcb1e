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
