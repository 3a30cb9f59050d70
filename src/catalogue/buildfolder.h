// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The hidden folder an import builds the new folder in, beside the target: ".NAME.import-XXXXXX",
// holding the lock file while the import runs (removeStaleBuildFolders() in importer.h clears
// those of killed imports).
namespace catalogue {

// The lock file of a build folder, held (flock) by the import building it.
inline const QString lockFileName = QStringLiteral(".import-lock");

// Makes the folder and everything written into it durable before it is renamed into place: one
// sync of its file system, not one per file. ImportError when it cannot.
void makeDurable(const QString& folder);
// Syncs a folder's entries (after a rename into it), as well as it can.
void syncFolder(const QString& folder);

} // namespace catalogue
