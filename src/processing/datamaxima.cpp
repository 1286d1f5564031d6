/*
 * Fills the maxima grids and lays out the data maxima window, in twips. FillGrid reads each
 * chemical's maximum record from the derived data through RowOf, which flattens the soil and the
 * groundwater or soil gas record types into one Row, so the three tables share the grid code.
 * StackControls places the groundwater label and grid, then a lambda restacks the soil and soil
 * gas labels and grids below them with 10-twip gaps. Bottom and WidestGrid report the finished
 * stack to the window, which sizes itself to it.
 */
#include "processing/datamaxima.h"

#include "model/concentrationtext.h"
#include "model/constants.h"
#include "runtime/dates.h"
#include "runtime/numbertext.h"
#include "runtime/text.h"

#include <algorithm>

namespace strativa::DataMaxima {

namespace {

constexpr int kWidths[6] = {1300, 1300, 1200, 1200, 1200, 1500};
constexpr int kLabelHeight = 195;
constexpr int kGap = 10;
constexpr int kBottomMargin = 100;

// The fields a grid row shows, common to both maximum record types, so FillGrid needs no template
// of its own.
struct Row {
    std::int16_t hasData;
    QString label;
    double date;
    float x, y;
    QString concText;
};

template <class Max>
Row RowOf(const Max& m)
{
    return {m.HasData, m.Label, m.SampleDate, m.X, m.Y, m.ConcText};
}

// Two heading lines joined by CR LF. The blank first line of single headings keeps their text on
// the second line, level with the unit under Conc.
QString Heading(const char* first, const char* second)
{
    return QString::fromLatin1(first) + QStringLiteral("\r\n") + QString::fromLatin1(second);
}

}  // namespace

void FillGrid(GridText& grid, Table table, const DerivedData& derived)
{
    const bool gas = table == Table::SoilGas;
    const int chemicals = gas ? NumSoilGasChems : NumChemicals - 1;  // naphthalene is not listed
    grid.SetCols(6);
    grid.SetRows(chemicals + 1);
    grid.SetFixedCols(0);
    // The unit follows the table: ug/L for groundwater, mg/kg for soil, and anything else is taken
    // as soil gas.
    const char* unit = table == Table::Groundwater ? "ug/L" : table == Table::Soil ? "mg/kg" : "ug/m^3";
    const QString headings[6] = {Heading(" ", "Chemical"), Heading(" ", gas ? "Vapor ID" : "BH/Well"),
                                 Heading(" ", "Date"),     Heading(" ", "X (ft)"),
                                 Heading(" ", "Y (ft)"),   Heading("Conc.", unit)};
    for (int c = 0; c < 6; ++c) {
        grid.SetTextMatrix(0, c, headings[c]);
        grid.SetColWidth(c, kWidths[c]);
        grid.SetColAlignment(c, GridAlign::Center);
        grid.SetFixedAlignment(c, GridAlign::Center);
    }
    for (int k = 1; k <= chemicals; ++k) {
        const Row m = table == Table::Groundwater ? RowOf(derived.GWMaxima[k])
                      : table == Table::Soil      ? RowOf(derived.SoilMaxima[k])
                                                  : RowOf(derived.SoilGasMaxima[k]);
        grid.SetTextMatrix(k, 0, Consts().ChemNames[k]);
        // A record without data shows No Data in column 1 and leaves columns 2 to 5 of its row
        // unwritten.
        if (m.hasData != 1) {
            grid.SetTextMatrix(k, 1, QStringLiteral("No Data"));
            continue;
        }
        grid.SetTextMatrix(k, 1, Trim(m.label));
        grid.SetTextMatrix(k, 2, FormatDateMDY(SerialToDate(m.date)));
        grid.SetTextMatrix(k, 3, SingleText(m.x));
        grid.SetTextMatrix(k, 4, SingleText(m.y));
        grid.SetTextMatrix(k, 5, PrtGwData::FormatConcentration(m.concText));
    }
}

Stack StackControls(int innerWidth, int innerHeight, const Needs& needs)
{
    Stack s;
    const int label = std::max(kLabelHeight, needs.label);
    s.lblGroundwater = {30, label};
    // The groundwater grid starts at 240, or lower when the label's top of 30 plus its height
    // passes that. A 250-twip label, for example, puts the grid at 280.
    s.grdGW = {std::max(240, s.lblGroundwater.top + label), std::max(2055, needs.grid[0])};
    s.grdSoil.height = std::max(2085, needs.grid[1]);
    s.grdSoilGas.height = std::max(1095, needs.grid[2]);
    // Captures `s` by reference so it can be run again after a shortening and move the soil labels
    // and grids up behind it.
    auto restack = [&s, label] {
        s.lblSoil = {s.grdGW.top + s.grdGW.height + kGap, label};
        s.grdSoil.top = s.lblSoil.top + s.lblSoil.height;
        s.lblSoilGas = {s.grdSoil.top + s.grdSoil.height + kGap, label};
        s.grdSoilGas.top = s.lblSoilGas.top + s.lblSoilGas.height;
    };
    restack();

    s.gridWidth[0] = 8595;
    s.gridWidth[1] = s.gridWidth[2] = 8625;
    // Only the groundwater grid's width, the narrowest, is compared; when it does not fit, all
    // three take innerWidth - 100. An inner width of 8100, for example, gives 8000 each.
    if (innerWidth - 100 < s.gridWidth[0]) std::fill(std::begin(s.gridWidth), std::end(s.gridWidth), innerWidth - 100);

    const int bottom = Bottom(s) + kBottomMargin;
    if (bottom > innerHeight) {
        // Half the overflow, rounded up, is taken from each of two grids. An overflow of 101 gives
        // 51 each, 102 in all, so the soil gas grid rises at least by the overflow unless a grid
        // is clamped at zero.
        const int shorten = (bottom - innerHeight + 1) / 2;
        s.grdGW.height = std::max(0, s.grdGW.height - shorten);
        s.grdSoil.height = std::max(0, s.grdSoil.height - shorten);
        restack();
    }
    return s;
}

int Bottom(const Stack& s)
{
    return s.grdSoilGas.top + s.grdSoilGas.height;
}

int WidestGrid(const Stack& s)
{
    return *std::max_element(std::begin(s.gridWidth), std::end(s.gridWidth));
}

}  // namespace strativa::DataMaxima
