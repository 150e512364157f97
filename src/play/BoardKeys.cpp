// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/BoardKeys.h"

namespace play {

namespace {

QString KeyName(int key) {
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral("Space");
    case Qt::Key_Backspace:
        return QStringLiteral("Backspace");
    case Qt::Key_Escape:
        return QStringLiteral("Escape");
    default:
        // Letters, digits and marks are their own character.
        return QString(QChar(key));
    }
}

QString ChordText(const KeyChord& chord) {
    QString text;
    if (chord.modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl+");
    if (chord.modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift+");
    return text + KeyName(chord.key);
}

} // namespace

std::optional<BoardCommand> BoardKeyCommand(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's flag says where the key is, not what it does; Shift leaves a plain key as it is.
    modifiers &= ~(Qt::KeypadModifier | Qt::ShiftModifier);
    for (const BoardCommandRow& row : BoardCommands()) {
        if (row.menuShortcut)
            continue;
        for (const KeyChord& chord : row.keys) {
            if (chord.key == key && chord.modifiers == modifiers)
                return row.command;
        }
    }
    return std::nullopt;
}

QString KeysText(const BoardCommandRow& row) {
    QString text;
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
        if (i == 0)
            text = ChordText(row.keys[i]);
        else
            text += QStringLiteral(" (or %1)").arg(ChordText(row.keys[i]));
    }
    return text;
}

} // namespace play
