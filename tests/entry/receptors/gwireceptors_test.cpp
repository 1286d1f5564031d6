// The water supply well receptor window at work, offscreen, on a project opened from its
// file: opening with the water samples right below it, the keys that wrap from the last
// column, typed double quotes, the three grids behind one chooser, the checks in grid order,
// OK/Back storing the wells and the water samples together or nothing at all, the project
// file round trip and the screenshots.

#include "entry/receptors/frmgwireceptors.h"
#include "entry/receptors/pwlreceptors.h"
#include "entry/receptors/receptorrows.h"
#include "entry/samples/lwssgwdata.h"
#include "model/projectfile/projectfileio.h"
#include "model/receptors.h"
#include "platform/onelineedit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/samplesites.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/reportsite.h"
#include "support/windowkeys.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

constexpr int kDrinking = 0, kNonDrinking = 1, kPublic = 2;
const QString kWaterPrefix = QStringLiteral("Water Supply Wells, Water Sample Data\r\n");

ReceptorRecord Well(const QString& label, const QString& description, std::int16_t notWithin, std::int16_t within1000,
                    float x, float y)
{
    ReceptorRecord r;
    r.ShortLabel = label;
    r.Description = description;
    r.NotWithin = notWithin;
    r.Within1000Ft = within1000;
    r.X1 = r.X2 = x;
    r.Y1 = r.Y2 = y;
    r.Key = BuildWellKey(r);
    return r;
}

void SetWells(VbArray<ReceptorRecord>& list, std::int16_t& count, const std::vector<ReceptorRecord>& wells)
{
    count = static_cast<std::int16_t>(wells.size());
    list = VbArray<ReceptorRecord>(count);
    for (int i = 1; i <= count; ++i)
        list[i] = wells[static_cast<std::size_t>(i - 1)];
}

// Wells of every kind, the water samples of two of them, every stored row valid.
SiteData WellSite()
{
    SiteData s;
    SetWells(s.DWWReceptors, s.NumDWWReceptors,
             {Well("DWA", "Smith farm well", 0, 0, 150, 275.5f), Well("DWB", "Jones house, cellar", 1, 0, 300, -20)});
    SetWells(s.NDWWReceptors, s.NumNDWWReceptors, {Well("NDA", "Irrigation", 0, 0, 1000, 2000)});
    SetWells(s.PWSWReceptors, s.NumPWSWReceptors,
             {Well("PWA", "City well 1", 0, 1, 500, 600), Well("PWB", "City well 2", 1, 0, 5000, 6000)});
    SetWSSSamples(s, {WaterAt("DWA", Day(2021, 5, 1), 150, 275.5f, {"3", "<1"}),
                      WaterAt("PWA", Day(2021, 4, 1), 500, 600, {"N", "2"})});
    for (int i = 1; i <= s.NumWSSSamples; ++i) {
        GWSample& g = s.WSSSamples[i];
        g.UseFPDefaultsCode = 2;
        g.UseFPDefaultsText = QStringLiteral("N");
        for (ValueTriple* v : {&g.StaticWaterElevation, &g.GroundSurfaceElevation, &g.TopOfScreenElevation,
                               &g.TopOfCasingElevation, &g.HydraulicConductivity, &g.TDS})
            *v = {1, QStringLiteral("100.00"), 100};
    }
    return s;
}

class GWIReceptorsTest : public ProgramTest {
protected:
    // The site written to a project file and opened with the main window's Open.
    void OpenProject(const SiteData& s)
    {
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("wells.sva"));
        ProjectFile::SaveProject(s, path);
        dialogs_.AnswerFile(path);
        Find(&main(), "cmdFileOpen")->click();
        ASSERT_EQ(Texts(), QStringList{});
    }

    FrmGWIReceptors& Open()
    {
        Find(&main(), "CmdGWIReceptors")->click();
        QApplication::processEvents();
        FrmGWIReceptors* w = SingleInstance<FrmGWIReceptors>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // The user clicks into the window: it takes the keyboard from the water sample window.
    static void Activate(QWidget& w)
    {
        w.activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &w);
    }

    static LWSSGWData* Water() { return SingleInstance<LWSSGWData>::Loaded(); }

    static void FillRow(FlexGrid& g, int row, const QStringList& texts)
    {
        for (int c = 1; c <= texts.size(); ++c)
            g.SetTextMatrix(row, c, texts[c - 1]);
    }

    static void ClearGrid(FlexGrid& g)
    {
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c)
                g.SetTextMatrix(r, c, QString());
    }

    // A valid water sample in a row of the water sample grid.
    static void FillWaterRow(FlexGrid& g, int row, const QString& label)
    {
        FillRow(g, row,
                {label, "1/1/2020", "5", "10", "5", "N", "N", "N", "N", "N", "N", "N", "N", "101", "102", "90", "103",
                 "N", "N"});
    }

    static QStringList RowTexts(const FlexGrid& g, int row)
    {
        QStringList texts;
        for (int c = 0; c < g.Cols(); ++c)
            texts << g.TextMatrix(row, c);
        return texts;
    }

    QTemporaryDir dir_;
};

