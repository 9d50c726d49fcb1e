#pragma once
// The picture viewer window: the pictures of one folder, or of every folder of a list, one at a time.

#include "framework/action.h"
#include "framework/modal.h"
#include "framework/photo.h"
#include "framework/pictureloader.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRgb>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <string_view>

class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;

namespace framework {
class ImageView;
class ProgressBar;
}  // namespace framework

class Tbilform : public QWidget {
    Q_OBJECT
public:
    Tbilform();

    framework::ImageView* Image;

    // Tool bar along the top edge
    QWidget* redPanel;
    QToolButton* infoButton;
    QToolButton* SpeedButton10;
    QToolButton* bgButton;
    QToolButton* SpeedButton12;
    QToolButton* SpeedButton11;
    QToolButton* SpeedButton19;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton14;
    QToolButton* SpeedButton16;
    QToolButton* SpeedButton18;
    QToolButton* SpeedButton8;
    QToolButton* SpeedButton15;
    QToolButton* SpeedButton20;

    // Side panel at the left edge
    QWidget* buttonPanel;
    QToolButton* SpeedButton17;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton9;
    QLabel* diaLabel;
    QWidget* naviPanel;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton6;
    QWidget* Panel1;
    QLabel* antalLabel;
    QLabel* nummerLabel;
    QFrame* scalePanel;
    QLabel* scaleLabel;
    framework::ProgressBar* ProgressBar;

    // Popup menu of the picture
    QMenu* PopupMenu;
    QAction* diashowMenuItem;
    QMenu* bgMenuItem;
    QList<QAction*> bgMenuItems;  // the 21 colours, MenuItem8 to MenuItem28

    framework::ImageList ActionImageList;
    framework::SaveDialog SaveDia{this};

    framework::Action* aHovedboks;
    framework::Action* aFullscreen;
    framework::Action* abuttonPanel;
    framework::Action* aLuk;
    framework::Action* aStop;
    framework::Action* aLeft;
    framework::Action* aRight;
    framework::Action* aRedskabslinje;
    framework::Action* aBaggrund;
    framework::Action* aDrejMedUret;
    framework::Action* aDrejModUret;
    framework::Action* aSpejlvendL;
    framework::Action* aSpejlvendV;
    framework::Action* aReguSize;
    framework::Action* aGem;
    framework::Action* aGemSom;
    framework::Action* aReload;
    framework::Action* aRoterBillede;
    framework::Action* aRedigerBillede;

    // Fields
    int h = 0;
    int w = 0;
    float rotationsVinkel = 0;
    bool opstart = false;
    bool imageForandret = false;
    QString theFilename;
    QStringList FilListe;
    QString Dir;
    int antalBilleder = 0;
    // Decodes the pictures off the window's thread and keeps them for stepping.
    framework::PictureLoader* loader;
    int ErrorNumber = 0;  // what starting the outside editor gave
    // The quarter turns and mirrors since the picture was read, while nothing else changed it: what
    // saving a JPEG repeats on the file's own data, without loss.
    std::optional<framework::Orientation> turnsSinceLoad;

    void FormCreate();
    void FormShow();
    void FormClose();

    // Scan and loading
    void LoadFilliste(const QString& Bib);
    void LoadFillisteAll(const QString& Bib);
    void LoadBillede(int BilledeNo);

    // The shown picture at its full resolution, for editing and saving: never a screen-sized copy.
    // Waits for the whole picture to be decoded when only a copy for the screen is shown.
    const QImage& fullPicture();
    // An edited picture into the view, at the present scale: the way back to the screen for editing.
    void showEdited(QImage picture);
    // The scale the picture is shown at, zoom included.
    float displayScale() const;

    // Records the chosen background colour and returns it.
    QRgb setBgFarve(quint8 No);
    // The size the settings keep (bilW, bilH): 960 x 520 while full screen, else the window's outer
    // size; a viewer never shown keeps the size read.
    void rememberSize();
    // Whether the window has been shown during this run; its size means nothing before.
    bool everShown() const { return everShown_; }
    // Shows the pictures of a folder from the first (aVisMappe of the main window).
    void showFolder(const QString& folder);
    // One list of the pictures of every existing folder, in order, played as a slideshow from the first.
    void playFolders(const QStringList& folders);

