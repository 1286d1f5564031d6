#pragma once
// The soil plume map window: the soil samples' chemicals contoured in mg/kg.

#include "maps/plume/plumecontourwindow.h"

namespace strativa {

class SoilPlumeContour : public PlumeContourWindow {
    Q_OBJECT
public:
    SoilPlumeContour();
};

}  // namespace strativa
