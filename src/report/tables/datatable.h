#pragma once
// The page frame shared by the landscape data tables of groundwater (page 10), water supply
// well (11) and soil (12) samples: a box whose top band holds the title and site tag in
// Times New Roman 11 bold, then two lines of column headings in 8 point under it (the first
// with headings that span several columns over a partial rule), and the page label near
// the foot, starting at the table's middle. Rows are one 8-point line boxed with 25 twips
// above and below.

#include "report/tables/tablepage.h"

#include <QString>
#include <functional>
#include <vector>

namespace strativa {
struct GWSample;
}

namespace strativa::TablePage {

inline constexpr float kDataTableTop = 700;
inline constexpr float kDataTablePad = 25;
inline constexpr float kDataTableBottomMargin = 1000;

struct DataTableFrame {
    QString title;       // followed by ", " and the site tag
    QString pageNumber;  // "10", "11", "12"
    std::vector<HeadingText> line1, line2;
    int groupRuleFrom = 0, groupRuleTo = 0;  // the rule under heading line 1
    std::vector<int> edgeLevels;             // 0 from the top, 1 from the title rule, 2 from the group rule
};

// The frame of the current page and its label; CurrentY is left on the frame's bottom rule.
void PrintDataTableFrame(ReportSection& s, const DataTableFrame& frame, const QString& siteTag);

// The run of a data table whose columns are set: a landscape page above the data tables'
// bottom margin, rules 3 pixels wide, the frame (again on every new page), the samples of
// groups 1 to groupCount of index, each drawn by row, then thin rules again and the job
// ended.
void PrintDataTable(ReportSection& s, const std::function<void()>& frame, const VbArray<LocationSampleList>& index,
                    int groupCount, const std::function<void(int sample)>& row);

// The fifteen columns of the water sample tables (pages 10 and 11), in centimetres from 1 cm.
void SetWaterSampleColumns(ReportSection& s);
// Their frame: label, date, four elevations under "Elevations(ASL)", Group 1 (BTEX), Group 2
// (TEH), naphthalene, the free-product type and whether its defaults are used.
DataTableFrame WaterSampleFrame(const ReportSection& s, const QString& title, const QString& pageNumber);
// The cells of one water sample's row as stored, the concentrations in their printed form;
// struck(k) tells whether column k (1..7 the chemicals, 8 the free product) is struck through.
std::vector<Cell> WaterSampleCells(const GWSample& sample, const std::function<bool(int k)>& struck);

}  // namespace strativa::TablePage
