// SPDX-License-Identifier: GPL-3.0-or-later
// The examination report: its parameters, the save and print actions, and real PDF files read
// back with poppler-utils (pdftotext, pdfinfo, pdffonts, pdftoppm).
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/random.h"
#include "platform/reportengine.h"
#include "state/examrules.h"
#include "state/userstore.h"
#include "stats/examreport.h"
#include "support/fakereportengine.h"
#include "support/servicesfixture.h"
#include "support/tempfolders.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exercises ExamReport on one ready-made examination, first through a recording engine and then
// through the real one. The fixture fills the program state, and each test replaces the report
// with recorded() or real() and starts it with raport() or one of the two button slots. With the
// recording engine a test compares the list of calls, whose order and count are part of what is
// checked; with the real engine it writes a PDF and reads it back with command-line tools. The
// last tests need no fixture: they check the time text, the template filling and the installed
// definition directly.
const QString installedDefinition =
    QStringLiteral(KELVANA_SAMPLE_DATA "/../install/userdata/testy.rav");

// Hands back standard output alone: the exit code and the error stream are not looked at. A tool
// that is not installed or runs past 60 seconds therefore shows up as missing text in the caller's
// checks, not as an error of its own.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Holds the state, the report under test and a borrowed view of its recording engine. The state
// outlives each report built on it, because members are destroyed in reverse order and `report` is
// declared last.
class Report : public ::testing::Test, public ServicesFixture {
protected:
    void SetUp() override {
        // The default locale is process-wide and decides the date format and the decimal comma the
        // tests expect, so it is set before a report is made and put back in TearDown.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // The buttons need the definition in the user's folder; without this copy they would do
        // nothing, as the test that removes it shows.
        QFile::copy(installedDefinition, userStore.path(ExamReport::projectFileName));
        state.kategoria = QStringLiteral("C");
        // A whole examination: the lowest number of each slot's range, every fifth answer
        // wrong, slot 7 unanswered.
        for (int k = 1; k <= 32; ++k) {
            // Slot arrays are used from index 1 to 32, so index 0 stays untouched.
            state.sheet.pnr[k] = exam::slotRange(QStringLiteral("C"), k).low;
            // Slots 1 to 20 take T for odd and N for even numbers; slots 21 to 32 take a letter
            // from k % 3. For example 21 gives "A", 25 gives "B" and 32 gives "C".
            state.sheet.prawodp[k] =
                k <= 20 ? QString(k % 2 ? "T" : "N") : QString(QChar(u'A' + k % 3));
            state.sheet.odp[k] = state.sheet.prawodp[k];
            // In the first twenty slots the wrong answer is the opposite letter: slot 5 expects T
            // and gets N, slot 10 expects N and gets T. From slot 21 on it is "A", which is wrong
            // for slot 25, whose right answer is "B".
            if (k % 5 == 0)
                state.sheet.odp[k] = k <= 20 ? QString(k % 2 ? "N" : "T") : QStringLiteral("A");
            // 30 % 3 is 0, so "A" would be the right answer here and the slot would not count as
            // wrong.
            if (k == 30)
                state.sheet.odp[k] = QStringLiteral("C"); // prawodp30 is "A"
        }
        state.sheet.odp[7].clear();
        // Set by hand and not worked out from the answers above, so a test can change points and
        // answers independently. 68 is the lowest score that still passes.
        state.punktow = 68;
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // The report with a recording engine, at a fixed moment.
    ExamReport& recorded() {
        auto engine = std::make_unique<FakeReportEngine>();
        // The pointer is taken before the engine is moved into the report. It is good until the
        // next recorded() or real() replaces that report, so nothing may read `fake` after a call
        // of real().
        fake = engine.get();
        report = std::make_unique<ExamReport>(state, services(), std::move(engine));
        // The fixed clock makes the czas parameter predictable: 19.01.2013, 14:05:09 in the Polish
        // locale.
        report->setNow([] { return QDateTime(QDate(2013, 1, 19), QTime(14, 5, 9)); });
        return *report;
    }
    // The report with the real engine; `printer` hands out the printer of a print run.
    ExamReport& real(QtReportEngine::PrinterSource printer = {}) {
        // Replaces the former report, and with it a recording engine if there was one. Tests that
        // do not print leave the printer source empty.
        report = std::make_unique<ExamReport>(state, services(),
                                              std::make_unique<QtReportEngine>(std::move(printer)));
        return *report;
    }
    // Gives the value of the first recorded call for the name, so after two runs on one engine it
    // would still report the first run. Tests that compare runs make a new engine or clear the
    // calls.
    QString parameter(const QString& name) {
        const QStringList calls = fake->parameterCalls();
        for (const QString& call : calls) {
            // The equals sign belongs to the prefix: without it "pnr1" would also match "pnr10="
            // and its neighbours.
            if (call.startsWith(name + u'='))
                return call.mid(name.size() + 1);
        }
        // Tells a parameter that was never set from one set to an empty text, which several tests
        // expect.
        return QStringLiteral("<none>");
    }

    QTemporaryDir outFolder;
    ProgramState state;
    FakeReportEngine* fake = nullptr;
    std::unique_ptr<ExamReport> report;
};

TEST_F(Report, ExamBrokenOffAfterAFewQuestionsGivesTheHundredParametersInOrder) {
    // Slots 1 to 3 keep the right answers from SetUp, since the first wrong one is slot 5. The
    // expected odp values are therefore prawodp up to 3 and empty from 4 on.
    for (int k = 4; k <= 32; ++k)
        state.sheet.odp[k].clear();
    state.punktow = 6;
    recorded().raport();
    // Three groups of 32 and the category make 97 entries, at indexes 0 to 96. The time, the
    // points and the verdict follow at 97, 98 and 99 and are checked one by one.
    QStringList expected;
    for (int k = 1; k <= 32; ++k)
        expected << QStringLiteral("pnr%1=%2").arg(k).arg(state.sheet.pnr[k]);
    for (int k = 1; k <= 32; ++k)
        expected << QStringLiteral("prawodp%1=%2").arg(k).arg(state.sheet.prawodp[k]);
    for (int k = 1; k <= 32; ++k)
        expected << QStringLiteral("odp%1=%2").arg(k).arg(k <= 3 ? state.sheet.prawodp[k] : "");
    expected << QStringLiteral("kategoria=C");
    const QStringList calls = fake->parameterCalls();
    // Guards the indexing below. More than 100 calls are allowed, because the derived marks come
    // after these.
    ASSERT_GE(calls.size(), 100);
    EXPECT_EQ(calls.mid(0, 97), expected);
    // The locale's short date, ", ", its long time (with the zone, as Qt's long format has it).
    EXPECT_EQ(calls[97], "czas=19.01.2013, 14:05:09");
    // 6 / 74 is 8.108 per cent, rounded to one decimal and written with the Polish comma.
    EXPECT_EQ(calls[98], "punktow=6 na 74 (8,1 %)");
    EXPECT_EQ(calls[99], "wynik=NEGATYWNY");
    // Literal numbers beside the computed list: the expected list is built from the same state the
    // report reads, so it could not notice wrong numbers in the state itself.
    EXPECT_EQ(calls[0], "pnr1=1");
    EXPECT_EQ(calls[31], "pnr32=1441");
}

TEST_F(Report, CatalogueNumbersOfAnImportedBankAndNoneForTheSample) {
    // Declared before the first run, so that run already sees a program folder without the
    // catalogue file.
    TempProgramFolder program;
    recorded().raport();
    EXPECT_EQ(parameter("nrkat1"), "");
    // An imported bank's folder holds its "Numer pytania" per bank number; a number without a
    // line stays empty.
    program.write("numery.txt", QStringLiteral("%1\t12345\n%2\t7ab\n")
                                    .arg(state.sheet.pnr[1])
                                    .arg(state.sheet.pnr[32])
                                    .toUtf8());
    // A new report on a new recording, so parameter() cannot pick up the empty nrkat1 of the first
    // run. The file is keyed by bank number and the parameters by slot: the line for number 1441
    // ends up in nrkat32.
    recorded().raport();
    EXPECT_EQ(parameter("nrkat1"), "kat. 12345");
    EXPECT_EQ(parameter("nrkat32"), "kat. 7ab");
    EXPECT_EQ(parameter("nrkat2"), "");
}

// The pass mark lies between 67 and 68 points. The percentage is rounded to one decimal, 67 / 74 =
// 90.54 becoming 90,5, and a whole one is written without a decimal, as 100 and 0 show.
TEST_F(Report, PointsTextAndVerdict) {
    const struct {
        int points;
        const char* punktow;
        const char* wynik;
    } cases[] = {{68, "68 na 74 (91,9 %)", "POZYTYWNY"},
                 {67, "67 na 74 (90,5 %)", "NEGATYWNY"},
                 {74, "74 na 74 (100 %)", "POZYTYWNY"},
                 {0, "0 na 74 (0 %)", "NEGATYWNY"}};
    for (const auto& t : cases) {
        state.punktow = t.points;
        recorded().raport();
        EXPECT_EQ(parameter("punktow"), t.punktow);
        EXPECT_EQ(parameter("wynik"), t.wynik);
        // The same verdict in lower case, set as a separate parameter beside wynik.
        EXPECT_EQ(parameter("ocenawyniku"), t.points >= 68 ? "pozytywny" : "negatywny");
    }
}

TEST_F(Report, DerivedMarksTellRightWrongAndMissingAnswers) {
    recorded().raport();
    // After the hundred come a mark, a rating and a catalogue number for each of the 32 slots,
    // then two single values: 100 + 96 + 2 = 198. The test of the engine's order skips exactly
    // this many calls.
    EXPECT_EQ(fake->parameterCalls().size(), 100 + 32 + 32 + 32 + 2);
    const struct {
        int slot;
        const char* znak;
        const char* ocena;
    } cases[] = {{1, "✔", "dobrze"}, {5, "✘", "zle"},  {7, "—", "brak"},   {21, "✔", "dobrze"},
                 {25, "✘", "zle"},   {30, "✘", "zle"}, {32, "✔", "dobrze"}};
    for (const auto& t : cases) {
        EXPECT_EQ(parameter(QStringLiteral("znak%1").arg(t.slot)), t.znak) << t.slot;
        EXPECT_EQ(parameter(QStringLiteral("ocena%1").arg(t.slot)), t.ocena) << t.slot;
    }
    // Slots 5, 10, 15, 20, 25, 30 wrong (25 has prawodp "B"), slot 7 unanswered.
    EXPECT_EQ(parameter("poprawnych"), "25");
}

TEST_F(Report, TwoRunsOfOneExaminationDifferOnlyInTheTime) {
    ExamReport& r = recorded();
    // Each reading of the clock moves it on by one second, so the two runs cannot get the same
    // time.
    int second = 0;
    r.setNow([&] { return QDateTime(QDate(2013, 1, 19), QTime(14, 5, second++)); });
    r.raport();
    const QStringList first = fake->parameterCalls();
    // The first run's list is already copied; clearing lets the second start at index 0, so both
    // can be compared entry by entry.
    fake->clearCalls();
    r.raport();
    const QStringList again = fake->parameterCalls();
    ASSERT_EQ(first.size(), again.size());
    for (int i = 0; i < first.size(); ++i) {
        // Index 97 is czas, right after the 96 slot values and the category. It has to differ,
        // which also shows that the second run reads the clock again.
        if (i == 97)
            EXPECT_NE(first[i], again[i]);
        else
            EXPECT_EQ(first[i], again[i]) << i;
    }
}

TEST_F(Report, PrintAndSaveRunTheEngineInTheirOrder) {
    ExamReport& r = recorded();
    const QString project = userStore.path("testy.rav");
    r.AdvSmoothButton23Click();
    // The first 198 calls are the parameters; what remains is the run itself. Printing sets the
    // project before the destination, saving the other way round.
    EXPECT_EQ(fake->calls().mid(198),
              (QStringList{"project:" + project, "destination:printer", "execute"}));
    // Printing must not ask for a file name.
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());

