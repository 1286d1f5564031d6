// The family's behaviour on a small member of its own: three data rows, two result
// columns and the four user columns, the working values in a list of records.

#include "evaluation/riskclasswindow.h"
#include "model/overrides.h"
#include "platform/gridcells.h"
#include "platform/gridtext.h"
#include "platform/windowlayout.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QLabel>

namespace strativa::test {
namespace {

// A minimal RiskClassWindow with a six-column grid of three data rows and a legend grid. Grid
// columns 2 to 5 are the user columns: Confirm Sampling, Corrective Action(s), Current Risk and To
// Tier 3, as the tests show them. Their working values live in rows, indexed by grid row.
class FakeClassWindow : public RiskClassWindow {
public:
    FakeClassWindow()
        : RiskClassWindow(QStringLiteral("FakeClassWindow"), QStringLiteral("Fake"), QStringLiteral("mnuOKBack"))
    {
        grid = AddGrid("GrdFake", FlexGrid::EditStyle::InCellEditor);
        legend = AddGrid("GrdLegend", FlexGrid::EditStyle::KeyHandlers);
        // The editor columns reach each row's values through the lambda, which reads rows only
        // when called, so rows can be sized after this line.
        entry =
            AddEditorColumns(*grid, Layout(), RecordValues([this](int row) -> RiskUserColumns& { return rows[row]; }));
        rows.Redim(3);
    }

    // The same layout goes to AddEditorColumns and SetUserHeadings, so the editors and the
    // headings sit on the same columns, starting at column 2.
    static UserColumns::Layout Layout() { return UserColumns::Layout::From(2); }

    // When set, these make Open and StoreUserColumns raise an error; the last two tests use them.
    bool failOpen = false;
    bool failStore = false;
    VbArray<RiskUserColumns> rows;
    FlexGrid* grid = nullptr;
    FlexGrid* legend = nullptr;
    InCellEditorEntry* entry = nullptr;

protected:
    void Open() override
    {
        WindowMetrics::SizeToWorkArea(this, 300, 300, 100);
        WindowMetrics::Place(grid, 0, 0, 6000, 2000);
        WindowMetrics::Place(legend, 0, 2100, 6000, 2000);
        // The error comes after sizing and placing but before the grid is filled; the failure test
        // sees its message and the return to the main window.
        if (failOpen) Raise(err::SubscriptOutOfRange);
        grid->SetCols(6);
        // One heading row plus the three data rows.
        grid->SetRows(4);
        grid->SetRowHeight(0, HeadingHeight());
        CenterColumns(*grid);
        SetHeading(*grid, 0, {QStringLiteral(" "), QStringLiteral("Receptor"), QStringLiteral("Type")});
        SetHeading(*grid, 1, {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("B")});
        SetUserHeadings(*grid, Layout());
        for (int r = 1; r <= 3; ++r) {
            grid->SetTextMatrix(r, 0, QStringLiteral("R%1").arg(r));
            grid->SetTextMatrix(r, 1, QStringLiteral("N"));
            // Shows the row's working values in its user cells. The first test shows that a stray
            // Current Risk is shown blank and reset to 0, while a stray YES/NO value is shown as
            // NO but kept.
            entry->ShowRow(r, rows[r].CorrectiveActions);
        }
        LoadCorrectiveActionLegends(*legend);
    }
    void StoreUserColumns() override
    {
        // Ending the edit first commits text still being typed, which the OK/Back test stores; the
        // raise comes only after it.
        EndEdit(*grid, 1, 1);
        if (failStore) Raise(err::Overflow);
        for (int r = 1; r <= 3; ++r)
            rows[r].CorrectiveActions = StoredText(*grid, r, 3, false);
    }
};

class RiskClassWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        window_ = new FakeClassWindow;
    }
    void TearDown() override
    {
        if (window_) window_->Unload();
        ProgramTest::TearDown();
    }
    FakeClassWindow& w() { return *window_; }
    FlexGrid& g() { return *window_->grid; }
    void Open()
    {
        w().StartUp();
        ASSERT_TRUE(w().isVisible());
    }

    // A QPointer goes null once the window is destroyed. The tests check this after
    // ProcessDeletes, and TearDown checks it before Unload.
    QPointer<FakeClassWindow> window_;
};

