#pragma once
// The DXF entities of the receptor-identification maps, in map feet, from the last Plot:
// the plumes, their buffer circles (every segment counts in the file), the receptors, the
// sampling points, the plumes' labels, the title block and the chemicals not plotted.

#include "contour/contourtypes.h"
#include "maps/common/bufferwalk.h"
#include "maps/common/mappoint.h"
#include "maps/receptorid/receptorplumes.h"

#include <QString>
#include <vector>

namespace strativa {

class DxfWriter;
struct SiteData;

namespace ReceptorDxf {

// The buffer's circles along every line of the level on "sv_50ft" in colour 6.
void WriteBufferCircles(DxfWriter& dxf, const ContourLevel& level, const BufferWalk::Parameters& buffer);

// Each receptor of the class: a circle of 1.5 ft at its first end when it is a point, else a
// line between its ends, on `layer`; then its label on `textLayer` 2 ft right of its middle,
// 0.055 S high.
void WriteReceptors(DxfWriter& dxf, const ReceptorPlotClass& receptors, const QString& layer, const QString& textLayer,
                    float S);

// What the soil vapour map writes: the Plot of receptor type Type, the potential and actual
// receptors of the type when their print boxes are ticked (null otherwise), and the sample
// labels when asked.
struct SoilVapourFile {
    const ReceptorPlumes* Plot = nullptr;
    int Type = 1;
    const ReceptorPlotClass* Potential = nullptr;
    const ReceptorPlotClass* Actual = nullptr;
    bool Labels = true;
};
void WriteSoilVapourEntities(DxfWriter& dxf, const SoilVapourFile& file, const SiteData& site, float S);

// What the soil gas map writes: the Plot, the receptors of the ticked classes (drawn as
// lines, all on the potential receptors' layers), the sampling locations and their sample
// IDs when asked.
struct SoilGasFile {
    const ReceptorPlumes* Plot = nullptr;
    std::vector<const ReceptorPlotClass*> Receptors;
    std::vector<MapPoint> Locations;
    bool Labels = true;
};
void WriteSoilGasEntities(DxfWriter& dxf, const SoilGasFile& file, const SiteData& site, float S);

}  // namespace ReceptorDxf
}  // namespace strativa
