// SPDX-License-Identifier: GPL-3.0-or-later
// The code menu pages: a guide through the traffic code, traffic control by hand, speed
// limits, and the fine and penalty-point tariffs.
#include "pages.h"

namespace pages {

namespace {

// Gives back the HTML for a picture and, as a side effect, queues the picture itself for writing.
// The tag and the file share one name, which is what ties the page to the image that main() saves
// in strony.
QString img(const QString& file, const QImage& image, QList<Picture>& pictures,
            const QString& alt) {
    // The file name alone decides whether a picture is already queued; the pixels are not
    // compared. The first image under a name wins, so two different images must never share a
    // name: the later tag would carry its own width and height but show the earlier picture.
    bool known = false;
    for (const Picture& p : pictures)
        known = known || p.file == file;
    if (!known)
        pictures.append({file, image});
    // Chained arg() calls fill the lowest marker left. The alternative text goes in last, so
    // nothing in it can be mistaken for a marker by a later call.
    return QStringLiteral("<img src=\"strony/%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
        .arg(file)
        .arg(image.width())
        .arg(image.height())
        .arg(html::esc(alt));
}

// Links to the pages of this group in the order given here, leaving out the page that asks. The
// name must equal the listed file exactly, extension included: the first page ends in html and the
// other four in htm. A mismatch drops nothing, and the page would then link to itself. A new page
// in the group needs an entry here to be reachable from the others.
const QList<html::Link> codeLinks(const QString& except) {
    const QList<html::Link> all = {{"kodeks.html", "Kodeks drogowy"},
                                   {"kierowanie-ruchem.htm", "Kierowanie ruchem"},
                                   {"predkosci.htm", "Dozwolone prędkości"},
                                   {"taryfmand.htm", "Taryfikator mandatów"},
                                   {"taryfpkt.htm", "Punkty karne"}};
    QList<html::Link> out;
    for (const html::Link& l : all) {
        if (l.file != except)
            out << l;
    }
    return out;
}

// One pass over the chapters builds the table of contents and the body side by side, and the two
// are joined when the page is put together. It uses no pictures, so it does not take the shared
// list.
Page kodeks() {
    struct Chapter {
        // Target name of the chapter, used by both the contents link and the heading. It must be
        // unique on the page and plain ASCII, since it is read as Latin-1 and put into attributes
        // unescaped.
        const char* anchor;
        // Plain text, escaped wherever it is used.
        const char* title;
        // Already HTML: bold marks are kept, so a literal ampersand or angle bracket must be
        // written as an entity.
        const char* text;
    };
    // The order here is the order on the page and in the contents list; the article numbers in the
    // titles rise with it.
    const Chapter chapters[] = {
        {"pojecia", "Pojęcia (art. 2)",
         "Ustawa zaczyna się słowniczkiem. Warto znać m.in.: <b>droga</b>, <b>jezdnia</b>, "
         "<b>pas ruchu</b>, <b>skrzyżowanie</b>, <b>obszar zabudowany</b>, <b>pojazd "
         "samochodowy</b>, <b>samochód ciężarowy</b>, <b>zespół pojazdów</b>, <b>dopuszczalna "
         "masa całkowita</b> (największa masa, z jaką pojazd może jechać) i <b>rzeczywista masa "
         "całkowita</b> (masa pojazdu z ładunkiem w danej chwili), <b>wyprzedzanie</b>, "
         "<b>wymijanie</b>, <b>omijanie</b>, <b>zatrzymanie</b> (do 1 minuty) i <b>postój</b>."},
        {"zasady", "Zasady ogólne (art. 3–5)",
         "Każdy uczestnik ruchu ma zachować ostrożność albo – gdy ustawa tego wymaga – "
         "szczególną ostrożność i unikać działań, które mogą zagrozić innym. Wolno liczyć na to, "
         "że inni przestrzegają przepisów, chyba że okoliczności wskazują inaczej (zasada "
         "ograniczonego zaufania). Kolejność ważności: polecenia osoby kierującej ruchem, "
         "sygnały świetlne, znaki drogowe, przepisy ustawy."},
        {"piesi", "Ruch pieszych (art. 11–15)",
         "Pieszy korzysta z chodnika lub drogi dla pieszych, a gdy ich nie ma – z pobocza lub "
         "lewej strony jezdni. Pieszy znajdujący się na przejściu ma pierwszeństwo przed "
         "każdym pojazdem, a pieszy wchodzący na przejście – przed pojazdem z wyjątkiem "
         "tramwaju. Kierujący zbliżający się do "
         "przejścia zmniejsza prędkość i zachowuje szczególną ostrożność."},
        {"pojazdy", "Ruch pojazdów (art. 16–33)",
         "Ruch prawostronny: jedź możliwie blisko prawej krawędzi jezdni. Prędkość dostosuj do "
         "warunków tak, by panować nad pojazdem (art. 19), i zachowaj bezpieczny odstęp od "
         "poprzedzającego pojazdu. Dalej ustawa opisuje zmianę kierunku i pasa ruchu, "
         "wymijanie, omijanie i cofanie, wyprzedzanie (art. 24), pierwszeństwo na "
         "skrzyżowaniach (art. 25–27, w tym reguła prawej ręki), przejazdy kolejowe (art. 28) "
         "oraz holowanie (art. 31)."},
        {"obowiazki", "Obowiązki kierującego (art. 38–45)",
         "Kierujący ma przy sobie prawo jazdy (także w aplikacji mObywatel); dowodu "
         "rejestracyjnego i polisy OC nie trzeba wozić – sprawdza się je w rejestrach. Kierujący i "
         "pasażerowie zapinają pasy bezpieczeństwa, dzieci podróżują w "
         "fotelikach zgodnie z przepisami. Nie wolno prowadzić po alkoholu (od 0,2 promila), po "
         "środkach działających podobnie ani korzystać podczas jazdy z telefonu trzymanego w "
         "ręce."},
        {"postoj", "Zatrzymanie i postój (art. 46–50)",
         "Zatrzymać się lub stanąć wolno tylko tam, gdzie nie zagraża to bezpieczeństwu i nie "
         "utrudnia ruchu. Zabronione jest to m.in. na przejeździe kolejowym i tramwajowym, na "
         "skrzyżowaniu i bliżej niż 10 m od niego, na przejściu dla pieszych i bliżej niż 10 m "
         "przed nim, na przystanku i bliżej niż 15 m od niego oraz w tunelu."},
        {"swiatla", "Używanie świateł (art. 51–52)",
         "Podczas jazdy światła mijania muszą być włączone przez całą dobę; w dzień przy dobrej "
         "przejrzystości powietrza można zamiast nich używać świateł do jazdy dziennej. Na "
         "unieruchomiony pojazd na jezdni trzeba włączyć światła awaryjne i wystawić trójkąt "
         "ostrzegawczy."},
        {"uprzywilejowane", "Pojazdy uprzywilejowane (art. 53–54)",
         "Pojazd jadący z włączonymi niebieskimi światłami błyskowymi i sygnałem dźwiękowym o "
         "zmiennym tonie jest uprzywilejowany: trzeba ułatwić mu przejazd, w razie potrzeby "
         "zjeżdżając na bok i zatrzymując się."},
        {"ladunek", "Ładunek i przewóz osób (art. 61–63)",
         "Ładunek rozmieszcza się i zabezpiecza tak, by nie przesuwał się, nie zagrażał "
         "bezpieczeństwu i nie zasłaniał świateł ani tablic rejestracyjnych. Wystający z tyłu "
         "ładunek oznacza się – w dzień chorągiewką, po zmroku światłem. Przepisy określają też "
         "warunki przewozu osób, w tym dzieci i zorganizowanych grup."},
        {"pojazd", "Warunki techniczne pojazdów (art. 66 i dalsze)",
         "Pojazd w ruchu musi być sprawny technicznie i wyposażony zgodnie z przepisami (m.in. "
         "trójkąt ostrzegawczy i gaśnica, w pojazdach ciężarowych i autobusach również inne "
         "wymagane wyposażenie). Okresowe badania techniczne przeprowadza stacja kontroli "
         "pojazdów."},
    };
    // The contents list is a single paragraph with a line break after each link, closed once the
    // loop is done.
    QString toc = QStringLiteral("<p>");
    QString body;
    for (const Chapter& c : chapters) {
        // The link takes its target from the same field as the heading below, so the two cannot
        // drift apart. Titles hold Polish letters and dashes and must be decoded as UTF-8; read as
        // Latin-1, each of those characters would turn into two or three wrong ones.
        toc += QStringLiteral("<a href=\"#%1\">%2</a><br>")
                   .arg(QString::fromLatin1(c.anchor), html::esc(QString::fromUtf8(c.title)));
        body += html::h2(QString::fromUtf8(c.title), QString::fromLatin1(c.anchor));
        body += html::para(QString::fromUtf8(c.text));
    }
    toc += QStringLiteral("</p>\n");
    // Added after the loop and straight to the body, so the contents list holds only the chapters
    // of the act. The anchor still lets a link lead here.
    body += html::h2("Dla kierowcy kategorii C", "kategoriac");
    body += html::para(
        "Prawo jazdy kategorii C uprawnia do kierowania samochodem ciężarowym o dopuszczalnej "
        "masie całkowitej większej niż 3,5 t, także z przyczepą o dopuszczalnej masie całkowitej "
        "do 750 kg; cięższa przyczepa wymaga kategorii C+E. Kategoria C1 obejmuje samochody o "
        "dopuszczalnej masie całkowitej od 3,5 t do 7,5 t.");
    // Two headings, two cells in each row and two widths that add up to 100: keep the three in
    // step when adding a column.
    body += html::table(
        {"Czas pracy kierowcy (przepisy Unii Europejskiej)", "Zasada"},
        {{"dzienny czas jazdy", "do 9 godzin, dwa razy w tygodniu do 10 godzin"},
         {"przerwa", "co najmniej 45 minut po 4,5 godziny jazdy (może być podzielona na 15 i 30 "
                     "minut)"},
         {"tygodniowy czas jazdy", "do 56 godzin, w dwóch kolejnych tygodniach razem do 90 "
                                   "godzin"},
         {"odpoczynek dobowy", "co najmniej 11 godzin (między odpoczynkami tygodniowymi "
                               "najwyżej trzy razy skrócony do 9 godzin)"},
         {"rejestracja", "czas jazdy, pracy i odpoczynku zapisuje tachograf; kierowca ma przy "
                         "sobie kartę kierowcy"}},
        {40, 60});
    body += html::para(
        "Pełne, aktualne teksty ustaw znajdziesz w Internetowym Systemie Aktów Prawnych: "
        "<a href=\"https://isap.sejm.gov.pl/\">isap.sejm.gov.pl</a> (strona otworzy się w "
        "przeglądarce internetowej).");
    // The file name appears twice, as the name to save under and as the link to leave out. Change
    // both together, and the entry in codeLinks() as well.
    return {"kodeks.html",
            html::page("Kodeks drogowy – przewodnik",
                       "Podstawą przepisów ruchu jest ustawa Prawo o ruchu drogowym, nazywana "
                       "potocznie kodeksem drogowym. Ten przewodnik streszcza jej najważniejsze "
                       "części w kolejności, w jakiej występują w ustawie. Znaki i sygnały "
                       "opisuje osobne rozporządzenie – zobacz strony znaków drogowych.",
                       toc + body, codeLinks("kodeks.html"))};
}

// Turns each signal into a table row with its picture on the left and its meaning on the right,
// then adds who may direct traffic and how their orders rank.
Page handSignals(QList<Picture>& pictures) {
    struct Signal {
        // Selects the drawing and also numbers the picture file, so each row needs its own value;
        // with a repeated one, img() would keep a single picture for both rows.
        int pose;
        // Serves twice: as the bold heading of the row and as the alternative text of the picture.
        const char* title;
        const char* meaning;
    };
    // The trailing underscore matters: the bare word is a keyword macro in Qt's headers and would
    // not compile as a variable name.
    const Signal signals_[] = {
        {0, "Postawa bokiem",
         "Osoba kierująca ruchem zwrócona bokiem do nadjeżdżających: "
         "<b>zezwolenie na wjazd</b> na skrzyżowanie lub odcinek drogi za "
         "nią; dla pieszych – zezwolenie na wejście na jezdnię. Odpowiada "
         "sygnałowi zielonemu."},
        {1, "Postawa przodem lub tyłem",
         "Osoba zwrócona przodem lub tyłem do nadjeżdżających: "
         "<b>zakaz wjazdu</b> na skrzyżowanie lub odcinek drogi "
         "za nią; dla pieszych – zakaz wejścia na jezdnię. "
         "Odpowiada sygnałowi czerwonemu."},
        {2, "Ręka podniesiona do góry",
         "<b>Uwaga – zmiana sygnału.</b> Dla tych, którzy mieli "
         "wjazd otwarty, za chwilę będzie zakaz; dla tych, którzy "
         "czekali – za chwilę wjazd zostanie otwarty. Odpowiada "
         "sygnałowi żółtemu lub czerwonemu z żółtym."},
        {3, "Ręka wyciągnięta poziomo",
         "Ręka wyciągnięta poziomo, poprzecznie do kierunku jazdy "
         "zbliżających się pojazdów, oznacza <b>zakaz wjazdu</b> "
         "za osobę kierującą ruchem."},
        {4, "Tarcza do zatrzymywania pojazdów",
         "<b>Nakaz zatrzymania pojazdu.</b> W dzień daje "
         "się go tarczą do zatrzymywania pojazdów lub "
         "ręką, po zmroku – tarczą ze światłem "
         "odblaskowym lub latarką ze światłem czerwonym, "
         "poruszaną wahadłowo."},
    };
    QList<QStringList> rows;
    for (const Signal& s : signals_) {
        // The picture is queued while the row is being built. For pose 2 the file is ruch-2.png,
        // drawn by art::handSignal(2). The title is escaped in both places, while the meaning
        // keeps its bold marks.
        rows << QStringList{
            QStringLiteral("<p align=\"center\">%1</p>")
                .arg(img(QStringLiteral("ruch-%1.png").arg(s.pose), art::handSignal(s.pose),
                         pictures, QString::fromUtf8(s.title))),
            QStringLiteral("<b>%1</b><br>%2")
                .arg(html::esc(QString::fromUtf8(s.title)), QString::fromUtf8(s.meaning))};
    }
    // The picture column gets 24% of the width and the text the other 76%.
    QString body = html::table({"Sygnał", "Znaczenie"}, rows, {24, 76});
    body += html::h2("Kto może kierować ruchem");
    // Items end in semicolons and the last in a full stop, as they read as one sentence; keep that
    // when adding to the end.
    body += html::list({
        "policjant, a także żołnierz Żandarmerii Wojskowej i funkcjonariusz Straży Granicznej "
        "w zakresie swoich zadań;",
        "inspektor Inspekcji Transportu Drogowego i strażnik gminny (miejski) – w zakresie "
        "określonym w przepisach;",
        "pracownik kolei na przejeździe kolejowym, osoba wykonująca roboty na drodze lub "
        "działająca w imieniu zarządcy drogi;",
        "osoba nadzorująca bezpieczne przejście dzieci przez jezdnię w wyznaczonym miejscu – "
        "daje sygnał do zatrzymania, unosząc tarczę ze znakiem „stop”.",
    });
    body +=
        html::box("Co jest najważniejsze",
                  "Polecenia i sygnały osoby kierującej ruchem mają pierwszeństwo przed sygnałami "
                  "świetlnymi i znakami drogowymi. Gdy policjant kieruje ruchem na skrzyżowaniu z "
                  "sygnalizacją, stosujesz się do jego poleceń, nie do świateł.");
    return {"kierowanie-ruchem.htm",
            html::page("Kierowanie ruchem",
                       "Osoba kierująca ruchem daje sygnały postawą i ruchem rąk. Znaczenie "
                       "sygnału zależy od tego, jak jest do ciebie zwrócona.",
                       body, codeLinks("kierowanie-ruchem.htm"))};
}

// A strip of speed signs opens the page, followed by the table of general limits, the special
// cases and a box on choosing a suitable speed.
Page speeds(QList<Picture>& pictures) {
    QString signs = QStringLiteral("<p align=\"center\">");
    // These are exactly the values found in the table of general limits below, in rising order, so
    // a change to one calls for a look at the other. A limit of 50 gives predkosc-50.png with the
    // alternative text 50 km/h; as the number is part of the name, each sign has a file of its
    // own.
    for (int limit : {20, 50, 70, 80, 90, 100, 120, 140})
        signs += img(QStringLiteral("predkosc-%1.png").arg(limit), art::speedSign(limit, 60),
                     pictures, QStringLiteral("%1 km/h").arg(limit)) +
                 QStringLiteral("&nbsp;&nbsp;");
    signs += QStringLiteral("</p>\n");
    QString body = signs;
    body += html::h2("Prędkości dopuszczalne (km/h)");
    // Four columns, so every row has four cells and the widths 31, 23, 30 and 16 add up to 100.
    // The third heading is set in bold, which works because html::table() does not escape
    // headings. All cells are text, which lets the bus column hold two values and an asterisk.
    body += html::table(
        {"Miejsce lub droga",
         "samochód osobowy, motocykl, samochód ciężarowy o dopuszczalnej masie całkowitej do 3,5 t",
         "<b>samochód ciężarowy o dopuszczalnej masie całkowitej ponad 3,5 t, zespół pojazdów</b> "
         "(np. samochód z przyczepą, ciągnik siodłowy z naczepą)",
         "autobus"},
        {{"strefa zamieszkania", "20", "20", "20"},
         {"obszar zabudowany", "50", "50", "50"},
         {"autostrada", "140", "80", "80 (100*)"},
         {"droga ekspresowa dwujezdniowa", "120", "80", "80 (100*)"},
         {"droga ekspresowa jednojezdniowa", "100", "80", "80 (100*)"},
         {"droga dwujezdniowa, co najmniej dwa pasy w każdym kierunku", "100", "80", "80"},
         {"pozostałe drogi poza obszarem zabudowanym", "90", "70", "70"}},
        {31, 23, 30, 16});
    // Explains the asterisk in the bus column of the motorway row and the two express road rows,
    // so it has to follow that table directly. It is written out by hand because html::para()
    // cannot set the small print class.
    body += QStringLiteral(
        "<p class=\"maly\">* autobus spełniający dodatkowe warunki techniczne może jechać po "
        "autostradzie i drodze ekspresowej do 100 km/h.</p>\n");
    body += html::h2("Inne ograniczenia");
    // Situations that do not fit the grid of roads and vehicles above. The last row has no number,
    // as the sign itself sets the value.
    body += html::table(
        {"Sytuacja", "Prędkość"},
        {{"obszar zabudowany – przez całą dobę", "50 km/h"},
         {"strefa zamieszkania (znak D-40)", "20 km/h"},
         {"ciągnik rolniczy, pojazd wolnobieżny i zespoły z nimi", "30 km/h"},
         {"motorower", "45 km/h"},
         {"pojazd holujący inny pojazd", "30 km/h w obszarze zabudowanym, 60 km/h poza nim"},
         {"znak B-33 lub strefa B-43", "prędkość podana na znaku (także wyższa lub niższa niż "
                                       "ogólna)"}},
        {60, 40});
    body += html::box(
        "Prędkość bezpieczna",
        "Limit to górna granica, nie zalecenie. Jedź tak szybko, by panować nad pojazdem w "
        "danych warunkach: uwzględnij widoczność, stan nawierzchni, natężenie ruchu, ładunek i "
        "masę pojazdu. Ciężki samochód potrzebuje znacznie dłuższej drogi hamowania niż osobowy.");
    return {"predkosci.htm",
            html::page("Dozwolone prędkości",
                       "Prędkość dopuszczalna zależy od rodzaju pojazdu i drogi. Znaki mogą ją "
                       "zmienić na danym odcinku; gdy znaku nie ma, obowiązują wartości z "
                       "tabeli.",
                       body, codeLinks("predkosci.htm"))};
}

// Speeding: over the limit by, fine, points.
const QList<QStringList> speeding = {
    {"do 10 km/h", "50 zł", "1"},    {"11–15 km/h", "100 zł", "2"},
    {"16–20 km/h", "200 zł", "3"},   {"21–25 km/h", "300 zł", "5"},
    {"26–30 km/h", "400 zł", "7"},   {"31–40 km/h", "800 zł", "9"},
    {"41–50 km/h", "1000 zł", "11"}, {"51–60 km/h", "1500 zł", "13"},
    {"61–70 km/h", "2000 zł", "14"}, {"71 km/h i więcej", "2500 zł", "15"},
};

// Same cell order as the speeding list: offence, fine, points. Every row needs all three, because
// offenceRows() reads them by position. Both tariff pages draw on this list, so a changed amount
// or a new offence shows up on each without further edits.
const QList<QStringList> otherOffences = {
    {"nieustąpienie pierwszeństwa pieszemu na przejściu dla pieszych", "1500 zł", "15"},
    {"wyprzedzanie pojazdu na przejściu dla pieszych lub bezpośrednio przed nim", "1500 zł", "15"},
    {"wjazd na przejazd kolejowy, gdy zapory są opuszczone lub zaczęły się opuszczać", "2000 zł",
     "15"},
    {"niezastosowanie się do sygnału czerwonego", "500 zł", "15"},
    {"korzystanie podczas jazdy z telefonu trzymanego w ręce", "500 zł", "12"},
    {"jazda bez zapiętych pasów bezpieczeństwa", "100 zł", "5"},
    {"postój na miejscu dla pojazdu osoby niepełnosprawnej bez uprawnienia", "800 zł", "5"},
};

// Cuts the three-cell rows down to the columns asked for. Mind the order of the flags: points come
// first in the call, but the fine comes first in the table. Two bools swapped by mistake still
// compile and put the wrong column on the page.
QString offenceRows(const QList<QStringList>& rows, bool points, bool fine) {
    QList<QStringList> out;
    for (const QStringList& r : rows) {
        QStringList row{r[0]};
        // Fine before points, the same order as the headings below. The row for parking in a
        // disabled person's place becomes the offence and 800 zł for the fines page, or the
        // offence and 5 for the points page.
        if (fine)
            row << r[1];
        if (points)
            row << r[2];
        out << row;
    }
    // The headings are picked by the same two tests as the cells, which keeps every column under
    // its own heading.
    QStringList header{"Wykroczenie"};
    if (fine)
        header << "Mandat";
    if (points)
        header << "Punkty";
    // Three columns share the width as 64, 18 and 18, two as 75 and 25; both sets add up to 100.
    return html::table(header, out, fine && points ? QList<int>{64, 18, 18} : QList<int>{75, 25});
}

// The money half of the tariff. It shares its two source lists with points(), so the offences are
// the same and in the same order on both pages.
Page fines() {
    QString body;
    body += html::h2("Przekroczenie prędkości");
    // Takes the first two cells of each speeding row: 31–40 km/h gives 800 zł here, while the 9
    // points of the same row appear on the points page. The loop is separate from offenceRows()
    // because the first heading is different.
    QList<QStringList> rows;
    for (const QStringList& r : speeding)
        rows << QStringList{r[0], r[1]};
    body += html::table({"Przekroczenie o", "Mandat"}, rows, {60, 40});
    body += html::h2("Wybrane inne wykroczenia");
    // No points, only the fine.
    body += offenceRows(otherOffences, false, true);
    body += html::box(
        "Recydywa",
        "Za ponowne popełnienie w ciągu dwóch lat niektórych najpoważniejszych wykroczeń – "
        "m.in. przekroczenia prędkości o ponad 30 km/h i nieustąpienia pierwszeństwa pieszemu – "
        "mandat jest dwukrotnie wyższy.");
    // The link inside the text is a relative file name and must match the file points() returns;
    // nothing checks this when the pages are built.
    body += html::para(
        "Mandat przyjmuje się albo odmawia jego przyjęcia; po odmowie sprawa trafia do sądu. "
        "Przy przekroczeniu prędkości o ponad 50 km/h w obszarze zabudowanym policjant "
        "zatrzymuje dodatkowo prawo jazdy na 3 miesiące. Punkty karne za te wykroczenia "
        "podaje strona <a href=\"taryfpkt.htm\">Punkty karne</a>.");
    return {"taryfmand.htm",
            html::page("Taryfikator mandatów",
                       "Wysokość grzywien nakładanych mandatem określa taryfikator. Poniżej "
                       "wybrane, najczęstsze pozycje według stawek obowiązujących od 2022 "
                       "roku. Taryfikator bywa zmieniany – przed egzaminem sprawdź aktualne "
                       "stawki.",
                       body, codeLinks("taryfmand.htm"))};
}

// The counterpart of fines(): the rules on collecting points come first, then the same two lists
// with the third cell in place of the second.
Page points() {
    QString body;
    body += html::h2("Jak działają punkty karne");
    // The first item gives the span of a single offence, 1 to 15, and the tables below stay within
    // it: speeding starts at 1 and reaches 15, the other offences run from 5 to 15. Check this
    // sentence when the point values change.
    body += html::list({
        "Za jedno wykroczenie można otrzymać od 1 do 15 punktów.",
        "Granica to <b>24 punkty</b>. Po jej przekroczeniu kierowca jest kierowany na kontrolne "
        "sprawdzenie kwalifikacji (egzamin teoretyczny i praktyczny).",
        "Kierowca, który ma prawo jazdy krócej niż rok, traci uprawnienia po przekroczeniu "
        "<b>20 punktów</b> i musi ponownie przejść szkolenie i egzamin.",
        "Punkty są usuwane z ewidencji po roku od zapłacenia grzywny (lub od uprawomocnienia "
        "się orzeczenia).",
    });
    body += html::h2("Przekroczenie prędkości");
    // Takes the first and third cells, skipping the fine.
    QList<QStringList> rows;
    for (const QStringList& r : speeding)
        rows << QStringList{r[0], r[2]};
    body += html::table({"Przekroczenie o", "Punkty"}, rows, {60, 40});
    body += html::h2("Wybrane inne wykroczenia");
    // Only the points, with the flags the other way round from the call in fines().
    body += offenceRows(otherOffences, true, false);
    // Leads back to the fines page by its file name, so renaming that file means editing this text
    // too.
    body += html::para("Wysokość mandatów za te wykroczenia podaje strona "
                       "<a href=\"taryfmand.htm\">Taryfikator mandatów</a>.");
    return {"taryfpkt.htm",
            html::page("Punkty karne",
                       "Za naruszenia przepisów ruchu kierowca otrzymuje, obok mandatu, punkty "
                       "karne. Liczbę punktów za poszczególne naruszenia określa taryfikator "
                       "punktowy; poniżej wybrane pozycje według zasad obowiązujących od "
                       "września 2022 roku.",
                       body, codeLinks("taryfpkt.htm"))};
}

} // namespace

// The pages come in the same order as the links in codeLinks(). A braced list is evaluated from
// left to right, so the hand signal pictures are queued before the speed signs. Only these two
// pages add pictures; the other three are text alone and leave the list untouched.
QList<Page> codePages(QList<Picture>& pictures) {
    return {kodeks(), handSignals(pictures), speeds(pictures), fines(), points()};
}

} // namespace pages
