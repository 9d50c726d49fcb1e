// GIO first: its headers use names that Qt's keywords would replace.
#include <gio/gio.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "platform/platform.h"

namespace platform {

namespace {

// Holds the replacement launcher that shellOpen and shellEdit both consult first. It stays empty
// until setLauncher gives one.
std::function<int(const QString&, const QString&)>& launcher() {
    static std::function<int(const QString&, const QString&)> l;
    return l;
}

// No error gives 42, since any value above 32 means success. A missing target gives 2 and a denied
// one 5; every other failure reads as 31.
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

// Why an editor did not start, as a shell-execute code.
int editResult(const GError* error) {
    // Only called after a failed launch, so error is never null here. Spawn failures map by cause,
    // and any other domain or code gives 27.
    if (error->domain == G_SPAWN_ERROR) {
        switch (error->code) {
        case G_SPAWN_ERROR_ACCES:
        case G_SPAWN_ERROR_PERM: return 5;
        case G_SPAWN_ERROR_NOMEM: return 8;
        case G_SPAWN_ERROR_NOEXEC:
        case G_SPAWN_ERROR_ISDIR:
        case G_SPAWN_ERROR_LIBBAD: return 11;
        default: return 27;
        }
    }
    if (error->domain == G_IO_ERROR) {
        switch (error->code) {
        case G_IO_ERROR_NOT_FOUND: return 2;
        case G_IO_ERROR_PERMISSION_DENIED: return 5;
        case G_IO_ERROR_NOT_SUPPORTED: return 31;
        default: break;
        }
    }
    return 27;
}

// GIO may give no id or no executable, so either one becomes an empty string before the
// comparison.
bool isThisProgram(GAppInfo* app) {
    const char* id = g_app_info_get_id(app);
    const char* executable = g_app_info_get_executable(app);
    return platform::isThisProgram(QString::fromUtf8(id ? id : ""), QFile::decodeName(executable ? executable : ""));
}

// The application that edits files of the type: the default one, else the first other one that
// takes the type; never this program, which is a viewer. Owned by the caller.
GAppInfo* editorFor(const QByteArray& type) {
    // FALSE asks for any default application, not only one that opens URIs. The reference returned
    // is ours, and g_clear_object drops it and nulls chosen, so the search below can run.
    GAppInfo* chosen = g_app_info_get_default_for_type(type.constData(), FALSE);
    if (chosen && !isThisProgram(chosen))
        return chosen;
    g_clear_object(&chosen);
    GList* all = g_app_info_get_all_for_type(type.constData());
    // Stops at the first match. It takes its own reference because the list frees its references
    // just after.
    for (GList* l = all; l && !chosen; l = l->next)
        if (!isThisProgram(G_APP_INFO(l->data)))
            chosen = G_APP_INFO(g_object_ref(l->data));
    g_list_free_full(all, g_object_unref);
    return chosen;
}

}  // namespace

bool isThisProgram(const QString& appId, const QString& executable) {
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString program = QFileInfo(executable).fileName();
    // Example: the executable "/usr/bin/Kolibra" matches by name alone. The own.isEmpty() test
    // keeps an empty executable name from matching an empty own name.
    return appId.startsWith(QStringLiteral("kolibra"), Qt::CaseInsensitive) ||
           program.compare(QStringLiteral("kolibra"), Qt::CaseInsensitive) == 0 || (!own.isEmpty() && program == own);
}

int shellEdit(const QString& file) {
    if (launcher())
        return launcher()(QStringLiteral("edit"), file);
    // The checks run in this order, so a path such as "/missing/a.png" whose folder is gone gives
    // 3, not 2; a file that exists but cannot be read gives 5.
    if (!folderExists(folderOf(file)))
        return 3;
    if (!fileExists(file))
        return 2;
    if (!QFileInfo(file).isReadable())
        return 5;
    const QByteArray type = QMimeDatabase().mimeTypeForFile(file).name().toUtf8();
    GAppInfo* editor = editorFor(type);
    if (!editor)
        return 31;
    GFile* target = g_file_new_for_path(QFile::encodeName(file).constData());
    GList* files = g_list_append(nullptr, target);
    GError* error = nullptr;
    // The editor is started and left to itself.
    const bool started = g_app_info_launch(editor, files, nullptr, &error);
    const int result = started ? 42 : editResult(error);
    g_clear_error(&error);
    // Frees only the list cells; the file and the editor hold their own references, which are
    // released after.
    g_list_free(files);
    g_object_unref(target);
    g_object_unref(editor);
    return result;
}

void setLauncher(std::function<int(const QString&, const QString&)> l) { launcher() = std::move(l); }

int shellOpen(const QString& folder) {
    if (launcher())
        return launcher()(QStringLiteral("open"), folder);
    if (!folderExists(folder))
        return 3;
    GError* error = nullptr;
    const QByteArray uri = QUrl::fromLocalFile(folder).toEncoded();
    // The return value is not used, because shellResult decides by the error alone.
    g_app_info_launch_default_for_uri(uri.constData(), nullptr, &error);
    const int result = shellResult(error);
    g_clear_error(&error);
    return result;
}

}  // namespace platform
