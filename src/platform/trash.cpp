#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {

bool isInTrash(const QString& pathInTrash) {
    static const QRegularExpression trashFiles(QStringLiteral("/(Trash|\\.Trash-\\d+|\\.Trash/\\d+)/files/[^/]+$"));
    return trashFiles.match(pathInTrash).hasMatch();
}

bool moveToTrash(const QString& path) {
    // Qt 6.4 makes the home trash only inside an existing data folder; where it cannot, it
    // "trashes" into the current folder. So the trash folder is there before Qt looks for it.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString homeTrash = data + sep + "Trash";
    if (data.isEmpty() || !QDir().mkpath(data))
        return false;
    if (!QFileInfo(homeTrash).isDir() &&
        !QDir(data).mkdir(QStringLiteral("Trash"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString inTrash;
    if (!QFile::moveToTrash(absolute, &inTrash))
        return false;
    if (isInTrash(inTrash) && !QFileInfo::exists(absolute))
        return true;
    // Moved somewhere that is no trash: it goes back to its place.
    if (!QFileInfo::exists(absolute))
        QFile::rename(inTrash, absolute);
    return false;
}

}  // namespace platform
