// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/modAPI.h"

#include <QLabel>

class QString;

namespace QtScreenReader {

// A line of news in a window: the screen reader reads out what it shows as it appears, and the
// focus stays where it is.
class NewsLine : public QLabel, public modAPI::NewsPlace {
    Q_OBJECT
public:
    explicit NewsLine(QWidget* parent);
    void showNews(const QString& news) override;
};

} // namespace QtScreenReader
