/*
 * Exercises the grid text model through its public calls: error numbers for bad indices and sizes,
 * clamping of the current cell, selection and scroll positions, tab-and-CR block text read and
 * written through Clip, rows added and removed, row positions in twips, and the notices a subclass
 * hears. Most tests run a table of cases in a loop, naming the failing case in a scoped trace or
 * streamed message. FillNames makes each cell's text encode its own row and column, so any shifted
 * or emptied cell stands out in the compared vectors.
 */
#include "platform/gridtext.h"

#include "platform/gridcells.h"
#include "support/raised.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace strativa {
namespace {

using test::ColumnCells;
using test::RaisedNumber;
using test::RowCells;

// A grid whose cell (r, c) reads "rc", so moved and emptied cells show.
void FillNames(GridText& g)
{
    // Names join the row and column digits, so they stay unique only while both are below ten, as
    // in every grid here.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            g.SetTextMatrix(r, c, QString::number(r) + QString::number(c));
}

TEST(GridText, IndicesOutsideTheGridRaiseError9AndSizesAreBounded)
{
    // Error 9 marks an index outside the grid or into heading row 0, or a row count of zero; error
    // 6 marks a size past MaxRows. The cases share one grid and run in order, and RaisedNumber
    // yields 0 when nothing was raised.
    GridText g(5, 4);
    struct Case {
        const char* what;
        std::function<void()> call;
        int error;
    };
    const std::vector<Case> cases = {
        {"row -1", [&] { (void)g.TextMatrix(-1, 0); }, 9},
        {"row Rows", [&] { (void)g.TextMatrix(5, 0); }, 9},
        {"col Cols", [&] { g.SetTextMatrix(0, 4, QStringLiteral("x")); }, 9},
        {"current row", [&] { g.SetRow(5); }, 9},
        {"selection end", [&] { g.SetSelEndCol(-1); }, 9},
        {"remove the heading row", [&] { g.RemoveItem(0); }, 9},
        {"remove rows from the heading row on", [&] { g.RemoveRows(0, 2); }, 9},
        {"remove rows past the end", [&] { g.RemoveRows(3, 3); }, 9},
        {"add past the end", [&] { g.AddItem(QString(), 6); }, 9},
        {"no rows", [&] { g.SetRows(0); }, 9},
        {"rows past the bound", [&] { g.SetRows(GridText::MaxRows + 1); }, 6},
        {"insert past the bound", [&] { g.InsertRows(1, GridText::MaxRows - 4); }, 6},
        {"insert up to the bound", [&] { g.InsertRows(1, GridText::MaxRows - 5); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaisedNumber(c.call), c.error) << c.what;
    // The refused insert left 5 rows, so inserting MaxRows - 5 in the last case fills the grid
    // exactly to the bound.
    EXPECT_EQ(g.Rows(), GridText::MaxRows);
    EXPECT_EQ(RaisedNumber([&] { g.AddItem(QString()); }), 6);
    EXPECT_EQ(g.Rows(), GridText::MaxRows) << "a refused row leaves the grid as it was";
}

TEST(GridText, ShrinkingBringsTheCurrentCellSelectionAndScrollBackInside)
{
    GridText g(40, 6);
    g.SetFixedCols(3);
    g.Select(30, 5);
    g.SetSelection({25, 2, 35, 5});
    g.SetTopRow(28);
    g.SetLeftCol(4);
    // Row 30 and column 5 clamp to the last row 9 and column 3; the selection's rows both clamp to
    // 9 and its end column to 3, while its start column 2, a fixed one, stays. Top row and left
    // column clamp the same way.
    g.SetRows(10);
    g.SetCols(4);
    EXPECT_EQ(g.Row(), 9);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.Selection(), (GridRange{9, 2, 9, 3}));
    EXPECT_EQ(g.TopRow(), 9);
    EXPECT_EQ(g.LeftCol(), 3);
    g.SetRows(13);
    EXPECT_EQ(ColumnCells(g, 0).back(), "") << "new rows are empty";
}

TEST(GridText, ScrollPositionsStayInTheScrollablePart)
{
    GridText g(20, 8);
    g.SetFixedCols(3);
    // With one heading row, top row 0 rises to the first scrollable row 1 and 25 falls to the last
    // row 19, which may itself be the top; left column 0 or 2 rises to 3, past the fixed columns,
    // and 9 falls to 7.
    const std::vector<std::pair<int, int>> topRows = {{0, 1}, {1, 1}, {7, 7}, {19, 19}, {25, 19}};
    for (auto [set, expected] : topRows) {
        g.SetTopRow(set);
        EXPECT_EQ(g.TopRow(), expected) << "TopRow " << set;
    }
    const std::vector<std::pair<int, int>> leftCols = {{0, 3}, {2, 3}, {5, 5}, {9, 7}};
    for (auto [set, expected] : leftCols) {
        g.SetLeftCol(set);
        EXPECT_EQ(g.LeftCol(), expected) << "LeftCol " << set;
    }
}

TEST(GridText, ClipReadsTheBlockInEitherCornerOrder)
{
    GridText g(6, 5);
    FillNames(g);
    g.SetSelection({2, 1, 3, 3});
    // Tabs join cells and CR joins rows, with no final CR; Select collapses the selection to one
    // cell, so only its text is read.
    EXPECT_EQ(g.Clip().toStdString(), "21\t22\t23\r31\t32\t33");
    g.SetSelection({3, 3, 2, 1});
    EXPECT_EQ(g.Clip().toStdString(), "21\t22\t23\r31\t32\t33");
    g.Select(4, 4);
    EXPECT_EQ(g.Clip().toStdString(), "44");
}

// A block text fills the selection from its first cell; every line end counts as CR, a
// short row leaves the rest of its cells empty and text beyond the block is not used.
TEST(GridText, ClipAssignmentFillsExactlyTheSelection)
{
    struct Case {
        const char* text;
        std::vector<std::string> row2, row3;
    };
    const std::vector<Case> cases = {
        {"a\tb\rc\td\r", {"20", "a", "b", "23"}, {"30", "c", "d", "33"}},
        {"a\tb\nc\td\n", {"20", "a", "b", "23"}, {"30", "c", "d", "33"}},
        {"a\tb\r\nc\td\r\n", {"20", "a", "b", "23"}, {"30", "c", "d", "33"}},
        {"a\tb\tX\rc\td\tY\rZ\tZ\r", {"20", "a", "b", "23"}, {"30", "c", "d", "33"}},
        {"a\rc", {"20", "a", "", "23"}, {"30", "c", "", "33"}},
        {"a", {"20", "a", "", "23"}, {"30", "", "", "33"}},
        {"", {"20", "", "", "23"}, {"30", "", "", "33"}},
    };
    for (const Case& c : cases) {
        GridText g(5, 4);
        FillNames(g);
        // Rows 2-3 and columns 1-2, corners reversed. Extra X, Y and the third line Z are dropped;
        // a missing cell or line empties what it would fill, so the text a alone clears three of
        // the four cells.
        g.SetSelection({3, 2, 2, 1});
        g.SetClip(QString::fromLatin1(c.text));
        SCOPED_TRACE(testing::Message() << "Clip = " << testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(RowCells(g, 2), c.row2);
        EXPECT_EQ(RowCells(g, 3), c.row3);
        EXPECT_EQ(RowCells(g, 1), (std::vector<std::string>{"10", "11", "12", "13"}));
        EXPECT_EQ(RowCells(g, 4), (std::vector<std::string>{"40", "41", "42", "43"}));
    }
}

TEST(GridText, RowsComeAndGoWithTheirCells)
{
    GridText g(5, 3);
    FillNames(g);
    g.AddItem(QStringLiteral("a\tb\tc\td"), 2);
    EXPECT_EQ(ColumnCells(g, 1), (std::vector<std::string>{"01", "11", "b", "21", "31", "41"}));
    EXPECT_EQ(RowCells(g, 2), (std::vector<std::string>{"a", "b", "c"})) << "cells beyond the last column are dropped";
    // Removing row 1 leaves 00, a, 20, 30, 40; two empty rows go in before 30 and one empty row is
    // appended, giving eight.
    g.RemoveItem(1);
    g.InsertRows(3, 2);
    g.AddItem(QString());
    EXPECT_EQ(ColumnCells(g, 0), (std::vector<std::string>{"00", "a", "20", "", "", "30", "40", ""}));
}

TEST(GridText, RowPositionsCountFixedRowsThenRowsFromTheTopRow)
{
    GridText g(10, 2);
    g.SetDefaultRowHeightTwips(240);
    g.SetRowHeight(0, 600);
    g.SetRowHeight(4, 300);
    g.SetTopRow(3);
    // Row 3, the top row, starts right under the 600-twip heading; row 4 adds the default 240 to
    // reach 840, and row 5 adds row 4's own 300 to reach 1140. Row 2 counts back from the top row:
    // 600 minus 240.
    EXPECT_EQ(g.RowPos(0), 0);
    EXPECT_EQ(g.RowPos(3), 600);
    EXPECT_EQ(g.RowPos(4), 840);
    EXPECT_EQ(g.RowPos(5), 1140);
    EXPECT_EQ(g.RowPos(2), 360) << "a row scrolled out lies above the top row";
}

// The order a table view relies on: told before rows come or go, while the old shape still
// holds, and told of the current cell when the change moved it.
TEST(GridText, AViewHearsOfEveryChangeInOrder)
{
    struct Recorder : GridText {
        using GridText::GridText;
        std::vector<std::string> heard;
        void CellsChanged(const GridRange& b) override
        {
            heard.push_back("cells " + std::to_string(b.row1) + "-" + std::to_string(b.row2));
        }
        void ShapeAboutToChange(const GridShapeChange&) override
        {
            heard.push_back("before " + std::to_string(Rows()));
        }
        void ShapeChanged(const GridShapeChange&) override { heard.push_back("after " + std::to_string(Rows())); }
        void CurrentCellChanged() override { heard.push_back("current " + std::to_string(Row())); }
        void SelectionChanged() override { heard.push_back("selection"); }
        void ScrollChanged() override { heard.push_back("scroll"); }
    } g(6, 3);
    // Select sends one current and one selection notice; SetClip reports the rows it wrote;
    // removing row 5 sends before and after with the row count at each, then the current row
    // moving to 4; the repeated SetTopRow(3) changes nothing and is not reported.
    g.Select(5, 2);
    g.SetSelection({1, 1, 2, 2});
    g.SetClip(QStringLiteral("x"));
    g.RemoveItem(5);
    g.SetTopRow(3);
    g.SetTopRow(3);
    EXPECT_EQ(g.heard, (std::vector<std::string>{"current 5", "selection", "selection", "cells 1-2", "before 6",
                                                 "after 5", "current 4", "scroll"}));
}

// A view moves only the rows or columns that came or went: each change names them, the
// same before and after, and the before is told while the old shape still holds.
TEST(GridText, ShapeChangesNameTheRowsOrColumnsThatComeOrGo)
{
    using K = GridShapeChange::Kind;
    struct Recorder : GridText {
        Recorder() : GridText(6, 4) {}
        std::vector<GridShapeChange> before, after;
        std::vector<int> rowsBefore, colsBefore;
        void ShapeAboutToChange(const GridShapeChange& c) override
        {
            before.push_back(c);
            rowsBefore.push_back(Rows());
            colsBefore.push_back(Cols());
        }
        void ShapeChanged(const GridShapeChange& c) override { after.push_back(c); }
    };
    struct Case {
        const char* what;
        void (*change)(GridText&);
        GridShapeChange told;
    };
    // Each case starts from a fresh 6 by 4 grid, and the before and after notices carry the same
    // index and count. AddItem without an index appends at 6, and unlike removal it may insert at
    // heading row 0; a fixed count change is reported as Other with 0 and 0.
    const std::vector<Case> cases = {
        {"AddItem appends", [](GridText& g) { g.AddItem(QStringLiteral("a")); }, {K::RowsInserted, 6, 1}},
        {"AddItem at an index", [](GridText& g) { g.AddItem(QStringLiteral("a"), 2); }, {K::RowsInserted, 2, 1}},
        {"AddItem above the headings", [](GridText& g) { g.AddItem(QString(), 0); }, {K::RowsInserted, 0, 1}},
        {"InsertRows", [](GridText& g) { g.InsertRows(3, 4); }, {K::RowsInserted, 3, 4}},
        {"RemoveItem", [](GridText& g) { g.RemoveItem(5); }, {K::RowsRemoved, 5, 1}},
        {"RemoveRows", [](GridText& g) { g.RemoveRows(1, 3); }, {K::RowsRemoved, 1, 3}},
        {"Rows grows", [](GridText& g) { g.SetRows(9); }, {K::RowsInserted, 6, 3}},
        {"Rows shrinks", [](GridText& g) { g.SetRows(1); }, {K::RowsRemoved, 1, 5}},
        {"Cols grows", [](GridText& g) { g.SetCols(7); }, {K::ColsInserted, 4, 3}},
        {"Cols shrinks", [](GridText& g) { g.SetCols(1); }, {K::ColsRemoved, 1, 3}},
        {"FixedRows", [](GridText& g) { g.SetFixedRows(2); }, {K::Other, 0, 0}},
        {"FixedCols", [](GridText& g) { g.SetFixedCols(0); }, {K::Other, 0, 0}},
    };
    for (const Case& c : cases) {
        Recorder g;
        c.change(g);
        EXPECT_EQ(g.before, std::vector<GridShapeChange>{c.told}) << c.what;
        EXPECT_EQ(g.after, std::vector<GridShapeChange>{c.told}) << c.what;
        EXPECT_EQ(g.rowsBefore, std::vector<int>{6}) << c.what;
        EXPECT_EQ(g.colsBefore, std::vector<int>{4}) << c.what;
    }
    // Same-size calls and zero-count inserts or removals send no notice at all.
    Recorder g;
    g.SetRows(6);
    g.SetCols(4);
    g.RemoveRows(2, 0);
    g.InsertRows(2, 0);
    EXPECT_TRUE(g.before.empty()) << "a change to the same shape is no change";
}

// What a cell can show of a text: so many lines (CR LF, CR or LF ends one), so many
// characters of each, and whether anything was left out.
TEST(TextPart, TakesTheLinesAndCharactersThatCanShow)
{
    struct Case {
        const char* text;
        int lines, chars;
        const char* part;
        bool cut;
    };
    // Each line end becomes one LF. Cut is set when a line is shortened or lines are dropped: ab
    // followed by LF, with one line allowed, gives ab and is cut, since the empty second line is
    // left out.
    const Case cases[] = {
        {"", 1, 5, "", false},
        {"abc", 1, 5, "abc", false},
        {"abcdefgh", 1, 5, "abcde", true},
        {"ab\r\ncd\ref\ngh", 9, 5, "ab\ncd\nef\ngh", false},
        {"ab\r\ncd", 1, 5, "ab", true},
        {"abcdefgh\nxy", 2, 3, "abc\nxy", true},
        {"abcdefgh", 2, 3, "abc", true},
        {"ab\n", 2, 5, "ab\n", false},
        {"ab\n", 1, 5, "ab", true},
        {"\r\n\r\nCount", 3, 9, "\n\nCount", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from the opposite value means the check passes only if TextPart writes the
        // flag.
        bool cut = !c.cut;
        EXPECT_EQ(TextPart(QString::fromLatin1(c.text), c.lines, c.chars, &cut).toStdString(), c.part);
        EXPECT_EQ(cut, c.cut);
    }
}

}  // namespace
}  // namespace strativa
