#include "platform/platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <utility>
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

// Why a file could not be read or written, as the user is told it.
QString reasonOf(int error) {
    switch (error) {
    case ENOSPC: return QStringLiteral("der er ikke plads nok på disken");
    case EDQUOT: return QStringLiteral("din plads på disken er brugt op");
    case EROFS: return QStringLiteral("disken er skrivebeskyttet");
    case EACCES:
    case EPERM: return QStringLiteral("adgang nægtet");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("filen eller mappen findes ikke");
    case EISDIR: return QStringLiteral("der er en mappe med det navn");
    case ENAMETOOLONG: return QStringLiteral("navnet er for langt");
    case EIO: return QStringLiteral("disken melder en fejl");
    default: return qt_error_string(error);
    }
}

// what: "læses" or "gemmes".
[[noreturn]] void failFile(const QString& path, const char* what, const QString& reason) {
    throw Failure(QStringLiteral("Filen %1 kan ikke %2: %3.")
                      .arg(shownName(path), QString::fromUtf8(what), reason)
                      .toStdString());
}
[[noreturn]] void failFile(const QString& path, const char* what, int error) { failFile(path, what, reasonOf(error)); }

// Why a name that is no regular file cannot be read.
QString reasonOfKind(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("der er en mappe med det navn");
    if (S_ISFIFO(mode))
        return QStringLiteral("det er ikke en almindelig fil, men en pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("det er ikke en almindelig fil, men en socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("det er ikke en almindelig fil, men en enhed");
    return QStringLiteral("det er ikke en almindelig fil");
}

// A regular file opened for reading, links followed, or -1 and why not. Anything else is refused
// before it is opened, since opening a pipe blocks and opening a device may do something; the
// descriptor is opened without blocking all the same, should the name have changed in between.
int openRegular(const QString& path, QString& whyNot) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        whyNot = reasonOf(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        whyNot = reasonOfKind(st.st_mode);
        return -1;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        whyNot = reasonOf(errno);
        return -1;
    }
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        whyNot = S_ISREG(st.st_mode) ? reasonOf(errno) : reasonOfKind(st.st_mode);
        close(fd);
        return -1;
    }
    return fd;
}

// A file descriptor that closes itself.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            close(fd);
    }
};

const QString temporaryPrefix = QStringLiteral(".kolibra-");
const QString temporarySuffix = QStringLiteral(".tmp");

QString temporaryName() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = temporaryPrefix;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name + temporarySuffix;
}

// The file a path names once links are followed, even when that file does not exist yet: a link is
// written through, never replaced.
QString linkTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 40; ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Writes all of the bytes, or says why not.
int writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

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

bool nameExists(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

QString fileStamp(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QStringLiteral("%1 %2.%3 %4").arg(st.st_size).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec).arg(st.st_ino);
}

// The line a file is told in has to fit the narrow information box.
QString shownName(const QString& path) { return QFileInfo(path).fileName(); }

std::unique_ptr<QFile> openForReading(const QString& path, QString& whyNot) {
    const int fd = openRegular(path, whyNot);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        whyNot = file->errorString();
        return nullptr;
    }
    return file;
}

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
    writeFile(to, source.readAll());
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
        if (isTemporaryName(name) || (wanted && !wanted(name)))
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

namespace {

QString decodeBytes(const QByteArray& bytes) {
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

}  // namespace

QString decodeText(const QByteArray& bytes) {
    QString text = decodeBytes(bytes);
    // Only what can be written again is read, so a file saved reads back as it was read: a surrogate
    // without its partner (broken UTF-16) has no UTF-8, and a leading U+FEFF would be written as a
    // byte-order mark.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar::ByteOrderMark)
        ++marks;
    return text.mid(marks);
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
    QString whyNot;
    const Descriptor file{openRegular(path, whyNot)};
    if (file.fd < 0)
        failFile(path, "læses", whyNot);
    struct stat st {};
    if (fstat(file.fd, &st) != 0)
        failFile(path, "læses", errno);
    auto tooLarge = [&path](qint64 size) {
        constexpr qint64 mb = 1024 * 1024;
        throw Failure(QStringLiteral("Filen %1 er for stor til at blive læst (%2 MB; højst %3 MB).")
                          .arg(shownName(path))
                          .arg((size + mb - 1) / mb)
                          .arg(maxTextFileBytes / mb)
                          .toStdString());
    };
    if (st.st_size > maxTextFileBytes)
        tooLarge(st.st_size);
    QByteArray bytes;
    bytes.reserve(qsizetype(st.st_size));
    // Read in pieces, so a file that grows meanwhile is refused too.
    char piece[65536];
    for (;;) {
        const ssize_t n = read(file.fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failFile(path, "læses", errno);
        if (n == 0)
            break;
        bytes.append(piece, n);
        if (bytes.size() > maxTextFileBytes)
            tooLarge(bytes.size());
    }
    return splitLines(decodeText(bytes));
}

void writeLines(const QString& path, const QStringList& lines) { writeFile(path, encodeLines(lines)); }

void writeFile(const QString& path, const QByteArray& bytes) {
    const QString target = linkTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    const QString folder = folderOf(target).isEmpty() ? QStringLiteral(".") : folderOf(target);
    struct stat old {};
    const bool existed = stat(targetName.constData(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode))
        failFile(path, "gemmes", EISDIR);
    // A file the user made read-only stays as it is.
    if (existed && access(targetName.constData(), W_OK) != 0)
        failFile(path, "gemmes", errno);

    QByteArray temporary;
    Descriptor file{-1};
    while (file.fd < 0) {
        temporary = QFile::encodeName(folder + sep + temporaryName());
        file.fd = open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            failFile(path, "gemmes", errno);
    }
    // Whatever fails from here on, the old file stays and the temporary one goes.
    auto failWith = [&](int error) {
        unlink(temporary.constData());
        failFile(path, "gemmes", error);
    };
    if (existed)
        fchmod(file.fd, old.st_mode & 07777);  // as the file was; not worth failing over
    if (const int error = writeAll(file.fd, bytes))
        failWith(error);
    // A full disk or a quota may only show when the data goes to the disk.
    if (fsync(file.fd) != 0)
        failWith(errno);
    if (close(std::exchange(file.fd, -1)) != 0)
        failWith(errno);
    if (rename(temporary.constData(), targetName.constData()) != 0)
        failWith(errno);
    // The new name reaches the disk with its folder; a file system that cannot sync folders says EINVAL.
    const Descriptor dir{open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || (fsync(dir.fd) != 0 && errno != EINVAL))
        failFile(path, "gemmes", errno);
}

bool isTemporaryName(const QString& name) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(temporaryPrefix) + "[A-Za-z0-9]{6}" + QRegularExpression::escape(temporarySuffix)));
    // The prefix first: a folder scan asks this of every name.
    return name.startsWith(temporaryPrefix) && pattern.match(name).hasMatch();
}

void removeTemporaryFiles(const QString& folder) {
    const QDir dir(folder);
    // One that cannot be removed stays out of sight all the same.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isTemporaryName(name))
            QFile::remove(dir.filePath(name));
}

}  // namespace platform
