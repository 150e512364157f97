// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The player's choices kept between runs, each a key in a group, as text.
class KeptValues {
public:
    virtual ~KeptValues() = default;

    // What is kept under group and key; nothing when nothing is.
    virtual std::optional<QString> value(const QString& group, const QString& key) const = 0;
    // Keeps value under group and key for the next run.
    virtual void keep(const QString& group, const QString& key, const QString& value) = 0;
};
