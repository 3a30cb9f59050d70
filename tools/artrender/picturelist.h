#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// The pictures kelvana-artbake stores in the program, each under the name its drawing function
// looks it up by (bakedart::image). Every fixed-size picture of artwork and windowart is here;
// the backgrounds, drawn for the size asked, are not.
namespace artbake {

struct Picture {
    QString name;
    std::function<QImage()> draw; // the picture through its public function
};

const std::vector<Picture>& pictures();

} // namespace artbake
