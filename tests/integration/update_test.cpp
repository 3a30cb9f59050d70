// SPDX-License-Identifier: GPL-3.0-or-later
// The update check against a real HTTP server on 127.0.0.1, started by each test.
#include "platform/clock.h"
#include "platform/errorhandler.h"
#include "platform/timer.h"
#include "platform/webview.h"
#include "support/httpserver.h"
#include "support/scripteddialogs.h"
#include "support/shellfixture.h"
#include "windows/startupupdatecheck.h"
#include "windows/updatecheck.h"
#include "windows/updatewindow.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the two update checks and the web view they load pages with. The page's title carries the
// answer: a title of two characters is read as a number and compared with the version, another
// length counts as no answer, and two characters that are no number raise a conversion error.
// UpdateWindow starts its check when it is built and changes its texts when the document arrives;
// StartupUpdateCheck waits for start() and may show that window. Time for the window's timer comes
// from a ManualClock, while page loads take real time, limited by this constant in milliseconds.
constexpr int waitMs = 10000;

// Boxes go to the scripted dialogs for the life of the object.
struct Boxes {
    // The handler keeps a pointer to `dialogs`. Members are built before this body runs and
    // destroyed after the destructor's, so the pointer is installed and taken away while the
    // object lives.
    Boxes() { ErrorHandler::install(&dialogs, QStringLiteral("Kelvana 2012")); }
    ~Boxes() { ErrorHandler::install(nullptr, QStringLiteral("Kelvana 2012")); }
    ScriptedDialogs dialogs;
};

// Sees only a signal sent after the spy exists, so call it while the load is still under way. A
// document that completed earlier would make it wait the full time and return false.
bool waitForDocument(WebView* browser) {
    QSignalSpy loaded(browser, &WebView::documentComplete);
    return loaded.wait(waitMs);
}

