// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

namespace catalogue {

// A catalogue that cannot be imported: the message says why, in Polish, for the learner.
class ImportError : public KelvanaError {
public:
    explicit ImportError(const QString& message) : KelvanaError(message) {}
};

// The learner stopped the import; nothing is left behind.
class ImportCancelled : public KelvanaError {
public:
    ImportCancelled() : KelvanaError(QStringLiteral("Import przerwany.")) {}
};

} // namespace catalogue
