// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Splits one line of a bank file into its fields: comma-delimited, double-quoted fields with
// "" standing for one quote, blanks (codes 1 to 32) separating unquoted fields. The list is
// cleared first; it must exist (AssertionError otherwise).
void Split(const QString& line, QStringList* fields);
