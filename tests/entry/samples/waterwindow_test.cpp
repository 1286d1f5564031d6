// The water samples at water supply wells, driven as the water supply well receptor window
// drives them: StartUp below the caller, DataCheck, DuplicateDataCheck, UpdateGWData and
// ShutDown; the window's own Sort and grid commands with its data name before their messages.

#include "entry/samples/lwssgwdata.h"
#include "platform/twips.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace strativa::test {
namespace {

constexpr int kBenzene = 5, kFreeProduct = 12, kUseDefaults = 13;
const QString kPrefix = QStringLiteral("Water Supply Wells, Water Sample Data\r\n");

class WaterWindowTest : public ProgramTest {
protected:
    // Three wells as a loaded project has them, every cell of their rows given.
    void SetUpSite()
    {
        SetWSSSamples(site(), {WaterAt("DW-2", Day(2021, 5, 1), 400, 100, {"3", "<1"}),
                               WaterAt("DW-1", Day(2021, 4, 1), 100, 100, {"N", "2"}),
                               WaterAt("DW-2", Day(2020, 5, 1), 402, 100, {"1"})});
        for (int i = 1; i <= site().NumWSSSamples; ++i) {
            GWSample& s = site().WSSSamples[i];
            s.UseFPDefaultsCode = 2;
            s.UseFPDefaultsText = QStringLiteral("N");
            for (ValueTriple* v : {&s.StaticWaterElevation, &s.GroundSurfaceElevation, &s.TopOfScreenElevation,
                                   &s.TopOfCasingElevation, &s.HydraulicConductivity, &s.TDS})
                *v = {1, QStringLiteral("100.00"), 100};
        }
        Processing::RecomputeAfterLoad(CurrentProject());
    }

    // The window as the receptor window opens it: mode 1, its top edge at `top` twips.
    LWSSGWData& Open(float top = 3000)
    {
        LWSSGWData& w = SingleInstance<LWSSGWData>::Get();
        std::int16_t mode = 1;
        EXPECT_TRUE(w.StartUp(mode, top));
        QApplication::processEvents();
        return w;
    }

    static DerivedData FreshDerived()
    {
        Project fresh;
        fresh.site = CurrentProject().site;
        Processing::RecomputeAfterLoad(fresh);
        return fresh.derived;
    }

    // A valid sample in a grid row.
    static void FillRow(FlexGrid& g, int row, const QString& label, const QString& date = QStringLiteral("1/1/2020"),
                        const QString& x = QStringLiteral("5"))
    {
        const QStringList texts = {label, date, x,   "10",  "5",   "N",  "N",   "N", "N", "N",
                                   "N",   "N",  "N", "101", "102", "90", "103", "N", "N"};
        for (int c = 1; c <= 19; ++c)
            g.SetTextMatrix(row, c, texts[c - 1]);
    }

    static void ClearRows(FlexGrid& g, int rows)
    {
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c < g.Cols(); ++c)
                g.SetTextMatrix(r, c, QString());
    }
};

TEST_F(WaterWindowTest, OpensBelowItsCallerAndNeverTouchesTheMainWindow)
{
    SetUpSite();
    // The receptor window hides the main window and shows itself in the top of the screen.
    main().hide();
    QMainWindow receptors;
    receptors.setGeometry(0, 40, 600, 160);
    receptors.show();
    QApplication::processEvents();
    const int below = receptors.frameGeometry().bottom() + 1;
    LWSSGWData& w = Open(static_cast<float>(PixelsToTwipsY(below)));
    FlexGrid& g = *w.Grid1;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Water Sample Data at Water Supply Wells"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w.frameGeometry().top(), below);
    EXPECT_EQ(w.frameGeometry().bottom(), w.screen()->availableGeometry().bottom());
    EXPECT_EQ(g.Rows(), 52);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Water\r\nWell\r\nLabel"));
    EXPECT_EQ((QStringList{g.TextMatrix(2, 1), g.TextMatrix(2, 2), g.TextMatrix(2, kBenzene + 1)}),
              (QStringList{"DW-1", "04/01/2021", "2"}));
    ASSERT_NE(w.Label2, nullptr);
    EXPECT_EQ(w.Label2->text(), QStringLiteral("Enter only water sample data from Drinking Water Wells, Nondrinking "
                                               "Water Wells and Public Water Supply Wells. Do not enter groundwater "
                                               "sample data from monitoring wells."));
    // No way out of its own: the receptor window closes it.
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("mnuOKBack")), nullptr);
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("mnuCancel")), nullptr);
    EXPECT_TRUE(w.menuBar()->actions().isEmpty());
    EXPECT_FALSE(UserCloses(&w)) << "the close box does nothing";
    EXPECT_TRUE(w.isVisible());

    w.ShutDown();
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<LWSSGWData>::Loaded(), nullptr);
    EXPECT_FALSE(main().isVisible()) << "ShutDown leaves the main window to the receptor window";

    main().show();
    Open();
    EXPECT_TRUE(main().isVisible()) << "StartUp leaves a shown main window shown";
    EXPECT_TRUE(Texts().isEmpty());
}

