// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/LetterCellPainter.h"

#include "shell/Navigation.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Room left round the widest letter, and kept clear of the cursor's frame.
int CellMargin(const QFontMetrics& metrics) {
    // A third of the line height, but at least 6: a height of 24 gives 8, a height of 12 gives 6.
    return std::max(6, metrics.height() / 3);
}

// A third of the margin, so the frame grows with the letters: a margin of 12 gives 4. It never
// gets thinner than 2.
int FrameWidth(const QFontMetrics& metrics) {
    return std::max(2, CellMargin(metrics) / 3);
}

// Relative luminance as WCAG defines it: each channel is made linear first, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top whatever the order of the arguments, so the result runs from 1
// (equal) to 21 (black and white: 1.05 / 0.05).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A share of 0 gives from, 1 gives to. Only red, green and blue are mixed; the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

} // namespace

int LetterCellSide(const QFont& font, const QStringList& letters) {
    const QFontMetrics metrics(font);
    int widest = 0;
    // A letter's ink can be wider than its advance, so the larger of the two counts.
    const auto measure = [&](const QString& letter) {
        widest = std::max({widest, metrics.horizontalAdvance(letter), metrics.boundingRect(letter).width()});
    };
    for (char32_t letter = U'A'; letter <= U'Z'; ++letter) {
        measure(QString(QChar(letter)));
        measure(QString(QChar(letter)).toLower());
    }
    for (char32_t digit = U'0'; digit <= U'9'; ++digit)
        measure(QString(QChar(digit)));
    for (const QString& letter : letters)
        measure(letter);
    const int margin = CellMargin(metrics);
    // The height counts as well as the width, since the one number serves as both sides of the
    // square.
    return std::max({Navigation::twips(200), widest + margin, metrics.height() + margin});
}

QColor FoundFill(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    QColor towards = palette.color(QPalette::Active, QPalette::Highlight);
    // A theme whose highlight is its base gives no fill to see: the text colour does instead.
    if (Contrast(towards, base) < 1.5)
        towards = text;
    // Starts with the strongest tint and weakens it by 0.05 a time; the first that leaves the text
    // a contrast of 4.5 wins, so the fill is as visible as the letters allow.
    for (double share = 0.5; share > 0.2; share -= 0.05) {
        const QColor fill = Mix(base, towards, share);
        if (Contrast(fill, text) >= 4.5)
            return fill;
    }
    // No share tried was readable enough: the faint fill is used without a contrast check.
    return Mix(base, towards, 0.2);
}

// The look is kept by reference, not copied: a change its owner makes shows at the next paint, and
// the look must outlive the painting.
LetterCellPainter::LetterCellPainter(const BoardLook& look, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_look(look) {}

// Draws the whole cell without the base delegate, so the style's own selection and focus look
// never appears. Later layers cover earlier ones: fill, ring, letter, cursor's frame.
void LetterCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // The active colours throughout: the board looks the same when another window has the focus.
    const QPalette& palette = option.palette;
    const int row = index.row();
    const int col = index.column();
    // Keeps the indexes within the found array, and keeps the empty corner cell from matching the
    // 0, 0 that stands for no mark.
    const bool inGrid = row >= 1 && row <= kMaxGridSize && col >= 1 && col <= kMaxGridSize;
    const bool marked = inGrid && row == m_look.markRow && col == m_look.markCol;

    QColor fill = palette.color(QPalette::Active, QPalette::Base);
    QColor ink = palette.color(QPalette::Active, QPalette::Text);
    // The mark comes before the found state: a marked cell of a found word gets the mark's
    // colours.
    if (marked) {
        fill = palette.color(QPalette::Active, QPalette::Highlight);
        ink = palette.color(QPalette::Active, QPalette::HighlightedText);
        // A highlight that cannot be told from the base: the mark is shown in reverse instead.
        if (Contrast(fill, palette.color(QPalette::Active, QPalette::Base)) < 1.5) {
            fill = palette.color(QPalette::Active, QPalette::Text);
            ink = palette.color(QPalette::Active, QPalette::Base);
        }
    } else if (inGrid && m_look.found[row][col]) {
        fill = FoundFill(palette);
    }

    // The view passes the same painter from cell to cell, so pen, font, brush and render hints are
    // put back at the end.
    painter->save();
    painter->fillRect(option.rect, fill);
    const QFontMetrics metrics(option.font);
    const int frame = FrameWidth(metrics);
    painter->setRenderHint(QPainter::Antialiasing);
    if (marked) {
        // A ring round the first letter, as a pencil would circle it.
        painter->setPen(QPen(ink, std::max(1, frame / 2)));
        // Inset by one and a half frame widths, which leaves room for the cursor's frame outside
        // the ring.
        painter->drawEllipse(
            QRectF(option.rect).adjusted(frame * 1.5, frame * 1.5, -frame * 1.5, -frame * 1.5));
    }
    painter->setFont(option.font);
    painter->setPen(ink);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());

    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (inGrid && view && view->currentIndex() == index) {
        // The cursor's frame in the colour of the cell's own letter, which its fill sets off.
        painter->setRenderHint(QPainter::Antialiasing, false);
        QPen pen(ink, frame);
        // Square corners; Qt's default join would cut them off.
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A pen straddles its line, and Qt draws a QRect's right and bottom lines one unit further
        // out. A frame of 3 is moved in by 1 at the left and top and by 2 at the right and bottom,
        // which keeps it inside the cell.
        const QRect rect = option.rect.adjusted(frame / 2, frame / 2, -(frame + 1) / 2, -(frame + 1) / 2);
        painter->drawRect(rect);
    }
    painter->restore();
}