    // Without clearing, the offset of 198 would land inside the first run's calls.
    fake->clearCalls();
    const QString pdf = outFolder.filePath("raport.pdf");
    dialogs.queueFileName(pdf);
    r.AdvSmoothButton76Click();
    EXPECT_EQ(fake->calls().mid(198),
              (QStringList{"destination:pdf", "output:" + pdf, "project:" + project, "execute"}));
    ASSERT_EQ(dialogs.saveRequests().size(), 1);
    const SaveFileRequest& request = dialogs.saveRequests()[0];
    EXPECT_EQ(request.title, "Zapisz raport z testu");
    EXPECT_EQ(request.filter, "pdf (*.pdf)");
    EXPECT_EQ(request.defaultSuffix, "pdf");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// No file name is queued, which the scripted dialog answers as a cancelled choice. The dialog must
// have been asked once, and the engine must get neither an output file nor the order to execute.
TEST_F(Report, CancellingTheSaveDialogRunsNothing) {
    recorded().AdvSmoothButton76Click();
    EXPECT_EQ(dialogs.saveRequests().size(), 1);
    EXPECT_FALSE(fake->calls().contains("execute"));
    EXPECT_TRUE(fake->calls().filter(QRegularExpression("^output:")).isEmpty());

    // With the real engine no file appears anywhere it could have gone.
    real().AdvSmoothButton76Click();
    EXPECT_TRUE(QDir(outFolder.path()).isEmpty());
    // The definition copied in SetUp is the one file expected there.
    EXPECT_EQ(QDir(userFolder.path()).entryList(QDir::Files), QStringList{"testy.rav"});
}

TEST_F(Report, WithoutTheReportDefinitionBothButtonsDoNothingSilently) {
    QFile::remove(userStore.path("testy.rav"));
    ExamReport& r = recorded();
    // A name is waiting, so if the save button did reach its dialog a file could be written and
    // the checks below would notice. The definition is looked for before the user is asked
    // anything.
    dialogs.queueFileName(outFolder.filePath("raport.pdf"));
    r.AdvSmoothButton23Click();
    r.AdvSmoothButton76Click();
    // Not even the parameters are sent to the engine.
    EXPECT_TRUE(fake->calls().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());
    EXPECT_TRUE(QDir(outFolder.path()).isEmpty());
}

TEST_F(Report, PrintingWithNoPrinterInstalledShowsAnErrorBox) {
    // The source answers with a null printer, which is how the engine learns that there is none.
    ExamReport& r = real([] { return std::unique_ptr<ReportPrinter>(); });
    ErrorHandler::run([&] { r.AdvSmoothButton23Click(); });
    // A null override cursor means no busy cursor is left on the application's stack, although the
    // run ended in an error.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the cursor is back after the error";
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_EQ(dialogs.errors()[0].text,
              "Nie można wydrukować raportu: w systemie nie ma zainstalowanej drukarki.");
}

TEST_F(Report, PrintingGoesToThePrinterWithoutADialog) {
    // A printer that prints into a PDF file stands in for a real one.
    const QString printed = outFolder.filePath("drukarka.pdf");
    bool busyWhilePrinting = false;
    ExamReport& r = real([&] {
        // This runs when the engine asks for its printer, in the middle of the print run, and so
        // can look at the cursor at that moment. The pointer is null when no override is set,
        // hence the test before shape().
        const QCursor* cursor = QGuiApplication::overrideCursor();
        busyWhilePrinting = cursor && cursor->shape() == Qt::WaitCursor;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(printed);
        return reportprinter::wrap(std::move(printer));
    });
    ErrorHandler::run([&] { r.AdvSmoothButton23Click(); });
    // The busy cursor while the report is made, the usual one after.
    EXPECT_TRUE(busyWhilePrinting);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(dialogs.saveRequests().isEmpty());
    const QString text = run("pdftotext", {"-layout", printed, "-"});
    EXPECT_TRUE(text.contains("68 na 74 (91,9 %)")) << text.toStdString();
    EXPECT_TRUE(text.contains("POZYTYWNY"));
    // The job is named after the report and made by the report engine, as a saved report is.
    const QString info = run("pdfinfo", {printed});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Raport z testu")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Kelvana, raport z testu")))
        << info.toStdString();
}

