// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reportengine.h"

#include "platform/pdfinfo.h"
#include "platform/textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Who made the document, in its information dictionary and, in step, its XMP metadata.
const QString author = QStringLiteral("Zanbor");
const QString creator = QStringLiteral("Kelvana, raport z testu");
const QString printJobName = QStringLiteral("Raport z testu");
const QMarginsF pageMarginsMm{14, 12, 14, 12};

QString producer() {
    return QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
}

QString escapeXml(const QString& text) {
    return escapeHtml(text);
}

QByteArray xmpMetadata(const QString& title, const QDateTime& created) {
    const QString xmp =
        QStringLiteral(
            "<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>"
            "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
            "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
            "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
            "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>"
            "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
            "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
            "<xmp:CreatorTool>%3</xmp:CreatorTool>"
            "<xmp:CreateDate>%4</xmp:CreateDate>"
            "<pdf:Producer>%5</pdf:Producer>"
            "</rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end='w'?>")
            .arg(escapeXml(title), escapeXml(author), escapeXml(creator),
                 created.toString(Qt::ISODate), escapeXml(producer()));
    return xmp.toUtf8();
}

// Lays the document out on the device's printable area and draws it page by page. The
// document is paginated by us, so Qt adds no page numbers or margins of its own.
bool render(const QString& html, QPagedPaintDevice& device) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setHtml(html);
    const QRect area = device.pageLayout().paintRectPixels(device.logicalDpiX());
    document.setPageSize(area.size());

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        const QRectF view(0, page * area.height(), area.width(), area.height());
        painter.translate(0, -view.top());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

QString documentTitle(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    const QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    return title.isEmpty() ? printJobName : title;
}

} // namespace

NoPrinterError::NoPrinterError()
    : KelvanaError(QStringLiteral("Nie można wydrukować raportu: w systemie nie ma zainstalowanej "
                                  "drukarki.")) {}

PrintError::PrintError(const QString& printerName)
    : KelvanaError(
          QStringLiteral("Nie można wydrukować raportu na drukarce \"%1\".").arg(printerName)) {}

QString escapeHtml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString fillReportTemplate(const QString& definition, const QHash<QString, QString>& parameters) {
    static const QRegularExpression placeholder(
        QStringLiteral(R"(\{\{\s*([A-Za-z_][A-Za-z0-9_]*)\s*\}\})"));
    QString out;
    out.reserve(definition.size());
    qsizetype done = 0;
    for (auto it = placeholder.globalMatch(definition); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(definition).mid(done, match.capturedStart() - done);
        out += escapeHtml(parameters.value(match.captured(1)));
        done = match.capturedEnd();
    }
    out += QStringView(definition).mid(done);
    return out;
}

QtReportEngine::QtReportEngine(PrinterSource printers) : printers_(std::move(printers)) {}

QtReportEngine::~QtReportEngine() = default;

void QtReportEngine::setParameter(const QString& name, const QString& value) {
    parameters_.insert(name, value);
}

void QtReportEngine::setProjectFile(const QString& path) {
    projectFile_ = path;
}

QString QtReportEngine::filledDefinition() const {
    QByteArray bytes = TextFile::readBytes(projectFile_);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return fillReportTemplate(QString::fromUtf8(bytes), parameters_);
}

namespace {

// The busy cursor while a report is laid out and written (a few hundred milliseconds), so the
// learner sees that the click was taken; back as it was when the run ends, however it ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void QtReportEngine::execute() {
    const QString html = filledDefinition();
    const BusyCursor busy;
    if (destination_ == Destination::PdfFile)
        writePdf(html);
    else
        print(html);
}

void QtReportEngine::writePdf(const QString& html) const {
    // Rendered in memory first, so a failed run leaves no half-written file behind.
    QByteArray pdf;
    const QString title = documentTitle(html);
    // Whole seconds, as the document information holds them.
    QDateTime created = QDateTime::currentDateTime();
    created.setTime(QTime(created.time().hour(), created.time().minute(), created.time().second()));
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         pageMarginsMm, QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator(creator);
        writer.setDocumentXmpMetadata(xmpMetadata(title, created));
        if (!render(html, writer))
            throw FileWriteError(outputFileName_, QStringLiteral("Nie można utworzyć pliku PDF."));
    }
    // Qt writes no author into the document information: it is written after Qt has finished.
    if (!pdfinfo::setDocumentInfo(pdf, {title, author, creator, producer(), created}))
        throw FileWriteError(outputFileName_, QStringLiteral("Nie można utworzyć pliku PDF."));
    TextFile::writeBytes(outputFileName_, pdf);
}

void QtReportEngine::print(const QString& html) const {
    std::unique_ptr<ReportPrinter> printer = printers_ ? printers_() : nullptr;
    if (!printer)
        throw NoPrinterError();
    QPagedPaintDevice& device = printer->start(documentTitle(html), creator);
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, pageMarginsMm,
                                     QPageLayout::Millimeter));
    if (!render(html, device))
        throw PrintError(printer->name());
}
