#pragma once
// A point a map draws with its caption: a sampling location or a monitoring well at its
// place in feet, with the label it carries on the picture and the page ("MW-1:1,200.").

#include <QString>

namespace strativa {

struct MapPoint {
    float X = 0, Y = 0;
    QString Caption;
};

}  // namespace strativa