TEST_F(Report, SavedPdfCarriesCategoryPointsVerdictAndAllBankNumbers) {
    const QString pdf = outFolder.filePath("raport.pdf");
    dialogs.queueFileName(pdf);
    // The handler turns an error of the run into a box, so a failure shows in dialogs.errors()
    // instead of ending the test with an exception.
    ErrorHandler::run([&] { real().AdvSmoothButton76Click(); });
    // The streamed text is evaluated only when the assertion fails, so index 0 is not read from an
    // empty list.
    ASSERT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors()[0].text.toStdString();
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Raport z testu")) << text.toStdString();
    // The category box in the top right corner of the page (points of 1/72 inch).
    const QString corner =
        run("pdftotext", {"-r", "72", "-x", "470", "-y", "20", "-W", "110", "-H", "100", pdf, "-"});
    // At 72 dots per inch one pixel is one point, so the crop covers 470 to 580 across and 20 to
    // 120 down on an A4 page about 595 points wide. simplified() folds the line breaks and the
    // page's closing form feed.
    EXPECT_EQ(corner.simplified(), "kategoria C");
    EXPECT_TRUE(
        text.contains(QRegularExpression("Data i godzina testu\\s+Wynik egzaminu\\s+"
                                         "\\d\\d\\.\\d\\d\\.\\d{4}, \\d\\d:\\d\\d:\\d\\d")));
    EXPECT_TRUE(text.contains("68 na 74 (91,9 %)"));
    EXPECT_TRUE(text.contains("POZYTYWNY"));
    EXPECT_TRUE(text.contains(
        QRegularExpression("Poprawne odpowiedzi\\s+68 na 74 \\(91,9 %\\)\\s+25 z 32")));
    // Looks for each slot number followed by its bank number, such as 32 and then 1441. The word
    // boundaries keep slot 2 from matching the end of 32.
    for (int k = 1; k <= 32; ++k) {
        EXPECT_TRUE(text.contains(
            QRegularExpression(QStringLiteral("\\b%1\\s+%2\\b").arg(k).arg(state.sheet.pnr[k]))))
            << "slot " << k;
    }

    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("A4"));
    // The document information names the author and the engine, and the XMP metadata says
    // the same; the file is still one a strict reader takes whole.
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Raport z testu – kategoria C\\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Zanbor\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Kelvana, raport z testu\\n")));
    // The Qt version is asked at run time, and escaped below because its dots would otherwise
    // match any character.
    const QString producer = QStringLiteral("Qt ") + qVersion();
    EXPECT_TRUE(info.contains(
        QRegularExpression("Producer:\\s+" + QRegularExpression::escape(producer) + "\\n")));
    EXPECT_TRUE(run("qpdf", {"--check", pdf}).contains("No syntax or stream encoding errors"));
    const QString meta = run("pdfinfo", {"-meta", pdf});
    for (const QString& part : {QStringLiteral("<rdf:li xml:lang='x-default'>Raport z testu – "
                                               "kategoria C</rdf:li>"),
                                QStringLiteral("<dc:creator><rdf:Seq><rdf:li>Zanbor</rdf:li>"),
                                QStringLiteral("<xmp:CreatorTool>Kelvana, raport z testu<"),
                                QString("<pdf:Producer>" + producer + "<")})
        EXPECT_TRUE(meta.contains(part)) << part.toStdString() << "\n" << meta.toStdString();
    // The creation date is stored twice, in the document information and in the metadata. The
    // metadata's ISO time is turned into UTC and written with the C locale's English day and month
    // names, since the default locale here is Polish.
    const QRegularExpressionMatch created =
        QRegularExpression("<xmp:CreateDate>([^<]+)<").match(meta);
    ASSERT_TRUE(created.hasMatch());
    EXPECT_TRUE(info.contains(QRegularExpression(
        "CreationDate:\\s+" + QRegularExpression::escape(QLocale::c().toString(
                                  QDateTime::fromString(created.captured(1), Qt::ISODate).toUTC(),
                                  QStringLiteral("ddd MMM d HH:mm:ss yyyy"))))))
        << info.toStdString() << created.captured(1).toStdString();
    // Every font embedded: the "emb" column of pdffonts reads "yes" on each font line.
    const QStringList fonts = run("pdffonts", {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    // The two header lines are cut off above. An empty list would let the loop below pass without
    // checking a font.
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& line : fonts)
        EXPECT_TRUE(line.contains(QRegularExpression("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+")))
            << line.toStdString();

    const QString out = qEnvironmentVariable("KELVANA_SCREENSHOT_DIR");
    if (!out.isEmpty()) {
        QDir().mkpath(out);
        // QFile::copy does not overwrite, so a picture run into the same folder would keep the old
        // file.
        QFile::remove(out + "/report.pdf");
        QFile::copy(pdf, out + "/report.pdf");
        run("pdftoppm",
            {"-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile", pdf, out + "/report"});
    }
}

