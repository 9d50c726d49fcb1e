#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <climits>
#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

QString& rootOverride() {
    static QString root;
    return root;
}

std::function<std::optional<QString>()>& logonLookup() {
    static std::function<std::optional<QString>()> lookup;
    return lookup;
}

std::optional<QString> systemLogonName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return std::nullopt;
    return QString::fromLocal8Bit(found->pw_name);
}

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

// Whether the name comes back byte for byte from its decoded text, so that it can be opened again
// by the name shown: valid UTF-8, and no leading byte-order mark, which decoding drops.
bool decodesBack(QByteArrayView bytes) { return bytes.isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF"); }

}  // namespace

QString rootFolder() {
    if (!rootOverride().isEmpty())
        return rootOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + sep + "Kolibra";
}

void setRootFolder(const QString& path) { rootOverride() = path; }

QString logonNameOrFallback(const std::optional<QString>& looked) {
    if (!looked || looked->isEmpty() || looked->size() > 254)
        return QStringLiteral("Brugernavn");
    return *looked;
}

QString logonName() { return logonNameOrFallback(logonLookup() ? logonLookup()() : systemLogonName()); }

void setLogonLookup(std::function<std::optional<QString>()> lookup) { logonLookup() = std::move(lookup); }

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool isFileName(const QString& name) {
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains(QChar(0)) &&
           QFile::encodeName(name).size() <= NAME_MAX;
}

QString folderOf(const QString& path) {
    const qsizetype cut = path.lastIndexOf('/');
    return cut < 0 ? QString() : cut == 0 ? QStringLiteral("/") : path.left(cut);
}

void createFolder(const QString& path) {
    if (path.isEmpty() || !QDir().mkpath(path))
        fail(QStringLiteral("Mappen %1 kan ikke oprettes.").arg(path));
}

void copyFileNoOverwrite(const QString& from, const QString& to) {
    if (QFileInfo::exists(to))
        fail(QStringLiteral("Filen %1 findes allerede.").arg(to));
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Filen %1 kan ikke læses.").arg(from));
    const QByteArray bytes = source.readAll();
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly) || target.write(bytes) != bytes.size() || !target.commit())
        fail(QStringLiteral("Filen %1 kan ikke skrives.").arg(to));
}

QStringList listFiles(const QString& folder, const std::function<bool(QStringView name)>& wanted) {
    const QByteArray encoded = QFile::encodeName(folder);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(encoded.constData()), closedir);
    if (!dir)
        fail(QStringLiteral("Mappen %1 kan ikke læses.").arg(folder));
    const int dirFd = dirfd(dir.get());
    QStringList names;
    while (dirent* entry = readdir(dir.get())) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0)))
            continue;
        const QByteArrayView bytes(raw);
        if (entry->d_type == DT_DIR || !decodesBack(bytes))
            continue;
        const QString name = QString::fromUtf8(bytes);
        if (wanted && !wanted(name))
            continue;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (fstatat(dirFd, raw, &st, 0) == 0 && S_ISDIR(st.st_mode))
                continue;
        }
        names.append(name);
    }
    // Filtered first: the natural order is the costly part.
    return naturalOrder(names);
}

QString decodeText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE")) {
        auto decode = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return decode(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        auto decode = QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return decode(bytes.mid(2));
    }
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Not UTF-8: a file from a Windows installation, in its ANSI code page.
    auto ansi = QStringDecoder("windows-1252");
    return ansi.isValid() ? QString(ansi(bytes)) : QString::fromLatin1(bytes);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray encodeLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Filen %1 kan ikke læses.").arg(path));
    return splitLines(decodeText(file.readAll()));
}

void writeLines(const QString& path, const QStringList& lines) { writeFile(path, encodeLines(lines)); }

void writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("Filen %1 kan ikke skrives.").arg(path));
}

}  // namespace platform
