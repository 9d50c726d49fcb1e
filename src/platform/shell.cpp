// GIO first: its headers use names that Qt's keywords would replace.
#include <gio/gio.h>

#include <QUrl>

#include "platform/platform.h"

namespace platform {

namespace {

std::function<int(const QString&, const QString&)>& launcher() {
    static std::function<int(const QString&, const QString&)> l;
    return l;
}

int shellResult(const GError* error) {
    if (!error)
        return 42;
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
        case G_IO_ERROR_NOT_FOUND: return 2;
        case G_IO_ERROR_PERMISSION_DENIED: return 5;
        default: break;
        }
    }
    return 31;
}

}  // namespace

void setLauncher(std::function<int(const QString&, const QString&)> l) { launcher() = std::move(l); }

int shellOpen(const QString& folder) {
    if (launcher())
        return launcher()(QStringLiteral("open"), folder);
    if (!folderExists(folder))
        return 3;
    GError* error = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(folder).toEncoded();
    g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
    const int result = shellResult(error);
    g_clear_error(&error);
    return result;
}

}  // namespace platform
