#include "play/BoardState.h"

namespace play {

QString LetterSoundPath(const QString& programFolder, const QString& cellText) {
    return programFolder + QLatin1Char('/') + cellText.trimmed() + QStringLiteral(".wav");
}

QString CueSoundPath(const QString& programFolder, const QString& fileName) {
    return programFolder + QLatin1Char('/') + fileName;
}

} // namespace play
