// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/errors.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

// The report engine: a report definition (an HTML template, see install/README.md) whose named
// parameters are filled in and which is then printed or written as a PDF file.
class ReportEngine {
public:
    enum class Destination { Printer, PdfFile };

    virtual ~ReportEngine() = default;

    // A named text parameter; the value replaces every {{name}} of the definition.
    virtual void setParameter(const QString& name, const QString& value) = 0;
    // The report definition to run.
    virtual void setProjectFile(const QString& path) = 0;
    virtual void setDestination(Destination destination) = 0;
    // The PDF file a run writes (destination PdfFile).
    virtual void setOutputFileName(const QString& path) = 0;
    // Produces the report at the destination. Failures are thrown as KelvanaError (a definition
    // that cannot be read, a file that cannot be written, no printer) for the general error
    // handler to show.
    virtual void execute() = 0;
};

class QPagedPaintDevice;

// A printer a print run draws on: an installed one (platform/systemprinter.cpp) or a stand-in.
class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual QString name() const = 0;
    // The printer as a paged device, set up for one copy of a job called `title`, made by
    // `creator`.
    virtual QPagedPaintDevice& start(const QString& title, const QString& creator) = 0;
};

class QPrinter;

namespace reportprinter {
// The system's default printer, else the first installed one, else null.
std::unique_ptr<ReportPrinter> installed();
// A QPrinter of the caller's, set up for a job as an installed printer is.
std::unique_ptr<ReportPrinter> wrap(std::unique_ptr<QPrinter> printer);
} // namespace reportprinter

// "Drukuj" with no printer installed.
class NoPrinterError : public KelvanaError {
public:
    NoPrinterError();
};

// A printer that refused the job.
class PrintError : public KelvanaError {
public:
    explicit PrintError(const QString& printerName);
};

// Text made safe for HTML text and quoted attributes: & < > " ' become entities.
QString escapeHtml(const QString& text);

// The definition with every {{name}} (a letter or underscore, then letters, digits or
// underscores; blanks inside the braces allowed) replaced by its value, HTML-escaped. A name
// with no value becomes empty text. Anything else, an unclosed "{{" included, stays as it is.
QString fillReportTemplate(const QString& definition, const QHash<QString, QString>& parameters);

// The real engine over Qt: QTextDocument laid out on A4 and drawn onto a QPdfWriter (embedded
// fonts) or a printer.
class QtReportEngine : public ReportEngine {
public:
    // Hands out the printer a print run uses; null when none is installed.
    using PrinterSource = std::function<std::unique_ptr<ReportPrinter>()>;

    explicit QtReportEngine(PrinterSource printers = reportprinter::installed);
    ~QtReportEngine() override;

    void setParameter(const QString& name, const QString& value) override;
    void setProjectFile(const QString& path) override;
    void setDestination(Destination destination) override { destination_ = destination; }
    void setOutputFileName(const QString& path) override { outputFileName_ = path; }
    void execute() override;

    // The definition read and filled as a run would (FileOpenError when it cannot be read).
    QString filledDefinition() const;
    const QHash<QString, QString>& parameters() const { return parameters_; }

private:
    void writePdf(const QString& html) const;
    void print(const QString& html) const;

    PrinterSource printers_;
    QHash<QString, QString> parameters_;
    QString projectFile_;
    QString outputFileName_;
    Destination destination_ = Destination::Printer;
};