void Key(QWidget* target, Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers mods = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
}

// Text typed into a text box, one key event per character.
void TypeInto(QWidget* box, const QString& text)
{
    for (const QChar ch : text) {
        const Qt::Key key = ch == QLatin1Char(' ')    ? Qt::Key_Space
                            : ch == QLatin1Char('\r') ? Qt::Key_Return
                                                      : static_cast<Qt::Key>(ch.toUpper().unicode());
        Key(box, key, QString(ch));
    }
}

TEST_F(GWIReceptorsTest, OpensFromItsButtonWithTheWaterSamplesRightBelow)
{
    OpenProject(WellSite());
    FrmGWIReceptors& w = Open();
    LWSSGWData* water = Water();
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Water Supply Wells"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(water->isVisible());
    EXPECT_FALSE(main().isVisible());
    // Frame under frame, whether the window manager has drawn the frames yet or not.
    const QRect above = WindowMetrics::OuterRect(&w), below = WindowMetrics::OuterRect(water);
    EXPECT_EQ(below.top(), above.bottom() + 1);
    EXPECT_EQ(below.left(), above.left());
    EXPECT_EQ(below.width(), above.width());
    EXPECT_EQ(water->Grid1->TextMatrix(2, 1), QStringLiteral("PWA"));

    // The menu bar: Edit and OK/Back, no Cancel; the close box does nothing.
    QStringList bar;
    for (QAction* a : w.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"Edit", "OK/Back"}));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("mnuCancel")), nullptr);
    EXPECT_FALSE(UserCloses(&w));
    EXPECT_TRUE(w.isVisible());

    auto* combo = Find<QComboBox>(&w, "CmboGWIReceptors");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    EXPECT_EQ(items, (QStringList{"Drinking Water Wells", "Non-Drinking Water Wells", "Public Water Supply Wells"}));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(w.CurrentClass(), kDrinking);
    EXPECT_EQ((std::vector<bool>{w.Grid1[0]->isVisible(), w.Grid1[1]->isVisible(), w.Grid1[2]->isVisible()}),
              (std::vector<bool>{true, false, false}));

    // Each grid: its stored wells and 15 empty numbered rows; stored answers shown as stored.
    struct Case {
        int grid, rows;
        QStringList headings, row1, row2;
    };
    const QStringList wellHeadings = {" \r\nCount",       " \r\nShort Label",
                                      " \r\nDescription", "Within 1,000 ft?\r\n(Y/N)",
                                      " \r\nX (ft)",      " \r\nY (ft)"};
    const Case cases[] = {
        {kDrinking,
         18,
         wellHeadings,
         {"1", "DWA", "Smith farm well", "Y", "150", "275.5"},
         {"2", "DWB", "Jones house, cellar", "N", "300", "-20"}},
        {kNonDrinking, 17, wellHeadings, {"1", "NDA", "Irrigation", "Y", "1000", "2000"}, {"2", "", "", "", "", ""}},
        {kPublic,
         18,
         {" \r\nCount", " \r\nShort Label", " \r\nDescription", "Within 1 mile?\r\n(Y/N)", "Within 1,000 ft?\r\n(Y/N)",
          " \r\nX (ft)", " \r\nY (ft)"},
         {"1", "PWA", "City well 1", "Y", "Y", "500", "600"},
         {"2", "PWB", "City well 2", "N", "N", "5000", "6000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        const FlexGrid& g = *w.Grid1[static_cast<std::size_t>(c.grid)];
        EXPECT_EQ(g.Rows(), c.rows);
        EXPECT_EQ(RowTexts(g, 0), c.headings);
        EXPECT_EQ(RowTexts(g, 1), c.row1);
        EXPECT_EQ(RowTexts(g, 2), c.row2);
        EXPECT_EQ(g.TextMatrix(c.rows - 1, 0), QString::number(c.rows - 1));
        EXPECT_EQ(g.TextMatrix(c.rows - 1, 1), QString());
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{1, 1}));
    }
}

