#pragma once
// The operating system behind one small layer: everything here has a POSIX/freedesktop body
// and would get a Win32 one on Windows.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// The separator composed into paths ("\" on Windows).
inline const QString sep = QStringLiteral("/");

// The fixed root folder of all the program keeps.
QString rootFolder();
void setRootFolder(const QString& path);  // tests run on a temporary root

// The log-on name of the user who runs the process; "Brugernavn" when it cannot be had.
QString logonName();
// The rule behind logonName: no name, an empty one or one longer than 254 characters
// (it would not fit the 255 characters the program asks with) gives "Brugernavn".
QString logonNameOrFallback(const std::optional<QString>& looked);
// Replaces the system lookup; an empty function restores it.
void setLogonLookup(std::function<std::optional<QString>()> lookup);

// Links are followed.
bool folderExists(const QString& path);
bool fileExists(const QString& path);  // a regular file
// A name that one entry of a folder can have: not empty, no separator, not "." or "..", not too long.
bool isFileName(const QString& name);
// The folder part of a path, without the trailing separator.
QString folderOf(const QString& path);

// Creates the folder with any missing parents; throws when it cannot.
void createFolder(const QString& path);
// Copies a file; throws when the target exists already (it is never overwritten) or the copy fails.
void copyFileNoOverwrite(const QString& from, const QString& to);

// The names of every entry of a folder but its sub-folders (links followed, hidden files
// included) that wanted accepts (all without it), in natural name order. Names whose bytes are
// not valid UTF-8 are left out, since they could not be opened again by the name shown. Throws
// when the folder cannot be read.
QStringList listFiles(const QString& folder, const std::function<bool(QStringView name)>& wanted = {});
// Names in the order a file manager shows them: case-insensitive, numbers by value, letters as the
// user's language orders them.
QStringList naturalOrder(const QStringList& names);

// Text files: one value a line.
QString decodeText(const QByteArray& bytes);       // UTF-8/UTF-16 byte-order marks, else UTF-8, else Windows-1252
QStringList splitLines(const QString& text);       // CR LF, CR or LF
QByteArray encodeLines(const QStringList& lines);  // CR LF after every line, no byte-order mark
QStringList readLines(const QString& path);        // throws when the file cannot be read
// Replaces the file atomically: a failed write leaves the old content whole. Throws on failure.
void writeLines(const QString& path, const QStringList& lines);
void writeFile(const QString& path, const QByteArray& bytes);

// The shell verb "open" on a folder: the desktop's file manager shows it. Never waited for. The
// result follows the Windows shell: above 32 on success, else 2 file missing, 3 folder missing,
// 5 access denied, 31 no application registered.
int shellOpen(const QString& folder);
// Replaces the launcher (tests never start a real file manager); an empty function restores it.
void setLauncher(std::function<int(const QString& verb, const QString& path)> launcher);

}  // namespace platform