    // Navigation and slideshow
    void aLeftExecute();
    void aRightExecute();
    void aStopExecute();
    // The step of aRight and of every timer tick.
    void stepForward();

    // Display controls
    void aHovedboksExecute();
    void aFullscreenExecute();
    void abuttonPanelExecute();
    void aLukExecute();
    void aRedskabslinjeExecute();
    void aBaggrundExecute();
    void scalePanelClick();
    void ImageDblClick();
    void ImageMouseWheel();
    void FormKeyDown(const QKeyEvent& Key);
    // MenuItem8Click to MenuItem28Click: colour k of the submenu.
    void MenuItemClick(int k);
    void SpeedButton17Click();
    void infoButtonClick();

    // Editing and saving (src/editing/)
    void aDrejMedUretExecute();
    void aDrejModUretExecute();
    void aSpejlvendLExecute();
    void aSpejlvendVExecute();
    void aRoterBilledeExecute();
    // Turns the picture by the angle typed; true when it was turned.
    bool roterBilledVinkel(const QString& aVinkel);
    void aReguSizeExecute();
    // Scales the picture to exactly nw x nh pixels and shows the display scale.
    void resizePicture(int nw, int nh);
    void aGemExecute();
    void aGemSomExecute();
    void aReloadExecute();
    void aRedigerBilledeExecute();
    // Tells why the outside editor did not start.
    void ErrorInfo(int Nr);
    void aGemUpdate();
    void aRedigerBilledeUpdate();

    void setVisible(bool visible) override;

Q_SIGNALS:
    // Every picture loaded, with its full path.
    void pictureShown(const QString& fName);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildLayout();
    void buildPopupMenu();
    // The picture as the view shows it; view: the size to fit into, when not the view's own.
    framework::PictureLoader::Request fitted(const QString& fName, QSize view = {}) const;
    // lead: how many steps pass while one picture decodes (1 when decoding keeps up).
    void readAheadFrom(int BilledeNo, int lead);
    // The decoded picture in the view, then the labels, as one load.
    void showLoaded(int BilledeNo, const QString& fName, const framework::Picture& picture);
    void showNumber(int BilledeNo, const QString& fName);
    // Clears the view; a load under way is dropped.
    void clearPicture();
    void showNoPictures();
    void ImageWantsWholePicture();
    void connectNavigation();
    void step(int direction);
    void connectDisplay();
    void connectInfoLine();
    void connectEditing();  // defined in src/editing/
    // The image of aBaggrund: painted, or the swatch of the chosen colour.
    void showBaggrundImage();
    void scan(const QString& Bib, bool fresh);

    bool everShown_ = false;
    int travel_ = 1;  // the direction of the last step
    QElapsedTimer stepClock_;
    qint64 stepInterval_ = 0;  // milliseconds since the step before
    // Steps that come faster than pictures decode: the next LoadBillede decodes only ahead of them,
    // and catchUp_ loads the picture stepped to once they stop.
    int lead_ = 1;
    QTimer catchUp_;
};

extern Tbilform* bilform;

// The extensions of the pictures the viewer shows, in the order the user is told them.
inline constexpr std::array<std::string_view, 10> pictureExtensions = {".bmp", ".jpg", ".jpeg", ".ico", ".gif",
                                                                       ".png", ".tif", ".tiff", ".emf", ".wmf"};
// Whether a file name ends in one of the picture extensions (ASCII case ignored).
bool isPictureFile(QStringView name);
// The scale that fits a w x h picture into the view with 8 pixels to spare along the tighter side.
float fitFactor(int viewWidth, int viewHeight, int w, int h);
// The background colour table; any index above 20 gives sky blue.
inline constexpr int bgFarveCount = 21;
QRgb bgFarve(int index);
