// SPDX-License-Identifier: GPL-3.0-or-later
// The reference library: menu pages, their buttons and hover labels, the viewers and the web
// view they load into, and the reference pages of the sample program folder.
#include "platform/artwork.h"
#include "platform/webview.h"
#include "platform/widgets/hoverlabel.h"
#include "platform/widgets/picturebutton.h"
#include "reference/menupages.h"
#include "reference/referencetables.h"
#include "state/shell.h"
#include "support/layoutchecks.h"
#include "support/tempfolders.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A page host that shows the reference pages as the main window does: one stack, one light
// background, showPage() by page number.
class Host : public QStackedWidget, public Shell {
public:
    // Bases are built before members, so the Shell part of this object already exists when its
    // reference goes to the pages member.
    Host() : pages(*this) {
        // Page n must land at stack index n - 1, because showPage() and activePage() convert
        // between the two by that offset. A number for which page() returns null therefore gets an
        // empty placeholder; skipping it would shift the pages after it by one.
        for (int n = 1; n <= 11; ++n) {
            QWidget* page = pages.page(Page(n));
            if (!page) {
                page = new QWidget;
                page->setObjectName(QStringLiteral("TabSheet%1").arg(n));
            }
            addWidget(page);
        }
        // The layout tests never show the host, so this size alone decides the area in which they
        // lay pages out.
        resize(937, 648);
        showPage(Page::Category);
    }
    void showPage(Page page) override { setCurrentIndex(int(page) - 1); }
    // The inverse of showPage(): index 0 is page 1, index 10 is page 11.
    Page activePage() const override { return Page(currentIndex() + 1); }
    void highlightMenu(Page) override {}
    void showHelpWindow() override {}
    void showMessageWindow(bool) override {}

    // Finds the view by object name at any depth; null when no view has that name.
    WebView* browser(const char* name) const { return findChild<WebView*>(name); }
    PictureButton* button(int number) const {
        return findChild<PictureButton*>(QStringLiteral("AdvSmoothButton%1").arg(number));
    }
    // The result of findChild() is used unchecked, so the name must belong to an existing label.
    QString label(const char* name) const { return findChild<HoverLabel*>(name)->text(); }
    // Opens the button's menu page and clicks the button, as the learner would.
    void click(int number) {
        // Buttons are numbered straight through the three menus: 1 to 10 signs, 11 to 16 vehicles,
        // and from 17 on the code menu. click(2) opens the sign menu, click(13) the vehicle menu.
        const Page menu = number <= 10   ? Page::SignMenu
                          : number <= 16 ? Page::VehicleMenu
                                         : Page::CodeMenu;
        // The menu has to be the current page before the click, since the previous click left a
        // viewer on top.
        showPage(menu);
        QTest::mouseClick(button(number), Qt::LeftButton);
    }

    // Public so that tests can reach the menu pages directly, as the hover tests do with
    // vehicleMenu and codeMenu.
    ReferencePages pages;

protected:
    // Draws the background at the host's present size on each paint, without calling the base
    // class.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, artwork::pageBackground(size()));
    }
};

// A page whose title names it, so a test can tell which file a viewer shows.
QByteArray pageWithTitle(const QString& title, const QString& body = QString()) {
    // The two-argument arg() fills both %1 places and %2 in a single pass, so a percent sequence
    // inside the title or body is not taken for another placeholder.
    return QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                          "<body><h1>%1</h1>%2</body></html>")
        .arg(title, body)
        .toUtf8();
}

// Writes one page per button of all three tables. Each title is the prefix plus the file name,
// such as "strona zakazu.htm", so the title alone proves which file was loaded.
void writeAllPages(const TempProgramFolder& folder, const QString& prefix) {
    for (auto buttons :
         {reference::signButtons(), reference::vehicleButtons(), reference::codeButtons()}) {
        for (const ReferenceButton& b : buttons)
            folder.write("obrazki_kelvac/" + b.fileName(), pageWithTitle(prefix + b.fileName()));
    }
}

// sendEvent() delivers the event before it returns, so a label can be checked on the next line,
// and the position of the real mouse pointer plays no part.
void enter(QWidget* w) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(w, &event);
}

// The counterpart of enter(), also delivered at once. A Leave event carries no position, so a
// plain QEvent is enough.
void leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

