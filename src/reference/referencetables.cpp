// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/referencetables.h"

#include <QDir>
#include <array>

namespace reference {

namespace {

// Holds three constant tables that describe the reference buttons and hands them out as read-only
// spans, so callers walk the rows without copying them. A row ties a button to its place, its
// texts, its page file and the viewer that shows it. address() turns a row's file name into the
// location to load.
constexpr QSize signSize{157, 150};
constexpr QSize codeSize{177, 140};
constexpr QSize codeTallSize{177, 141};

// The array length is part of the type: a surplus row does not compile, but a forgotten one leaves
// a zeroed entry with null caption and file.
const std::array<ReferenceButton, 10> signs{{
    {1,
     "Ostrzegawcze",
     {64, 62},
     signSize,
     "Znaki ostrzegawcze",
     "ostrzegawcze.htm",
     Page::SignViewer},
    {2, "Zakazu", {227, 64}, signSize, "Znaki zakazu", "zakazu.htm", Page::SignViewer},
    {3, "Nakazu", {390, 64}, signSize, "Znaki nakazu", "nakazu.htm", Page::SignViewer},
    {4,
     "Informacyjne",
     {553, 62},
     signSize,
     "Znaki informacyjne",
     "informacyjne.htm",
     Page::SignViewer},
    {5, "Kierunku", {716, 62}, signSize, "Znaki kierunku", "kierunku.htm", Page::SignViewer},
    {6,
     "Uzupełniające",
     {64, 259},
     signSize,
     "Znaki uzupełniające",
     "uzupelniajace.htm",
     Page::SignViewer},
    {7,
     "Tabliczki",
     {227, 259},
     signSize,
     "Tabliczki do znaków",
     "tabliczki.htm",
     Page::SignViewer},
    {8, "Dodatkowe", {390, 259}, signSize, "Znaki dodatkowe", "dodatkowe.htm", Page::SignViewer},
    {9, "Poziome", {553, 259}, signSize, "Znaki poziome", "poziome.htm", Page::SignViewer},
    {10, "Świetlne", {716, 259}, signSize, "Sygnały świetlne", "swietlne.htm", Page::SignViewer},
}};

// The last row is about indicator lights rather than a car, yet it loads in the vehicle viewer
// like the others.
const std::array<ReferenceButton, 6> vehicles{{
    {11, "Toyota Yaris", {144, 64}, signSize, "Toyota Yaris", "yaris.htm", Page::VehicleViewer},
    {12, "Renault Clio", {384, 64}, signSize, "Renault Clio", "clio.htm", Page::VehicleViewer},
    {13,
     "Fiat Punto",
     {616, 64},
     signSize,
     "Fiat Grande Punto",
     "grandepunto.htm",
     Page::VehicleViewer},
    {14, "Nissan Micra", {144, 243}, signSize, "Nissan Micra", "micra.htm", Page::VehicleViewer},
    {15, "Skoda Fabia", {384, 243}, signSize, "Skoda Fabia", "fabia.htm", Page::VehicleViewer},
    {16,
     "Kontrolki samochodowe",
     {616, 243},
     signSize,
     "Kontrolki samochodowe",
     "kontrolki.htm",
     Page::VehicleViewer},
}};

// Button 19 opens in the sign viewer while the other four use the code viewer, so take the viewer
// from the row, never from the table it stands in.
const std::array<ReferenceButton, 5> codes{{
    {17, "Kodeks drogowy", {128, 62}, codeSize, nullptr, "kodeks.html", Page::CodeViewer},
    {18,
     "Kierowanie ruchem",
     {128, 246},
     codeSize,
     nullptr,
     "kierowanie-ruchem.htm",
     Page::CodeViewer},
    {19,
     "Dozwolone prędkości",
     {376, 245},
     codeTallSize,
     nullptr,
     "predkosci.htm",
     Page::SignViewer},
    {20, "Taryfikator mandatów", {376, 62}, codeSize, nullptr, "taryfmand.htm", Page::CodeViewer},
    {21, "Punkty karne", {616, 62}, codeTallSize, nullptr, "taryfpkt.htm", Page::CodeViewer},
}};

} // namespace

// The span points into an array that lives until the program ends, so callers may keep it.
std::span<const ReferenceButton> signButtons() {
    return signs;
}
std::span<const ReferenceButton> vehicleButtons() {
    return vehicles;
}
std::span<const ReferenceButton> codeButtons() {
    return codes;
}

// Only the directory part gets native separators; the rest keeps forward slashes.
QString address(const QString& file) {
    return QDir::toNativeSeparators(QDir::currentPath()) + QStringLiteral("/obrazki_kelvac/") +
           file;
}

} // namespace reference