// A failing start-up is reported to the caller, which must then store nothing: the window is
// gone, the main window stays hidden and the stored samples are untouched.
TEST_F(WaterWindowTest, AFailingStartUpIsReportedAndLeavesTheSamplesAlone)
{
    SetUpSite();
    site().NumWSSSamples = 5;  // more than the list holds: the third sample is the last
    const SiteData before = site();
    main().hide();
    LWSSGWData& w = SingleInstance<LWSSGWData>::Get();
    std::int16_t mode = 1;
    float top = 3000;
    EXPECT_FALSE(w.StartUp(mode, top));
    const std::vector<MessageRequest> shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, kPrefix + QStringLiteral("9 Subscript out of range"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
    EXPECT_EQ(SingleInstance<LWSSGWData>::Loaded(), nullptr);
    EXPECT_FALSE(main().isVisible());
    EXPECT_TRUE(site() == before);
}

TEST_F(WaterWindowTest, DataCheckPrefixesItsMessagesAndAnswersOnlyZeroOrOne)
{
    LWSSGWData& w = Open();
    FlexGrid& g = *w.Grid1;
    struct Case {
        const char* name;
        int row, col;
        QString text;
        QString message;  // after the data name and its line break; empty: the check passes
        int selectedCol;
    };
    const std::vector<Case> cases = {
        {"empty date", 3, 2, "", " Missing value in row 3 ", 2},
        {"1960", 2, 2, "12/31/1960", "Date evaluated as less than 1961, use 4 digits for year in row 2 ", 2},
        {"free product X", 5, kFreeProduct, "X",
         "Invalid Free Product Entry (Use G, g , D, d, W, w, U, u, N or n) in row 5.", kFreeProduct},
        {"Benzene abc", 7, kBenzene, "abc", "Invalid Concentration (use N, <number, number) in row 7.", kBenzene},
        {"N in Y", 4, 4, "N", "Invalid X or Y location (must be a valid number) in row 4.", 4},
        {"valid", 4, 1, "DW-4", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRows(g, 8);
        FillRow(g, 1, QStringLiteral("DW-0"));
        FillRow(g, c.row, QStringLiteral("DW-X"));
        g.SetTextMatrix(c.row, c.col, c.text);
        g.Select(10, 10);
        std::int16_t dataOK = 7;
        w.DataCheck(dataOK);
        EXPECT_EQ(dataOK, c.message.isEmpty() ? 1 : 0);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(Texts().isEmpty());
            continue;
        }
        EXPECT_EQ(Texts(), QStringList{kPrefix + c.message});
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{c.row, c.selectedCol}));
        EXPECT_EQ(g.Selection().Normalized(), (GridRange{c.row, c.selectedCol, c.row, c.selectedCol}));
    }
    // Every data row empty: the check passes with nothing to store.
    ClearRows(g, 8);
    std::int16_t dataOK = 0;
    w.DataCheck(dataOK);
    EXPECT_EQ(dataOK, 1);
    std::int16_t found = 1;
    QString message = QStringLiteral("stale");
    w.DuplicateDataCheck(found, message);
    EXPECT_EQ((std::pair{found, message}), (std::pair{std::int16_t{0}, QString()}));
    EXPECT_TRUE(Texts().isEmpty());
}

