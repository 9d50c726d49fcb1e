#pragma once
// The main window: the lists, the settings tab and the info line. Its member functions are defined
// in the folder of the subsystem they belong to.

#include "framework/action.h"
#include "framework/modal.h"
#include "services/mainState.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace framework {
class ListBox;
}

class Tmainform : public QWidget, public MainState {
    Q_OBJECT
public:
    Tmainform();

    // Bottom edge
    QLabel* infoLabel;
    QWidget* Panel7;
    QToolButton* visMappeButton;
    QToolButton* sletFilButton;
    QLineEdit* filnavnEdit3;
    QToolButton* infoButton;

    // Left panel
    QWidget* leftPanel;
    QTabWidget* Leftbog;
    QWidget* Side1;  // "Lister"
    QToolButton* nyListeButton;
    QLineEdit* ListeEdit;
    QToolButton* mappeButton;
    framework::ListBox* listerBox;
    QToolButton* SpeedButton10;
    QToolButton* sletButton;
    QToolButton* loadListefilerButton;
    QToolButton* SpeedButton7;
    QToolButton* SpeedButton16;
    QWidget* Side2;  // "Egenskaber"
    QToolButton* SpeedButton9;
    QLineEdit* intervalEdit;
    QToolButton* SpeedButton6;
    QCheckBox* visHintsCheck;
    QCheckBox* visningsCheck;
    QWidget* Side3;  // "Indfør mapper"
    QToolButton* SpeedButton15;
    QLineEdit* ListenavnEdit;
    QToolButton* openMappeButton;
    QLineEdit* filnavnEdit2;
    QLineEdit* mappenavnEdit;
    QToolButton* SpeedButton5;
    QLabel* ikonBox2;
    QToolButton* SpeedButton4;
    QToolButton* SpeedButton14;
    QPushButton* closeButton;
    QWidget* Side4;  // "Skift ikon"
    QWidget* ikonPanel;
    QToolButton* SpeedButton11;
    QToolButton* ButtonUp;
    QLabel* ikonBox;
    QToolButton* ButtonNed;
    QToolButton* SpeedButton8;
    QToolButton* Button1;
    QPushButton* closeIkonButton;

    // Right-hand pages
    QTabWidget* mappeBog;
    QWidget* mappeBog1;  // "Billedmapper"
    QLineEdit* mappeEdit;
    QToolButton* ikonButton;
    framework::ListBox* ListBox;
    QWidget* buttonPanel;
    QToolButton* visButton;
    QToolButton* SpeedButton12;
    QToolButton* pilOpButton;
    QToolButton* SpeedButton13;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton3;
    QWidget* mappeBog2;  // "Opret billedliste"
    QLineEdit* listeEdit2;
    QToolButton* Button2;
    QPushButton* annullerButton;

    // Non-visual; the slideshow Timer is in MainState
    framework::OpenDialog OpenDia{this};
    framework::ImageList ActionImageList;
    framework::ImageList ImageList36;

    framework::Action* aHovedboks;
    framework::Action* aFullscreen;
    framework::Action* aInformation;
    framework::Action* aInterval;
    framework::Action* aNyListe;
    framework::Action* aSaveListe;
    framework::Action* aNyMappe;
    framework::Action* aInsertMappe;
    framework::Action* aNyIkon;
    framework::Action* aChangeIkon;
    framework::Action* aItemOp;
    framework::Action* aItemNed;
    framework::Action* aDeleteElement;
    framework::Action* aVisMappe;
    framework::Action* aVisMappeStifinder;
    framework::Action* aSletElement;
    framework::Action* aDeleteFil;
    framework::Action* aPlayAll;

    // Fields; those the other windows share are in MainState
    bool MapperCreated = false;
    bool ListeForandret = false;
    bool nytInterval = false;
    bool showHints = false;
    bool opstart = false;
    QString Brugernavn;
    QString optFilnavn;
    QString listeFilnavn;
    QString HovedMappe;
    QString Brugermappe;
    QString DirMappe;
    bool derEksistererLister = false;
    int ikonIndex = 0;

    // Start and close
    void FormCreate();
    void FormShow();
    void FormClose();
    void createMapper();
    QString GetUserFromWindows();
    void SetBilledBog();
    // Shows page (mappeBog1 or mappeBog2) of mappeBog and selects it; the other page is hidden.
    void showBilledBogPage(QWidget* page);
    // Shows just these tabs of the left panel and selects the first.
    void showLeftbogTabs(const QList<QWidget*>& tabs);
    // Both icon previews show ikonIndex.
    void showIkon();
    // visButton shows whether the left panel is shown.
    void showVisButtonImage();

    // Settings
    void HentOpt();
    void defaultOpt();
    void GemOpt();
    void connectSettings();
    void intervalEditKeyDown(const QKeyEvent& Key);
    void aIntervalExecute();
    void aIntervalUpdate();
    void visHintsCheck2Change();
    void visningsCheck2Change();

    // Window operations
    void aHovedboksExecute();
    void aFullscreenExecute();
    void aInformationExecute();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void infoButton01Click();
    // The slideshow's tick.
    void TimerTimer();

    // Info line: writes "   " + S while explanations are on.
    void UdskrivInfo(const QString& S);

    // Lists
    void connectLists();  // the handlers of the lists' actions and controls
    void RegisterFiler(const QString& aDir);
    void InsertItem(const QString& aTekst);
    void loadListen(const QString& aFilename);
    void aSaveListeExecute();
    void aSaveListeUpdate();
    void aNyListeExecute();
    void listerBoxItemClick(QListWidgetItem* Item);
    void listerBoxDblClick();
    void loadListefilerButtonClick();
    void annullerButtonClick();
    void listeEdit2ChangeTracking();
    void listeEdit2Change();
    void listeEdit2KeyDown(const QKeyEvent& Key);
    // Plays every folder of the list in use as one slideshow.
    void playAll();
    // Folder entries
    void insertMappe(const QString& aMappenavn, const QString& aDir);
    void aNyMappeExecute();
    void aInsertMappeExecute();
    void aNyIkonExecute();
    void aChangeIkonExecute();
    void aItemOpExecute();
    void aItemNedExecute();
    void aDeleteElementExecute();
    void aVisMappeExecute();
    void aVisMappeStifinderExecute();
    void ListBoxItemClick();
    void openMappeButtonClick();
    void ButtonNedClick();
    void ButtonUpClick();
    void closeButtonClick();
    void closeIkonButtonClick();
    void visButtonClick();
    // Trash
    bool FileDeleteRB(const QString& aFileName);
    void aDeleteFilExecute();
    void aSletElementExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void connectFolderEntries();
    void connectTrash();
    void connectInfoLine();
    // The explanation of a control that works on the selected entry of the active list.
    QString aboutSelectedEntry(const QString& before, const QString& after) const;
    // The selected entry of the active list; a failure when none is selected.
    QListWidgetItem* selectedEntry() const;
    // Exchanges the selected entry with its neighbour step places away; the selection goes along.
    void moveSelectedEntry(int step);
    void buildActions();
};

extern Tmainform* mainform;