// Tab, Enter, Shift+Tab and Right in the last column go on to column 1 of the next row, and
// from the last row add a numbered row; elsewhere they move one column right. The plastic
// water line window wraps on Enter only.
TEST_F(GWIReceptorsTest, TabEnterAndRightWrapFromTheLastColumnInThisWindowOnly)
{
    FrmGWIReceptors& w = Open();
    w.ChooseClass(kPublic);
    FlexGrid& g = *w.Grid1[kPublic];
    struct Case {
        const char* name;
        Qt::Key key;
        QString text;
        Qt::KeyboardModifiers mods;
    };
    const Case cases[] = {
        {"Tab", Qt::Key_Tab, "\t", {}},
        {"Enter", Qt::Key_Return, "\r", {}},
        {"Right", Qt::Key_Right, "", {}},
        {"Shift+Tab", Qt::Key_Backtab, "", Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int rows = g.Rows();
        g.Select(3, 4);
        Key(g.MainView(), c.key, c.text, c.mods);
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{3, 5}));
        g.Select(3, 6);
        Key(g.MainView(), c.key, c.text, c.mods);
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{4, 1}));
        g.Select(rows - 1, 6);
        Key(g.MainView(), c.key, c.text, c.mods);
        EXPECT_EQ(g.Rows(), rows + 1);
        EXPECT_EQ(g.TextMatrix(rows, 0), QString::number(rows));
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{rows, 1}));
        EXPECT_EQ(g.Selection().Normalized(), (GridRange{rows, 1, rows, 1}));
    }
    EXPECT_EQ(w.Grid1[kDrinking]->Rows(), 16) << "only the grid shown grows";
    EXPECT_TRUE(Texts().isEmpty());
    w.Unload();
    ProcessDeletes();

    Find(&main(), "CmdPWLReceptors")->click();
    QApplication::processEvents();
    PWLReceptors* line = SingleInstance<PWLReceptors>::Loaded();
    ASSERT_NE(line, nullptr);
    FlexGrid& lg = *line->Grid1[0];
    const int last = lg.Rows() - 1, lastCol = lg.Cols() - 1;
    for (const Case& c : {cases[0], cases[2]}) {
        SCOPED_TRACE(c.name);
        lg.Select(last, lastCol);
        Key(lg.MainView(), c.key, c.text, c.mods);
        EXPECT_EQ((std::tuple{lg.Rows(), lg.Row(), lg.Col()}), (std::tuple{last + 1, last, lastCol}));
    }
    lg.Select(last, lastCol);
    Enter(lg);
    EXPECT_EQ((std::tuple{lg.Rows(), lg.Row(), lg.Col()}), (std::tuple{last + 2, last + 1, 1}));
}

// A double quote typed straight into a cell is dropped in every column; the edit box takes it
// in the text columns and stores it as two apostrophes. The number columns take digits, one
// point and one minus.
TEST_F(GWIReceptorsTest, TypedDoubleQuotesAreDroppedButTheEditBoxTakesThemInTextColumns)
{
    FrmGWIReceptors& w = Open();
    Activate(w);
    w.ChooseClass(kPublic);
    FlexGrid& g = *w.Grid1[kPublic];
    EXPECT_FALSE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QString());
    struct Case {
        int col;
        QString keys, shown;
    };
    const Case typed[] = {
        {1, "A\"B", "AB"},   {2, "\"x\"", "x"},          {3, "\"Y", "Y"}, {4, "N\"", "N"}, {5, "1\"2", "12"},
        {6, "-1.5", "-1.5"}, {5, "12.5.-x-3", "12.5-3"},
    };
    for (const Case& c : typed) {
        SCOPED_TRACE(c.keys.toStdString());
        g.Select(1, c.col);
        Type(g, c.keys);
        EXPECT_EQ(g.TextMatrix(1, c.col), c.shown);
    }
    const Case boxed[] = {{1, "\"PW\"", "AB\"PW\""}, {2, " \"big\"", "x \"big\""}, {5, "\"9", "12.5-39"}};
    for (const Case& c : boxed) {
        SCOPED_TRACE(c.keys.toStdString());
        g.Select(1, c.col);
        Press(g, Qt::Key_F2);
        ASSERT_TRUE(w.txtEdit->isEnabled());
        w.txtEdit->end(false);
        TypeInto(w.txtEdit, c.keys);
        Key(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(g.TextMatrix(1, c.col), c.shown);
        EXPECT_EQ(w.txtEdit->text(), QString());
    }
    g.SetTextMatrix(1, 5, QStringLiteral("7"));
    g.SetTextMatrix(1, 4, QStringLiteral("N"));
    w.mnuOKBack_Click();
    EXPECT_TRUE(Texts().isEmpty());
    ASSERT_EQ(site().NumPWSWReceptors, 1);
    EXPECT_EQ(site().PWSWReceptors[1].ShortLabel, QStringLiteral("AB''PW''"));
    EXPECT_EQ(site().PWSWReceptors[1].Description, QStringLiteral("x ''big''"));
    EXPECT_EQ(site().PWSWReceptors[1].Key, QStringLiteral("AB''PW''7-1.5"));
}

