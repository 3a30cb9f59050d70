// SPDX-License-Identifier: GPL-3.0-or-later
// The exam car pages and the dashboard lamps.
#include "pages.h"

namespace pages {

namespace {

// Returns an image tag for a picture and queues the picture in the shared list unless its file
// name is already there. Width and height come from the image itself, so the tag matches the drawn
// size. The alt text is escaped here, but the file name goes in as given, so it has to be plain
// enough for a URL and an attribute.
QString img(const QString& file, const QImage& image, QList<Picture>& pictures, const QString& alt,
            const QString& align = {}) {
    // The file name alone decides whether a picture is known. If two callers use one name for
    // different drawings, the first is kept and the second is dropped, so a name must stand for
    // one drawing.
    bool known = false;
    for (const Picture& p : pictures)
        known = known || p.file == file;
    if (!known)
        pictures.append({file, image});
    // The markers are filled one by one up to the height; alt text and alignment then go in with a
    // single two-argument call. That way a percent sign followed by a digit in the alt text isn't
    // taken for the alignment marker.
    return QStringLiteral("<img src=\"strony/%1\" width=\"%2\" height=\"%3\" alt=\"%4\"%5>")
        .arg(file)
        .arg(image.width())
        .arg(image.height())
        .arg(html::esc(alt),
             align.isEmpty() ? QString() : QStringLiteral(" align=\"%1\"").arg(align));
}

// One exam car. The strings are plain literals: the file name is read as Latin-1, while name and
// intro hold Polish text or may do so and are read as UTF-8.
struct Model {
    // Serves as page name, as link target, as the key that keeps a page from linking to itself,
    // and as the stem of the side picture's name. It has to end in .htm for that last use.
    const char* file;
    const char* name;
    QColor colour;
    // Passed to art::carSide, which takes it modulo 3 for the roof and modulo 2 for the nose.
    // Values 0 to 4 give five different shapes, 5 would give a sixth, and 6 would look like 0
    // again.
    int style;
    // Plain text, not markup: vehiclePages escapes it before it goes on the page.
    const char* intro;
};

// The order here is the order of the pages and of the links between them. The lamp page takes the
// first 5 links as the cars, so that number has to change together with the number of entries.
const Model models[] = {
    {"yaris.htm", "Toyota Yaris", QColor(200, 30, 40), 0,
     "Toyota Yaris to mały, pięciodrzwiowy samochód miejski, przez lata spotykany w ośrodkach "
     "egzaminowania. Ma zwartą, dobrze widoczną z fotela kierowcy karoserię, co ułatwia "
     "parkowanie i jazdę po placu manewrowym."},
    {"clio.htm", "Renault Clio", QColor(40, 90, 190), 1,
     "Renault Clio to popularny samochód klasy małej z nadwoziem typu hatchback. Jak każdy "
     "samochód egzaminacyjny ma manualną skrzynię biegów, chyba że egzamin dotyczy prawa "
     "jazdy ograniczonego do pojazdów z automatyczną skrzynią."},
    {"grandepunto.htm", "Fiat Grande Punto", QColor(225, 225, 232), 2,
     "Fiat Grande Punto, następca Fiata Punto, to samochód miejski z nadwoziem typu hatchback. "
     "Na przycisku „Fiat Punto” w menu chodzi właśnie o ten model."},
    {"micra.htm", "Nissan Micra", QColor(240, 190, 30), 3,
     "Nissan Micra to niewielki samochód miejski o krótkim nadwoziu, łatwy do wyczucia przy "
     "parkowaniu i na łukach placu manewrowego."},
    {"fabia.htm", "Skoda Fabia", QColor(40, 140, 70), 4,
     "Skoda Fabia to samochód klasy małej z nadwoziem hatchback, często wybierany przez "
     "ośrodki szkolenia kierowców i ośrodki egzaminowania."},
};

// Builds the main part of one car page. Just the side picture depends on the model; the cockpit
// drawing, the tables and the advice are the same for all cars.
QString carBody(const Model& model, QList<Picture>& pictures) {
    // The picture name is derived from the page name, so yaris.htm gives yaris-bok.png and no two
    // models share a picture as long as their page names differ.
    const QString picture = img(QString::fromLatin1(model.file).replace(".htm", "-bok.png"),
                                art::carSide(model.colour, model.style, QSize(420, 190)), pictures,
                                QString::fromUtf8(model.name));
    // One fixed name for all cars: the first page queues the drawing and the later ones just get
    // the tag. The drawing is still made on each call, because img needs its size.
    const QString cockpit =
        img("kokpit.png", art::cockpit(QSize(520, 260)), pictures, "Deska rozdzielcza");
    QString body;
    body += QStringLiteral("<p align=\"center\">%1</p>\n").arg(picture);
    body += html::h2("Rozmieszczenie elementów obsługi");
    body += html::para(
        "Szczegóły wyglądu różnią się między modelami i rocznikami, ale elementy obsługi są "
        "rozmieszczone podobnie. Przed egzaminem usiądź w samochodzie i odszukaj każdy z nich.");
    body += QStringLiteral("<p align=\"center\">%1</p>\n").arg(cockpit);
    // The numbers 1 to 7 refer to the badges that art::cockpit paints on the picture above, so a
    // change of order or number must be made in both places. The first row links to the lamp page
    // that vehiclePages adds last. The column widths add up to 100.
    body += html::table(
        {"Nr", "Element", "Do czego służy"},
        {{"1", "zestaw wskaźników",
          "prędkościomierz, obrotomierz, wskaźnik paliwa i temperatury, "
          "kontrolki (zobacz stronę <a href=\"kontrolki.htm\">Kontrolki "
          "samochodowe</a>)"},
         {"2", "lewa dźwignia przy kierownicy",
          "kierunkowskazy, światła pozycyjne, mijania i "
          "drogowe, sygnał świetlny (mignięcie)"},
         {"3", "prawa dźwignia przy kierownicy",
          "wycieraczki i spryskiwacze szyby przedniej i "
          "tylnej"},
         {"4", "panel środkowy", "nawiew, ogrzewanie i ogrzewanie tylnej szyby, radio"},
         {"5", "włącznik świateł awaryjnych",
          "czerwony trójkąt; włączasz go np. przy postoju "
          "awaryjnym lub holowaniu"},
         {"6", "dźwignia zmiany biegów",
          "pięć biegów do przodu i wsteczny; biegi zmieniasz przy "
          "wciśniętym sprzęgle"},
         {"7", "środek kierownicy", "sygnał dźwiękowy (klakson), poduszka powietrzna kierowcy"}},
        {6, 30, 64});
    // These controls have no badge in the cockpit picture, so they are described in words instead
    // of being given a table number.
    body += html::para(
        "Poza zasięgiem rysunku: <b>pedały</b> – od lewej sprzęgło, hamulec, przyspieszenie; "
        "<b>hamulec postojowy</b> (ręczny) – dźwignia między fotelami; <b>otwieranie pokrywy "
        "silnika</b> – dźwignia pod deską rozdzielczą po stronie kierowcy i zaczep pod przednią "
        "krawędzią pokrywy; <b>wlew paliwa</b> – po tej stronie, którą wskazuje mała strzałka "
        "przy symbolu dystrybutora na wskaźniku paliwa.");
    body += html::h2("Przed ruszeniem");
    // The items are steps in the order they are carried out: the seat comes before the mirrors,
    // since moving the seat changes what the mirrors show.
    body += html::list({
        "Ustaw fotel (pedały wciśniesz do końca przy lekko ugiętych nogach), oparcie i zagłówek "
        "(górna krawędź na wysokości czubka głowy).",
        "Ustaw lusterko wewnętrzne i oba zewnętrzne tak, by widzieć jak najwięcej drogi za "
        "samochodem.",
        "Zapnij pasy bezpieczeństwa i sprawdź, czy zapięli je pasażerowie.",
        "Sprawdź, czy dźwignia biegów jest w położeniu neutralnym, wciśnij sprzęgło i uruchom "
        "silnik; obserwuj, czy gasną kontrolki.",
    });
    body += html::h2("Sprawdzenie stanu pojazdu");
    // Two cells per row to match the two headings, with widths 24 and 76 adding up to 100.
    body += html::table(
        {"Co", "Jak sprawdzić"},
        {{"światła", "pozycyjne, mijania, drogowe, kierunkowskazy, awaryjne, hamowania (stop), "
                     "cofania, przeciwmgłowe – włącz i obejrzyj lub poproś o pomoc drugą osobę"},
         {"sygnał dźwiękowy", "krótkie naciśnięcie środka kierownicy"},
         {"olej silnikowy", "bagnetem, na równym podłożu, przy wyłączonym silniku: poziom między "
                            "znakami MIN i MAX"},
         {"płyn chłodniczy", "w zbiorniczku wyrównawczym, przy zimnym silniku: między MIN i MAX"},
         {"płyn hamulcowy", "w zbiorniczku nad pompą hamulcową: między MIN i MAX"},
         {"płyn do spryskiwaczy", "w zbiorniczku z symbolem szyby i strumienia wody"},
         {"opony", "stan i ciśnienie; głębokość bieżnika w samochodzie osobowym nie mniejsza niż "
                   "1,6 mm"}},
        {24, 76});
    return body;
}

// One row of a lamp table. Name and meaning are plain UTF-8 text that lampTable escapes, so markup
// put in them would show up as text.
struct Lamp {
    // Selects the drawing in lampIcon and forms the picture name, so "olej" gives
    // kontrolka-olej.png. It must be ASCII and equal to one of the names tested there; with
    // another value the page gets a dark tile with no symbol.
    const char* id;
    const char* name;
    const char* meaning;
};

// The array decides under which heading a lamp is listed, not its colour. The colour is set in
// lampIcon by id, so moving an entry to another array also needs a change there.
const Lamp red[] = {
    {"olej", "ciśnienie oleju",
     "Za niskie ciśnienie oleju w silniku. Zatrzymaj się w bezpiecznym miejscu i wyłącz silnik; "
     "dalsza jazda grozi zatarciem."},
    {"akumulator", "ładowanie akumulatora",
     "Akumulator nie jest ładowany (np. uszkodzony alternator lub pasek napędowy). Dojedziesz "
     "tylko na zapasie energii."},
    {"temperatura", "temperatura płynu chłodzącego",
     "Silnik się przegrzewa. Zatrzymaj się i wyłącz silnik; nie odkręcaj korka gorącego układu."},
    {"hamulec", "układ hamulcowy / hamulec postojowy",
     "Zaciągnięty hamulec postojowy, a przy zwolnionym – za niski poziom płynu hamulcowego lub "
     "usterka hamulców."},
    {"poduszka", "poduszki powietrzne",
     "Usterka poduszek powietrznych lub napinaczy pasów; mogą nie zadziałać przy zderzeniu."},
    {"pasy", "niezapięte pasy bezpieczeństwa", "Kierowca lub pasażer nie zapiął pasów."},
};

const Lamp amber[] = {
    {"abs", "ABS",
     "Usterka układu zapobiegającego blokowaniu kół. Hamulce działają, ale koła mogą się "
     "blokować."},
    {"silnik", "kontrola silnika",
     "Usterka silnika lub układu wydechowego wykryta przez komputer; odwiedź serwis."},
    {"esp", "układ stabilizacji toru jazdy",
     "Miga, gdy układ właśnie działa (poślizg); świeci stale przy usterce lub wyłączonym "
     "układzie."},
    {"paliwo", "rezerwa paliwa", "W zbiorniku zostało niewiele paliwa – zatankuj."},
    {"swiece", "świece żarowe",
     "Silnik wysokoprężny (diesel): podgrzewanie przed rozruchem; uruchom silnik, gdy zgaśnie."},
    {"opony", "ciśnienie w oponach", "Ciśnienie w co najmniej jednej oponie jest za niskie."},
    {"przeciwmgielne-tylne", "tylne światło przeciwmgłowe",
     "Włączone tylne światło przeciwmgłowe; wolno go używać, gdy widoczność jest mniejsza niż 50 "
     "m, a po jej poprawie trzeba je wyłączyć."},
};

// The green and blue lamps share one table; "drogowe" is the blue one and the others are drawn in
// green.
const Lamp greenBlue[] = {
    {"mijania", "światła mijania",
     "Włączone światła mijania (w Polsce obowiązkowe przez całą dobę, chyba że pojazd ma światła "
     "do jazdy dziennej, a jest dobra przejrzystość powietrza)."},
    {"drogowe", "światła drogowe",
     "Włączone światła drogowe (niebieska kontrolka). Wyłącz je, zanim oślepisz innych."},
    {"przeciwmgielne-przednie", "przednie światła przeciwmgłowe",
     "Włączone przednie światła przeciwmgłowe."},
    {"postojowe", "światła pozycyjne", "Włączone światła pozycyjne."},
    {"kierunkowskazy", "kierunkowskazy",
     "Miga razem z kierunkowskazem; szybkie miganie zwykle oznacza przepaloną żarówkę."},
    {"tempomat", "tempomat", "Włączony układ utrzymywania stałej prędkości."},
    {"przyczepa", "kierunkowskazy przyczepy",
     "Kierunkowskazy przyczepy działają – kontrolka spotykana w samochodach ciężarowych i "
     "ciągnikach."},
};

// Turns one of the lamp arrays into a two-column table, keeping the array's order. It takes a
// pointer and a count because the arrays differ in length, and it queues each lamp picture through
// img on the way.
QString lampTable(const Lamp* lamps, int count, QList<Picture>& pictures) {
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        const QString id = QString::fromLatin1(lamps[i].id);
        // The first cell is ready markup from img around a 56 pixel tile; the second escapes its
        // texts before wrapping them in tags. Both texts go into one arg call, so a percent sign
        // in the name can't disturb the meaning.
        rows << QStringList{QStringLiteral("<p align=\"center\">%1</p>")
                                .arg(img("kontrolka-" + id + ".png", art::dashboardLamp(id, 56),
                                         pictures, QString::fromUtf8(lamps[i].name))),
                            QStringLiteral("<b>%1</b><br>%2")
                                .arg(html::esc(QString::fromUtf8(lamps[i].name)),
                                     html::esc(QString::fromUtf8(lamps[i].meaning)))};
    }
    return html::table({"Kontrolka", "Znaczenie"}, rows, {14, 86});
}

} // namespace

