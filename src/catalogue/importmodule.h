#pragma once

#include "catalogue/importer.h"

// The import as the trainer reaches it: in the module libkelvana-catalogue.so, loaded when a
// catalogue is first imported, so that a start does not load the zip library and the libraries
// behind it (libcrypto among them, some 3 ms of every start).
namespace catalogue {

enum class ImportOutcome { Done = 0, Failed = 1, Cancelled = 2 };

// The module's function "kelvana_catalogue_import": importCatalogue() with its failure turned
// into the outcome and `error` (the module catches what it throws). `versionOk` false, and
// nothing done, for a module of another build.
using ImportFunction = int (*)(int interfaceVersion, bool* versionOk, const ImportRequest& request,
                               const std::function<void(const ImportProgress&)>& progress,
                               const std::atomic<bool>* cancel, ImportResult* result,
                               QString* error);

} // namespace catalogue
