/*
 * Test scaffolding that points the program's root folder, data folders, logon name and the desktop
 * trash into temporary directories, and imitates full, read-only and permission-checked disks.
 * Each helper class changes process-wide state (platform settings, environment variables, a mount,
 * filesystem ids) in its constructor and undoes it in its destructor, so its effect lasts as long
 * as the object. Root builds the windows only through start, and its destructor tears them down
 * only then.
 */
#include "support/fixture.h"

#include "framework/pictureloader.h"
#include <sys/fsuid.h>
#include <unistd.h>

#include "platform/platform.h"
#include "shell/start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/mount.h>

namespace fixture {

Root::Root() {
    platform::setRootFolder(dir_.path());
    // A Kolibra installed on the machine never takes the place of the test's own Program folder.
    platform::setDataFolders(QStringList());
    platform::setLogonLookup([] { return std::optional<QString>(userName); });
    framework::modalTest::enable(true);
    // A load has shown its picture when it returns, unless a test asks for the waiting itself.
    framework::PictureLoader::setWaitForEachLoad(true);
}

Root::~Root() {
    // started_ is set only after createWindows returns, so windows are destroyed only when start
    // ran to the end.
    if (started_)
        destroyWindows();
    framework::modalTest::enable(false);
    framework::PictureLoader::setWaitForEachLoad(false);
    platform::setLogonLookup({});
    platform::setRootFolder(QString());
    platform::setDataFolders(std::nullopt);
}

void Root::start(const std::function<void(QWidget*)>& created) {
    createWindows(created);
    started_ = true;
}

OwnTrash::OwnTrash() : oldHome_(qgetenv("HOME")), oldData_(qgetenv("XDG_DATA_HOME")) {
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data().toLocal8Bit());
}

OwnTrash::~OwnTrash() {
    qputenv("HOME", oldHome_);
    // qgetenv gives a null array for a variable that was unset, so XDG_DATA_HOME is removed again
    // rather than left set to an empty value.
    if (oldData_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData_);
}

SmallDisk::SmallDisk(const QString& folder) : folder_(folder) {
    // mount returns 0 on success; on failure the system's error text is kept in why_.
    mounted_ = mount("kolibra-test", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") == 0;
    if (!mounted_)
        why_ = QStringLiteral("a small file system cannot be mounted here (%1); it needs root").arg(qt_error_string());
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH unmounts lazily, so the folder is let go even while files on it are still open.
    if (mounted_)
        umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void SmallDisk::fill() {
    QFile filler(folder_ + "/fyld");
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    // Writes 4096-byte blocks until a write or a flush comes up short, which happens once the 256
    // KiB file system is full.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

void SmallDisk::makeReadOnly() {
    QVERIFY(mount(nullptr, QFile::encodeName(folder_).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0);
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
