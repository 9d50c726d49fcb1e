#pragma once
// What every test program shares: a fresh temporary root for each test, the seven windows built on
// it, modal boxes that close at once with the answers told in advance.

#include "framework/application.h"
#include "framework/modal.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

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
    // Builds the seven windows as the program does.
    void start();

private:
    QTemporaryDir dir_;
    bool started_ = false;
};

void writeFile(const QString& path, const QByteArray& bytes);  // makes missing folders
QByteArray readFile(const QString& path);

}  // namespace fixture

// Tests run inside the program's own application object, with its catch-all.
#define KOLIBRA_TEST_MAIN(TestClass)                        \
    int main(int argc, char** argv) {                       \
        framework::Application app(argc, argv);             \
        TestClass test;                                     \
        return QTest::qExec(&test, argc, argv);             \
    }
