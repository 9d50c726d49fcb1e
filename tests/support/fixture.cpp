#include "support/fixture.h"

#include <sys/fsuid.h>
#include <unistd.h>

#include "platform/platform.h"
#include "shell/start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace fixture {

Root::Root() {
    platform::setRootFolder(dir_.path());
    platform::setLogonLookup([] { return std::optional<QString>(userName); });
    framework::modalTest::enable(true);
}

Root::~Root() {
    if (started_)
        destroyWindows();
    framework::modalTest::enable(false);
    platform::setLogonLookup({});
    platform::setRootFolder(QString());
}

void Root::start(const std::function<void(QWidget*)>& created) {
    createWindows(created);
    started_ = true;
}

AsOrdinaryUser::AsOrdinaryUser() {
    setfsgid(65534);
    setfsuid(65534);
}

AsOrdinaryUser::~AsOrdinaryUser() {
    setfsuid(geteuid());
    setfsgid(getegid());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePicture(const QString& path, QSize size, QColor colour) {
    QDir().mkpath(QFileInfo(path).path());
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY2(picture.save(path), qPrintable(path));
}

}  // namespace fixture
