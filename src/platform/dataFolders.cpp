/*
 * Finds the installed program folder: the given folder if it exists, otherwise the first
 * kolibra/Program folder under the data folders. setDataFolders can replace those data folders,
 * and passing an empty optional brings back the standard locations.
 */
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

std::optional<QStringList>& dataFoldersOverride() {
    // The function-local static exists from first use; while it is empty, dataFolders asks
    // QStandardPaths.
    static std::optional<QStringList> folders;
    return folders;
}

QStringList dataFolders() {
    if (dataFoldersOverride())
        return *dataFoldersOverride();
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // An install under a prefix that the desktop's data folders do not name.
    if (QCoreApplication::instance())
        folders.append(QDir::cleanPath(QCoreApplication::applicationDirPath() + sep + KOLIBRA_BIN_TO_DATA));
    return folders;
}

}  // namespace

QString programFolder(const QString& own) {
    if (folderExists(own))
        return own;
    for (const QString& data : dataFolders()) {
        const QString installed = data + sep + "kolibra" + sep + "Program";
        if (folderExists(installed))
            return installed;
    }
    // When no candidate exists, the given folder is still returned, even though it does not exist.
    return own;
}

void setDataFolders(std::optional<QStringList> folders) { dataFoldersOverride() = std::move(folders); }

QString runtimeFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

}  // namespace platform
