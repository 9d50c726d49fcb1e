/*
 * All three checks share onlyOf: a text passes only when it is not empty and each character is an
 * ASCII digit or one of the allowed characters.
 */
#include "editing/checks.h"

namespace {

bool onlyOf(const QString& text, const QString& allowed) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!(c >= u'0' && c <= u'9') && !allowed.contains(c))
            return false;
    return true;
}

}  // namespace

bool erDetEnFloat(const QString& TalS) { return onlyOf(TalS, QStringLiteral("-")); }

bool erDetEtTal(const QString& TalS) { return onlyOf(TalS, QString()); }

bool erDetReal(const QString& TalS) { return onlyOf(TalS, QStringLiteral(",")); }