TEST(ReferencePages, EveryButtonLoadsItsFileIntoItsViewer) {
    struct Row {
        int button;
        Page menu;
        const char* file;
        Page viewer;
        const char* browser;
    };
    // Written out by hand instead of read from the reference tables, so that a wrong entry there
    // makes the test fail. Row 19 is the exception to the pattern: its button is on the code menu,
    // but its page opens in the sign viewer.
    const Row rows[] = {
        {1, Page::SignMenu, "ostrzegawcze.htm", Page::SignViewer, "WebBrowser1"},
        {2, Page::SignMenu, "zakazu.htm", Page::SignViewer, "WebBrowser1"},
        {3, Page::SignMenu, "nakazu.htm", Page::SignViewer, "WebBrowser1"},
        {4, Page::SignMenu, "informacyjne.htm", Page::SignViewer, "WebBrowser1"},
        {5, Page::SignMenu, "kierunku.htm", Page::SignViewer, "WebBrowser1"},
        {6, Page::SignMenu, "uzupelniajace.htm", Page::SignViewer, "WebBrowser1"},
        {7, Page::SignMenu, "tabliczki.htm", Page::SignViewer, "WebBrowser1"},
        {8, Page::SignMenu, "dodatkowe.htm", Page::SignViewer, "WebBrowser1"},
        {9, Page::SignMenu, "poziome.htm", Page::SignViewer, "WebBrowser1"},
        {10, Page::SignMenu, "swietlne.htm", Page::SignViewer, "WebBrowser1"},
        {11, Page::VehicleMenu, "yaris.htm", Page::VehicleViewer, "WebBrowser2"},
        {12, Page::VehicleMenu, "clio.htm", Page::VehicleViewer, "WebBrowser2"},
        {13, Page::VehicleMenu, "grandepunto.htm", Page::VehicleViewer, "WebBrowser2"},
        {14, Page::VehicleMenu, "micra.htm", Page::VehicleViewer, "WebBrowser2"},
        {15, Page::VehicleMenu, "fabia.htm", Page::VehicleViewer, "WebBrowser2"},
        {16, Page::VehicleMenu, "kontrolki.htm", Page::VehicleViewer, "WebBrowser2"},
        {17, Page::CodeMenu, "kodeks.html", Page::CodeViewer, "WebBrowser3"},
        {18, Page::CodeMenu, "kierowanie-ruchem.htm", Page::CodeViewer, "WebBrowser3"},
        {19, Page::CodeMenu, "predkosci.htm", Page::SignViewer, "WebBrowser1"},
        {20, Page::CodeMenu, "taryfmand.htm", Page::CodeViewer, "WebBrowser3"},
        {21, Page::CodeMenu, "taryfpkt.htm", Page::CodeViewer, "WebBrowser3"},
    };
    TempProgramFolder folder;
    writeAllPages(folder, QStringLiteral("strona "));
    Host host;
    host.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        host.showPage(row.menu);
        WebView* browser = host.browser(row.browser);
        // The spy has to exist before the click, or a signal sent during the click would go
        // uncounted and the zero check below would prove nothing.
        QSignalSpy loaded(browser, &WebView::documentComplete);
        QTest::mouseClick(host.button(row.button), Qt::LeftButton);
        EXPECT_EQ(host.activePage(), row.viewer);
        EXPECT_EQ(browser->address(), QDir::currentPath() + "/obrazki_kelvac/" + row.file);
        // The title is already right when the click returns: loading is done within the click, and
        // only the documentComplete signal comes later.
        EXPECT_EQ(browser->title(), QStringLiteral("strona ") + row.file);
        EXPECT_EQ(loaded.count(), 0) << "the document is reported from the event loop";
        // An assertion, so that a page that is never reported ends the test instead of costing
        // five seconds for each remaining row.
        ASSERT_TRUE(loaded.wait(5000));
        EXPECT_EQ(loaded.count(), 1);
    }
    // Each viewer keeps the last page loaded into it.
    EXPECT_EQ(host.browser("WebBrowser1")->title(), "strona predkosci.htm");
    // Rows 11 to 16 went to WebBrowser2, so row 16 is its last. WebBrowser1 got row 19 after row
    // 10, and WebBrowser3 ended with row 21.
    EXPECT_EQ(host.browser("WebBrowser2")->title(), "strona kontrolki.htm");
    EXPECT_EQ(host.browser("WebBrowser3")->title(), "strona taryfpkt.htm");
}