TEST_F(Report, MarkupInAValueIsPrintedLiterally) {
    state.kategoria = QStringLiteral("<b>C</b> & \"x\"");
    const QString pdf = outFolder.filePath("raport.pdf");
    dialogs.queueFileName(pdf);
    ErrorHandler::run([&] { real().AdvSmoothButton76Click(); });
    // The narrow category box wraps the long value; its characters all stand as typed.
    QString text = run("pdftotext", {pdf, "-"});
    // All white space is removed before comparing, because the line breaks depend on the width of
    // the box. The value must come out as characters, neither read as bold markup nor shown with
    // its escapes.
    EXPECT_TRUE(text.remove(QRegularExpression("\\s")).contains("kategoria<b>C</b>&\"x\""))
        << text.toStdString();
    // The document title takes the same value unescaped for HTML.
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains("Raport z testu – kategoria <b>C</b> & \"x\"\n"));
}

TEST_F(Report, WritingWhereNoFolderIsReportsThePath) {
    // The parent folder does not exist, so the file cannot be opened for writing. The error names
    // the full path and nothing is left behind.
    const QString pdf = outFolder.filePath("brak/raport.pdf");
    dialogs.queueFileName(pdf);
    ErrorHandler::run([&] { real().AdvSmoothButton76Click(); });
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].text.contains(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
}