// Choosing another kind of well shows its grid in the same place; every grid keeps its
// cells, current cell and selection until the window closes.
TEST_F(GWIReceptorsTest, EachGridKeepsItsStateAcrossSwitches)
{
    OpenProject(WellSite());
    FrmGWIReceptors& w = Open();
    Activate(w);
    auto* combo = Find<QComboBox>(&w, "CmboGWIReceptors");
    FlexGrid& drinking = *w.Grid1[kDrinking];
    drinking.Select(4, 2);
    Type(drinking, QStringLiteral("new well"));
    drinking.SetSelection({4, 2, 6, 4});

    Key(combo, Qt::Key_Down);  // the user picks the next entry
    EXPECT_EQ(w.CurrentClass(), kNonDrinking);
    FlexGrid& nonDrinking = *w.Grid1[kNonDrinking];
    EXPECT_TRUE(nonDrinking.isVisible());
    EXPECT_FALSE(drinking.isVisible());
    // The grids stand in one place; the drinking water well grid's left edge lies 30 twips
    // further right.
    EXPECT_EQ(nonDrinking.geometry().top(), drinking.geometry().top());
    EXPECT_EQ(drinking.geometry().left() - nonDrinking.geometry().left(), TwipsToPixelsX(120) - TwipsToPixelsX(90));
    EXPECT_EQ(nonDrinking.TextMatrix(4, 2), QString());
    nonDrinking.Select(2, 3);
    Type(nonDrinking, QStringLiteral("n"));

    Key(combo, Qt::Key_Down);
    EXPECT_EQ(w.CurrentClass(), kPublic);
    EXPECT_TRUE(w.Grid1[kPublic]->isVisible());
    EXPECT_FALSE(nonDrinking.isVisible());

    Key(combo, Qt::Key_Home);
    EXPECT_EQ(w.CurrentClass(), kDrinking);
    EXPECT_EQ(drinking.TextMatrix(4, 2), QStringLiteral("new well"));
    EXPECT_EQ(drinking.Selection(), (GridRange{4, 2, 6, 4}));
    EXPECT_EQ((std::pair{drinking.Row(), drinking.Col()}), (std::pair{4, 2}));
    EXPECT_EQ((std::vector<bool>{drinking.isVisible(), nonDrinking.isVisible(), w.Grid1[kPublic]->isVisible()}),
              (std::vector<bool>{true, false, false}));
    w.ChooseClass(kNonDrinking);
    EXPECT_EQ(combo->currentIndex(), kNonDrinking);
    EXPECT_EQ(nonDrinking.TextMatrix(2, 3), QStringLiteral("n"));
    EXPECT_EQ((std::pair{nonDrinking.Row(), nonDrinking.Col()}), (std::pair{2, 3}));
    // Typing goes on afresh in a grid that comes back.
    Type(nonDrinking, QStringLiteral("y"));
    EXPECT_EQ(nonDrinking.TextMatrix(2, 3), QStringLiteral("y"));
    EXPECT_TRUE(Texts().isEmpty());
}