// Both folders hold a file of the same name, told apart by title. The host is built while the
// second folder is current, so the first click can only find "pierwszy" if the address is worked
// out at the click and not when the pages are made.
TEST(ReferencePages, TheAddressIsBuiltFromTheCurrentDirectoryAtEachClick) {
    TempProgramFolder first;
    first.write("obrazki_kelvac/zakazu.htm", pageWithTitle("pierwszy"));
    TempProgramFolder second; // now the current directory
    second.write("obrazki_kelvac/zakazu.htm", pageWithTitle("drugi"));
    Host host;
    host.show();
    WebView* browser = host.browser("WebBrowser1");

    ASSERT_TRUE(QDir::setCurrent(first.path()));
    host.click(2);
    EXPECT_EQ(browser->address(), first.path() + "/obrazki_kelvac/zakazu.htm");
    EXPECT_EQ(browser->title(), "pierwszy");

    // The same button and file name as before, but another folder: the view must load again and
    // not keep the page it has.
    ASSERT_TRUE(QDir::setCurrent(second.path()));
    host.click(2);
    EXPECT_EQ(browser->address(), second.path() + "/obrazki_kelvac/zakazu.htm");
    EXPECT_EQ(browser->title(), "drugi");
}

// Only zakazu.htm is written. The good load comes first, to show that the error page replaces a
// page already on display and that the viewer still opens when its file is missing.
TEST(ReferencePages, AMissingPageShowsTheViewersErrorPage) {
    TempProgramFolder folder;
    folder.write("obrazki_kelvac/zakazu.htm", pageWithTitle("zakazu"));
    Host host;
    host.show();
    WebView* browser = host.browser("WebBrowser1");
    host.click(2);
    EXPECT_FALSE(browser->showsErrorPage());

    host.click(3); // nakazu.htm is not there
    EXPECT_EQ(host.activePage(), Page::SignViewer);
    EXPECT_TRUE(browser->showsErrorPage());
    EXPECT_EQ(browser->title(), WebView::errorTitle());
    // The error text names the full path that was tried, not just the file name.
    EXPECT_TRUE(browser->toPlainText().contains(folder.path() + "/obrazki_kelvac/nakazu.htm"));

    // The same button again reads the file again once it is there.
    folder.write("obrazki_kelvac/nakazu.htm", pageWithTitle("nakazu"));
    host.click(3);
    EXPECT_FALSE(browser->showsErrorPage());
    EXPECT_EQ(browser->title(), "nakazu");
}

TEST(ReferencePages, HoverLabelsFollowTheMouse) {
    Host host;
    host.show();
    EXPECT_EQ(host.label("AdvSmoothLabel1"), "Wybierz grupę znaków...");
    EXPECT_EQ(host.label("AdvSmoothLabel2"), "Wybierz pojazd egzaminacyjny");

    // From "Zakazu" to "Nakazu".
    QStringList seen;
    // The text is noted after each event, because a single check at the end would miss the return
    // to the resting text between the two buttons.
    enter(host.button(2));
    seen << host.label("AdvSmoothLabel1");
    leave(host.button(2));
    seen << host.label("AdvSmoothLabel1");
    enter(host.button(3));
    seen << host.label("AdvSmoothLabel1");
    EXPECT_EQ(seen, QStringList({"Znaki zakazu", "Wybierz grupę znaków...", "Znaki nakazu"}));
    leave(host.button(3));

    // Every hover text, and each page's label is left alone by the other page's buttons.
    for (auto [buttons, mine, other, rest] :
         {std::tuple{reference::signButtons(), "AdvSmoothLabel1", "AdvSmoothLabel2",
                     reference::signLabelAtRest},
          std::tuple{reference::vehicleButtons(), "AdvSmoothLabel2", "AdvSmoothLabel1",
                     reference::vehicleLabelAtRest}}) {
        // Runs twice with the labels swapped: sign buttons may change only the first label,
        // vehicle buttons only the second. Each button is left before the next is entered, so the
        // resting text is checked after every one.
        for (const ReferenceButton& b : buttons) {
            SCOPED_TRACE(b.name().toStdString());
            const QString otherBefore = host.label(other);
            enter(host.button(b.number));
            EXPECT_EQ(host.label(mine), b.hoverText());
            EXPECT_EQ(host.label(other), otherBefore);
            leave(host.button(b.number));
            EXPECT_EQ(host.label(mine), rest);
        }
    }
    // Caption and hover text are separate values. For button 13 they differ, so a label that
    // simply copied the caption would be caught here.
    EXPECT_EQ(host.pages.vehicleMenu->button(13)->text(), "Fiat Punto");
    enter(host.button(13));
    EXPECT_EQ(host.label("AdvSmoothLabel2"), "Fiat Grande Punto");
}

