/*
 * Builds the well table for page 5 and the fixed texts of its two justification sections.
 * BuildWellTable places the K and TDS table below three heading rows, then measures each column in
 * the printer's current font to set the column rules that the page prints with the cells.
 * DataJustification and HydroJustification each return a function-local static that is built once.
 * JustificationText joins a section's instruction to the user's stored text for the boxed frame.
 */
#include "report/summaries/sitehydrotable.h"

#include "report/common/printtext.h"

namespace strativa::PrtSiteHydroBedrockType {

namespace {

constexpr int kLastColumn = 6;

// Heading lines 1, 2 and 3 of columns 0 to 6.
constexpr std::array<std::array<const char*, kLastColumn + 1>, 3> kHeadings = {{
    {"", "", "", "", "Hydraulic", "", "Static"},
    {"Well/BH", "Sample", "X", "Y", "Conductivity", "TDS", "GW Water"},
    {"Label", "Date", "(ft)", "(ft)", "(m/day)", "(mg/L)", "Elevation(ft)"},
}};

}  // namespace

WellTable BuildWellTable(const TextMetrics& printer, const VbArray2<QString>& ktdsTable)
{
    WellTable t;
    // Rows 1 to n of the source move down by rowOffset, so with the offset at 2 they land on rows
    // 3 to n + 2. Row 0 of the source is not copied, and when n is 0 only the heading rows remain.
    const int n = ktdsTable.UBound(1);
    const int last = n + t.rowOffset;
    t.cells.Redim(last, kLastColumn);
    for (int i = 1; i <= n; ++i)
        for (int c = 0; c <= kLastColumn; ++c)
            t.cells(i + t.rowOffset, c) = ktdsTable(i, c);
    // The heading rows run from 0 to rowOffset. kHeadings has three lines, so this loop matches
    // them only while rowOffset is 2.
    for (int r = 0; r <= t.rowOffset; ++r)
        for (int c = 0; c <= kLastColumn; ++c)
            t.cells(r, c) = QString::fromLatin1(kHeadings[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);

    t.columnX[0] = kTableLeft;
    for (int c = 0; c <= kLastColumn; ++c) {
        float w = 0;
        for (int r = 0; r <= last; ++r) {
            const float width = printer.TextWidth(t.cells(r, c));
            if (width > w) w = width;
        }
        // Only the label column is cut. For example, a label 2600 twips wide cuts every label to
        // below 2000, and the column becomes 2050 + 300 = 2350 wide, so its right rule falls at
        // 800 + 2350 = 3150.
        if (c == 0 && w > kLabelLimit) {
            for (int r = 0; r <= last; ++r)
                t.cells(r, 0) = PrtSLT2ReceptorSummary::FitTextToPrintWidth(printer, t.cells(r, 0), kLabelLimit);
            w = kLabelLimit + 50;
        }
        const std::size_t k = static_cast<std::size_t>(c);
        // Each right rule is the previous rule plus the column's widest text plus 300 twips.
        t.columnX[k + 1] = t.columnX[k] + w + 300;
    }
    return t;
}

const JustificationSection& DataJustification()
{
    // The section is built on the first call, and every later call returns the same object.
    static const JustificationSection section{
        QStringLiteral("  Strativa Data Justification Section  "),
        QStringLiteral("  Strativa Data Justification Section (continued)  "),
        QStringLiteral("Justification must be provided if diesel and/or") +
            QStringLiteral(" waste oil was stored at the site and the answer given for the following questions is "
                           "''No'':") +
            QStringLiteral(" ''TEH-diesel required?'' and/or ''TEH-waste oil required?''.") +
            QStringLiteral(" Justification must also be provided if the answer to ''Groundwater encountered?'' was") +
            QStringLiteral(" ''No'' or anytime an answer given may not be obvious to the VEWB."),
    };
    return section;
}

const JustificationSection& HydroJustification()
{
    static const JustificationSection section{
        QStringLiteral("  Site Hydrogeology / Bedrock Type Justification Section "),
        QStringLiteral("  Site Hydrogeology / Bedrock Type Justification Section (continued)  "),
        QStringLiteral("Indicate the bedrock designation and provide a justification which supports") +
            QStringLiteral(" why this bedrock designation was assigned for the site.") +
            QStringLiteral(" Include any other discussions related to bedrock.") +
            QStringLiteral(
                " Explain what aquifer characteristics were used to conclude how the bedrock is categorized.") +
            QStringLiteral(
                " In addition to the table of parameters above, include other measurements taken to determine") +
            QStringLiteral(
                " characteristics of the aquifer related to its behavior as a granular or nongranular aquifer."),
    };
    return section;
}

QString JustificationText(const JustificationSection& section, const QString& stored)
{
    return section.instruction + QStringLiteral("\r\n") + QStringLiteral("  ") + QStringLiteral("\r\n") + stored;
}

}  // namespace strativa::PrtSiteHydroBedrockType