TEST_F(RiskClassWindowTest, OpensInPlaceOfTheMainWindowWithHeadingsAndLegend)
{
    // Aggregate order is ConfirmSampling, CorrectiveActions, CurrentRisk, ToTier3: 1 shows YES and
    // 3 shows H.
    w().rows[2] = {1, QStringLiteral("Plugged"), 3, 1};
    w().rows[1].ConfirmSampling = 5;  // values only a damaged file holds
    w().rows[3].CurrentRisk = 9;
    Open();
    EXPECT_FALSE(main().isVisible());
    // Headings stack three lines joined by CR LF.
    EXPECT_EQ(g().TextMatrix(0, 3), QStringLiteral("Corrective\r\nAction(s)\r\nCompleted"));
    EXPECT_EQ(g().TextMatrix(0, 5), QStringLiteral(" \r\nTo\r\nTier 3"));
    EXPECT_EQ(RowCells(g(), 1), (std::vector<std::string>{"R1", "N", "NO", "", "", "NO"}));
    EXPECT_EQ(RowCells(g(), 2), (std::vector<std::string>{"R2", "N", "YES", "Plugged", "H", "YES"}));
    EXPECT_EQ(RowCells(g(), 3)[4], "");
    EXPECT_EQ(w().rows[3].CurrentRisk, 0) << "a stray Current Risk shows blank and is reset";
    EXPECT_EQ(w().rows[1].ConfirmSampling, 5) << "a stray YES/NO value shows NO and stays";
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(g().ColAlignment(c), GridAlign::Center) << c;

    FlexGrid& legend = *w().legend;
    EXPECT_EQ(legend.Rows(), 13);
    EXPECT_EQ(legend.FixedRows(), 0);
    EXPECT_EQ(legend.FixedCols(), 0);
    EXPECT_EQ(legend.TextMatrix(0, 0), QStringLiteral("1. Plugged drinking water wells"));
    EXPECT_EQ(legend.TextMatrix(12, 0), QStringLiteral("13. For actual PWL, GW > 3 feet"));
    // The legend's single column takes the legend's width less 400, within one unit.
    EXPECT_NEAR(legend.ColWidth(0), WindowMetrics::Width(&legend) - 400, 1);
}

// Each key on each user column, from the cell as the previous key left it; working value
// and cell text always agree.
TEST_F(RiskClassWindowTest, SingleKeysSetTheCellAndItsWorkingValue)
{
    Open();
    struct Step {
        int col;
        Qt::Key key;
        const char* text;
        const char* shown;
        int value;
    };
    // On column 2, Space toggles YES and NO, Y and N set them, and other letters and Delete change
    // nothing; Delete leaves column 5 unchanged too. On column 4, Space steps through N(1), L(2),
    // H(3) and blank(0); H and L set their value, and Delete blanks it to 0.
    const std::vector<Step> steps = {
        {2, Qt::Key_Space, " ", "YES", 1}, {2, Qt::Key_Space, " ", "NO", 0},  {2, Qt::Key_Y, "y", "YES", 1},
        {2, Qt::Key_X, "x", "YES", 1},     {2, Qt::Key_Delete, "", "YES", 1}, {2, Qt::Key_N, "N", "NO", 0},
        {4, Qt::Key_Space, " ", "N", 1},   {4, Qt::Key_Space, " ", "L", 2},   {4, Qt::Key_Space, " ", "H", 3},
        {4, Qt::Key_Space, " ", "", 0},    {4, Qt::Key_H, "h", "H", 3},       {4, Qt::Key_Delete, "", "", 0},
        {4, Qt::Key_L, "l", "L", 2},       {5, Qt::Key_Y, "Y", "YES", 1},     {5, Qt::Key_Delete, "", "YES", 1},
    };
    const auto valueOf = [this](int col) {
        const RiskUserColumns& r = w().rows[2];
        return col == 2 ? r.ConfirmSampling : col == 4 ? r.CurrentRisk : r.ToTier3;
    };
    for (const Step& s : steps) {
        g().Select(2, s.col);
        Press(g(), s.key, QString::fromLatin1(s.text));
        EXPECT_FALSE(g().IsEditing()) << "the edit gate keeps column " << s.col << " closed";
        EXPECT_EQ(g().TextMatrix(2, s.col), QString::fromLatin1(s.shown)) << s.col << " " << s.text;
        EXPECT_EQ(valueOf(s.col), s.value) << s.col << " " << s.text;
    }
    EXPECT_EQ(RowCells(g(), 1), (std::vector<std::string>{"R1", "N", "NO", "", "", "NO"})) << "other rows untouched";
}

