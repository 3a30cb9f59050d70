// libkelvana-catalogue.so: the catalogue import (zip archives, workbooks, pictures) in a module of
// its own, so that the zip library loads only when a catalogue is first imported.
#include "catalogue/importerror.h"
#include "catalogue/importmodule.h"
#include "platform/modules.h"

extern "C" Q_DECL_EXPORT int kelvana_catalogue_import(
    int interfaceVersion, bool* versionOk, const catalogue::ImportRequest& request,
    const std::function<void(const catalogue::ImportProgress&)>& progress,
    const std::atomic<bool>* cancel, catalogue::ImportResult* result, QString* error) {
    *versionOk = interfaceVersion == modules::interfaceVersion;
    if (!*versionOk)
        return int(catalogue::ImportOutcome::Failed);
    try {
        *result = catalogue::importCatalogue(request, progress, cancel);
        return int(catalogue::ImportOutcome::Done);
    } catch (const catalogue::ImportCancelled&) {
        return int(catalogue::ImportOutcome::Cancelled);
    } catch (const KelvanaError& e) {
        *error = e.message();
        return int(catalogue::ImportOutcome::Failed);
    }
}
