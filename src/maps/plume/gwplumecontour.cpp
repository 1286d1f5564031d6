/*
 * Opens the groundwater plume contouring window by filling the shared plume window's member set.
 * The set gives its names and captions and the message for a site with no groundwater samples. It
 * also gives the picture and readout places in twips, the level panels beside the set-up column,
 * blue point labels and the error form used at opening. A failed Plot hides the map.
 */
#include "maps/plume/gwplumecontour.h"

namespace strativa {

namespace {

PlumeWindowMembers GroundwaterMembers()
{
    PlumeWindowMembers m;
    m.map = PlumeLevels::PlumeMap::Groundwater;
    m.frame.name = QStringLiteral("GWPlumeContour");
    m.frame.caption = QStringLiteral("Groundwater Plume Contouring");
    m.frame.printFrameCaption = QStringLiteral("Print the Ground Water Plume");
    m.frame.placementCaption = QStringLiteral("Plot Placement");
    m.frame.smallestSide = MapForm::kPlumeSmallestSide;
    m.frame.exportHidesPrintFrame = false;
    m.noSamplesMessage = QStringLiteral("No Groundwater Sample Data has been entered. Contouring cannot be done.");
    m.pictureLeft = 1680;
    m.pictureTop = 360;
    m.readoutTop = 120;
    m.levelFramesBesideColumn = true;
    m.labelFrameCaption = QStringLiteral("Plot MW/BH Labels");
    m.frame.pointLabelName = QStringLiteral("MWlbl");
    m.frame.pointLabelColour = RGB(0, 0, 255);
    m.rangeCloseName = QStringLiteral("cmdCloseInterpRange");
    m.printLabelsName = QStringLiteral("OptPrintLabels");
    m.startUpErrors = ErrorForm::NumberCommaText;
    // With this set, a failed Plot clears PlotDone and hides the picture instead of keeping the
    // last map.
    m.plotFailureHidesMap = true;
    return m;
}

}  // namespace

GWPlumeContour::GWPlumeContour() : PlumeContourWindow(GroundwaterMembers()) {}

}  // namespace strativa
