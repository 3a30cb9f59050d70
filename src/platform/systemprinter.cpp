// SPDX-License-Identifier: GPL-3.0-or-later
// The report engine's printers over Qt Print Support.
#include "platform/reportengine.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {

// Holds one QPrinter, found among the system's or handed in by the caller, so that both kinds get
// the same job settings in start() before drawing.
class SystemPrinter final : public ReportPrinter {
public:
    explicit SystemPrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

    QString name() const override { return printer_->printerName(); }

    // The returned device belongs to this object, which must outlive the painting.
    QPagedPaintDevice& start(const QString& title, const QString& creator) override {
        printer_->setDocName(title);
        printer_->setCreator(creator);
        printer_->setCopyCount(1);
        return *printer_;
    }

private:
    std::unique_ptr<QPrinter> printer_;
};

} // namespace

std::unique_ptr<ReportPrinter> reportprinter::installed() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Printers can be installed with none marked as default, so the list decides.
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty())
            return nullptr;
        info = all.first();
    }
    return std::make_unique<SystemPrinter>(
        std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

// `printer` must not be null: name() and start() dereference it.
std::unique_ptr<ReportPrinter> reportprinter::wrap(std::unique_ptr<QPrinter> printer) {
    return std::make_unique<SystemPrinter>(std::move(printer));
}
