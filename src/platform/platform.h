#pragma once
// The operating system behind one small layer: everything here has a POSIX/freedesktop body
// and would get a Win32 one on Windows.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QFile;

namespace platform {

// A failure whose text tells the user in one line what went wrong with which file; the standard
// failure report shows it under its own two lines.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
bool nameExists(const QString& path);  // anything: a file, a folder, a pipe, a device
// What changes when a file's content is written or replaced: its size, modification time to the
// nanosecond and file number. Empty when there is no such file.
QString fileStamp(const QString& path);
// A regular file opened for reading (links followed), or nothing and why not in the words the user
// is told ("adgang nægtet"). A pipe, a socket or a device is refused unopened: nothing blocks.
std::unique_ptr<QFile> openForReading(const QString& path, QString& whyNot);
// The file by its name alone, as a line of a message names it.
QString shownName(const QString& path);
// A name that one entry of a folder can have: not empty, no separator, not "." or "..", not too long.
bool isFileName(const QString& name);
// The folder part of a path, without the trailing separator.
QString folderOf(const QString& path);

// Creates the folder with any missing parents; throws when it cannot.
void createFolder(const QString& path);
// Copies a file; throws when the target exists already (it is never overwritten) or the copy fails.
void copyFileNoOverwrite(const QString& from, const QString& to);

// The names of every entry of a folder but its sub-folders and our temporary files (links followed,
// hidden files included) that wanted accepts (all without it), in natural name order. Names whose
// bytes are not valid UTF-8 are left out, since they could not be opened again by the name shown.
// Throws when the folder cannot be read.
QStringList listFiles(const QString& folder, const std::function<bool(QStringView name)>& wanted = {});
// Names in the order a file manager shows them: case-insensitive, numbers by value, letters as the
// user's language orders them.
QStringList naturalOrder(const QStringList& names);

// Text files: one value a line.
// UTF-8/UTF-16 byte-order marks, else UTF-8, else Windows-1252. A surrogate without its partner
// reads as U+FFFD, and U+FEFF at the start is left out: what is read can be written back the same.
QString decodeText(const QByteArray& bytes);
QStringList splitLines(const QString& text);       // CR LF, CR or LF
QByteArray encodeLines(const QStringList& lines);  // CR LF after every line, no byte-order mark
// The longest text file read. A list of 100,000 entries with everyday names and paths takes about
// 15 MB, so this leaves room for long paths, while refusing a file of any size costs nothing.
inline constexpr qint64 maxTextFileBytes = 32 * 1024 * 1024;
// Throws a Failure when the file cannot be read or is longer than maxTextFileBytes.
QStringList readLines(const QString& path);
// Replaces the file (the file a link names): the bytes go to a temporary file of ours beside it,
// reach the disk, and only then take the file's place. Throws a Failure, and leaves the old content
// whole, when any step fails: a full disk, a quota, a read-only or missing folder.
void writeLines(const QString& path, const QStringList& lines);
void writeFile(const QString& path, const QByteArray& bytes);
// Whether a name is one of our temporary files; no listing of ours shows them.
bool isTemporaryName(const QString& name);
// Removes the temporary files of ours that a program stopped while writing left in the folder.
void removeTemporaryFiles(const QString& folder);

// Moves a file to the desktop's trash (freedesktop.org), where the user can take it back. True only
// when it is in a trash folder and gone from its place; a file the trash refuses stays where it
// is and is never erased instead.
bool moveToTrash(const QString& path);
// Whether a path the trash gave a file lies in a trash folder's files: .../Trash/files/<name>,
// .../.Trash-<uid>/files/<name> or .../.Trash/<uid>/files/<name>.
bool isInTrash(const QString& pathInTrash);

// The shell verb "open" on a folder: the desktop's file manager shows it. Never waited for. The
// result is a shell-execute code: above 32 on success, else 2 file missing, 3 folder missing,
// 5 access denied, 31 no application registered.
int shellOpen(const QString& folder);
// The shell verb "edit" on a picture file: the desktop's application for the file's type (never
// this program itself) starts with the file, never waited for. The result is a shell-execute
// code: above 32 on success, else 2 file missing, 3 folder missing, 5 access denied, 8 out of
// memory, 11 no program, 27 the application registered is broken, 31 no application registered.
int shellEdit(const QString& file);
// Whether a desktop application, by its desktop file's id and its executable, is this program.
bool isThisProgram(const QString& appId, const QString& executable);
// Replaces the launcher of shellOpen and shellEdit (tests never start a real file manager or
// editor); it gets the verb ("open", "edit") and the path. An empty function restores it.
void setLauncher(std::function<int(const QString& verb, const QString& path)> launcher);

// Where the program finds what is installed with it (sample list, sample pictures, help pages):
// the user's own folder own when it exists (the run script copies it there), else "kolibra/Program"
// in the first of the desktop's data folders that holds one (the user's, then the system's:
// XDG_DATA_HOME, XDG_DATA_DIRS), else the one installed beside the program (<prefix>/share when it
// runs from <prefix>/bin); own when there is none.
QString programFolder(const QString& own);
// Replaces the data folders that programFolder searches after the user's own (tests); nullopt
// restores the desktop's.
void setDataFolders(std::optional<QStringList> folders);
// The user's runtime folder (XDG_RUNTIME_DIR): what lives there lives only while the user is logged on.
QString runtimeFolder();

}  // namespace platform
