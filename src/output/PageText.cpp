#include "output/PageText.h"

#include "text/NumberEntry.h"
#include "text/WordCharacters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace output {

int Nearest(double value) {
    if (std::isnan(value))
        return 0;
    const double rounded = RoundHalfEven(value);
    return static_cast<int>(
        std::clamp<double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString MaskWord(const QString& word) {
    return QString(CharacterCount(word), QLatin1Char('x'));
}

} // namespace output
