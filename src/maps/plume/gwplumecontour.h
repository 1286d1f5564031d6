#pragma once
// The groundwater plume map window: the groundwater samples' chemicals contoured in ug/L
// over the monitoring wells.

#include "maps/plume/plumecontourwindow.h"

namespace strativa {

class GWPlumeContour : public PlumeContourWindow {
    Q_OBJECT
public:
    GWPlumeContour();
};

}  // namespace strativa
