// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Reads the number at the start of an answer the way the program's input boxes do:
// leading blanks skipped, an optional sign, digits with at most one decimal point, up to the
// first character that cannot continue the number. An answer without a number reads as 0.
// Very long digit runs read as a huge (or infinite) value, never as a wrapped one.
double LeadingNumber(const QString& answer);

// The nearest whole number, halves going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double value);

// The answer rounded half to even, when it lies in [low, high]; nothing otherwise.
std::optional<int> WholeNumberInRange(const QString& answer, int low, int high);