// The pair names the grid rows of the two samples; a label's case tells no samples apart.
TEST_F(WaterWindowTest, DuplicateDataCheckNamesTheFirstPairByGridRows)
{
    LWSSGWData& w = Open();
    FlexGrid& g = *w.Grid1;
    struct Case {
        const char* name;
        std::vector<std::pair<int, QString>> rows;  // grid row, label
        std::int16_t found;
        QString message;
    };
    const QString pair24 =
        kPrefix + QStringLiteral("Samples in rows 2 and 4 appear to be duplicate (identical) samples.");
    const std::vector<Case> cases = {
        {"rows 1 to 4", {{1, "A"}, {2, "dw-1"}, {3, "B"}, {4, "DW-1"}}, 1, pair24},
        {"row 1 empty", {{2, "DW-1"}, {3, "B"}, {4, "DW-1"}}, 1, pair24},
        {"the first pair",
         {{1, "A"}, {2, "B"}, {3, "B"}, {4, "A"}},
         1,
         kPrefix + QStringLiteral("Samples in rows 1 and 4 appear to be duplicate (identical) samples.")},
        {"none", {{1, "A"}, {2, "B"}, {6, "C"}}, 0, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearRows(g, 8);
        for (const auto& [row, label] : c.rows)
            FillRow(g, row, label);
        std::int16_t dataOK = 0;
        w.DataCheck(dataOK);
        ASSERT_EQ(dataOK, 1);
        std::int16_t found = 5;
        QString message = QStringLiteral("stale");
        w.DuplicateDataCheck(found, message);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(message, c.message);
    }
    EXPECT_TRUE(Texts().isEmpty()) << "the caller asks the question";
}

// The store takes the rows of the last check, not what the grid shows by then, and rebuilds
// the water supply wells' derived data; the window stays open for its caller to close.
TEST_F(WaterWindowTest, UpdateGWDataStoresWhatTheLastCheckBuilt)
{
    SetUpSite();
    LWSSGWData& w = Open();
    FlexGrid& g = *w.Grid1;
    FillRow(g, 5, QStringLiteral("PW-9"), QStringLiteral("2/3/2022"), QStringLiteral("900"));
    std::int16_t dataOK = 0;
    w.DataCheck(dataOK);
    ASSERT_EQ(dataOK, 1);
    g.SetTextMatrix(5, 1, QStringLiteral("changed"));
    g.SetTextMatrix(1, 1, QString());
    EXPECT_TRUE(w.UpdateGWData());
    EXPECT_TRUE(Texts().isEmpty());
    ASSERT_EQ(site().NumWSSSamples, 4);
    EXPECT_EQ(site().WSSSamples[1].Label, QStringLiteral("DW-2"));
    EXPECT_EQ(site().WSSSamples[4].Label, QStringLiteral("PW-9"));
    EXPECT_EQ(site().WSSSamples[4].DateText, QStringLiteral("02/03/2022"));
    EXPECT_EQ(site().WSSSamples[4].RecordNumber, 4);
    EXPECT_EQ(CurrentProject().derived.NumWSSPoints, 3);
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());
    EXPECT_TRUE(w.isVisible());
    main().hide();
    w.ShutDown();
    EXPECT_FALSE(main().isVisible());
}

