#pragma once
// The character checks of the numbers typed into the editing dialogs, made before any conversion.

#include <QString>

// Digits and minus signs only, anywhere and any number of them; false for an empty text.
bool erDetEnFloat(const QString& TalS);
// Digits only; false for an empty text.
bool erDetEtTal(const QString& TalS);
// Digits and commas only, anywhere and any number of them; false for an empty text.
bool erDetReal(const QString& TalS);