// Returns the car pages in table order followed by the lamp page, and adds their pictures to the
// caller's list. Starting from an empty list that makes 6 pages and 26 pictures: 5 side views, 1
// cockpit and 20 lamps.
QList<Page> vehiclePages(QList<Picture>& pictures) {
    QList<Page> out;
    // Collected before any page is built, because the first car page already links to those that
    // come after it.
    QList<html::Link> links;
    for (const Model& m : models)
        links << html::Link{QString::fromLatin1(m.file), QString::fromUtf8(m.name)};
    // Has to stay behind the cars: the lamp page cuts its own link off by taking the leading
    // entries.
    links << html::Link{"kontrolki.htm", "Kontrolki samochodowe"};
    for (const Model& m : models) {
        QList<html::Link> others;
        for (const html::Link& l : links) {
            // Leaves out the page's own link. The Yaris page, for example, keeps five links: four
            // other cars and the lamps.
            if (l.file != QString::fromLatin1(m.file))
                others << l;
        }
        out << Page{QString::fromLatin1(m.file),
                    html::page(QString::fromUtf8(m.name) + " – samochód egzaminacyjny",
                               html::esc(QString::fromUtf8(m.intro)), carBody(m, pictures),
                               others)};
    }
    QString body;
    body += html::para(
        "Kolor kontrolki mówi, jak pilna jest sprawa: <b>czerwona</b> – usterka groźna dla "
        "bezpieczeństwa lub silnika, zatrzymaj się w bezpiecznym miejscu; <b>żółta "
        "(pomarańczowa)</b> – ostrzeżenie, sprawdź przyczynę jak najszybciej; <b>zielona lub "
        "niebieska</b> – informacja, że urządzenie jest włączone. Po uruchomieniu silnika "
        "większość kontrolek powinna zgasnąć.");
    body += html::h2("Kontrolki czerwone");
    // std::size needs the array itself, so the count is taken here; inside lampTable there is just
    // a pointer left.
    body += lampTable(red, int(std::size(red)), pictures);
    body += html::h2("Kontrolki żółte");
    body += lampTable(amber, int(std::size(amber)), pictures);
    body += html::h2("Kontrolki zielone i niebieskie");
    body += lampTable(greenBlue, int(std::size(greenBlue)), pictures);
    body += html::box(
        "W samochodzie ciężarowym",
        "Kierowca kategorii C spotka też m.in. kontrolki ciśnienia powietrza w układzie "
        "hamulcowym (za niskie ciśnienie – nie ruszaj), usterki hamulców przyczepy, zwalniacza "
        "(retardera) i blokady mechanizmu różnicowego. Ich symbole i położenie opisuje "
        "instrukcja obsługi pojazdu.");
    // The first five links are the cars, which leaves out the link from this page to itself.
    out << Page{"kontrolki.htm",
                html::page("Kontrolki samochodowe",
                           "Kontrolki na desce rozdzielczej informują o działaniu urządzeń i o "
                           "usterkach. Symbole są w większości samochodów podobne; dokładne "
                           "znaczenie podaje instrukcja obsługi pojazdu.",
                           body, links.mid(0, 5))};
    return out;
}

} // namespace pages
