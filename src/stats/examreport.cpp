// SPDX-License-Identifier: GPL-3.0-or-later
#include "stats/examreport.h"

#include "bank/numbering.h"
#include "platform/dialogs.h"
#include "platform/reportengine.h"
#include "state/examrules.h"
#include "state/userstore.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace {

// numbered("pnr", 7) gives "pnr7", the name under which the report definition finds slot 7.
QString numbered(const char* name, int k) {
    return QString::fromLatin1(name) + QString::number(k);
}

// A time format without its time-zone fields ("t" outside quotes), with the brackets or blanks
// that only served them.
QString withoutZone(const QString& format) {
    // For "HH:mm:ss (t)" the loop reaches the "t" with "HH:mm:ss (" copied, removes the bracket,
    // skips the closing one, and the final trim gives "HH:mm:ss".
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // The quote itself is copied, since the result is still a format string. A doubled quote
        // flips the state twice and so leaves it unchanged.
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            out += c;
            continue;
        }
        // A run such as "tttt" is one field and is skipped as a whole.
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        if (out.endsWith(u'(') && i + 1 < format.size() && format[i + 1] == u')') {
            out.chop(1);
            ++i;
        }
    }
    // Trims the blank left at either end and also joins double blanks inside, where a field was
    // taken from the middle.
    return out.simplified();
}

} // namespace

QString ExamReport::czasText(const QDateTime& at, const QLocale& locale) {
    return locale.toString(at.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(at.time(), withoutZone(locale.timeFormat(QLocale::LongFormat)));
}

ExamReport::ExamReport(ProgramState& state, Services services)
    : ExamReport(state, services, std::make_unique<QtReportEngine>()) {}

// Keeps a reference to the state and, in the copied Services, references to the services, so all
// of them must outlive the report. setNow() can replace the clock set here.
ExamReport::ExamReport(ProgramState& state, Services services, std::unique_ptr<ReportEngine> engine)
    : state_(state), services_(services), engine_(std::move(engine)),
      now_([] { return QDateTime::currentDateTime(); }) {}

// Defined here rather than in the header, where ReportEngine is only declared: unique_ptr needs
// the complete type to destroy it.
ExamReport::~ExamReport() = default;

QString ExamReport::projectFile() const {
    return services_.store.path(projectFileName);
}

// Only fills parameters; the button handlers choose the destination and execute. The sheet is read
// as it stands, so answers changed later need another call.
void ExamReport::raport() {
    const ExamSheet& sheet = state_.sheet;
    ReportEngine& engine = *engine_;
    for (int k = 1; k <= ExamSheet::count; ++k)
        engine.setParameter(numbered("pnr", k), QString::number(sheet.pnr[k]));
    for (int k = 1; k <= ExamSheet::count; ++k)
        engine.setParameter(numbered("prawodp", k), sheet.prawodp[k]);
    for (int k = 1; k <= ExamSheet::count; ++k)
        engine.setParameter(numbered("odp", k), sheet.odp[k]);
    const QLocale locale;
    // Read once, so that the date and the time in `czas` belong to the same moment.
    const QDateTime now = now_();
    engine.setParameter(QStringLiteral("kategoria"), state_.kategoria);
    engine.setParameter(QStringLiteral("czas"), czasText(now, locale));
    engine.setParameter(QStringLiteral("punktow"), exam::punktowText(state_.punktow, locale));
    engine.setParameter(QStringLiteral("wynik"), exam::wynik(state_.punktow));

    // Derived values: a definition can place text but not compare it.
    int right = 0;
    for (int k = 1; k <= ExamSheet::count; ++k) {
        const QString& given = sheet.odp[k];
        // The empty test comes first, so a slot without an answer is never passed to exam::scores
        // and never counts as right.
        const bool correct = !given.isEmpty() && exam::scores(given, sheet.prawodp[k]);
        right += correct;
        // A slot without an answer gets a dash rather than a cross, so the reader can tell it from
        // a wrong answer. The words of `ocena` below follow the same three cases.
        engine.setParameter(numbered("znak", k), correct           ? QStringLiteral("✔")
                                                 : given.isEmpty() ? QStringLiteral("—")
                                                                   : QStringLiteral("✘"));
        engine.setParameter(numbered("ocena", k), correct           ? QStringLiteral("dobrze")
                                                  : given.isEmpty() ? QStringLiteral("brak")
                                                                    : QStringLiteral("zle"));
    }
    // The catalogue's number of each question, for a bank imported from the official catalogue.
    for (int k = 1; k <= ExamSheet::count; ++k) {
        const QString official = bank::officialNumber(sheet.pnr[k]);
        // Set even when there is no official number, so the parameter exists for every slot and
        // holds no text from an earlier report.
        engine.setParameter(numbered("nrkat", k),
                            official.isEmpty() ? QString() : QStringLiteral("kat. ") + official);
    }
    // Counts questions, not points; the verdict below rests on the points alone.
    engine.setParameter(QStringLiteral("poprawnych"), QString::number(right));
    engine.setParameter(QStringLiteral("ocenawyniku"), exam::passed(state_.punktow)
                                                           ? QStringLiteral("pozytywny")
                                                           : QStringLiteral("negatywny"));
}

void ExamReport::AdvSmoothButton23Click() {
    // Checked before anything else, so without the definition no parameter is set and no dialog
    // opens.
    if (!QFileInfo(projectFile()).isFile())
        return;
    raport();
    engine_->setProjectFile(projectFile());
    // Set on every print, because the same engine may have been left on the PDF destination by a
    // save.
    engine_->setDestination(ReportEngine::Destination::Printer);
    engine_->execute();
}

void ExamReport::AdvSmoothButton76Click() {
    if (!QFileInfo(projectFile()).isFile())
        return;
    // Filled before the dialog opens, so `czas` is the time of the click, however long the learner
    // takes to choose a name.
    raport();
    engine_->setDestination(ReportEngine::Destination::PdfFile);
    // The documents folder, or the home folder where there is none (never the program folder).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        services_.dialogs.saveFileName({QStringLiteral("Zapisz raport z testu"),
                                        QFileInfo(documents).isDir() ? documents : QDir::homePath(),
                                        QStringLiteral("pdf (*.pdf)"), QStringLiteral("pdf")});
    // Cancelled: nothing is written anywhere.
    if (path.isEmpty())
        return;
    // Reached only with a chosen name; the output, the definition and the parameters must all be
    // in place before execute().
    engine_->setOutputFileName(path);
    engine_->setProjectFile(projectFile());
    engine_->execute();
}