TEST(ReferencePages, CodeMenuHasNoHoverLabelAndHoveringChangesNothing) {
    Host host;
    // With no label on this page, the enter and leave events sent below exercise a menu that has
    // nowhere to write its hover text.
    EXPECT_EQ(host.pages.codeMenu->hoverLabel(), nullptr);
    EXPECT_TRUE(host.pages.codeMenu->findChildren<HoverLabel*>().isEmpty());
    for (const ReferenceButton& b : reference::codeButtons()) {
        enter(host.button(b.number));
        leave(host.button(b.number));
    }
    EXPECT_EQ(host.label("AdvSmoothLabel1"), reference::signLabelAtRest);
    EXPECT_EQ(host.label("AdvSmoothLabel2"), reference::vehicleLabelAtRest);
    // Still the page chosen by the Host constructor: hovering alone does not navigate.
    EXPECT_EQ(host.activePage(), Page::Category);
}

// The page shown in the page area, at the size the area gives it.
void showPage(Host& host, QWidget* page) {
    // The order matters: a stacked layout hands its geometry to the current widget only. Setting
    // it by hand stands in for the layout pass that a host never shown does not get.
    host.setCurrentWidget(page);
    host.layout()->setGeometry(host.rect());
}

// Collects the object names of everything on a menu, then checks that each item lies wholly within
// the page and that no two overlap.
TEST(ReferencePages, ButtonsAndLabelsEachWholeAndApartOnTheirMenu) {
    Host host;
    for (auto buttons :
         {reference::signButtons(), reference::vehicleButtons(), reference::codeButtons()}) {
        QStringList names;
        QWidget* menu = nullptr;
        for (const ReferenceButton& b : buttons) {
            PictureButton* button = host.button(b.number);
            ASSERT_NE(button, nullptr) << b.number;
            EXPECT_EQ(button->text(), b.captionText());
            EXPECT_EQ(button->size(), b.size) << b.number; // the size its picture is drawn for
            // Overwritten for every button; the checks rely on all buttons of one table sharing a
            // parent.
            menu = button->parentWidget();
            names.append(button->objectName());
        }
        // The sign and vehicle menus each contribute their own label. The code menu has neither,
        // so only its buttons are compared.
        for (const char* label : {"AdvSmoothLabel1", "AdvSmoothLabel2"}) {
            if (menu->findChild<HoverLabel*>(label))
                names.append(label);
        }
        showPage(host, menu);
        layout::expectInside(menu, names);
        layout::expectApart(menu, names);
    }
    for (const char* name : {"WebBrowser1", "WebBrowser2", "WebBrowser3"}) {
        showPage(host, host.browser(name)->parentWidget());
        layout::expectInside(host.browser(name)->parentWidget(), {name});
    }
}

// A test double that reports where links go and what resources a page is given.
class ProbeView : public WebView {
public:
    // Replaces the opener for outside links with one that records the address, so that no test
    // starts a real browser.
    ProbeView() : WebView(QStringLiteral("probe")) {
        setExternalOpener([this](const QUrl& url) { opened << url; });
        resize(600, 400);
    }
    // The name is passed on as written. A relative one such as "strony/x.png" is for the view to
    // resolve against the page it shows.
    QVariant resource(const QString& name) {
        return loadResource(QTextDocument::ImageResource, QUrl(name));
    }
    // Clicks the link whose text is `text`.
    void clickLink(const QString& text) {
        // find() returns the first match and ignores case, so the link text must not occur earlier
        // in the page.
        QTextCursor found = document()->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        // The cursor stands at the end of the match, and charFormat() describes the character
        // before it, which is the last one of the link.
        const QString href = found.charFormat().anchorHref();
        ASSERT_FALSE(href.isEmpty()) << text.toStdString();
        Q_EMIT anchorClicked(QUrl(href));
    }
    // Addresses given to the opener, oldest first. Tests also read it to prove that a link was not
    // passed out.
    QList<QUrl> opened;
};