TEST(UpdateWindow, ReportsWhatTheUpdatePageTitleSays) {
    struct Row {
        const char* title;
        QString label1;
        bool label2, panel, timer;
    };
    // Any other two-character number counts as not current, the lower 10 as well as 21. "020"
    // equals 20 as a number but has three characters, so it is treated like a missing answer.
    const Row rows[] = {
        {"20", "Twoje wersja jest aktualna: (20).", false, true, true},
        {"21", "Twoje wersja NIE jest aktualna.", true, true, false},
        {"10", "Twoje wersja NIE jest aktualna.", true, true, false},
        {"020", "Brak połączenia z serwerem, proszę spróbować później.", false, false, false},
        {"2", "Brak połączenia z serwerem, proszę spróbować później.", false, false, false},
        {"", "Brak połączenia z serwerem, proszę spróbować później.", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        // Declared before the window, so it is destroyed after it and errors have a place to go
        // for the window's whole life.
        Boxes boxes;
        LocalHttpServer server;
        server.titled("/updates/twersja20c.html", row.title);
        ManualClock clock;
        UpdateWindow update(clock, server.site());
        EXPECT_EQ(update.wersja, 20);
        // The check is already running here, but its result can arrive only through the event
        // loop, which first turns in the wait below.
        EXPECT_EQ(update.label()->text(), "Sprawdzam dostępne aktualizacje, proszę czekać...");
        ASSERT_TRUE(waitForDocument(update.browser()));
        EXPECT_EQ(server.requests, QList<QByteArray>{"/updates/twersja20c.html"});
        EXPECT_EQ(update.label()->text(), row.label1);
        // The window is never shown in this test, so isVisible() would be false for all its
        // children. isVisibleTo() tells whether they would appear with it.
        EXPECT_EQ(update.label2()->isVisibleTo(&update), row.label2);
        EXPECT_EQ(update.panel()->isVisibleTo(&update), row.panel);
        EXPECT_EQ(update.timer()->isActive(), row.timer);
        EXPECT_TRUE(boxes.dialogs.shown().isEmpty());
        EXPECT_FALSE(update.isVisible()) << "the window's own check never shows it";
    }
}

TEST(UpdateWindow, ShowsThePageBodyWithoutLoadingAnythingElse) {
    LocalHttpServer server;
    server.titled("/updates/twersja20c.html", "21");
    ManualClock clock;
    UpdateWindow update(clock, server.site());
    ASSERT_TRUE(waitForDocument(update.browser()));
    EXPECT_TRUE(update.label2()->isVisibleTo(&update));
    EXPECT_EQ(update.label2()->text(),
              "Dostępna jest aktualizacja, pobierz ją i zainstaluj, aby program był aktualny:");
    EXPECT_TRUE(update.browser()->toPlainText().contains("Nowa wersja programu: pobierz"));
    update.show();
    QCoreApplication::processEvents(); // laid out and painted: any picture would be asked for
    // Counted after the window has been laid out and painted, when a picture in the page would
    // have been requested.
    EXPECT_EQ(server.requests.size(), 1) << "no picture is fetched";
}

// "ab" has the right length and so reaches the conversion, which fails. The error box appears and
// the window stays as it was: the waiting text, no download hint and no timer.
TEST(UpdateWindow, ATitleThatIsNotANumberGivesTheConversionError) {
    Boxes boxes;
    LocalHttpServer server;
    server.titled("/updates/twersja20c.html", "ab");
    ManualClock clock;
    UpdateWindow update(clock, server.site());
    ASSERT_TRUE(waitForDocument(update.browser()));
    ASSERT_EQ(boxes.dialogs.errors().size(), 1);
    EXPECT_EQ(boxes.dialogs.errors()[0].text, "'ab' nie jest poprawną liczbą zmiennoprzecinkową");
    EXPECT_EQ(update.label()->text(), "Sprawdzam dostępne aktualizacje, proszę czekać...");
    EXPECT_FALSE(update.label2()->isVisibleTo(&update));
    EXPECT_FALSE(update.timer()->isActive());
}

TEST(UpdateWindow, NoConnectionWhenTheSiteCannotBeReached) {
    ManualClock clock;
    UpdateWindow update(clock, LocalHttpServer::refusingSite());
    ASSERT_TRUE(waitForDocument(update.browser()));
    // The refused connection still ends in a completed document, the view's own error page. Its
    // title is not two characters long, which leads to the text checked next.
    EXPECT_TRUE(update.browser()->showsErrorPage());
    EXPECT_EQ(update.label()->text(), "Brak połączenia z serwerem, proszę spróbować później.");
    EXPECT_FALSE(update.panel()->isVisibleTo(&update));
    EXPECT_FALSE(update.label2()->isVisibleTo(&update));
}

TEST(UpdateWindow, TheCurrentVersionWindowHidesWithinTwoSecondsOfEveryShowing) {
    LocalHttpServer server;
    server.titled("/updates/twersja20c.html", "20");
    ManualClock clock;
    UpdateWindow update(clock, server.site());
    ASSERT_TRUE(waitForDocument(update.browser()));
    ASSERT_TRUE(update.timer()->isActive());
    // The pauses shift each showing against the timer's beat, so the window is shown at different
    // points of its period, even just before a tick. The timer runs on while the window is hidden.
    for (qint64 after : {0, 700, 1999, 1300}) {
        clock.advance(after);
        update.show();
        ASSERT_TRUE(update.isVisible());
        const qint64 shownAt = clock.now();
        // Steps by 100 ms and gives up once more than 2000 have passed, so a window that stays
        // open fails the checks below instead of looping forever.
        while (update.isVisible() && clock.now() - shownAt <= 2000)
            clock.advance(100);
        EXPECT_FALSE(update.isVisible()) << "shown " << after << " ms after the last look";
        EXPECT_LE(clock.now() - shownAt, 2000);
        EXPECT_TRUE(update.timer()->isActive()) << "nothing stops it";
    }
}

// Failed loads show the web view's own error page, whose title is not two characters long.
TEST(WebView, FailedLoadsShowTheErrorPage) {
    LocalHttpServer server;
    // The body's own title is "20", which the update window would take for the current version.
    // The view must replace the page of a failed answer, not pass it on.
    server.page("/brak", {404, "<html><head><title>20</title></head></html>"});
    server.page("/blad", {500, "<html><head><title>20</title></head></html>"});
    server.page("/cisza", {200, {}, false, true});
    struct Row {
        QString address;
        QString reason;
    };
    const Row rows[] = {
        {server.site() + "/brak", "Serwer odpowiedział błędem HTTP 404."},
        {server.site() + "/blad", "Serwer odpowiedział błędem HTTP 500."},
        {server.site() + "/cisza", "Serwer nie odpowiedział w wyznaczonym czasie."},
        {LocalHttpServer::refusingSite() + "/x", "Serwer odmówił połączenia."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address.toStdString());
        WebView view(QStringLiteral("v"));
        // Short, so that the address that never answers gives up after 400 ms, well inside the
        // wait for the document.
        view.setTransferTimeout(400);
        view.load(row.address);
        EXPECT_TRUE(view.isLoading());
        ASSERT_TRUE(waitForDocument(&view));
        EXPECT_TRUE(view.showsErrorPage());
        EXPECT_EQ(view.title(), WebView::errorTitle());
        // This is what the update checks rely on: with two characters the error page would be read
        // as a version.
        EXPECT_NE(view.title().size(), 2);
        EXPECT_TRUE(view.toPlainText().contains(row.reason)) << view.toPlainText().toStdString();
        EXPECT_TRUE(view.toPlainText().contains(row.address));
    }
}

// Here the page is the one for version 10, and the window is shown for a two-character title with
// another number. "010" and "1" have the wrong length and are passed over silently.
TEST(StartupUpdateCheck, ShowsTheUpdateWindowOnlyForAnotherVersion) {
    struct Row {
        const char* title;
        bool shown;
    };
    for (const Row& row :
         {Row{"10", false}, Row{"20", true}, Row{"11", true}, Row{"010", false}, Row{"1", false}}) {
        SCOPED_TRACE(row.title);
        LocalHttpServer server;
        server.titled("/updates/twersja10c.html", row.title);
        // The update window makes its own request when it is built, so the server needs both
        // pages, and the requests below are searched for one address, not compared as a whole.
        server.titled("/updates/twersja20c.html", "21");
        ManualClock clock;
        UpdateWindow update(clock, server.site());
        QWidget page;
        StartupUpdateCheck check(update, &page, server.site());
        // The browser is a hidden child of the page given to the check; it serves to load the
        // title and is not meant to be seen.
        EXPECT_EQ(check.browser()->objectName(), "WebBrowser4");
        EXPECT_EQ(check.browser()->geometry(), QRect(840, 400, 1, 1));
        EXPECT_FALSE(check.browser()->isVisibleTo(&page));
        // Unlike the update window, this check loads nothing until it is started.
        check.start();
        ASSERT_TRUE(waitForDocument(check.browser()));
        EXPECT_TRUE(server.requests.contains("/updates/twersja10c.html"));
        EXPECT_EQ(update.isVisible(), row.shown);
        EXPECT_FALSE(update.isModal());
    }
}

TEST(StartupUpdateCheck, NothingHappensWithoutAConnectionOrWithAConversionError) {
    Boxes boxes;
    ManualClock clock;
    const QString site = LocalHttpServer::refusingSite();
    UpdateWindow update(clock, site);
    QWidget page;
    StartupUpdateCheck offline(update, &page, site);
    offline.start();
    ASSERT_TRUE(waitForDocument(offline.browser()));
    EXPECT_FALSE(update.isVisible());
    // Being offline at start-up gives neither a window nor a box.
    EXPECT_TRUE(boxes.dialogs.shown().isEmpty());

    // The second check shares the same update window but asks a working server. "x1" passes the
    // length test and fails as a number, so one error box appears and the window stays hidden.
    LocalHttpServer server;
    server.titled("/updates/twersja10c.html", "x1");
    StartupUpdateCheck garbled(update, &page, server.site());
    garbled.start();
    ASSERT_TRUE(waitForDocument(garbled.browser()));
    EXPECT_FALSE(update.isVisible());
    ASSERT_EQ(boxes.dialogs.errors().size(), 1);
    EXPECT_EQ(boxes.dialogs.errors()[0].text, "'x1' nie jest poprawną liczbą zmiennoprzecinkową");
}

// "Aktualizacje" on the more page before the update page has arrived: the window shows the
// waiting text and changes it when the page arrives.
TEST(UpdateWindow, AktualizacjeBeforeThePageHasLoaded) {
    LocalHttpServer server;
    LocalHttpServer::Answer held{200, LocalHttpServer::page("21")};
    // A held answer lets the request arrive but sends nothing back until release(), which keeps
    // the window in its waiting state for as long as the test needs.
    held.held = true;
    server.page("/updates/twersja20c.html", held);
    // The start-up check gets its own version and so does not open the window. When it is visible
    // later, that is the button's doing.
    server.titled("/updates/twersja10c.html", "10");
    // The address is taken from the environment while the main window is built, so it is set
    // before and removed right after, leaving the later tests without it.
    qputenv("KELVANA_UPDATE_SITE", server.site().toUtf8());
    ShellFixture f;
    MainWindow& w = f.window();
    qunsetenv("KELVANA_UPDATE_SITE");
    w.show();
    UpdateWindow* update = nullptr;
    // The main window is not asked for the update window here; it is found by object name among
    // the application's top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "updateform")
            update = qobject_cast<UpdateWindow*>(top);
    }
    ASSERT_NE(update, nullptr);
    // Release only after the request has reached the server, so that there is an answer being
    // held.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server.requests.contains("/updates/twersja20c.html"); }, waitMs));

    w.AdvSmoothButton74Click();
    EXPECT_TRUE(update->isVisible());
    EXPECT_EQ(update->label()->text(), "Sprawdzam dostępne aktualizacje, proszę czekać...");

    server.release();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return update->label()->text() == "Twoje wersja NIE jest aktualna."; }, waitMs));
    EXPECT_TRUE(update->label2()->isVisible());
    EXPECT_TRUE(update->panel()->isVisible());
    EXPECT_EQ(server.requests.count("/updates/twersja20c.html"), 1) << "showing never checks again";
    // Pressing the button again shows the window with the result it already has.
    w.AdvSmoothButton74Click();
    EXPECT_EQ(server.requests.count("/updates/twersja20c.html"), 1);
}

