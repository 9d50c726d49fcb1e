#pragma once

#include <functional>

class QWidget;

// Creates the seven windows in their fixed order. Each global reference is set before that
// window's creation step runs, since the step may reach its own window through it; created is
// told of each window right after its step.
void createWindows(const std::function<void(QWidget*)>& created = {});
// Destroys them in the opposite order and empties the references.
void destroyWindows();
