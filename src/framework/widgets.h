#pragma once
// Small pieces the windows need of controls that Qt spells differently.

#include <QString>

class QTabWidget;
class QWidget;

namespace framework {

// Hides or shows a tab with its page; a hidden tab cannot be selected.
void setTabShown(QTabWidget* tabs, QWidget* page, bool shown);
bool tabShown(QTabWidget* tabs, QWidget* page);

// Pop-up tool-tips never show in this window (explanations go elsewhere).
void suppressToolTips(QWidget* window);

}  // namespace framework

namespace framework {

// Every control and action carries its own name, so that tests find it with findChild.
template <class T>
T* named(T* object, const char* name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

}  // namespace framework
