/*
 * Configures the soil plume contour window by filling one PlumeWindowMembers record and handing it
 * to the PlumeContourWindow base at construction. The record selects the soil map and sets the
 * frame's names and captions, the message shown when there are no samples, the picture's
 * placement, and the label and control names.
 */
#include "maps/plume/soilplumecontour.h"

namespace strativa {

namespace {

// A fresh record is built for each window. Any member not set here keeps the default given by
// PlumeWindowMembers.
PlumeWindowMembers SoilMembers()
{
    PlumeWindowMembers m;
    m.map = PlumeLevels::PlumeMap::Soil;
    m.frame.name = QStringLiteral("SoilPlumeContour");
    m.frame.caption = QStringLiteral("Soil Plume Contouring");
    m.frame.printFrameCaption = QStringLiteral("Print the Ground Water Plume");
    m.frame.placementCaption = QStringLiteral("Select Plot Placement");
    m.frame.smallestSide = MapForm::kPlumeSmallestSide;
    m.frame.exportHidesPrintFrame = true;
    m.noSamplesMessage = QStringLiteral("No Soil Sample Data has been entered. Contouring cannot be done.");
    m.pictureLeft = 1560;
    m.pictureTop = 240;
    m.readoutTop = 0;
    m.levelFramesBesideColumn = false;
    m.labelFrameCaption = QStringLiteral("Plot MW/BH Label");
    m.frame.pointLabelName = QStringLiteral("bhlbl");
    m.frame.pointLabelColour = RGB(0, 0, 255);
    m.rangeCloseName = QStringLiteral("cmdInterpRangeClose");
    m.printLabelsName = QStringLiteral("OptPrintLabel");
    m.startUpErrors = ErrorForm::NumberBlankText;
    return m;
}

}  // namespace

// The record must exist before the base constructor runs, so it is built in the initialiser list
// and passed as the base's only argument.
SoilPlumeContour::SoilPlumeContour() : PlumeContourWindow(SoilMembers()) {}

}  // namespace strativa