// The three grids are checked in order, each from the top; the first fault brings its grid
// up with the cell selected, shows its message and stores nothing.
TEST_F(GWIReceptorsTest, ChecksRunInGridOrderAndBringTheFaultyGridUp)
{
    OpenProject(WellSite());
    FrmGWIReceptors& w = Open();
    const SiteData before = site();
    const QString location = QStringLiteral(" Invalid X or Y location (not a valid number) in row ");
    const QString within = QStringLiteral("Within column must have y or Y or n or N in row ");
    struct Cell {
        int grid, row;
        QStringList texts;
    };
    struct Case {
        const char* name;
        std::vector<Cell> rows;  // over empty grids
        QString message;
        int grid, row, col;
    };
    const Case cases[] = {
        {"label only", {{kDrinking, 2, {"DWX"}}}, " Missing value in row 2 ", kDrinking, 2, 2},
        {"all but the label",
         {{kDrinking, 3, {"", "well", "Y", "1", "2"}}},
         " Missing value in row 3 ",
         kDrinking,
         3,
         1},
        {"blanks are empty",
         {{kNonDrinking, 1, {"N1", "   ", "Y", "1", "2"}}},
         " Missing value in row 1 ",
         kNonDrinking,
         1,
         2},
        {"X 12a", {{kDrinking, 1, {"D", "d", "Y", "12a", "2"}}}, location + "1 ", kDrinking, 1, 4},
        {"X and Y bad", {{kDrinking, 1, {"D", "d", "Y", "x", "y"}}}, location + "1 ", kDrinking, 1, 4},
        {"Y bad", {{kPublic, 5, {"P", "p", "Y", "Y", "1", "1..2"}}}, location + "5 ", kPublic, 5, 6},
        {"X past the single range", {{kDrinking, 1, {"D", "d", "Y", "1E39", "2"}}}, location + "1 ", kDrinking, 1, 4},
        {"a number before Within", {{kDrinking, 1, {"D", "d", "Yes", "x", "2"}}}, location + "1 ", kDrinking, 1, 4},
        {"Within Yes", {{kNonDrinking, 4, {"N", "n", "Yes", "1", "2"}}}, within + "4.", kNonDrinking, 4, 3},
        {"Within 1,000 ft No", {{kPublic, 2, {"P", "p", "Y", "No", "1", "2"}}}, within + "2.", kPublic, 2, 4},
        {"1,000 ft but not 1 mile",
         {{kPublic, 3, {"P", "p", "n", "y", "1", "2"}}},
         "If a PWSW receptor is within 1,000 feet, then it is also within 1 mile.",
         kPublic,
         3,
         4},
        {"drinking first",
         {{kPublic, 1, {"P"}}, {kNonDrinking, 1, {"N"}}, {kDrinking, 9, {"D", "d", "Y", "1", "z"}}},
         location + "9 ",
         kDrinking,
         9,
         5},
        {"blank rows between pass",
         {{kDrinking, 1, {"D", "d", "y", "1", "2"}},
          {kDrinking, 6, {"", " "}},
          {kDrinking, 8, {"E", "e", "?", "1", "2"}}},
         within + "8.",
         kDrinking,
         8,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (FlexGrid* g : w.Grid1)
            ClearGrid(*g);
        for (const Cell& cell : c.rows)
            FillRow(*w.Grid1[static_cast<std::size_t>(cell.grid)], cell.row, cell.texts);
        w.ChooseClass(c.grid == kPublic ? kDrinking : kPublic);
        w.mnuOKBack_Click();
        const std::vector<MessageRequest> shown = dialogs_.TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
        EXPECT_EQ(shown[0].title, QStringLiteral("Strativa"));
        EXPECT_EQ(w.CurrentClass(), c.grid);
        EXPECT_EQ(Find<QComboBox>(&w, "CmboGWIReceptors")->currentIndex(), c.grid);
        const FlexGrid& g = *w.Grid1[static_cast<std::size_t>(c.grid)];
        EXPECT_TRUE(g.isVisible());
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{c.row, c.col}));
        EXPECT_EQ(g.Selection(), (GridRange{c.row, c.col, c.row, c.col}));
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(Water(), nullptr);
        EXPECT_TRUE(site() == before) << "nothing stored";
    }
}

