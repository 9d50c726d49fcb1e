// The list file: any file gives the entries before its first fault, and those entries, saved, load
// again whole and the same.

#include "common.h"

#include "lists/listFile.h"

#include <stdexcept>

namespace {

QList<FolderEntry> entriesOf(const QStringList& lines) {
    QList<FolderEntry> entries;
    try {
        listFile::readEntries(lines, [&](const FolderEntry& entry) { entries.append(entry); });
    } catch (const std::runtime_error&) {
    }
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<FolderEntry> entries = entriesOf(fuzz::linesOf(data, size));
    QList<FolderEntry> again;
    listFile::readEntries(fuzz::writtenAndRead(listFile::lines(entries)),
                          [&](const FolderEntry& entry) { again.append(entry); });
    fuzz::check(again == entries, "the entries saved load back otherwise");
    return 0;
}
