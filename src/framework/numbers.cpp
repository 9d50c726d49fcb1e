/*
 * Converts between numbers and text: strict parsing of integers and of floats in the user's
 * locale, both throwing std::runtime_error on bad input, rounding with halfway cases to even, a
 * general float format, and a wrapping index step. Each function stands on its own.
 */
#include "framework/numbers.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace framework {

int strToInt(const QString& text) {
    // Declared to return int so that return fail() fits an int function; it always throws.
    auto fail = [&text]() -> int {
        throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(text).toStdString());
    };
    qsizetype i = 0;
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (negative || text.startsWith(QLatin1Char('+')))
        i = 1;
    // An empty text or a lone sign has no digits.
    if (i == text.size())
        return fail();
    // The negative range reaches one further than the positive one.
    const long long limit = std::numeric_limits<int>::max() + (negative ? 1LL : 0LL);
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return fail();
        value = value * 10 + (c - u'0');
        if (value > limit)
            return fail();
    }
    return int(negative ? -value : value);
}

double strToFloat(const QString& text) {
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value").arg(text).toStdString());
    return value;
}

int roundToEven(double value) {
    // The default rounding mode of the floating-point unit rounds halfway cases to even.
    const double rounded = std::nearbyint(value);
    // Written as a negated range test so that NaN, which fails every comparison, throws as well.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw std::runtime_error(QStringLiteral("%1 is not a valid integer value").arg(value).toStdString());
    return int(rounded);
}

QString floatToStr(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    // The 15 significant digits and the decimal exponent, rounded once.
    char buffer[32];
    // One digit, the point, 14 digits, then the exponent: 1234.5 gives "1.23450000000000e+03",
    // digits "123450000000000", exponent 3, trimmed to "12345".
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    QString digits = QString::fromLatin1(buffer, 1) + QString::fromLatin1(buffer + 2, 14);
    const int exponent = std::atoi(buffer + 17);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    const QString point = QLocale().decimalPoint();
    QString text;
    // Exponent 15 is a 16-digit integer part; below -5 the value is under 0.00001.
    if (exponent < -5 || exponent >= 15) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += point + digits.mid(1);
        text += QStringLiteral("E") + QString::number(exponent);
    } else if (exponent < 0) {
        // 0.00123: digits "123", exponent -3, giving "0", the point, two zeros, "123".
        text = QStringLiteral("0") + point + QString(-exponent - 1, '0') + digits;
    } else if (digits.size() <= exponent + 1) {
        // 1200: digits "12", exponent 3, padded to "1200" without a point.
        text = digits + QString(exponent + 1 - digits.size(), '0');
    } else {
        // 1234.5: "1234", the point, "5".
        text = digits.left(exponent + 1) + point + digits.mid(exponent + 1);
    }
    return value < 0 ? QStringLiteral("-") + text : text;
}

int stepRound(int index, int delta, int count) {
    const int next = index + delta;
    // Any step past an end lands on the far end, not on a modular position: count 5, index 1,
    // delta -3 gives 4.
    return next < 0 ? count - 1 : next >= count ? 0 : next;
}

}  // namespace framework