// A fault of the water samples, or Yes to the duplicate question, stores nothing and leaves
// both windows open; No stores the water samples and the three well lists and closes both.
TEST_F(GWIReceptorsTest, OKBackStoresWellsAndWaterSamplesTogetherOrNothing)
{
    OpenProject(WellSite());
    FrmGWIReceptors& w = Open();
    LWSSGWData& water = *Water();
    FlexGrid& samples = *water.Grid1;
    const SiteData before = site();
    FlexGrid& drinking = *w.Grid1[kDrinking];
    FillRow(drinking, 4, {"  DWC ", "new \"deep\" well", " n ", " 12.25 ", "-3"});
    FillRow(*w.Grid1[kNonDrinking], 5, {"NDB", "stock", "y", "1", "1"});

    // A sample row without its date.
    samples.SetTextMatrix(3, 1, QStringLiteral("DW-9"));
    w.mnuOKBack_Click();
    EXPECT_EQ(Texts(), QStringList{kWaterPrefix + QStringLiteral(" Missing value in row 3 ")});
    EXPECT_TRUE(site() == before);
    EXPECT_TRUE(w.isVisible() && water.isVisible());

    // Two identical samples: the question, then Yes.
    ClearGrid(samples);
    FillWaterRow(samples, 1, QStringLiteral("DW-9"));
    FillWaterRow(samples, 2, QStringLiteral("DW-9"));
    FillWaterRow(samples, 3, QStringLiteral("DW-8"));
    dialogs_.AnswerMessage(MsgResult::Yes);
    w.mnuOKBack_Click();
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Possible Duplicate (identical) data"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 0);
    EXPECT_EQ(asked[0].icon, MsgIcon::None);
    EXPECT_EQ(asked[0].text,
              kWaterPrefix + QStringLiteral("Samples in rows 1 and 2 appear to be duplicate (identical) samples.") +
                  QStringLiteral("\r\n") +
                  QStringLiteral("Duplicate data can cause problems with risk classification for Water Supply Wells. "
                                 "You should delete identical samples. If the samples are not truly identical, change "
                                 "the label on one of the samples so the software does not see the samples as "
                                 "identical (based on Label, date, x and y location, and concentrations for BTEX, "
                                 "TEH-D, TEH-WO). Do you want to check the Groundwater data? Click Yes to stay in the "
                                 "Groundwater Ingestion Receptors/Water Supply Groundwater Data forms, No to continue "
                                 "and exit the forms."));
    EXPECT_TRUE(site() == before);
    EXPECT_TRUE(w.isVisible() && water.isVisible());

    dialogs_.AnswerMessage(MsgResult::No);
    w.mnuOKBack_Click();
    EXPECT_EQ(Texts().size(), 1);
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmGWIReceptors>::Loaded(), nullptr);
    EXPECT_EQ(Water(), nullptr);
    EXPECT_TRUE(main().isVisible());

    ASSERT_EQ(site().NumWSSSamples, 3);
    EXPECT_EQ((QStringList{site().WSSSamples[1].Label, site().WSSSamples[3].Label}), (QStringList{"DW-9", "DW-8"}));
    ASSERT_EQ(site().NumDWWReceptors, 3);
    EXPECT_TRUE(site().DWWReceptors[1] == before.DWWReceptors[1]);
    EXPECT_EQ(site().DWWReceptors[1].Key, QStringLiteral("DWA150275.5"));
    EXPECT_TRUE(site().DWWReceptors[3] == Well("DWC", "new ''deep'' well", 1, 0, 12.25f, -3));
    EXPECT_EQ(site().DWWReceptors[3].Key, QStringLiteral("DWC12.25-3"));
    ASSERT_EQ(site().NumNDWWReceptors, 2) << "the blank row between is left out";
    EXPECT_TRUE(site().NDWWReceptors[2] == Well("NDB", "stock", 0, 0, 1, 1));
    ASSERT_EQ(site().NumPWSWReceptors, 2);
    EXPECT_TRUE(site().PWSWReceptors[2] == before.PWSWReceptors[2]);
}

// The Within answers as stored: for drinking and non-drinking wells NotWithin answers the
// 1,000 ft question; for public water supply wells it answers the 1 mile question and
// Within1000Ft the 1,000 ft one.
TEST_F(GWIReceptorsTest, WithinAnswersAreStoredAsTheirColumnsMean)
{
    FrmGWIReceptors& w = Open();
    struct Case {
        int grid;
        QString mile, thousand;  // mile unused in the drinking and non-drinking grids
        std::int16_t notWithin, within1000;
    };
    const Case cases[] = {
        {kDrinking, "", "n", 1, 0},    {kDrinking, "", "Y", 0, 0}, {kNonDrinking, "", "N", 1, 0},
        {kNonDrinking, "", "y", 0, 0}, {kPublic, "Y", "N", 0, 0},  {kPublic, "N", "N", 1, 0},
        {kPublic, "Y", "Y", 0, 1},     {kPublic, "y", "n", 0, 0},  {kPublic, "n", "n", 1, 0},
    };
    std::vector<int> next(3, 1);
    for (const Case& c : cases) {
        FlexGrid& g = *w.Grid1[static_cast<std::size_t>(c.grid)];
        const int row = next[static_cast<std::size_t>(c.grid)]++;
        const QString label = QStringLiteral("W%1").arg(row);
        if (c.grid == kPublic)
            FillRow(g, row, {label, "w", c.mile, c.thousand, "1", "2"});
        else
            FillRow(g, row, {label, "w", c.thousand, "1", "2"});
    }
    w.mnuOKBack_Click();
    EXPECT_TRUE(Texts().isEmpty());
    std::vector<int> seen(3, 0);
    for (const Case& c : cases) {
        const int i = ++seen[static_cast<std::size_t>(c.grid)];
        SCOPED_TRACE(QStringLiteral("grid %1, row %2").arg(c.grid).arg(i).toStdString());
        const VbArray<ReceptorRecord>& list = c.grid == kDrinking      ? site().DWWReceptors
                                              : c.grid == kNonDrinking ? site().NDWWReceptors
                                                                       : site().PWSWReceptors;
        ASSERT_LE(i, list.UBound());
        EXPECT_EQ((std::pair{list[i].NotWithin, list[i].Within1000Ft}), (std::pair{c.notWithin, c.within1000}));
        EXPECT_EQ(list[i].NotReceptor, 0);
    }
    EXPECT_EQ((std::vector<int>{site().NumDWWReceptors, site().NumNDWWReceptors, site().NumPWSWReceptors}),
              (std::vector<int>{2, 2, 5}));
}

