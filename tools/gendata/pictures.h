// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue of everything drawn for the data folder.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

struct Picture {
    QString name; // file name, e.g. "znak_a7.jpg"
    std::function<void(QPainter&)> paint;
};

struct Film {
    QString name; // file name, e.g. "film1.wmv"
    int fps;
    int frames;
    std::function<void(QPainter&, double seconds)> paint;
};

// Appends the further question pictures of scenes.cpp.
void addScenes(std::vector<Picture>& pics);
// Question pictures, written to obrazki_kelvac/filmy/.
const std::vector<Picture>& questionPictures();
// Screen placeholders, written to obrazki_kelvac/.
const std::vector<Picture>& screenPictures();
// Short animated scenes; frames are drawn here and encoded by ffmpeg.
const std::vector<Film>& films();
// 32x32 five-point star on a transparent background.
QImage starImage(QColor fill);
// Renders one 480x360 opaque picture.
QImage render(const std::function<void(QPainter&)>& paint);