TEST_F(RiskClassWindowTest, EnterWalksTheRowAndWrapsToConfirmSamplingOfRowOne)
{
    Open();
    g().Select(2, 1);
    // Column 1 is not a user column, so Enter from it goes to column 2. From the last user column
    // Enter goes to column 2 of the next row, and from row 3 it wraps back to row 1.
    const std::vector<std::pair<int, int>> walk = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 2},
                                                   {3, 3}, {3, 4}, {3, 5}, {1, 2}, {1, 3}};
    for (const auto& [row, col] : walk) {
        Enter(g());
        EXPECT_EQ(g().Row(), row);
        EXPECT_EQ(g().Col(), col);
    }
}

TEST_F(RiskClassWindowTest, OnlyTheCorrectiveActionCellOpensAnEditor)
{
    Open();
    for (int col = 0; col <= 5; ++col) {
        g().Select(1, col);
        // Only column 3 opens an editor on typing; CancelEditing resets the grid before the next
        // column.
        Type(g(), QChar(u'a'));
        EXPECT_EQ(g().IsEditing(), col == 3) << col;
        g().CancelEditing();
    }
    g().Select(1, 2);
    EXPECT_FALSE(g().EditCell()) << "F2 and a double click meet the same gate";
}

TEST_F(RiskClassWindowTest, TheEditorTakesTextDeleteEmptiesItAndEnterMovesOn)
{
    Open();
    g().Select(1, 3);
    Type(g(), QStringLiteral("abc"));
    ASSERT_TRUE(g().IsEditing());
    Delete(g());
    EXPECT_TRUE(g().IsEditing());
    EXPECT_EQ(g().EditText(), QString()) << "Delete empties the whole text, not one character";
    Type(g(), QStringLiteral("Dug 3\" deep"));
    Enter(g());
    EXPECT_FALSE(g().IsEditing());
    EXPECT_EQ(g().TextMatrix(1, 3), QStringLiteral("Dug 3\" deep"));
    EXPECT_EQ(g().Col(), 4) << "Enter leaves the edited cell for the next one";

    g().Select(2, 3);
    Type(g(), QStringLiteral("x"));
    Enter(g());
    g().Select(2, 3);
    Delete(g());  // no edit open: the cell is emptied
    EXPECT_EQ(g().TextMatrix(2, 3), QString());
}

TEST_F(RiskClassWindowTest, OKBackStoresTheTextBeingTypedWithQuotesReplaced)
{
    Open();
    g().Select(3, 3);
    // Leading and trailing spaces stay, and each double quote is stored as two single quotes.
    Type(g(), QStringLiteral(" 6\" of \"clean\" fill "));
    ASSERT_TRUE(g().IsEditing());
    Trigger(&w(), "mnuOKBack");
    EXPECT_EQ(w().rows[3].CorrectiveActions, QStringLiteral(" 6'' of ''clean'' fill "));
    EXPECT_TRUE(main().isVisible());
    // The window is deleted later, so pending deletions are processed before the QPointer is
    // checked.
    ProcessDeletes();
    EXPECT_TRUE(window_.isNull()) << "OK/Back unloads the window";
}

TEST_F(RiskClassWindowTest, TheCloseBoxIsRefusedWithoutAMessage)
{
    Open();
    // The close box is refused silently, and the main window stays hidden.
    EXPECT_FALSE(UserCloses(&w()));
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(dialogs_.messages().empty());
}

TEST_F(RiskClassWindowTest, AFailureOnOpeningReturnsToTheMainWindow)
{
    w().failOpen = true;
    w().StartUp();
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    // The message carries the raised error's text and number.
    EXPECT_EQ(shown[0].text, QStringLiteral("Subscript out of range, 9"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(main().isVisible());
    ProcessDeletes();
    EXPECT_TRUE(window_.isNull());
}

TEST_F(RiskClassWindowTest, AFailedOKBackLeavesTheWindowOpen)
{
    // A failure while storing shows its message but leaves the window open and the main window
    // hidden.
    Open();
    w().failStore = true;
    Trigger(&w(), "mnuOKBack");
    const auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Overflow, 6"));
    ProcessDeletes();
    ASSERT_FALSE(window_.isNull());
    EXPECT_TRUE(w().isVisible());
    EXPECT_FALSE(main().isVisible());
}

}  // namespace
}  // namespace strativa::test
