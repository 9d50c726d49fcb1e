#pragma once
// The picture viewer window: the pictures of one folder, or of every folder of a list, one at a time.

#include "framework/action.h"

#include <QImage>
#include <QRgb>
#include <QStringList>
#include <QWidget>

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

    void FormCreate();
    void FormShow();
    void FormClose();

    // Scan and loading
    void LoadFilliste(const QString& Bib);
    void LoadFillisteAll(const QString& Bib);
    void LoadBillede(int BilledeNo);

    // The shown picture at its full resolution, for editing and saving: never a screen-sized copy.
    const QImage& fullPicture() const;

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
    void connectNavigation();
    void connectDisplay();
    // The image of aBaggrund: painted, or the swatch of the chosen colour.
    void showBaggrundImage();
    void scan(const QString& Bib, bool fresh);

    bool everShown_ = false;
};

extern Tbilform* bilform;

// Whether a file name ends in one of the picture extensions (ASCII case ignored).
bool isPictureFile(QStringView name);
// The scale that fits a w x h picture into the view with 8 pixels to spare along the tighter side.
float fitFactor(int viewWidth, int viewHeight, int w, int h);
// The background colour table; any index above 20 gives sky blue.
inline constexpr int bgFarveCount = 21;
QRgb bgFarve(int index);
