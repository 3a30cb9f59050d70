// libkelvana-print.so: the report engine's printers over Qt Print Support, in a module of its
// own so that the printing libraries load only when a report is first printed.
#include "platform/modules.h"
#include "platform/reportengine.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {

class SystemPrinter final : public ReportPrinter {
public:
    explicit SystemPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

    QString name() const override { return printer_->printerName(); }

    // The returned device stays owned by this object, so it must not be used after the
    // SystemPrinter is gone. The title and creator are set before the caller begins painting,
    // because the print job takes them when it starts.
    QPagedPaintDevice& start(const QString& title, const QString& creator) override {
        printer_->setDocName(title);
        printer_->setCreator(creator);
        printer_->setCopyCount(1);
        return *printer_;
    }

private:
    std::unique_ptr<QPrinter> printer_;
};

// Reports the result through versionOk as well, so that a caller given a null printer can tell a
// version mismatch (false) from no printer being found (true).
bool sameVersion(int interfaceVersion, bool* versionOk) {
    *versionOk = interfaceVersion == modules::interfaceVersion;
    return *versionOk;
}

} // namespace

extern "C" Q_DECL_EXPORT ReportPrinter* kelvana_print_installed(int interfaceVersion,
                                                                bool* versionOk) {
    if (!sameVersion(interfaceVersion, versionOk))
        return nullptr;
    // A system can have printers without a default one; the first in the list then stands in.
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty())
            return nullptr;
        info = all.first();
    }
    return new SystemPrinter(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

extern "C" Q_DECL_EXPORT ReportPrinter* kelvana_print_wrap(int interfaceVersion, bool* versionOk,
                                                           void* qprinter) {
    // Ownership is taken before the version check, so the printer is deleted even when the
    // versions differ, and the caller must not use the pointer afterwards.
    std::unique_ptr<QPrinter> printer(static_cast<QPrinter*>(qprinter));
    if (!sameVersion(interfaceVersion, versionOk))
        return nullptr;
    return new SystemPrinter(std::move(printer));
}
