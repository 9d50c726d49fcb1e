#pragma once
// The command line: kolibra [PICTURE | FOLDER], --help, --version.

#include <QString>
#include <QStringList>

namespace commandLine {

struct Arguments {
    enum Kind {
        Start,    // no argument: the start as always
        Help,     // print text and end, without a window
        Version,  // print text and end, without a window
        Wrong,    // print text on the error output and end with 2, without a window
        Picture,  // start, then show path among the pictures of its folder
        Folder,   // start, then show the folder path from its first picture
        Refused,  // start, then tell lines in the information box
    };
    Kind kind = Start;
    QString path;       // Picture and Folder: absolute and clean
    QString text;       // Help, Version, Wrong
    QStringList lines;  // Refused: what the information box tells
};

// What the arguments (without the program's name) ask for; a relative path is taken from folder.
// Only looks at the files named, changes nothing.
Arguments parse(const QStringList& arguments, const QString& folder);

// The local socket by which a later start finds the program running on the root folder root: in
// the user's runtime folder, one for each root, so one program runs per set of lists and settings.
QString instanceSocket(const QString& root);

// Once the program runs: shows the picture or the folder asked for, or tells why not (Picture,
// Folder, Refused); the rest asks for nothing.
void show(const Arguments& arguments);

// What a later start hands the running program: the path it was given, or nothing. It is shown as
// at the start, and the window that shows it comes to the front.
void handedOver(const QString& path);

}  // namespace commandLine
