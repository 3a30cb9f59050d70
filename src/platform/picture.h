#pragma once

#include <QString>

class QLabel;

// Pictures of the program folder shown in a picture area (the area keeps the file's name in its
// "picture" property, which tests read).
namespace picture {

// Loads a picture file into a picture area; KelvanaError (FileOpenError for a missing file)
// when it cannot be read.
void load(QLabel* area, const QString& path);

// Loads a picture into a picture area only when its file exists and reads; nothing is reported.
void loadIfPresent(QLabel* area, const QString& path);

// Makes `area` a picture area: white, its pictures stretched over all of it, and a thin border
// laid over its edge. (A border of the label itself would leave the pictures two pixels less
// room than their size, and every picture would be resampled to fit.)
void makeArea(QLabel* area);

} // namespace picture
