#pragma once
// The frame of the two monitoring map windows on the map window frame: the plotted-map
// panel (Done/Back, Print, Zoom In, Full Screen), the redraw of the wells and receptors,
// the page and the drawing file written once for both from the plotted map and the
// window's MonitoringMapKind, the print texts kept in the site data and the OK/Back menu.
// A member window adds its selection state and builds the plotted map.

#include "maps/common/mapform.h"
#include "maps/monitoring/monitoringmap.h"

#include <QAction>
#include <functional>
#include <optional>

class QPushButton;

namespace strativa {

struct MapPrintParameters;
struct SiteData;

class MonitoringMapWindow : public MapFormWindow {
    Q_OBJECT
public:
    void ShutDown() override;
    void mnuOKBack_Click();
    // Done/Back: back to the selection state.
    void CmdPlottedOKBack_Click() { ShowSelection(true); }

    // The redraw: 1 the full extent, 2 the zoom box.
    void PlotOnScreen(std::int16_t mode);

    // What tests and the benchmark read back.
    const MonitoringMaps::MonitoringMapPlot& Plot() const { return plot_; }
    std::int16_t PlottedFlag() const { return PlotDone; }

protected:
    // The window's saved print texts (GranMonMapPrintInfo or NonGranMonMapPrintInfo).
    using PrintInfo = MapPrintParameters SiteData::*;
    // okBackErrors: the message of a failed OK/Back, none when empty.
    MonitoringMapWindow(const MapFormMembers& frame, const MonitoringMaps::MonitoringMapKind& kind, PrintInfo printInfo,
                        std::optional<ErrorForm> okBackErrors);

    // The frame of a monitoring map window: its print frame "Print the Map", zoomed views at
    // least 1 ft across, the picture Picture1; a print that passed the checks hides the print
    // frame even when it fails.
    static MapFormMembers Frame(const QString& name, const QString& caption);

    // The window at the work area less 200 twips each way, centred across, 50 twips from the
    // top; the panels at the top left, the readout at the top right, the picture below the
    // readout (pictureGap twips lower) right of the panels to 100 twips from the right and
    // bottom edges, the print frame over the picture's top left corner (printFrameIndent
    // twips to its right).
    void SizeAndPlace(QWidget* selectionPanel, double pictureGap, double printFrameIndent);
    // The saved print texts into the print boxes when there are any, and the printer shifts
    // of the printer's orientation.
    void RestorePrintTexts();

    // A failed opening also unloads the preview window.
    void AfterError() override;

    void Scaling_PlotOnScreen(std::int16_t mode) override;
    QString PrintedItemText() const override;
    ExtentsRecord PrintExtent() const override;
    void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) override;
    void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) override;

    // Plot: under the busy pointer `prepare` makes the plotted map, then the window goes to
    // its plotted state and draws the full view. A failure clears PlottedFlag, says
    // description, comma, number and returns the window to its selection state.
    void PlotMap(const std::function<void()>& prepare);
    // The selection state (the lists, the OK/Back menu) or the plotted state (the plotted-map
    // panel, the picture); going back to the selection also hides the print frame.
    virtual void ShowSelection(bool selection) = 0;

    const MonitoringMaps::MonitoringMapKind& kind_;
    PrintInfo printInfo_;
    std::optional<ErrorForm> okBackErrors_;
    MonitoringMaps::MonitoringMapPlot plot_;
    QWidget* FraPlotted = nullptr;
    QAction* mnuOKBack = nullptr;
};

}  // namespace strativa
