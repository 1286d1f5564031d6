/*
 * Holds the bedrock checklist as constant tables and turns them into the structures its page
 * prints. BuildChecklistLines copies the 57 rows into a 1-based array of ChecklistLine, and
 * MapsChecklistCells fills the maps table grid with its headings, its map names and the dash marks
 * each map calls for. MakeDotLeader builds the longest run of dots that fits a given width on the
 * printer. WidestMapText, WidestChemicalText and DashRun return fixed strings, the first two equal
 * to the longest map name and the last heading in the tables.
 */
#include "report/summaries/checklistlines.h"

#include <array>

namespace strativa::PrtBedRockCheckList {

namespace {

// One checklist row: whether it has a box, its reference number (0 for none), the software mark,
// the text and its page reference, bold, indent, and the space before and after.
struct Row {
    bool box;
    int number;
    bool software;
    const char* text;  // UTF-8, without the blank a line with a box carries
    const char* page;
    bool bold;
    bool indented;
    float before;
    float after;
};

// Y and n let each table row read as a line of flags.
constexpr bool Y = true;
constexpr bool n = false;

// clang-format off
constexpr std::array<Row, 57> kRows = {{
    {Y, 0, Y, "Report Cover Sheet. Signed by certified groundwater professional and responsible party", "1", n, n, 0, 50},
    {Y, 0, Y, "Tier 2 Report - Bedrock Checklist", "2", n, n, 0, 50},
    {n, 0, n, "Summary Sheets:", "", Y, n, 0, 50},
    {Y, 0, Y, "Strativa Data Summary", "4", n, n, 0, 50},
    {Y, 0, Y, "Site Hydrogeology / Bedrock Type Justification", "5", n, n, 0, 50},
    {Y, 0, Y, "Preliminary Pathway Evaluation Requirements", "6", n, n, 0, 50},
    {Y, 0, Y, "Strativa Receptor Summaries", "7", n, n, 0, 50},
    {n, 0, n, "Report Body:", "", Y, n, 0, 50},
    {Y, 0, n, "(*) Field Screening Results/Soil Boring and Monitoring Well Placement", "9", n, n, 0, 50},
    {Y, 0, Y, "Sampling Results (Monitoring Wells, Water Supply Wells, Soil, Soil Gas)", "10,11,12,13", n, n, 0, 50},
    {Y, 0, n, "(*) Receptor Survey -- Groundwater Well Survey", "14", n, n, 0, 50},
    {Y, 0, n, "(*) Receptor Survey -- Affected Property Owner Table", "15", n, n, 0, 50},
    {Y, 0, n, "(*) Receptor Survey -- Commingled Plume Discussion", "16", n, n, 0, 50},
    {Y, 0, n, "(*) Receptor Survey -- Off-Site Contamination Source Support Discussion", "16", n, n, 0, 50},
    {Y, 0, n, "(*) Free Product", "16", n, n, 0, 50},
    {Y, 0, n, "(*) Receptor Survey -- Enclosed Space Survey", "17", n, n, 0, 50},
    {Y, 0, n, "(*) Receptor Survey -- Surface Water Survey", "18", n, n, 0, 50},
    {Y, 0, n, "(*) Risk Justification and Corrective Action Proposed", "19", n, n, 0, 50},
    {Y, 0, Y, "Soil Gas Monitoring Plan: Comments and Summary Table", "21", n, n, 0, 50},
    {Y, 0, Y, "Monitoring Plans (Monitoring Wells)", "22", n, n, 0, 50},
    {Y, 0, Y, "Monitoring Plans (Water Supply Wells)", "23", n, n, 0, 50},
    {Y, 0, Y, "List of Receptors", "24", n, n, 0, 50},
    {Y, 0, Y, "Possible Deficiencies", "25", n, n, 0, 150},
    {n, 0, n, "Bedrock Pathway Assessment Attachments:", "", Y, n, 0, 50},
    {n, 0, n, "Other Maps:", "", Y, n, 200, 50},
    {Y, 13, Y, "Soil Summary Corrective Action Map (Soil Leaching Corrective Action Map)", "", n, n, 0, 50},
    {Y, 14, n, "Monitoring Plan Map", "", n, n, 0, 50},
    {Y, 15, n, "Landowner Map", "", n, n, 0, 50},
    {Y, 16, n, "X, Y Coordinates Map (on a Site Map)", "", n, n, 0, 50},
    {Y, 17, n, "Zoning Documentation", "", n, n, 0, 50},
    {Y, 18, n, "Hydrogeologic Cross-section", "", n, n, 0, 50},
    {Y, 19, Y, "Soil Contamination Plume Map", "", n, n, 0, 50},
    {Y, 20, Y, "Groundwater Contamination Map", "", n, n, 0, 50},
    {Y, 21, n, "Groundwater Flow Direction Map", "", n, n, 0, 50},
    {Y, 22, n, "Well Survey Map", "", n, n, 0, 50},
    {Y, 23, n, "Enclosed Space and Conduit Map", "", n, n, 0, 50},
    {Y, 24, n, "Surface Water Map", "", n, n, 0, 50},
    {n, 0, n, "Other Appendices:", "", Y, n, 0, 50},
    {Y, 25, n, "Laboratory Data Sheets / Chromatograms", "", n, n, 0, 50},
    {Y, 26, n, "Construction Diagrams for Soil Vapor Monitoring Wells", "", n, n, 0, 50},
    {Y, 27, n, "Soil Boring Logs / Monitoring Well Construction Diagrams", "", n, n, 0, 50},
    {Y, 28, n, "Well Logs (drinking and non-drinking water wells)", "", n, n, 0, 50},
    {Y, 29, n, "Off-Site Contamination Source Support Data", "", n, n, 0, 50},
    {Y, 30, n, "Tier 1 Selected Information", "", n, n, 0, 50},
    {Y, 0, n, "Pages 5, 6 and 10 of the Report Body", "", n, Y, 0, 50},
    {Y, 0, n, "Appendix 1 - Topographic Site Map", "", n, Y, 0, 50},
    {Y, 0, n, "Appendix 4 - Field Screening Map", "", n, Y, 0, 50},
    {Y, 0, n, "Appendix 14 - \"K\" Measurements", "", n, Y, 0, 50},
    {Y, 32, n, "Corrective Action Documentation - optional", "", Y, n, 200, 50},
    {Y, 0, n, "Declaration of Restrictive Covenants / Institutional Controls", "", n, Y, 0, 50},
    {Y, 0, n, "Abandoned Water Well Plugging Record(s)", "", n, Y, 0, 50},
    {Y, 0, n, "Water Supply (VEWB) / Designated County Agent Notification", "", n, Y, 0, 50},
    {Y, 0, n, "Report of Plastic Water Line Removal and/or Relocation", "", n, Y, 0, 50},
    {Y, 0, n, "Utility Notification", "", n, Y, 0, 50},
    {Y, 0, n, "Sanitary Sewer Notification", "", n, Y, 0, 50},
    {Y, 0, n, "Report of Excavation Activities and, if applicable, completed Land Application Notification Form.", "", n, Y, 0, 50},
    {Y, 0, n, "Computer Disk", "", Y, n, 200, 50},
}};
// clang-format on

// The maps table's column 0 and the columns a map dashes out (1 Benzene to 6 TEH-Waste Oil).
struct MapRow {
    const char* name;
    // The flags are indexed by table column; element 0 is the name column and is false in every
    // map.
    std::array<bool, kMapColumns + 1> dashed;
};

// clang-format off
constexpr std::array<MapRow, kMapRows> kMaps = {{
    {"[  ] 1. GW Ingestion - Actual Map", {n, n, n, n, n, n, n}},
    {"[  ] 2. GW Ingestion - Potential Map", {n, n, n, n, n, n, n}},
    {"[  ] 3. Soil Gas Plume Map", {n, n, n, Y, Y, Y, Y}},
    {"[  ] 7. GW to Plastic Water Line Map", {n, n, n, n, n, n, n}},
    {"[  ] 8. Surface Water Map", {n, n, n, n, n, n, n}},
    {"[  ] 9. Soil Leaching Map", {n, n, n, n, Y, n, Y}},
    {"[  ] 10. Soil Vapor Map", {n, n, n, n, Y, n, Y}},
    {"[  ] 11. Soil to Plastic Water Line Map", {n, n, n, n, Y, n, Y}},
}};
// clang-format on

constexpr std::array<const char*, kMapColumns + 1> kMapHeadings = {"(SW) Pathway", "B",     "T", "E", "X",
                                                                   "TEH-D",        "TEH-WO"};

}  // namespace

VbArray<ChecklistLine> BuildChecklistLines()
{
    // The lines are indexed from 1, which is why i is raised before each use.
    VbArray<ChecklistLine> lines(static_cast<int>(kRows.size()));
    int i = 0;
    for (const Row& r : kRows) {
        ChecklistLine& line = lines[++i];
        // The flags are stored as 0 or 1.
        line.HasBox = r.box ? 1 : 0;
        line.SoftwareMark = r.software ? 1 : 0;
        // A line with a box gets one leading blank; for example, "Landowner Map" becomes "
        // Landowner Map". Headings have no box and no blank.
        line.Text = (r.box ? QStringLiteral(" ") : QString()) + QString::fromUtf8(r.text);
        line.PageRef = QString::fromUtf8(r.page);
        line.Bold = r.bold ? 1 : 0;
        line.Indented = r.indented ? 1 : 0;
        line.SpaceBefore = r.before;
        line.SpaceAfter = r.after;
        // 0 for a row without a number, such as the headings and the report body rows.
        line.RefNumber = r.number;
    }
    return lines;
}

QString MakeDotLeader(const TextMetrics& printer, float width)
{
    // A width of zero or less gives the empty text. Any positive width gives at least one dot,
    // even when a single dot is wider than the width.
    if (width <= 0) return QString();
    QString leader = QStringLiteral(".");
    // A dot is added while the longer leader is not wider than the width, so a leader exactly as
    // wide as the width is kept.
    while (!(printer.TextWidth(leader + QLatin1Char('.')) > width))
        leader += QLatin1Char('.');
    return leader;
}

VbArray2<QString> MapsChecklistCells(const QString& dash)
{
    // Row 0 holds the headings and column 0 the map names; rows 1 to kMapRows follow kMaps in
    // order.
    VbArray2<QString> cells(kMapRows, kMapColumns);
    for (int c = 0; c <= kMapColumns; ++c)
        cells(0, c) = QString::fromLatin1(kMapHeadings[static_cast<std::size_t>(c)]);
    for (int r = 1; r <= kMapRows; ++r) {
        const MapRow& map = kMaps[static_cast<std::size_t>(r - 1)];
        cells(r, 0) = QString::fromLatin1(map.name);
        for (int c = 1; c <= kMapColumns; ++c)
            if (map.dashed[static_cast<std::size_t>(c)]) cells(r, c) = dash;
    }
    return cells;
}

QString WidestMapText()
{
    // The same text as the last row of kMaps.
    return QStringLiteral("[  ] 11. Soil to Plastic Water Line Map");
}

QString WidestChemicalText()
{
    // The same text as the last heading in kMapHeadings.
    return QStringLiteral("TEH-WO");
}

QString DashRun()
{
    // A run of 31 hyphens.
    return QString(31, QLatin1Char('-'));
}

}  // namespace strativa::PrtBedRockCheckList
