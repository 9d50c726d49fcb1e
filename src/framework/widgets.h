#pragma once
// Small pieces the windows need of controls that Qt spells differently.

#include <QProgressBar>
#include <QRect>
#include <QString>

#include <functional>

class QIcon;
class QKeyEvent;
class QTabWidget;
class QToolButton;
class QWidget;

namespace framework {

// Hides or shows a tab with its page; a hidden tab cannot be selected.
void setTabShown(QTabWidget* tabs, QWidget* page, bool shown);
bool tabShown(QTabWidget* tabs, QWidget* page);

// A flat button as the windows' speed buttons: the text beside the image when there is text.
QToolButton* speedButton(QWidget* parent, const char* name, const QString& text, const QIcon& icon, int iconSize);

// Pop-up tool-tips never show in this window (explanations go elsewhere).
void suppressToolTips(QWidget* window);

// Every key pressed in the window goes to handler first, then on to the control it was meant for,
// unchanged. The handler runs through runSafely.
void onKeyDown(QWidget* window, const std::function<void(const QKeyEvent&)>& handler);
// A click with the left button on the control or on what it holds (labels, for example).
void onClick(QWidget* control, const std::function<void()>& handler);

// A progress bar whose empty range (maximum 0) shows as empty, not as a busy animation.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
// A window's place as the user sees it: the outer frame, title bar and borders included.
QRect outerGeometry(const QWidget* window);
// Places a window by its outer frame. The window system frames a window only once it is shown, so
// until then the place is kept for the frame it will get.
void setOuterGeometry(QWidget* window, const QRect& outer);
// Places a window by the top-left corner of its outer frame, keeping its size; a hidden window is
// placed again once the window system has framed it, as by setOuterGeometry.
void setOuterPlace(QWidget* window, QPoint place);
// Where a hidden window will be once framed: its own frame if it had one, else that of a framed
// window on screen. A window on screen is where it is.
QRect expectedOuterGeometry(const QWidget* window);
// Fixes a window's height so that its outer frame is outer pixels high. A hidden window gets the
// frame it is expected to have and is set again once the window system has framed it.
void setFixedOuterHeight(QWidget* window, int outer);
// Runs work once the shown window has been framed by the window system and placed (at once when it
// is already on screen), so that what is placed beside it or sized by its frame gets final figures.
void whenFramed(QWidget* window, const std::function<void()>& work);

}  // namespace framework

namespace framework {

// Every control and action carries its own name, so that tests find it with findChild.
template <class T>
T* named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

}  // namespace framework