// Pictures of the update window in its states, for looking at them.
TEST(UpdatePictures, SavedWhenAFolderIsGiven) {
    const QString out = qEnvironmentVariable("KELVANA_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "KELVANA_SCREENSHOT_DIR is not set";
    QDir().mkpath(out);
    LocalHttpServer server;
    LocalHttpServer::Answer held{200, LocalHttpServer::page("21")};
    held.held = true;
    server.page("/updates/twersja20c.html", held);
    ManualClock clock;
    // The events are processed between showing and grabbing, so the layout is done and the picture
    // has its final size.
    const auto save = [&](UpdateWindow& update, const QString& name) {
        update.show();
        QApplication::processEvents();
        EXPECT_TRUE(update.grab().save(out + "/" + name + ".png"));
    };
    UpdateWindow waiting(clock, server.site());
    save(waiting, "update-checking");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return server.requests.contains("/updates/twersja20c.html"); }, waitMs));
    // The first picture is already taken with the answer held back; now the same window moves on
    // to its outdated state.
    server.release();
    ASSERT_TRUE(waitForDocument(waiting.browser()));
    save(waiting, "update-outdated");

    // A second server, because the first one answers this address with 21.
    LocalHttpServer current;
    current.titled("/updates/twersja20c.html", "20");
    // The clock is not advanced in this test, so the timer cannot hide this window before its
    // picture is saved.
    UpdateWindow upToDate(clock, current.site());
    ASSERT_TRUE(waitForDocument(upToDate.browser()));
    save(upToDate, "update-current");

    UpdateWindow offline(clock, LocalHttpServer::refusingSite());
    ASSERT_TRUE(waitForDocument(offline.browser()));
    save(offline, "update-no-connection");
}

