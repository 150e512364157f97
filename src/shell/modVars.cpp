// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/modVars.h"

// Builds the text form of a placement candidate from its numbers and its direction's name, so row
// 3, column 17 and DownLeft give "3,17,downleft".
QString DirectionName(Direction direction) {
    switch (direction) {
    case Direction::Right:
        return QStringLiteral("right");
    case Direction::Down:
        return QStringLiteral("down");
    case Direction::DownRight:
        return QStringLiteral("downright");
    case Direction::DownLeft:
        return QStringLiteral("downleft");
    }
    // Reached only by a value outside the four directions.
    return {};
}

QString PlacementCandidate::text() const {
    return QStringLiteral("%1,%2,%3").arg(row).arg(col).arg(DirectionName(direction));
}
