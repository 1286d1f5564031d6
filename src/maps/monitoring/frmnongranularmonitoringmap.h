#pragma once
// The non-granular monitoring map: every monitoring well of the site, its label red when
// the non-granular monitoring plan keeps it monitored and black when the plan leaves it
// out, with the water supply well, plastic water line and surface water receptors the user
// ticks in the window's list.

#include "maps/monitoring/monitoringmapwindow.h"
#include "maps/monitoring/monitoringreceptors.h"

#include <cstdint>

class QPushButton;
class QTableWidget;

namespace strativa {

class FrmNonGranularMonitoringMap : public MonitoringMapWindow {
    Q_OBJECT
public:
    FrmNonGranularMonitoringMap();

    void StartUp();
    void GetReceptorInfo();
    void InitializeGrd();
    void GetWellLocRange();
    void GetPlotReceptorIndex(VbArray<std::int32_t>& flags) const;
    void GetFullSizeRange();

    void CmdSelectAll_Click();
    void CmdClearALl_Click();
    void CmdToggle_Click();
    void CmdPlot_Click();

    const VbArray<MonitoringMaps::MonitoringMapReceptor>& PlotReceptors() const { return plotReceptors_; }
    const VbArray<std::int32_t>& PlotReceptorFlags() const { return plotReceptorFlags_; }
    const VbArray<std::int32_t>& MonitoredWellFlags() const { return monitoredWellFlags_; }

private:
    // Every receptor row's Plot box set by the rule (from its state now).
    template <class Rule>
    void SetPlotBoxes(Rule rule);
    void ShowSelection(bool selection) override;

    QWidget* FraExitButtons = nullptr;
    QTableWidget* GrdReceptors = nullptr;
    QPushButton* CmdPlot = nullptr;

    VbArray<MonitoringMaps::MonitoringMapReceptor> plotReceptors_;
    VbArray<std::int32_t> plotReceptorFlags_;
    VbArray<std::int32_t> monitoredWellFlags_;
};

}  // namespace strativa
