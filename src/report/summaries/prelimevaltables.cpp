/*
 * Builds the page's two evaluation tables from the preliminary evaluation's rows. Each builder
 * fills three heading lines per column and a body of texts, then MeasureColumns sets the column
 * rules in ColumnX, left to right from 800 twips. The builders only read the rows and the
 * printer's text widths; the page prints the tables afterwards using those rules.
 */
#include "report/summaries/prelimevaltables.h"

#include "model/constants.h"

#include <algorithm>

namespace strativa::PrtPrelimEval {

namespace {

constexpr float kTableLeft = 800;
constexpr float kColumnRoom = 300;  // beyond a column's widest text

// The columns' rules from the widest of each column's heading and body texts.
void MeasureColumns(EvalTable& t, const TextMetrics& printer)
{
    // The heading's column count also bounds the body, so both arrays must be sized to the same
    // columns. ColumnX ends with one more entry than there are columns; for example, widest texts
    // of 1200, 400 and 2500 give rules at 800, 2300, 3000 and 5800.
    const int columns = t.Heading.UBound(2) + 1;
    t.ColumnX.assign(1, kTableLeft);
    for (int j = 0; j < columns; ++j) {
        float widest = 0;
        for (int k = 0; k <= 2; ++k)
            widest = std::max(widest, printer.TextWidth(t.Heading(k, j)));
        for (int r = 0; r <= t.Cells.UBound(1); ++r)
            widest = std::max(widest, printer.TextWidth(t.Cells(r, j)));
        t.ColumnX.push_back(t.ColumnX.back() + widest + kColumnRoom);
    }
}

// A heading that is shorter than three lines passes empty strings for its upper lines, so every
// heading ends on the bottom line.
void SetHeading(EvalTable& t, int column, const char* line0, const char* line1, const QString& line2)
{
    t.Heading(0, column) = QString::fromLatin1(line0);
    t.Heading(1, column) = QString::fromLatin1(line1);
    t.Heading(2, column) = line2;
}

}  // namespace

EvalTable BuildPathwaysTable(const VbArray<PathwayEvalRow>& rows, const TextMetrics& printer)
{
    constexpr int kRows = 9;
    EvalTable t;
    t.Heading.Redim(2, 2);
    SetHeading(t, 0, "Pathway/", "Receptor", QStringLiteral("Type"));
    SetHeading(t, 1, "Further", "Action", QStringLiteral("Required"));
    SetHeading(t, 2, "", "Comments", QStringLiteral("Requirements"));
    t.Cells.Redim(kRows - 1, 2);
    for (int r = 0; r < kRows; ++r) {
        // Body row r is evaluation row r + 1, because the evaluation's rows start at 1.
        const PathwayEvalRow& row = rows[r + 1];
        t.Cells(r, 0) = row.PathwayName;
        // Only status 1 prints YES; any other value prints NO.
        t.Cells(r, 1) = row.Status == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
        t.Cells(r, 2) = row.Comment;
    }
    MeasureColumns(t, printer);
    return t;
}

EvalTable BuildSoilVaporTable(const VbArray<PathwayEvalRow>& rows, const TextMetrics& printer)
{
    constexpr int kRows = 4, kFirstRow = 10, kChemicalColumns = 6;
    EvalTable t;
    t.Heading.Redim(2, 2 + kChemicalColumns);
    SetHeading(t, 0, "", "", QStringLiteral("Receptor Type"));
    SetHeading(t, 1, "Generate", "Receptor", QStringLiteral("ID"));
    SetHeading(t, 2, "Failed", "Soil", QStringLiteral("Gas"));
    // Chemical c is headed in column 2 + c, so chemicals 1 to 6 fill columns 3 to 8.
    for (int c = 1; c <= kChemicalColumns; ++c)
        SetHeading(t, 2 + c, "", "", Consts().ChemShortNames[c]);
    t.Cells.Redim(kRows - 1, 2 + kChemicalColumns);
    for (int r = 0; r < kRows; ++r) {
        // The four receptor types are evaluation rows 10 to 13.
        const PathwayEvalRow& row = rows[r + kFirstRow];
        t.Cells(r, 0) = row.PathwayName;
        t.Cells(r, 1) = row.GenerateReceptorID;
        t.Cells(r, 2) = row.FailedSoilGas;
        for (int c = 1; c <= NumChemicals - 1; ++c)
            t.Cells(r, 2 + c) = row.ChemTexts[c];
    }
    MeasureColumns(t, printer);
    return t;
}

}  // namespace strativa::PrtPrelimEval
