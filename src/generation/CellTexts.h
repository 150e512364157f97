// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace generation {

// The text of an ASCII character for a grid cell, made once for the whole run and shared by the
// cells of every puzzle. It reads the program's own constant characters (each followed by a 0), so
// handing it to a cell or emptying the cell again counts no reference and frees nothing.
inline const QString& AsciiCellText(char16_t code) {
    static const std::array<std::array<char16_t, 2>, 128> characters = [] {
        std::array<std::array<char16_t, 2>, 128> all{};
        for (std::size_t k = 0; k < all.size(); ++k)
            all[k] = {static_cast<char16_t>(k), u'\0'};
        return all;
    }();
    static const std::array<QString, 128> texts = [] {
        std::array<QString, 128> all;
        for (std::size_t k = 0; k < all.size(); ++k)
            all[k] = QString::fromRawData(reinterpret_cast<const QChar*>(characters[k].data()), 1);
        return all;
    }();
    return texts[code];
}

} // namespace generation
