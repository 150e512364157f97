// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

class QString;

namespace QtScreenReader {

// A line of news in a window: the screen reader reads out what it shows as it appears, and the
// focus stays where it is.
class NewsLine : public QLabel {
    Q_OBJECT
public:
    explicit NewsLine(QWidget* parent);
    void tell(const QString& news);
};

} // namespace QtScreenReader
