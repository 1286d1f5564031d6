#pragma once
// What the two monitoring maps draw, print and export, and the table of what differs
// between them. Both maps draw monitoring wells with labels, some of them singled out, and
// receptors as points or lines; the granular map draws one receptor of the granular
// receptor table with its wells tagged by role, the non-granular map the receptors ticked
// in its list with the wells its monitoring plan keeps. One page, one screen drawing and
// one DXF writer serve both, driven by MonitoringMapKind.

#include "maps/common/mapextents.h"
#include "maps/monitoring/monitoringreceptors.h"
#include "maps/monitoring/monitoringwells.h"
#include "runtime/errors.h"

#include <QString>
#include <vector>

namespace strativa {

class DxfWriter;
struct SiteData;

namespace MonitoringMaps {

// The differences between the granular and the non-granular monitoring map.
struct MonitoringMapKind {
    QString title;                                         // the page's and the drawing file's title
    bool printsItemLine = false;                           // the receptor:chemical line under the site line on paper
    float wellTextDrop = 2;                                // feet from a well down to its label in the drawing file
    QString monitoredPrefix;                               // before a singled-out well's label in the drawing file
    ErrorForm drawingErrors = ErrorForm::NumberCommaText;  // the redraw
};

// "Granular Bedrock, Monitoring Map": the receptor:chemical line printed, labels 2 ft below
// the wells, no prefix; a failed redraw says number, comma, description.
const MonitoringMapKind& GranularKind();
// "Non-Granular Bedrock, Monitoring Map": no third line, labels 4 ft below the wells, "MP:"
// before a monitored well's label; a failed redraw says number, blank, description.
const MonitoringMapKind& NonGranularKind();

// One plotted map.
struct MonitoringMapPlot {
    std::vector<MonitoringWell> Wells;             // every well, in well order
    std::vector<MonitoringMapReceptor> Receptors;  // those drawn (never the protected groundwater source)
    ExtentsList Extents;                           // 0 the full view, 1 the wells, 2 the receptors
    QString ItemLine;  // what the map shows: "PGWS / PGWS / PGWS:Benzene" (empty for the non-granular map)
};

// The drawing file's entities at S feet per inch (text heights follow S): each receptor,
// its line on "sv_potrecept" or its 0.5 ft circle on "sv_point", then its label on
// "sv_pot_recepttext" 2 ft up and right of its middle, 0.055 S high; a 0.5 ft circle on
// "sv_point" at every well, then every well's label on "sv_mwtext" 2 ft right of it and
// wellTextDrop below, 0.07 S high (monitoredPrefix before a singled-out well's label);
// last the title block on "sv_titles" (the title, two blanks before the site line, two
// blanks) with the item line as the one note.
void WriteDXFEntities(DxfWriter& dxf, const MonitoringMapKind& kind, const MonitoringMapPlot& plot,
                      const SiteData& site, float S);

}  // namespace MonitoringMaps
}  // namespace strativa