TEST(UpdateCheck, TitlesComparedAsNumbers) {
    struct Row {
        const char* title;
        int version;
        bool same;
    };
    // The comparison goes by value, not by characters: "+2" and "2." both equal 2. "1e" has an
    // exponent without digits and must be refused, not read as 1.
    for (const Row& row :
         {Row{"20", 20, true}, Row{"10", 10, true}, Row{"21", 20, false}, Row{"+2", 2, true},
          Row{"2.", 2, true}, Row{"-1", -1, true}, Row{"1e", 1, false}}) {
        SCOPED_TRACE(row.title);
        // The row's `same` field has no meaning here, since the call throws before there is a
        // result.
        if (QString(row.title) == "1e") {
            EXPECT_THROW(updatecheck::sameVersion(row.title, row.version), TitleConvertError);
            continue;
        }
        EXPECT_EQ(updatecheck::sameVersion(row.title, row.version), row.same);
    }
    // Stricter than many number readers: a space on either side, an empty text and a hexadecimal
    // prefix are all refused.
    for (const char* bad : {"ab", "x1", "", " 2", "2 ", "0x"})
        EXPECT_THROW(updatecheck::titleNumber(bad), TitleConvertError) << bad;
    // A site given with a closing slash must not yield a double slash before the page's path.
    EXPECT_EQ(updatecheck::pageAddress("https://kelvana.example/", updatecheck::windowPage),
              "https://kelvana.example/updates/twersja20c.html");
}

} // namespace