// Without its water samples the window must not store: when the sample window cannot open,
// this one closes too after the sample window's one message. When this one cannot open, the
// sample window is not opened at all.
TEST_F(GWIReceptorsTest, WhenEitherWindowCannotOpenBothAreClosedAndNothingIsStored)
{
    OpenProject(WellSite());
    const SiteData loaded = site();
    struct Case {
        const char* name;
        std::int16_t* count;  // set past its list's end
        QString message;
    };
    const Case cases[] = {
        {"water samples", &site().NumWSSSamples, kWaterPrefix + QStringLiteral("9 Subscript out of range")},
        {"public water supply wells", &site().NumPWSWReceptors, QStringLiteral("Subscript out of range, 9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site() = loaded;
        *c.count = 5;
        const SiteData before = site();
        Find(&main(), "CmdGWIReceptors")->click();
        QApplication::processEvents();
        ProcessDeletes();
        const std::vector<MessageRequest> shown = dialogs_.TakeMessages();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.message);
        EXPECT_EQ(SingleInstance<FrmGWIReceptors>::Loaded(), nullptr);
        EXPECT_EQ(Water(), nullptr);
        EXPECT_TRUE(main().isVisible());
        EXPECT_TRUE(site() == before);
    }
}

// What OK/Back stored is what the project file keeps and what the window shows again; an
// OK/Back that changed nothing keeps every key, so saved choices that name a well still find
// it, even for coordinates that need all seven digits or an exponent.
TEST_F(GWIReceptorsTest, StoredWellsSurviveTheProjectFileAndAnUnchangedOKBackKeepsEveryKey)
{
    SiteData s = WellSite();
    SetWells(s.NDWWReceptors, s.NumNDWWReceptors,
             {Well("N-1", "far, east", 1, 0, 123456.78f, -0.000123f), Well("N-2", "tiny", 0, 0, 1e-6f, 2.5e10f),
              Well("N-3", "\xe9tang", 0, 0, -1234567, 0.1f)});
    OpenProject(s);
    const SiteData loaded = site();
    std::vector<QStringList> keys;
    for (const SiteList<ReceptorRecord>& l : ReceptorRows::WellLists(site())) {
        QStringList k;
        for (int i = 1; i <= *l.count; ++i)
            k << (*l.list)[i].Key;
        keys.push_back(k);
    }
    Open().mnuOKBack_Click();
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(SingleInstance<FrmGWIReceptors>::Loaded(), nullptr);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const SiteList<ReceptorRecord> l = ReceptorRows::WellLists(site())[k];
        QStringList now;
        for (int i = 1; i <= *l.count; ++i)
            now << (*l.list)[i].Key;
        EXPECT_EQ(now, keys[k]);
    }
    EXPECT_TRUE(site().DWWReceptors == loaded.DWWReceptors);
    EXPECT_TRUE(site().PWSWReceptors == loaded.PWSWReceptors);
    EXPECT_TRUE(site().WSSSamples == loaded.WSSSamples);

    // Edited, stored, saved and read back.
    FrmGWIReceptors& w = Open();
    FillRow(*w.Grid1[kPublic], 3, {"PWC", "new, \"quoted\"", "y", "n", "7.5", "8"});
    w.mnuOKBack_Click();
    EXPECT_TRUE(Texts().isEmpty());
    const QString path = QDir(dir_.path()).filePath(QStringLiteral("again.sva"));
    ProjectFile::SaveProject(site(), path);
    Project reloaded;
    ProjectFile::LoadProject(reloaded, path);
    EXPECT_TRUE(reloaded.site.DWWReceptors == site().DWWReceptors);
    EXPECT_TRUE(reloaded.site.NDWWReceptors == site().NDWWReceptors);
    EXPECT_TRUE(reloaded.site.PWSWReceptors == site().PWSWReceptors);
    EXPECT_EQ(reloaded.site.NumPWSWReceptors, 3);
    EXPECT_EQ(reloaded.site.PWSWReceptors[3].Description, QStringLiteral("new, ''quoted''"));
    const FlexGrid& g = *Open().Grid1[kPublic];
    EXPECT_EQ(RowTexts(g, 3), (QStringList{"3", "PWC", "new, ''quoted''", "Y", "N", "7.5", "8"}));
}

