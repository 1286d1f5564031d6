#pragma once
// The data maxima window: per chemical the sample with the largest concentration, in three
// stacked grids (groundwater, soil, soil gas). It only displays; the soil gas grid first
// brings the soil gas results up to date.

#include "platform/workingwindow.h"
#include "processing/datamaxima.h"

namespace strativa {

class FlexGrid;

class FrmDataMaximums : public WorkingWindow {
    Q_OBJECT
public:
    FrmDataMaximums();
    void StartUp();
    void InitializeGroundwaterGrid();
    void InitializeSoilGrid();
    void InitializeSoilGasGrid();

private:
    void StackControls();
    void FitToStack(const DataMaxima::Stack& s, int innerWidth, int innerHeight);
    void mnuOKBack_Click();
    // Fills one grid; a failure shows one message (description, ", " and error number) and
    // StartUp goes on. The soil gas grid first recomputes the soil gas results.
    void FillMaximaGrid(FlexGrid* grid, DataMaxima::Table table);

    QLabel* LblGroundwater = nullptr;
    QLabel* LblSoil = nullptr;
    QLabel* LblSoilGas = nullptr;
    FlexGrid* GrdGW = nullptr;
    FlexGrid* GrdSoil = nullptr;
    FlexGrid* GrdSoilGas = nullptr;
};

}  // namespace strativa