// The time is the locale's long time without the name of the time zone, wherever the locale
// puts that name.
TEST(ReportTime, LongTimeWithoutTheTimeZone) {
    const QDateTime at(QDate(2013, 1, 19), QTime(14, 5, 9));
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"pl_PL", "19.01.2013, 14:05:09"}, {"en_US", "1/19/13, 2:05:09 PM"},
        {"fi_FI", "19.1.2013, 14.05.09"},  {"zh_CN", "2013/1/19, 14:05:09"},
        {"fa_IR", "۲۰۱۳/۱/۱۹, ۱۴:۰۵:۰۹"},
    };
    // Separators, digit shapes and the 12-hour clock come from the locale passed in, not from the
    // default one.
    for (const auto& c : cases)
        EXPECT_EQ(ExamReport::czasText(at, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.expected))
            << c.locale;
}

TEST(ReportTemplate, FillsNamedParametersEscapedAndEmptiesUnknownOnes) {
    // The middle value holds each character that needs escaping in HTML. Each is replaced once, so
    // the ampersand of "&lt;" is not escaped again.
    const QHash<QString, QString> values{{"a", "1"}, {"b_2", "<i>&\"'"}, {"wynik", "POZYTYWNY"}};
    const struct {
        const char* definition;
        const char* filled;
    } cases[] = {
        {"<p>{{a}}</p>", "<p>1</p>"},
        {"{{ a }}{{a}}", "11"},
        {"<td class=\"{{b_2}}\">", "<td class=\"&lt;i&gt;&amp;&quot;&#39;\">"},
        {"[{{nieznany}}]", "[]"},
        {"{{a", "{{a"},
        {"{{1a}} {{a-b}} {a}", "{{1a}} {{a-b}} {a}"},
        {"{{{a}}}", "{1}"},
        {"Wynik: {{wynik}}.", "Wynik: POZYTYWNY."},
        {"zażółć {{a}} ✔", "zażółć 1 ✔"},
    };
    // Spaces inside the braces are allowed and an unknown name gives an empty text. What is not a
    // well-formed name in closed double braces stays as written: "1a" starts with a digit and
    // "a-b" has a hyphen. With three braces the inner pair is taken and one brace remains on each
    // side.
    for (const auto& t : cases)
        EXPECT_EQ(fillReportTemplate(QString::fromUtf8(t.definition), values),
                  QString::fromUtf8(t.filled))
            << t.definition;
}

TEST(ReportTemplate, InstalledDefinitionNamesEveryParameter) {
    QFile file(installedDefinition);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString definition = QString::fromUtf8(file.readAll());
    // Six single names and six groups of 32 make 198, the same count as the parameters one run
    // sets.
    QStringList names{"kategoria", "czas", "punktow", "wynik", "poprawnych", "ocenawyniku"};
    for (int k = 1; k <= 32; ++k)
        for (const char* group : {"pnr", "prawodp", "odp", "znak", "ocena", "nrkat"})
            names << QString::fromLatin1(group) + QString::number(k);
    // The closing braces are part of the search, so "{{pnr10}}" does not pass for "{{pnr1}}". A
    // placeholder written with inner spaces would not be found either.
    for (const QString& name : names)
        EXPECT_TRUE(definition.contains("{{" + name + "}}")) << name.toStdString();
}

} // namespace
