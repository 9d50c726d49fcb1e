#pragma once
// What the other windows may ask of the help window.

#include <QString>

namespace help {

// Shows the help window in front with the page of a topic.
void showTopic(const QString& topic);

}  // namespace help
