// SPDX-License-Identifier: GPL-3.0-or-later
// The ten pages of sign groups.
#include "pages.h"

#include "signart.h"

#include <QtGlobal>

namespace pages {

// Turns one table entry into a row for html::signTable and, as a side effect, adds the sign's
// image to pictures. The caller owns that list and can pass the same one for many signs, which
// lets one list collect the images of several pages. A sign without a drawing still gets a row
// with its code, name and meaning; just the picture fields stay unassigned and the list is left
// untouched.
html::SignRow signRow(const Sign& sign, QList<Picture>& pictures, int height) {
    html::SignRow row;
    // The tables hold Polish text as plain narrow literals, so the bytes must be decoded
    // explicitly as UTF-8. Source saved in another encoding would garble letters such as ę or ł in
    // the name and meaning.
    row.code = QString::fromUtf8(sign.code);
    row.name = QString::fromUtf8(sign.name);
    row.meaning = QString::fromUtf8(sign.meaning);
    // The lookup uses the code exactly as written in the table, for example "A-6a", and before any
    // lower-casing. A typo in a code therefore does not fail: if the misspelt code has no drawing,
    // the row simply appears without a picture.
    if (signart::has(row.code)) {
        // Rendering comes before the check for a known picture because the row needs the image
        // size in either case. A sign met a second time is drawn again, but then only its width
        // and height are used.
        const QImage image = signart::render(row.code, height);
        // The file name comes from the code alone: "B-13a" gives "b-13a.png". The height is not
        // part of it, so one code has one file name whatever size is asked for, and two codes that
        // differ only in letter case would share a file.
        row.picture = row.code.toLower() + QStringLiteral(".png");
        // The size is read back from the image, not taken from the height argument, because the
        // width depends on the sign's shape and is known only after rendering.
        row.pictureWidth = image.width();
        row.pictureHeight = image.height();
        // The name check keeps one entry per file when the same sign is requested again through
        // the same list. The first image stays and a later one is dropped, so requests for one
        // code should use the same height; otherwise the size in the later row would not match the
        // stored image.
        bool known = false;
        for (const Picture& p : pictures)
            known = known || p.file == row.picture;
        // The name in the row and the name stored with the image are the same string, which is
        // what ties the table's picture reference to the entry the caller receives.
        if (!known)
            pictures.append({row.picture, image});
    }
    return row;
}

// Builds the navigation list for the sign pages, leaving out the page whose file name is passed
// in, so that a page does not link to itself. With "zakazu.htm" the result has nine links,
// starting with "ostrzegawcze.htm" and then "nakazu.htm". A name that matches nothing, such as
// that of a page outside this set, gives the full ten.
QList<html::Link> signLinks(const QString& except) {
    // The file names must match those passed to group in signPages character for character. A
    // mismatch would leave a dead link on the other pages and make the page link to itself as
    // well. The names are plain ASCII while the labels keep Polish letters, as in
    // "uzupelniajace.htm" and "uzupełniające". The order is that of signPages, and a new sign page
    // needs an entry in both places.
    const QList<html::Link> all = {
        {"ostrzegawcze.htm", "ostrzegawcze"},
        {"zakazu.htm", "zakazu"},
        {"nakazu.htm", "nakazu"},
        {"informacyjne.htm", "informacyjne"},
        {"kierunku.htm", "kierunku"},
        {"uzupelniajace.htm", "uzupełniające"},
        {"tabliczki.htm", "tabliczki"},
        {"dodatkowe.htm", "dodatkowe"},
        {"poziome.htm", "poziome"},
        {"swietlne.htm", "sygnały świetlne"},
    };
    QList<html::Link> out;
    for (const html::Link& link : all) {
        // The comparison is exact and case-sensitive, so "Zakazu.htm" would not exclude
        // "zakazu.htm".
        if (link.file != except)
            out << link;
    }
    return out;
}

namespace {

// Assembles one complete page from a table of signs: it converts the signs to rows, collecting
// their images in pictures, then wraps the table with title, lead and links. The text in after is
// markup placed directly below the table, usually made with html::box. Since after stands before
// height in the parameter list, a call that changes only the height must pass an empty QString
// first. The height is handed to the renderer for each sign on the page, with 72 as the default.
Page group(const QString& file, const QString& title, const QString& lead, const QList<Sign>& signs,
           QList<Picture>& pictures, const QString& after = {}, int height = 72) {
    // Rows keep the order of the table, so the order of entries in the lists below is the order a
    // reader sees. Nothing here sorts them by code.
    QList<html::SignRow> rows;
    for (const Sign& s : signs)
        rows << signRow(s, pictures, height);
    // The rows must be complete before this line, since the table is rendered to text here. The
    // same file value names the page and selects the link to omit, so the two cannot drift apart
    // within one page.
    return {file, html::page(title, lead, html::signTable(rows) + after, signLinks(file))};
}

// Each entry is code, name, meaning, in that order. Neighbouring literals are joined by the
// compiler without a separator, so a piece that continues on the next line must end in a space,
// and a comma marks the start of the next field. The codes need not be consecutive: the list goes
// from A-12a straight to A-14. Some meanings lean on a neighbour, such as A-2, which says "like
// A-1", so an entry cannot be removed or moved without reading the texts around it.
const QList<Sign> warning = {
    {"A-1", "niebezpieczny zakręt w prawo",
     "Ostrzega przed zakrętem o ograniczonej widoczności lub małym promieniu. Zwolnij przed "
     "wejściem w łuk, nie hamuj gwałtownie w zakręcie."},
    {"A-2", "niebezpieczny zakręt w lewo", "Jak A-1, zakręt w lewą stronę."},
    {"A-3", "niebezpieczne zakręty – pierwszy w prawo",
     "Dwa lub więcej zakrętów następujących po sobie, pierwszy w prawo."},
    {"A-4", "niebezpieczne zakręty – pierwszy w lewo", "Dwa lub więcej zakrętów, pierwszy w lewo."},
    {"A-5", "skrzyżowanie dróg",
     "Skrzyżowanie dróg równorzędnych: pierwszeństwo mają pojazdy nadjeżdżające z prawej strony."},
    {"A-6a", "skrzyżowanie z drogą podporządkowaną występującą po obu stronach",
     "Jedziesz drogą z pierwszeństwem; drogi poprzeczne są podporządkowane."},
    {"A-6b", "skrzyżowanie z drogą podporządkowaną występującą po prawej stronie",
     "Droga podporządkowana dochodzi z prawej strony."},
    {"A-6c", "skrzyżowanie z drogą podporządkowaną występującą po lewej stronie",
     "Droga podporządkowana dochodzi z lewej strony."},
    {"A-7", "ustąp pierwszeństwa",
     "Ustąp pierwszeństwa pojazdom na drodze, na którą wjeżdżasz. W odróżnieniu od innych znaków "
     "ostrzegawczych stoi tuż przed skrzyżowaniem."},
    {"A-8", "skrzyżowanie o ruchu okrężnym",
     "Uprzedza o skrzyżowaniu o ruchu okrężnym. O pierwszeństwie na wjeździe decydują znaki przy "
     "wlocie (zwykle A-7 razem z C-12)."},
    {"A-9", "przejazd kolejowy z zaporami",
     "Przejazd wyposażony w zapory lub półzapory. Zachowaj szczególną ostrożność; nie wjeżdżaj, "
     "gdy zapory się opuszczają lub są opuszczone."},
    {"A-10", "przejazd kolejowy bez zapór",
     "Przejazd bez zapór i półzapór: przed wjazdem upewnij się, że nie zbliża się pociąg."},
    {"A-11", "nierówna droga", "Nierówności nawierzchni: wyboje, garby, przełomy."},
    {"A-11a", "próg zwalniający", "Próg spowalniający ruch; przejedź go powoli."},
    {"A-12a", "zwężenie jezdni – dwustronne", "Jezdnia zwęża się z obu stron."},
    {"A-14", "roboty na drodze", "Miejsce robót drogowych: zwolnij, uważaj na ludzi i maszyny."},
    {"A-15", "śliska jezdnia", "Odcinek, na którym jezdnia może być śliska (np. po deszczu)."},
    {"A-16", "przejście dla pieszych",
     "Uprzedza o przejściu dla pieszych, zwłaszcza słabo widocznym."},
    {"A-17", "dzieci", "Miejsce, gdzie na drogę mogą wybiegać dzieci (szkoły, place zabaw)."},
    {"A-18a", "zwierzęta gospodarskie",
     "Możliwe pojawienie się lub przepędzanie zwierząt gospodarskich."},
    {"A-18b", "zwierzęta dzikie", "Odcinek, na którym dzikie zwierzęta często przekraczają drogę."},
    {"A-20", "odcinek jezdni o ruchu dwukierunkowym",
     "Za znakiem ruch odbywa się w obu kierunkach (np. po odcinku jednokierunkowym)."},
    {"A-21", "tramwaj", "Miejsce, w którym tramwaj przecina jezdnię lub wjeżdża na nią."},
    {"A-22", "niebezpieczny zjazd",
     "Stromy spadek drogi; liczba podaje nachylenie. Zjeżdżaj na niższym biegu, hamując "
     "silnikiem."},
    {"A-23", "stromy podjazd", "Stromy podjazd; pojazd ciężki może znacznie zwolnić."},
    {"A-24", "rowerzyści", "Miejsce, w którym rowerzyści wjeżdżają na jezdnię lub ją przecinają."},
    {"A-29", "sygnały świetlne",
     "Sygnalizacja świetlna w miejscu, w którym kierowca może się jej nie spodziewać."},
    {"A-30", "inne niebezpieczeństwo",
     "Niebezpieczeństwo innego rodzaju; jego rodzaj może podać tabliczka pod znakiem."},
    {"A-32", "oszronienie jezdni",
     "Odcinek, na którym jezdnia łatwo pokrywa się szronem lub lodem (mosty, wiadukty)."},
};

// Several entries come in pairs that refer to each other by code: B-27 ends B-25, B-28 ends B-26,
// B-34 ends B-33 and B-43 runs until B-44. B-42 names B-25, B-26 and B-33 together, so a change to
// one of these codes has to be followed through the others. B-5 and B-26 speak of permissible
// total mass above 3.5 t, whereas B-18 is about the actual mass at the moment of passing; the two
// terms must not be swapped. The "…" in the names of B-15 to B-19 stands where the real sign
// carries a number.
const QList<Sign> prohibition = {
    {"B-1", "zakaz ruchu w obu kierunkach",
     "Zakaz ruchu wszelkich pojazdów, także kolumn pieszych oraz jeźdźców i poganiaczy."},
    {"B-2", "zakaz wjazdu",
     "Zakaz wjazdu na drogę lub jezdnię od strony znaku; stoi m.in. na wylocie drogi "
     "jednokierunkowej."},
    {"B-3", "zakaz wjazdu pojazdów silnikowych, z wyjątkiem motocykli jednośladowych",
     "Nie wjedziesz żadnym pojazdem silnikowym poza motocyklem jednośladowym."},
    {"B-3a", "zakaz wjazdu autobusów", "Dotyczy autobusów."},
    {"B-4", "zakaz wjazdu motocykli", "Dotyczy motocykli."},
    {"B-5", "zakaz wjazdu samochodów ciężarowych",
     "Zakaz wjazdu samochodów ciężarowych o dopuszczalnej masie całkowitej ponad 3,5 t (masę może "
     "zmienić liczba na znaku) oraz ciągników samochodowych i pojazdów specjalnych. Ważny dla "
     "kierowcy kategorii C."},
    {"B-6", "zakaz wjazdu ciągników rolniczych",
     "Dotyczy ciągników rolniczych i pojazdów wolnobieżnych."},
    {"B-7", "zakaz wjazdu pojazdów silnikowych z przyczepą",
     "Zakaz wjazdu zespołom pojazdów z przyczepą, z wyjątkiem przyczepy jednoosiowej."},
    {"B-9", "zakaz wjazdu rowerów", "Dotyczy rowerów."},
    {"B-13", "zakaz wjazdu pojazdów z materiałami wybuchowymi lub łatwo zapalnymi",
     "Dotyczy pojazdów przewożących takie materiały w ilościach wymagających oznakowania."},
    {"B-13a", "zakaz wjazdu pojazdów z towarami niebezpiecznymi",
     "Dotyczy pojazdów oznakowanych pomarańczowymi tablicami towarów niebezpiecznych."},
    {"B-14", "zakaz wjazdu pojazdów z towarami, które mogą skazić wodę",
     "Dotyczy przewozu towarów mogących skazić wodę (np. w strefach ujęć wody)."},
    {"B-15", "zakaz wjazdu pojazdów o szerokości większej niż … m",
     "Liczba na znaku podaje największą dopuszczalną szerokość pojazdu (z ładunkiem)."},
    {"B-16", "zakaz wjazdu pojazdów o wysokości większej niż … m",
     "Najwyższa dopuszczalna wysokość pojazdu z ładunkiem – np. przed wiaduktem. Kierowco "
     "ciężarówki: znaj wysokość swojego zestawu!"},
    {"B-17", "zakaz wjazdu pojazdów o długości większej niż … m",
     "Najwyższa dopuszczalna długość pojazdu lub zespołu pojazdów."},
    {"B-18", "zakaz wjazdu pojazdów o rzeczywistej masie całkowitej większej niż … t",
     "Liczy się rzeczywista masa pojazdu lub zespołu z ładunkiem w chwili przejazdu (np. przed "
     "mostem)."},
    {"B-19", "zakaz wjazdu pojazdów o nacisku osi większym niż … t",
     "Nacisk pojedynczej osi nie może przekraczać podanej liczby ton."},
    {"B-20", "stop",
     "Zatrzymaj się przed linią zatrzymania (a gdy jej nie ma – przed jezdnią) i ustąp "
     "pierwszeństwa pojazdom na drodze, na którą wjeżdżasz."},
    {"B-21", "zakaz skręcania w lewo",
     "Na najbliższym skrzyżowaniu nie skręcisz w lewo; znak nie zakazuje zawracania."},
    {"B-22", "zakaz skręcania w prawo", "Na najbliższym skrzyżowaniu nie skręcisz w prawo."},
    {"B-23", "zakaz zawracania",
     "Zakaz zawracania na najbliższym skrzyżowaniu lub w miejscu, w którym stoi znak."},
    {"B-25", "zakaz wyprzedzania",
     "Zakaz wyprzedzania pojazdów silnikowych wielośladowych; motocykl jednośladowy wyprzedzać "
     "wolno. Obowiązuje do B-27 lub B-42 albo do skrzyżowania."},
    {"B-26", "zakaz wyprzedzania przez samochody ciężarowe",
     "Kierujący samochodem ciężarowym o dopuszczalnej masie całkowitej ponad 3,5 t nie może "
     "wyprzedzać pojazdów silnikowych wielośladowych."},
    {"B-27", "koniec zakazu wyprzedzania", "Koniec zakazu wyrażonego znakiem B-25."},
    {"B-28", "koniec zakazu wyprzedzania przez samochody ciężarowe",
     "Koniec zakazu wyrażonego znakiem B-26."},
    {"B-29", "zakaz używania sygnałów dźwiękowych",
     "Nie używaj sygnału dźwiękowego, chyba że dla uniknięcia niebezpieczeństwa."},
    {"B-31", "pierwszeństwo dla nadjeżdżających z przeciwka",
     "Na zwężonym odcinku ustąp pierwszeństwa pojazdom jadącym z przeciwka."},
    {"B-33", "ograniczenie prędkości", "Nie przekraczaj prędkości podanej na znaku (km/h)."},
    {"B-34", "koniec ograniczenia prędkości", "Koniec ograniczenia wyrażonego znakiem B-33."},
    {"B-35", "zakaz postoju",
     "Zakaz postoju po tej stronie drogi, na której stoi znak; zatrzymanie do 1 minuty jest "
     "dozwolone."},
    {"B-36", "zakaz zatrzymywania się",
     "Zakaz zatrzymania i postoju po stronie drogi, po której stoi znak."},
    {"B-41", "zakaz ruchu pieszych", "Zakaz ruchu pieszych po tej stronie drogi."},
    {"B-42", "koniec zakazów",
     "Koniec zakazów wyrażonych wcześniej znakami zakazu, m.in. B-25, B-26 i B-33."},
    {"B-43", "strefa ograniczonej prędkości",
     "Początek strefy, w której obowiązuje podana prędkość, aż do znaku B-44."},
    {"B-44", "koniec strefy ograniczonej prędkości", "Wyjazd ze strefy ograniczonej prędkości."},
};

// The order matters to the lead text in signPages, which speaks of C-1 to C-11 as the direction
// signs; these are the first eleven entries. C-1 and C-3 mean turning before the sign, C-2 and C-4
// after it, and that one word is the whole difference within each pair. The signs ending an order
// directly follow the sign they end, as C-13a follows C-13, and refer back to it by code.
const QList<Sign> mandatory = {
    {"C-1", "nakaz jazdy w prawo przed znakiem", "Skręć w prawo przed znakiem (tam, gdzie stoi)."},
    {"C-2", "nakaz jazdy w prawo za znakiem", "Skręć w prawo za znakiem."},
    {"C-3", "nakaz jazdy w lewo przed znakiem", "Skręć w lewo przed znakiem."},
    {"C-4", "nakaz jazdy w lewo za znakiem", "Skręć w lewo za znakiem."},
    {"C-5", "nakaz jazdy prosto", "Jedź prosto; skręcanie jest zabronione."},
    {"C-6", "nakaz jazdy prosto lub w prawo", "Dozwolona jazda prosto lub w prawo."},
    {"C-7", "nakaz jazdy prosto lub w lewo", "Dozwolona jazda prosto lub w lewo."},
    {"C-8", "nakaz jazdy w prawo lub w lewo", "Dozwolony tylko skręt w prawo lub w lewo."},
    {"C-9", "nakaz jazdy z prawej strony znaku", "Omiń znak (np. wysepkę) z prawej strony."},
    {"C-10", "nakaz jazdy z lewej strony znaku", "Omiń znak z lewej strony."},
    {"C-11", "nakaz jazdy z prawej lub lewej strony znaku",
     "Możesz ominąć znak z dowolnej strony."},
    {"C-12", "ruch okrężny",
     "Jedź dookoła wyspy lub placu w kierunku strzałek. Razem z A-7 oznacza rondo, na którym "
     "pierwszeństwo mają jadący po nim."},
    {"C-13", "droga dla rowerów",
     "Droga przeznaczona dla rowerów; inne pojazdy nie mogą nią jechać."},
    {"C-13a", "koniec drogi dla rowerów", "Koniec drogi oznaczonej znakiem C-13."},
    {"C-14", "prędkość minimalna",
     "Jedź nie wolniej niż podana prędkość (chyba że warunki na to nie pozwalają)."},
    {"C-16", "droga dla pieszych", "Droga przeznaczona dla pieszych."},
    {"C-16a", "koniec drogi dla pieszych", "Koniec drogi oznaczonej znakiem C-16."},
    {"C-18", "nakaz używania łańcuchów przeciwpoślizgowych",
     "Jazda dozwolona tylko z łańcuchami na co najmniej dwóch kołach osi napędowej."},
    {"C-19", "koniec nakazu używania łańcuchów przeciwpoślizgowych",
     "Koniec nakazu wyrażonego znakiem C-18."},
};

// Some meanings describe one rule from two sides and must agree with other tables. D-5 gives
// priority on a narrowed section and says that oncoming drivers see B-31, whose own text in the
// prohibition table tells them to give way. D-42 brings in the built-up area and its 50 km/h
// limit, while E-17a in the direction table states that a place name alone does not.
const QList<Sign> information = {
    {"D-1", "droga z pierwszeństwem",
     "Jedziesz drogą z pierwszeństwem; na skrzyżowaniach z drogami podporządkowanymi masz "
     "pierwszeństwo przejazdu."},
    {"D-2", "koniec drogi z pierwszeństwem",
     "Koniec drogi z pierwszeństwem – na najbliższym skrzyżowaniu zasady pierwszeństwa wynikają z "
     "innych znaków lub z reguły prawej ręki."},
    {"D-3", "droga jednokierunkowa",
     "Ruch odbywa się tylko w kierunku strzałki. Możesz zatrzymać się i stanąć także po lewej "
     "stronie."},
    {"D-4a", "droga bez przejazdu", "Droga nie ma połączenia z inną drogą – ślepa uliczka."},
    {"D-5", "pierwszeństwo na zwężonym odcinku jezdni",
     "Na zwężeniu masz pierwszeństwo przed jadącymi z przeciwka (oni widzą znak B-31)."},
    {"D-6", "przejście dla pieszych",
     "Oznacza przejście dla pieszych. Pieszy na przejściu i wchodzący na nie ma pierwszeństwo."},
    {"D-6a", "przejazd dla rowerzystów", "Oznacza przejazd dla rowerzystów."},
    {"D-6b", "przejście dla pieszych i przejazd dla rowerzystów",
     "Przejście i przejazd położone obok siebie."},
    {"D-7", "droga ekspresowa",
     "Początek drogi ekspresowej. Obowiązują na niej zasady podobne jak na autostradzie, m.in. "
     "zakaz zawracania i cofania."},
    {"D-8", "koniec drogi ekspresowej", "Koniec drogi ekspresowej."},
    {"D-9", "autostrada",
     "Początek autostrady: ruch tylko pojazdów samochodowych, które mogą jechać co najmniej 40 "
     "km/h; zakaz zawracania i cofania; zatrzymanie i postój tylko w miejscach do tego "
     "wyznaczonych."},
    {"D-10", "koniec autostrady", "Koniec autostrady."},
    {"D-11", "początek pasa ruchu dla autobusów",
     "Wyznaczony pas dla autobusów komunikacji publicznej (a także np. taksówek, jeśli tak stanowi "
     "tabliczka)."},
    {"D-14", "koniec pasa ruchu",
     "Pas ruchu się kończy – zmień pas, zachowując ostrożność (jazda na suwak)."},
    {"D-15", "przystanek autobusowy",
     "Miejsce przystanku autobusów. Zakaz zatrzymywania się innych pojazdów w odległości mniejszej "
     "niż 15 m od znaku."},
    {"D-17", "przystanek tramwajowy", "Miejsce przystanku tramwajów."},
    {"D-18", "parking",
     "Miejsce przeznaczone na postój pojazdów; tabliczka może wskazać sposób ustawienia pojazdu."},
    {"D-19", "postój taksówek", "Miejsce postoju taksówek."},
    {"D-23", "stacja paliwowa", "Stacja paliwowa przy drodze."},
    {"D-40", "strefa zamieszkania",
     "Piesi mogą korzystać z całej szerokości drogi i mają pierwszeństwo; prędkość do 20 km/h; "
     "postój tylko w wyznaczonych miejscach."},
    {"D-41", "koniec strefy zamieszkania",
     "Wyjeżdżając ze strefy, ustępujesz pierwszeństwa innym uczestnikom ruchu."},
    {"D-42", "obszar zabudowany",
     "Początek obszaru zabudowanego: prędkość dopuszczalna 50 km/h, obowiązują przepisy dla "
     "obszaru zabudowanego."},
    {"D-43", "koniec obszaru zabudowanego", "Koniec obszaru zabudowanego."},
    {"D-46", "droga wewnętrzna",
     "Wjazd na drogę wewnętrzną (np. osiedlową lub zakładową), która nie jest drogą publiczną."},
    {"D-47", "koniec drogi wewnętrznej",
     "Wyjazd z drogi wewnętrznej: ustępujesz pierwszeństwa pojazdom na drodze, na którą "
     "wjeżdżasz."},
    {"D-51", "automatyczna kontrola prędkości", "Urządzenie rejestrujące prędkość pojazdów."},
    {"D-52", "strefa ruchu",
     "Wjazd do strefy ruchu – obszaru dróg wewnętrznych, na którym stosuje się przepisy ruchu "
     "drogowego."},
    {"D-53", "koniec strefy ruchu", "Wyjazd ze strefy ruchu."},
};

// Of the numbered road signs, E-15a and E-15b are told apart by their colours, but E-15c and E-15d
// by the letter A or S before the number. A change to the drawing of the first two may therefore
// need a change to the text here.
const QList<Sign> direction = {
    {"E-1", "tablica przeddrogowskazowa",
     "Uprzedza o skrzyżowaniu i pokazuje kierunki do miejscowości. Umieszczone na niej wzory "
     "innych znaków informują o znakach na wskazanych drogach."},
    {"E-2a", "drogowskaz tablicowy umieszczany obok jezdni",
     "Wskazuje na skrzyżowaniu lub tuż przed nim kierunki do miejscowości i odległości do nich "
     "(km)."},
    {"E-3", "drogowskaz w kształcie strzały do miejscowości wskazujący numer drogi",
     "Wskazuje kierunek do miejscowości i numer drogi, która do niej prowadzi."},
    {"E-4", "drogowskaz w kształcie strzały do miejscowości podający do niej odległość",
     "Wskazuje kierunek i odległość do miejscowości (km)."},
    {"E-15a", "numer drogi krajowej", "Biały numer na czerwonym tle."},
    {"E-15b", "numer drogi wojewódzkiej", "Czarny numer na żółtym tle."},
    {"E-15c", "numer autostrady", "Litera A i numer autostrady."},
    {"E-15d", "numer drogi ekspresowej", "Litera S i numer drogi ekspresowej."},
    {"E-17a", "miejscowość",
     "Nazwa miejscowości na początku jej granic. Sam znak nie wprowadza przepisów obszaru "
     "zabudowanego – robi to D-42."},
    {"E-18a", "koniec miejscowości", "Koniec miejscowości."},
};

// One entry can stand for a series. F-14a explains the boards with three, two and one slanted bars
// at 300, 200 and 100 m, but only the code F-14a is looked up for a drawing, so the row shows one
// picture for the three boards. F-10 depends on B-23, which takes away the U-turn that a left
// arrow in the left lane otherwise permits.
const QList<Sign> supplementary = {
    {"F-3", "granica obszaru administracyjnego", "Wjazd na obszar województwa, powiatu lub gminy."},
    {"F-4", "nazwa rzeki", "Nazwa rzeki lub innego cieku wodnego, nad którym biegnie droga."},
    {"F-5", "uprzedzenie o zakazie", "Uprzedza o znaku zakazu stojącym w podanej odległości."},
    {"F-6", "znak uprzedzający umieszczany przed skrzyżowaniem",
     "Uprzedza o zakazie lub niebezpieczeństwie na drodze za skrzyżowaniem – np. że w prawo nie "
     "wjedzie pojazd o masie ponad 10 t."},
    {"F-8", "objazd w związku z zamknięciem drogi",
     "Wskazuje objazd; znak zakazu na nim mówi, jakich pojazdów objazd dotyczy."},
    {"F-9", "znak prowadzący na drodze objazdowej", "Prowadzi po wyznaczonym objeździe."},
    {"F-10", "kierunki na pasach ruchu",
     "Dozwolone kierunki jazdy z poszczególnych pasów. Strzałka w lewo na lewym pasie pozwala też "
     "zawrócić, jeśli nie zabrania tego znak B-23."},
    {"F-11", "kierunki na pasie ruchu", "Dozwolone kierunki jazdy z pasa, nad którym wisi znak."},
    {"F-14a", "tablica wskaźnikowa przed pasem wyłączania",
     "Trzy, dwa i jeden skos (F-14a, F-14b, F-14c) odmierzają 300, 200 i 100 m do początku pasa "
     "wyłączania na autostradzie lub drodze ekspresowej."},
};

// Two meanings describe the drawing itself: T-6a says that the priority road turns left "here",
// and T-23a that the plate shows lorries. If the picture for either code changes, its text must
// change with it. T-23a also speaks for the series up to T-23j. In T-2, T-3, T-6a and T-6c the
// name itself spans two literals, so the comma after the second one separates name from meaning;
// without it both would merge into one field.
const QList<Sign> plates = {
    {"T-1", "tabliczka wskazująca odległość znaku ostrzegawczego od miejsca niebezpiecznego",
     "Podaje, jak daleko od znaku zaczyna się niebezpieczeństwo."},
    {"T-2",
     "tabliczka wskazująca długość odcinka drogi, na którym powtarza się lub występuje "
     "niebezpieczeństwo",
     "Podaje długość niebezpiecznego odcinka (np. krętej drogi)."},
    {"T-3",
     "tabliczka wskazująca koniec odcinka drogi, na którym powtarza się lub występuje "
     "niebezpieczeństwo",
     "Koniec niebezpiecznego odcinka."},
    {"T-4", "tabliczka wskazująca liczbę zakrętów", "Liczba zakrętów następujących po sobie."},
    {"T-6a",
     "tabliczka wskazująca rzeczywisty przebieg drogi z pierwszeństwem (na drodze z "
     "pierwszeństwem)",
     "Gruba linia to droga z pierwszeństwem – tu skręca ona w lewo. Jadąc nią, zmieniasz kierunek, "
     "więc włącz kierunkowskaz."},
    {"T-6c",
     "tabliczka wskazująca rzeczywisty przebieg drogi z pierwszeństwem (na drodze "
     "podporządkowanej)",
     "Pod znakiem A-7 lub B-20: pokazuje, którędy biegnie droga z pierwszeństwem i komu ustąpić."},
    {"T-9", "tabliczka wskazująca rzeczywistą wielkość spadku lub wzniesienia drogi",
     "Nachylenie drogi w procentach."},
    {"T-22", "tabliczka wskazująca, że znak nie dotyczy rowerów jednośladowych",
     "Np. pod B-2 na ulicy jednokierunkowej z ruchem rowerów pod prąd."},
    {"T-23a", "tabliczka wskazująca rodzaj pojazdu",
     "Znak nad tabliczką dotyczy tylko pojazdów z rysunku – tu samochodów ciężarowych. Tabliczki "
     "T-23a do T-23j pokazują różne rodzaje pojazdów."},
    {"T-29", "tabliczka informująca o miejscu dla pojazdu osoby niepełnosprawnej",
     "Pod D-18: miejsca zastrzeżone dla pojazdów osób niepełnosprawnych z kartą parkingową."},
};

// The posts divide the distance between the warning sign and the crossing into thirds. With the
// sign 150 m before the crossing, G-1a stands at 150 m, G-1b at 100 m and G-1c at 50 m. G-1d to
// G-1f repeat this on the left side and only point back to the first three, so those must stay in
// the table. G-2 has no row; signPages describes it in a box below the table.
const QList<Sign> additional = {
    {"G-1a", "słupek wskaźnikowy z trzema kreskami umieszczany po prawej stronie jezdni",
     "Pod znakiem A-9 lub A-10, w odległości znaku ostrzegawczego od przejazdu kolejowego."},
    {"G-1b", "słupek wskaźnikowy z dwiema kreskami umieszczany po prawej stronie jezdni",
     "W dwóch trzecich odległości znaku ostrzegawczego od przejazdu."},
    {"G-1c", "słupek wskaźnikowy z jedną kreską umieszczany po prawej stronie jezdni",
     "W jednej trzeciej tej odległości – przejazd jest już blisko."},
    {"G-1d", "słupek wskaźnikowy z trzema kreskami umieszczany po lewej stronie jezdni",
     "Jak G-1a, po lewej stronie (np. na drodze jednokierunkowej)."},
    {"G-1e", "słupek wskaźnikowy z dwiema kreskami umieszczany po lewej stronie jezdni",
     "Jak G-1b, po lewej stronie."},
    {"G-1f", "słupek wskaźnikowy z jedną kreską umieszczany po lewej stronie jezdni",
     "Jak G-1c, po lewej stronie."},
    {"G-3", "krzyż św. Andrzeja przed przejazdem kolejowym jednotorowym",
     "Wyznacza miejsce zatrzymania przed przejazdem bez zapór i półzapór; przejazd ma jeden tor."},
    {"G-4", "krzyż św. Andrzeja przed przejazdem kolejowym wielotorowym",
     "Jak G-3, przejazd ma więcej niż jeden tor – za jednym pociągiem może nadjechać drugi."},
};

// The stop lines differ in when a driver must stop: P-12 goes with B-20 or a signal forbidding
// entry, P-13 with giving way at A-7, and P-14 with a signal or the order of a person directing
// traffic. P-3 has a rule for each side: crossing is allowed from the broken side, and from the
// solid side only to return after overtaking. P-5 relies on S-4 in the table of lights to say
// which direction is open.
const QList<Sign> markings = {
    {"P-1", "linia pojedyncza przerywana",
     "Wyznacza pasy ruchu; wolno ją przekraczać, np. przy wyprzedzaniu."},
    {"P-2", "linia pojedyncza ciągła", "Zakaz przejeżdżania przez linię i najeżdżania na nią."},
    {"P-3", "linia jednostronnie przekraczalna",
     "Od strony linii ciągłej przekraczać nie wolno (z wyjątkiem powrotu na swój pas po "
     "wyprzedzaniu); od strony przerywanej – wolno."},
    {"P-4", "linia podwójna ciągła",
     "Rozdziela pasy ruchu o przeciwnych kierunkach; zakaz przejeżdżania i najeżdżania."},
    {"P-5", "linia podwójna przerywana",
     "Wyznacza pas ruchu o zmiennym kierunku, którym kierują sygnalizatory S-4."},
    {"P-6", "linia ostrzegawcza",
     "Kreski dłuższe od przerw uprzedzają o zbliżaniu się do linii ciągłej lub miejsca "
     "niebezpiecznego."},
    {"P-7a", "linia krawędziowa przerywana",
     "Wyznacza krawędź jezdni; wolno przez nią przejechać."},
    {"P-7b", "linia krawędziowa ciągła",
     "Wyznacza krawędź jezdni i oznacza zakaz wjazdu na pobocze kierującemu pojazdem "
     "samochodowym, z wyjątkiem wjazdu w celu zatrzymania lub postoju, jeżeli nie są one "
     "zabronione."},
    {"P-8a", "strzałka kierunkowa na wprost", "Z tego pasa jedziesz tylko prosto."},
    {"P-8b", "strzałka kierunkowa w lewo",
     "Z tego pasa skręcasz tylko w lewo (albo zawracasz, jeśli to dozwolone)."},
    {"P-8f", "strzałka kierunkowa na wprost lub w prawo",
     "Z tego pasa jedziesz prosto lub w prawo."},
    {"P-9a", "strzałka naprowadzająca w lewo",
     "Zapowiada koniec pasa lub zbliżanie się do linii ciągłej – zjedź na wskazany pas."},
    {"P-10", "przejście dla pieszych",
     "Pasy na jezdni wyznaczające przejście. Nie wyprzedzaj na przejściu ani bezpośrednio przed "
     "nim."},
    {"P-11", "przejazd dla rowerzystów", "Miejsce przejazdu rowerzystów w poprzek jezdni."},
    {"P-12", "linia bezwzględnego zatrzymania – stop",
     "Miejsce, w którym musisz się zatrzymać przy znaku B-20 lub sygnale zakazującym wjazdu."},
    {"P-13", "linia warunkowego zatrzymania złożona z trójkątów",
     "Miejsce zatrzymania, jeśli musisz ustąpić pierwszeństwa (przy znaku A-7)."},
    {"P-14", "linia warunkowego zatrzymania złożona z prostokątów",
     "Miejsce zatrzymania przy sygnale zakazującym wjazdu lub przy poleceniu osoby kierującej "
     "ruchem."},
    {"P-15", "trójkąt podporządkowania", "Powtarza na jezdni znak A-7: ustąp pierwszeństwa."},
    {"P-17", "linia przystankowa",
     "Wyznacza przystanek autobusu lub trolejbusu; innym pojazdom nie wolno się tu zatrzymywać."},
    {"P-18", "stanowisko postojowe", "Wyznacza miejsca do parkowania."},
    {"P-20", "koperta", "Stanowisko postojowe zastrzeżone dla określonego pojazdu."},
    {"P-21", "powierzchnia wyłączona",
     "Na tę powierzchnię nie wolno wjeżdżać ani się na niej zatrzymywać."},
    {"P-22", "BUS", "Pas ruchu dla autobusów komunikacji publicznej."},
    {"P-23", "rower", "Droga lub pas ruchu dla rowerów."},
    {"P-24", "miejsce dla pojazdu osoby niepełnosprawnej",
     "Stanowisko dla pojazdu osoby niepełnosprawnej z kartą parkingową."},
    {"P-25", "próg zwalniający", "Oznacza próg zwalniający na jezdni."},
};

// S-2 and S-3 both show a green arrow but with different duties, so their texts must stay apart.
// The S-2 arrow is lit together with red and permits a turn only after stopping and giving way,
// whereas the S-3 arrow means that the direction is free of conflict with other vehicles. S-6
// refers to S-5 for its meaning and would explain nothing without it.
const QList<Sign> lights = {
    {"S-1", "sygnalizator ogólny",
     "Sygnał zielony – wjazd dozwolony (o ile zdążysz opuścić skrzyżowanie i nie utrudnisz pieszym "
     "zejścia z jezdni). Żółty – nie wjeżdżaj, chyba że nie zatrzymasz się bez gwałtownego "
     "hamowania. Czerwony – zakaz wjazdu. Czerwony z żółtym – zakaz wjazdu, za chwilę zielony."},
    {"S-2", "sygnalizator z sygnałem dodatkowym (zielona strzałka)",
     "Przy czerwonym: zielona strzałka pozwala skręcić w jej kierunku po zatrzymaniu się przed "
     "sygnalizatorem i ustąpieniu pierwszeństwa pieszym oraz pojazdom z innych kierunków."},
    {"S-3", "sygnalizator kierunkowy",
     "Sygnały w kształcie strzałek dotyczą tylko wskazanego kierunku. Zielona strzałka kierunkowa "
     "oznacza kierunek bezkolizyjny z innymi pojazdami."},
    {"S-4", "sygnalizator dla pasa ruchu",
     "Czerwony krzyż – zakaz wjazdu na pas pod sygnalizatorem; zielona strzałka w dół – pas "
     "otwarty."},
    {"S-5", "sygnalizator dla pieszych",
     "Czerwony – zakaz wejścia na przejście; zielony – wejście dozwolone; zielony migający – zaraz "
     "zapali się czerwony, zejdź jak najszybciej z przejścia."},
    {"S-6", "sygnalizator dla rowerzystów", "Jak S-5, dla rowerzystów na przejeździe."},
};

} // namespace

// Produces the ten sign pages in a fixed order and adds their images to the caller's list, page by
// page and in row order within each page. Entries already in the list are kept and count as known.
// The tables above are built during the program's static initialisation, so this must not be
// called from the initialiser of a global object in another source file, where they might not
// exist yet.
QList<Page> signPages(QList<Picture>& pictures) {
    QList<Page> out;
    // The lead gives the usual distances, 150–300 m outside built-up areas, up to 500 m on
    // motorways and up to 100 m in built-up areas, and points to T-1 for other values. That plate
    // is explained on the page built from plates. With neither a box nor a height given, the
    // default of 72 applies.
    out << group("ostrzegawcze.htm", "Znaki ostrzegawcze",
                 "Znaki ostrzegawcze (grupa A) uprzedzają o miejscach, w których trzeba zachować "
                 "szczególną ostrożność. Mają kształt trójkąta z czerwonym obramowaniem na żółtym "
                 "tle. Poza obszarem zabudowanym stoją zwykle 150–300 m przed niebezpiecznym "
                 "miejscem, na autostradach i drogach ekspresowych dalej (do 500 m), w obszarze "
                 "zabudowanym bliżej (do 100 m). Inną odległość podaje tabliczka T-1.",
                 warning, pictures);
    // The box goes in as the after argument and so appears below the table. It names B-5, B-15 to
    // B-19 and B-26, which must remain in the prohibition table for the advice to make sense. The
    // typographic quotes around “stop” are ordinary characters, so they need no escaping inside
    // the literal.
    out << group("zakazu.htm", "Znaki zakazu",
                 "Znaki zakazu (grupa B) są okrągłe, z czerwonym obrzeżem (wyjątki: B-20 „stop” "
                 "jest ośmiokątem, znaki końca zakazów mają czarne skośne pasy). Zakaz obowiązuje "
                 "od miejsca, w którym stoi znak. Zakazy dotyczące ruchu (np. B-21, B-25, B-33) "
                 "kończą się zwykle na najbliższym skrzyżowaniu, chyba że tabliczka mówi inaczej.",
                 prohibition, pictures,
                 html::box("Dla kierowcy kategorii C",
                           "Zwracaj szczególną uwagę na znaki ograniczające masę (B-18, B-19), "
                           "wysokość (B-16), szerokość (B-15) i długość (B-17) pojazdu oraz na "
                           "zakazy dotyczące samochodów ciężarowych (B-5, B-26). Liczą się "
                           "wymiary i masa pojazdu razem z ładunkiem."));
    // The lead limits the "nearest junction" rule to C-1 to C-11. Direction signs added beyond
    // that range would need the range in this text extended too.
    out << group("nakazu.htm", "Znaki nakazu",
                 "Znaki nakazu (grupa C) są okrągłe, niebieskie, z białymi symbolami. Nakazują "
                 "określony kierunek lub sposób jazdy. Nakaz kierunku (C-1 do C-11) dotyczy "
                 "najbliższego skrzyżowania lub miejsca, w którym stoi znak.",
                 mandatory, pictures);
    // D-1 is named as the exception to the blue squares and rectangles because it is a yellow
    // diamond. The lead says "usually", which leaves room for other signs that look different.
    out << group("informacyjne.htm", "Znaki informacyjne",
                 "Znaki informacyjne (grupa D) mówią o rodzaju drogi, zasadach korzystania z niej "
                 "oraz o obiektach przy drodze. Są zwykle niebieskimi kwadratami lub prostokątami; "
                 "wyjątkiem jest żółty romb D-1 „droga z pierwszeństwem”.",
                 information, pictures);
    // The empty QString only fills the place of the box so that the height can be set to 64
    // instead of the default. Appending it adds nothing to the page.
    out << group("kierunku.htm", "Znaki kierunku i miejscowości",
                 "Znaki kierunku i miejscowości (grupa E) prowadzą do celu podróży. Tło zielone "
                 "mają drogowskazy na drogach krajowych i wojewódzkich, tło niebieskie – "
                 "drogowskazy na autostradach i prowadzące do nich, "
                 "tło białe – drogowskazy do miejscowości i celów lokalnych.",
                 direction, pictures, QString(), 64);
    // These signs are requested at 80, above the default of 72. Changing the number affects both
    // the stored images and the sizes written into the rows, since signRow takes the sizes from
    // the rendered image.
    out << group("uzupelniajace.htm", "Znaki uzupełniające",
                 "Znaki uzupełniające (grupa F) podają informacje ułatwiające orientację "
                 "(granice, rzeki), uprzedzają o zakazach i niebezpieczeństwach za skrzyżowaniem "
                 "oraz wskazują sposób jazdy (objazdy, kierunki na pasach ruchu).",
                 supplementary, pictures, QString(), 80);
    // The lowest height of the ten pages, 56, is used for the plates, which hang below another
    // sign. The lead explains their background by that sign's colour, which is why plates under
    // warning signs are yellow.
    out << group("tabliczki.htm", "Tabliczki do znaków drogowych",
                 "Tabliczki (grupa T) umieszcza się pod znakiem. Uzupełniają jego treść: podają "
                 "odległość, długość odcinka, rodzaj pojazdów, których znak dotyczy, albo "
                 "przebieg drogi z pierwszeństwem. Tło tabliczki odpowiada tłu znaku (pod znakami "
                 "ostrzegawczymi jest żółte).",
                 plates, pictures, QString(), 56);
    // G-2 is explained in the box without a table row, so no drawing is looked up for it. Both
    // optional arguments are used here, the box first and then the height of 96, the largest of
    // the ten pages.
    out << group("dodatkowe.htm", "Znaki dodatkowe przed przejazdami kolejowymi",
                 "Znaki dodatkowe (grupa G) stoją przed przejazdami kolejowymi. Słupki "
                 "wskaźnikowe odmierzają drogę do przejazdu, krzyż św. Andrzeja wyznacza miejsce "
                 "zatrzymania i mówi, ile torów ma przejazd.",
                 additional, pictures,
                 html::box("Znak G-2 „sieć pod napięciem”",
                           "Informuje, że nad przejazdem wisi sieć trakcyjna pod napięciem. "
                           "Kierowca wysokiego pojazdu (np. z ładunkiem ponadnormatywnym) musi "
                           "zachować bezpieczną odległość od przewodów."),
                 96);
    // The lead sets the rule for conflicts: yellow markings are temporary and win over white ones.
    // The meanings in the table describe the markings without repeating this, so it has to stay in
    // the lead.
    out << group("poziome.htm", "Znaki poziome",
                 "Znaki poziome (grupa P) są namalowane na nawierzchni: linie, strzałki, napisy i "
                 "symbole. Są białe; żółte znaki poziome są tymczasowe (np. przy robotach "
                 "drogowych) i gdy różnią się od białych, obowiązują żółte.",
                 markings, pictures, QString(), 64);
    // The two boxes are joined into one after argument and appear in the order written. They cover
    // signals that have no code of their own in the lights table: the flashing yellow light and
    // the red lights at a level crossing. The lead also fixes the ranking, with the person
    // directing traffic above the lights and the lights above the signs.
    out << group("swietlne.htm", "Sygnały świetlne",
                 "Sygnały świetlne nadają sygnalizatory. Zatrzymanie przy sygnale zakazującym "
                 "wjazdu następuje przed linią zatrzymania, a gdy jej nie ma – przed "
                 "sygnalizatorem. Polecenia osoby kierującej ruchem są ważniejsze od sygnałów "
                 "świetlnych, a sygnały świetlne – od znaków drogowych.",
                 lights, pictures,
                 html::box("Migający sygnał żółty",
                           "Ostrzega o niebezpieczeństwie lub utrudnieniu ruchu i nakazuje "
                           "szczególną ostrożność. Przy wyłączonej sygnalizacji (lub gdy miga "
                           "żółte światło) o pierwszeństwie decydują znaki, a bez nich – reguła "
                           "prawej ręki.") +
                     html::box("Sygnały przed przejazdem kolejowym",
                               "Dwa na przemian migające sygnały czerwone (albo jeden migający "
                               "czerwony) oznaczają zakaz wjazdu za sygnalizator – zwykle "
                               "zbliża się pociąg lub opuszczają się zapory."),
                 88);
    // By this point pictures holds one entry per file name added during the run, so the caller can
    // write each image once next to the pages that refer to it.
    return out;
}

} // namespace pages