TEST(WebView, FollowsLocalLinksAndSendsOtherSitesToTheLearnersBrowser) {
    TempProgramFolder folder;
    folder.write("obrazki_kelvac/a.htm",
                 pageWithTitle("A",
                               "<p><a href=\"b.htm\">dalej</a> "
                               "<a href=\"https://www.example.org/x\">strona urzędu</a> "
                               "<a href=\"#koniec\">na koniec</a></p><a name=\"koniec\"></a>"));
    folder.write("obrazki_kelvac/b.htm", pageWithTitle("B", "<a href=\"brak.htm\">zepsuty</a>"));
    ProbeView view;
    view.load(folder.file("obrazki_kelvac/a.htm"));
    ASSERT_EQ(view.title(), "A");

    view.clickLink("strona urzędu");
    EXPECT_EQ(view.opened, QList<QUrl>{QUrl("https://www.example.org/x")});
    EXPECT_EQ(view.title(), "A");

    // A link to a place in the same page keeps the document and, as the size check at the end
    // shows, is not sent to the opener.
    view.clickLink("na koniec");
    EXPECT_EQ(view.title(), "A");

    // Created only now, so that the signal from the first load or from the earlier links cannot
    // satisfy the wait.
    QSignalSpy loaded(&view, &WebView::documentComplete);
    view.clickLink("dalej");
    EXPECT_EQ(view.title(), "B");
    EXPECT_TRUE(loaded.wait(5000));

    // This link is in b.htm, so the step depends on "dalej" having loaded that page. Its target
    // was never written, which leads to the error page and not to the opener.
    view.clickLink("zepsuty");
    EXPECT_TRUE(view.showsErrorPage());
    EXPECT_EQ(view.opened.size(), 1);
}

TEST(WebView, LocalPagesTakePicturesFromTheDiskOnlyAndOthersNothing) {
    TempProgramFolder folder;
    // Not a real picture: the view returns the raw bytes of the file, so any recognisable text
    // will do.
    folder.write("obrazki_kelvac/strony/x.png", "PNGDATA");
    folder.write("obrazki_kelvac/a.htm", pageWithTitle("A"));
    ProbeView view;
    view.load(folder.file("obrazki_kelvac/a.htm"));
    EXPECT_EQ(view.resource("strony/x.png").toByteArray(), "PNGDATA");
    // A refused picture is an empty 1 x 1 image, never bytes from elsewhere.
    const auto refused = [&](const QString& name) {
        // Both conditions are needed. An invalid QVariant also yields empty bytes, but its image
        // would have no size at all instead of 1 x 1.
        const QVariant v = view.resource(name);
        return v.toByteArray().isEmpty() && v.value<QImage>().size() == QSize(1, 1);
    };
    EXPECT_TRUE(refused("http://127.0.0.1:1/x.png"));
    EXPECT_TRUE(refused("https://www.example.org/x.png"));
    EXPECT_TRUE(refused("strony/nie-ma.png"));

    // This file does not exist, so the error page is on display. The picture served a moment ago
    // is now refused, by relative name and by full file address alike.
    view.load(folder.file("obrazki_kelvac/nie-ma.htm"));
    EXPECT_TRUE(refused("strony/x.png"));
    EXPECT_TRUE(
        refused(QUrl::fromLocalFile(folder.file("obrazki_kelvac/strony/x.png")).toString()));
}