// Sort asks without the data name, stores the grid at once in its own order and shows it by
// well and date; over a faulty row it stores nothing.
TEST_F(WaterWindowTest, SortStoresAtOnce)
{
    SetUpSite();
    LWSSGWData& w = Open();
    FlexGrid& g = *w.Grid1;
    const SiteData before = site();
    g.SetTextMatrix(2, kBenzene, QStringLiteral("abc"));
    dialogs_.AnswerMessage(MsgResult::OK);
    w.cmdSort_Click();
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, QStringLiteral("The data will be sorted by location and date."));
    EXPECT_EQ(asked[0].title, QStringLiteral("Sort the Data"));
    EXPECT_EQ(asked[1].text, kPrefix + QStringLiteral("Invalid Concentration (use N, <number, number) in row 2."));
    EXPECT_TRUE(site() == before);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("DW-2"));

    g.SetTextMatrix(2, kBenzene, QStringLiteral("8"));
    FillRow(g, 6, QStringLiteral("DW-1"), QStringLiteral("1/1/2020"), QStringLiteral("100"));
    g.SetTextMatrix(6, 4, QStringLiteral("100"));
    dialogs_.AnswerMessage(MsgResult::OK);
    w.cmdSort_Click();
    EXPECT_EQ(Texts(), QStringList{"The data will be sorted by location and date."});
    ASSERT_EQ(site().NumWSSSamples, 4);
    EXPECT_EQ((QStringList{site().WSSSamples[1].Label, site().WSSSamples[2].ConcText[1], site().WSSSamples[4].Label}),
              (QStringList{"DW-2", "8", "DW-1"}));
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());
    // DW-2 at 400 and 402 ft is one well, DW-1 the other; each by date.
    QStringList shown;
    for (int r = 1; r <= 5; ++r)
        shown << g.TextMatrix(r, 1) + QLatin1Char(' ') + g.TextMatrix(r, 2);
    EXPECT_EQ(shown, (QStringList{"DW-2 05/01/2020", "DW-2 05/01/2021", "DW-1 01/01/2020", "DW-1 04/01/2021", " "}));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(WaterWindowTest, GridCommandsPutTheDataNameBeforeTheirMessagesButNotBeforeQuestionsOfTheRow)
{
    LWSSGWData& w = Open();
    FlexGrid& g = *w.Grid1;
    // Paste: a block that fits no selection, and one past the last column.
    clipboard_.SetText(QStringLiteral("a\tb\rc\td\r"));
    g.SetSelection({1, 1, 3, 2});
    w.mnuPaste_Click();
    g.Select(1, 19);
    w.mnuPaste_Click();
    EXPECT_EQ(Texts(), (QStringList{kPrefix + QStringLiteral("Block selected for paste is not compatible with block to "
                                                             "be pasted. Try selecting a single cell or a block size "
                                                             "with rows and columns that are integer multiples of the "
                                                             "rows and columns to be pasted."),
                                    kPrefix + QStringLiteral("A column to be pasted exceeds the number of columns in "
                                                             "the grid.")}));
    // Delete Rows over data asks with the data name.
    g.SetTextMatrix(4, 3, QStringLiteral("7"));
    g.SetSelection({4, 1, 4, 1});
    dialogs_.AnswerMessage(MsgResult::No);
    w.mnuDeleteRows_Click();
    EXPECT_EQ(Texts(), QStringList{kPrefix + QStringLiteral("The rows contain data. Are you sure you want to delete "
                                                            "the selected rows?")});
    EXPECT_EQ(g.TextMatrix(4, 3), QStringLiteral("7"));
    // Y in the use-defaults column: an invalid type is a message of the window, the defaults
    // are a question of the row.
    g.Select(2, kUseDefaults);
    Type(g, QStringLiteral("y"));
    EXPECT_EQ(Texts(), QStringList{kPrefix + QStringLiteral("Invalid FP type entry in FP column")});
    EXPECT_EQ(g.TextMatrix(2, kUseDefaults), QStringLiteral("N"));
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{2, kFreeProduct}));
    g.SetTextMatrix(3, kFreeProduct, QStringLiteral("d"));
    g.Select(3, kUseDefaults);
    dialogs_.AnswerMessage(MsgResult::Yes);
    Type(g, QStringLiteral("Y"));
    EXPECT_EQ(Texts(), QStringList{"Insert Free Product Defaults for Chemical Concentrations?"});
    EXPECT_EQ((QStringList{g.TextMatrix(3, kBenzene), g.TextMatrix(3, 11), g.TextMatrix(3, kUseDefaults)}),
              (QStringList{"370", "260", "Y"}));
}

// The screenshot goes to screenshots/ in the test's working directory.
TEST_F(WaterWindowTest, ScreenshotShowsEveryHeadingCellAndCaptionWhole)
{
    SetUpSite();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    LWSSGWData& w = Open(2000);
    EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/LWSSGWData.png")));
    EXPECT_EQ(ClippedCells(*w.Grid1), std::vector<std::string>{});
    EXPECT_EQ(ClippedCaptions(&w), std::vector<std::string>{});
    EXPECT_LE(w.Label2->geometry().bottom(), w.Grid1->geometry().top());
}

}  // namespace
}  // namespace strativa::test
