#pragma once
// What the other windows may ask of the viewer.

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace viewer {

// Shows the pictures of a folder from the first, as a double click on a folder entry does: the slideshow
// goes on where it is switched on; a folder without pictures clears the view and shows "0".
void showFolder(const QString& folder);
// Shows a picture among the pictures of its folder, numbered and stepped through as when the folder
// is shown from a list; a picture the scan does not find shows the folder from the first.
void showFile(const QString& path);
// Scans its folder again and shows it from the first picture, as showFolder does; one of its files is gone.
void showFolderAgain();
// Plays the pictures of every existing folder, in order, as one slideshow from the first picture;
// with no pictures at all the view is cleared and shows "0".
void playFolders(const QStringList& folders);
// A step forward, wrapping round: the slideshow's tick.
void stepForward();
// Shows the viewer in front with picture number of its list.
void showPicture(int number);
// The slideshow's label shows whether the slideshow timer runs.
void showSlideshowState();
void toggleFullScreen();
// The full path of the picture picked last; empty before the first.
QString shownPicture();
// Lets go of the picture file list; the program is closing.
void releaseFileList();
// Takes the viewer's size into the main window's bilW and bilH, as the settings keep it.
void rememberSize();
// Tells handler the full path of every picture loaded, for as long as context lives.
void onPictureShown(QObject* context, const std::function<void(const QString& path)>& handler);

}  // namespace viewer
