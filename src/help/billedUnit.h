#pragma once

#include "framework/action.h"

#include <QString>
#include <QWidget>

class QStatusBar;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// The help window: a tree of topics and the installed page of the topic chosen.
class Tbilledform : public QWidget {
    Q_OBJECT
public:
    Tbilledform();

    QWidget* leftPanel;
    QWidget* leftTopPanel;
    QTreeWidget* Struktur;
    QWidget* rightPanel;
    QWidget* rightTopPanel;
    QTextBrowser* Browser;
    QStatusBar* infoBar;
    framework::ImageList ImageList;

    // The topic tree in display order: headings and topics; Item051 and Item052 are Item05's.
    QTreeWidgetItem* overItem;
    QTreeWidgetItem* Item01;
    QTreeWidgetItem* genvejstasterItem;
    QTreeWidgetItem* Item02;
    QTreeWidgetItem* TreeViewItem1;
    QTreeWidgetItem* nyListeItem;
    QTreeWidgetItem* Item06;
    QTreeWidgetItem* Item04;
    QTreeWidgetItem* TreeViewItem2;
    QTreeWidgetItem* TreeViewItem4;
    QTreeWidgetItem* Item03;
    QTreeWidgetItem* TreeViewItem3;
    QTreeWidgetItem* Item05;
    QTreeWidgetItem* Item051;
    QTreeWidgetItem* Item052;
    QTreeWidgetItem* TreeViewItem5;

    // Fields
    QString preUrl;  // the folder of the pages, with a trailing separator
    bool opstart = false;

    void FormCreate();
    void FormShow();
    // Shows the page of a topic and selects the topic in the tree; callers show the window first.
    void visHjemmeside(const QString& topic);
    // Item01Click and the eleven other topics' clicks: the page of the item's own topic. A heading
    // does nothing.
    void StrukturItemClick(QTreeWidgetItem* item);
    // A link of a page to another page opens it as its topic; nothing is fetched from the network.
    void BrowserAnchorClick(const QUrl& link);

    void setVisible(bool visible) override;

private:
    QTreeWidgetItem* topic(const QString& text, QTreeWidgetItem* parent = nullptr);
    QTreeWidgetItem* heading(const QString& text, bool section);
    QTreeWidgetItem* itemOf(const QString& topic) const;
};

extern Tbilledform* billedform;

// Whether two topic texts are the same, the letters A to Z compared without regard to case.
bool sameTopic(const QString& a, const QString& b);
