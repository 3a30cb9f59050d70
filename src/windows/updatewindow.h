// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Clock;
class QLabel;
class QFrame;
class Timer;
class WebView;

// "Aktualizacje" (updateform): tells the learner whether the installed version is current.
// Its creation starts loading the update page "/updates/twersja20c.html" of the maker's site
// into UpdateWebBrowser; the page's title, a two-digit version number, is compared with
// `wersja` (20) each time the browser reports a loaded document:
// - a different version: "Twoje wersja NIE jest aktualna.", Label2 and the page are shown;
// - the same version: the current-version message, and Timer1 (2000 ms) starts and hides the
//   window at every tick for the rest of the run;
// - a title that is not two characters (our error page when the site cannot be reached): the
//   no-connection message, and the page area is hidden.
// Showing the window never checks again.
class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    // `site` is the maker's site (scheme and host, e.g. "https://kelvana.example").
    explicit UpdateWindow(Clock& clock, QWidget* parent = nullptr);
    UpdateWindow(Clock& clock, const QString& site, QWidget* parent = nullptr);

    int wersja = 0;

    QLabel* label() const { return Label1; }
    QLabel* label2() const { return Label2; }
    QFrame* panel() const { return updatepanel; }
    WebView* browser() const { return UpdateWebBrowser; }
    Timer* timer() const { return Timer1; }

    void FormCreate(const QString& site);
    void UpdateWebBrowserDocumentComplete();
    void Timer1Timer();

    static const QString checkingText;
    static const QString outdatedText;
    static const QString noConnectionText;
    static const QString downloadText;
    static QString currentText(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* updatepanel = nullptr;
    WebView* UpdateWebBrowser = nullptr;
    Timer* Timer1 = nullptr;
    QPixmap background_;
};
