// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/NumberEntry.h"

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

// Turns a typed answer into a number. WholeNumberInRange reads it with LeadingNumber, rounds it
// with RoundHalfEven and only then tests the range, so "20.5" passes a high of 20.
double LeadingNumber(const QString& answer) {
    qsizetype i = 0;
    while (i < answer.size() && (answer[i] == QLatin1Char(' ') || answer[i] == QLatin1Char('\t')))
        ++i;

    std::string number;
    if (i < answer.size() && (answer[i] == QLatin1Char('+') || answer[i] == QLatin1Char('-')))
        number += static_cast<char>(answer[i++].unicode());

    bool digits = false;
    bool point = false;
    for (; i < answer.size(); ++i) {
        const QChar ch = answer[i];
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            digits = true;
            number += static_cast<char>(ch.unicode());
        } else if (ch == QLatin1Char('.') && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    // A lone sign or point has no digit and reads as 0, which WholeNumberInRange accepts when its
    // range includes 0.
    if (!digits)
        return 0.0;
    // The answer's decimal point is always ".", but strtod reads the one of the system's locale,
    // where "20.7" would read as 20.
    if (point) {
        const char* localPoint = std::localeconv()->decimal_point;
        if (localPoint && *localPoint && std::string(localPoint) != ".")
            number.replace(number.find('.'), 1, localPoint);
    }
    return std::strtod(number.c_str(), nullptr);
}

double RoundHalfEven(double value) {
    const int saved = std::fegetround();
    // nearbyint follows the current rounding mode, so nearest is set for this one call and the
    // caller's mode is put back after it.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(saved);
    return rounded;
}

std::optional<int> WholeNumberInRange(const QString& answer, int low, int high) {
    const double whole = RoundHalfEven(LeadingNumber(answer));
    // Tested while still a double: a huge or infinite value must be turned away before the cast to
    // int, which cannot hold it.
    if (!(whole >= low && whole <= high))
        return std::nullopt;
    return static_cast<int>(whole);
}