// A grid holds at most 32,767 rows of wells: Enter, Paste and Insert Rows past that are
// refused whole with the overflow message; a refused insert keeps its panel open, as a count
// beyond 16 bits does. The count box takes digits only.
TEST_F(GWIReceptorsTest, RowsPastTheLastAGridHoldsAreRefusedWhole)
{
    FrmGWIReceptors& w = Open();
    FlexGrid& g = *w.Grid1[kDrinking];
    const int last = GridText::MaxRows - 1;
    {
        FlexGrid::BulkUpdate bulk(g);
        g.SetRows(GridText::MaxRows);
    }
    g.Select(last, 5);
    Enter(g);
    EXPECT_EQ(Texts(), QStringList{"6, Overflow"});
    EXPECT_EQ((std::tuple{g.Rows(), g.Row(), g.Col()}), (std::tuple{GridText::MaxRows, last, 5}));
    clipboard_.SetText(QStringLiteral("a\rb\r"));
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts(),
              QStringList{"6, Overflow: cannot paste 2 rows from row 32,767; the grid holds at most 32,767 rows."});
    EXPECT_EQ((std::tuple{g.Rows(), g.TextMatrix(last, 5)}), (std::tuple{GridText::MaxRows, QString()}));

    g.Select(3, 1);
    w.mnuInsertRows_Click();
    ASSERT_TRUE(w.InsertRowsFrame->isVisible());
    TypeInto(w.txtInsertRows, QStringLiteral("-a 1\r"));
    EXPECT_EQ(w.txtInsertRows->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.InsertRowsFrame->isVisible()) << "Enter runs nothing";
    w.cmdInsertRowsOK_Click();
    EXPECT_EQ(Texts(),
              QStringList{"6, Overflow: cannot insert 1 row; the grid has 32,767 rows and holds at most 32,767."});
    EXPECT_TRUE(w.InsertRowsFrame->isVisible());
    EXPECT_EQ(g.Rows(), GridText::MaxRows);

    w.cmdInsertRowsCancel_Click();
    {
        FlexGrid::BulkUpdate bulk(g);
        g.SetRows(16);
    }
    w.mnuInsertRows_Click();
    w.txtInsertRows->setText(QStringLiteral("40000"));
    w.cmdInsertRowsOK_Click();
    EXPECT_EQ(Texts(),
              QStringList{"6, Overflow: cannot insert 40,000 rows; the grid has 15 rows and holds at most 32,767."});
    EXPECT_TRUE(w.InsertRowsFrame->isVisible());
    EXPECT_EQ(g.Rows(), 16);
}

// The report's site, with a description longer than three times its column's design width:
// where the window has the room beside the other columns, every grid shows it whole, with
// every column in view.
TEST_F(GWIReceptorsTest, LongDescriptionsShowWholeWhereTheWindowHasRoom)
{
    OpenProject(ReportSite());
    FrmGWIReceptors& w = Open();
    for (int k : {kDrinking, kNonDrinking, kPublic}) {
        w.ChooseClass(k);
        SCOPED_TRACE(w.Titles().at(k).toStdString());
        EXPECT_EQ(ClippedCaptions(&w), std::vector<std::string>{});
    }
    EXPECT_GT(w.Grid1[kDrinking]->ColWidth(2), 3 * 2500) << "the abandoned farm well's description";
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(GWIReceptorsTest, ScreenshotsShowEveryHeadingCellAndCaptionWhole)
{
    SiteData s = WellSite();
    SetWells(s.PWSWReceptors, s.NumPWSWReceptors,
             {Well("PWA", "City of Springfield well field, north", 0, 1, 123456.8f, -98765.43f),
              Well("PWB", "City well 2\r\nbehind the school", 1, 0, 5000, 6000)});
    OpenProject(s);
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    FrmGWIReceptors& w = Open();
    EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/FrmGWIReceptors.png")));
    w.ChooseClass(kPublic);
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/FrmGWIReceptors_public.png")));
    for (FlexGrid* g : w.Grid1) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(ClippedCells(*g), std::vector<std::string>{});
    }
    EXPECT_EQ(ClippedCaptions(&w), std::vector<std::string>{});
    const QRect grid = w.Grid1[kPublic]->geometry();
    EXPECT_LE(w.txtEdit->geometry().bottom(), grid.top());
    EXPECT_LE(Find<QComboBox>(&w, "CmboGWIReceptors")->geometry().bottom(), grid.top());
    EXPECT_LE(grid.right(), w.centralWidget()->width());
    EXPECT_LE(grid.bottom(), w.centralWidget()->height());
}

}  // namespace
}  // namespace strativa::test
