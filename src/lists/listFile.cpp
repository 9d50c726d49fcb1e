/*
 * Converts between list names, list file paths and the flat text of a list file, where each entry
 * takes three lines and nothing else is stored.
 */
#include "lists/listFile.h"

#include <stdexcept>

#include "framework/numbers.h"
#include "platform/platform.h"

namespace listFile {

namespace {
const QString extension = QStringLiteral(".txt");
}

QString path(const QString& folder, const QString& name) { return folder + platform::sep + name + extension; }

QString nameOf(const QString& filePath) {
    // Takes the text after the last separator and drops only the last extension: for example a
    // path ending in "b.old.txt" gives "b.old", and a name without a dot is returned whole.
    const QString name = filePath.mid(filePath.lastIndexOf(platform::sep) + 1);
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? name : name.left(dot);
}

bool usableName(const QString& name) { return !name.isEmpty() && platform::isFileName(name + extension); }

void readEntries(const QStringList& lines, const std::function<void(const FolderEntry&)>& append) {
    if (lines.size() < 3)
        return;
    // Steps three lines at a time; for example with 7 lines, entries at 0 and 3 are handed on,
    // then at i = 6 the check 8 >= 7 throws.
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        if (i + 2 >= lines.size())
            throw std::runtime_error("Listefilens sidste element er ufuldstændigt.");
        append({lines[i], lines[i + 1], framework::strToInt(lines[i + 2])});
    }
}

QStringList lines(const QList<FolderEntry>& entries) {
    QStringList result;
    for (const FolderEntry& entry : entries)
        result << entry.name << entry.folder << QString::number(entry.icon);
    return result;
}

}  // namespace listFile