// A page leads nowhere outside its own folder: no other file of the disk, no program started
// through a scheme handler.
TEST(WebView, LinksAndPicturesStayInTheFolderOfThePageAndOnlyWebLinksLeave) {
    TempProgramFolder folder;
    // These two files lie one level above the page's folder. They exist, so a failure to reach
    // them comes from the folder rule and not from a missing file.
    folder.write("tajne.htm", pageWithTitle("Tajne"));
    folder.write("tajne.png", "SECRET");
    folder.write("obrazki_kelvac/strony/c.htm", pageWithTitle("C"));
    folder.write("obrazki_kelvac/a.htm",
                 pageWithTitle("A", "<a href=\"../tajne.htm\">w gore</a> "
                                    "<a href=\"" +
                                        QUrl::fromLocalFile(folder.file("tajne.htm")).toString() +
                                        "\">bezwzgledny</a> <a href=\"strony/c.htm\">podfolder</a> "
                                        "<a href=\"mailto:x@example.org\">poczta</a> "
                                        "<a href=\"ms-settings:privacy\">ustawienia</a> "
                                        "<a href=\"http://www.example.org/\">strona</a>"));
    ProbeView view;
    view.load(folder.file("obrazki_kelvac/a.htm"));
    ASSERT_EQ(view.title(), "A");
    // One link climbs with "..", one gives the full file address, and two use schemes other than
    // http and https. Each must leave page A in place, without even an error page.
    for (const char* text : {"w gore", "bezwzgledny", "poczta", "ustawienia"}) {
        view.clickLink(QString::fromUtf8(text));
        EXPECT_EQ(view.title(), "A") << text;
        EXPECT_FALSE(view.showsErrorPage()) << text;
    }
    EXPECT_TRUE(view.opened.isEmpty());
    const QVariant outside = view.resource("../tajne.png");
    EXPECT_NE(outside.toByteArray(), "SECRET");
    view.clickLink("strona");
    EXPECT_EQ(view.opened, QList<QUrl>{QUrl("http://www.example.org/")});
    // Folders below the starting one are allowed. From strony/c.htm the outside picture is two
    // levels up, hence the longer path in the last check.
    view.clickLink("podfolder");
    EXPECT_EQ(view.title(), "C");
    // The bound is the folder the program asked for, not the page's own.
    EXPECT_NE(view.resource("../../tajne.png").toByteArray(), "SECRET");
}

TEST(WebView, TitleIsTrimmedAsABrowserReportsIt) {
    TempProgramFolder folder;
    // White space on both sides of the title, a line break and a tab included, so an untrimmed
    // title would not equal "20".
    folder.write("t.htm", "<html><head><title>\n  20 \t</title></head><body>x</body></html>");
    WebView view(QStringLiteral("v"));
    view.load(folder.file("t.htm"));
    EXPECT_EQ(view.title(), "20");
}

// The reference pages that come with the program: all 21 present, each a finished page in
// Polish that names itself learning material, with its pictures beside it and nothing taken
// from elsewhere.
TEST(SamplePages, EveryReferencePageIsPresentAndSelfContained) {
    const QString folder = QStringLiteral(KELVANA_SAMPLE_DATA) + "/obrazki_kelvac/";
    // Group 1 is the address between the quotes; the whole match begins with the attribute name,
    // which the loop uses to tell src from href.
    const QRegularExpression source(QStringLiteral("(?:src|href)\\s*=\\s*\"([^\"]*)\""));
    for (auto buttons :
         {reference::signButtons(), reference::vehicleButtons(), reference::codeButtons()}) {
        for (const ReferenceButton& b : buttons) {
            SCOPED_TRACE(b.fileName().toStdString());
            const QString path = folder + b.fileName();
            QFile file(path);
            // Ends the whole test at the first page that cannot be opened, since nothing after it
            // could be checked.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            EXPECT_FALSE(html.contains("<script", Qt::CaseInsensitive));
            EXPECT_TRUE(html.contains("materiał do nauki", Qt::CaseInsensitive));
            EXPECT_TRUE(html.contains("nie jest tekstem prawnym", Qt::CaseInsensitive));
            int pictures = 0;
            for (const auto& match : source.globalMatch(html)) {
                const QString target = match.captured(1);
                if (target.startsWith("https://") || target.startsWith('#') ||
                    match.captured(0).startsWith("href"))
                    continue;
                ++pictures;
                // A colon would mean a scheme or a drive letter. Without one the target is
                // relative, and the next check looks for it beside the page.
                EXPECT_FALSE(target.contains(':')) << target.toStdString();
                EXPECT_TRUE(QFileInfo::exists(folder + target)) << target.toStdString();
            }
            // A new view for each page, so that no title or error state carries over from the one
            // before.
            WebView view(QStringLiteral("v"));
            view.load(path);
            EXPECT_FALSE(view.showsErrorPage());
            EXPECT_GT(view.title().size(), 2);
            // A lower bound on the visible text, markup not counted, so that an empty or stub page
            // fails.
            EXPECT_GT(view.toPlainText().size(), 600);
            // Buttons 1 to 10 are the sign groups; pages of the other two menus have no minimum
            // number of pictures.
            if (b.number <= 10) {
                EXPECT_GE(pictures, 6) << "a sign page shows its signs";
            }
        }
    }
}

} // namespace
