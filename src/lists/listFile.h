#pragma once
// The list file: three lines an entry (display name, folder path, icon index), nothing else.
// A list named N lives in the list folder as N + ".txt".

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One entry of a picture list.
struct FolderEntry {
    QString name;    // display name
    QString folder;  // full path of the picture folder
    int icon = 0;    // index into the folder icons
    bool operator==(const FolderEntry&) const = default;
};

namespace listFile {

// The file of the list named name in folder.
QString path(const QString& folder, const QString& name);
// The list name of a file: its name without folder and without its last extension.
QString nameOf(const QString& filePath);
// Whether name + ".txt" can be a file of the list folder; an empty name cannot.
bool usableName(const QString& name);

// Hands every entry of the lines to append, in order. Fewer than three lines are an empty list.
// A cut-short last entry or an icon line that is no whole number throws, after the entries before it
// were handed on.
void readEntries(const QStringList& lines, const std::function<void(const FolderEntry&)>& append);
QStringList lines(const QList<FolderEntry>& entries);

}  // namespace listFile
