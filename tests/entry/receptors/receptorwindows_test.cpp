// The vapour, plastic water line and surface water receptor windows at work, offscreen,
// opened from the main window on a loaded project: typing with real key events, the class
// switch, Insert Defaults, the edit box, the row commands, the clipboard between classes,
// the checks in class order, Cancel, OK/Back and the project file's round trip.

#include "entry/receptors/pwlreceptors.h"
#include "entry/receptors/receptorrows.h"
#include "entry/receptors/swbreceptors.h"
#include "entry/receptors/vesreceptors.h"
#include "model/projectfile/projectfileio.h"
#include "platform/onelineedit.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

enum class Win { Vapour, Lines, SurfaceWater };

const char* NameOf(Win w)
{
    return w == Win::Vapour ? "vapour" : w == Win::Lines ? "plastic water lines" : "surface water";
}

VESReceptorRecord Vapour(const char* label, const char* description, std::vector<float> v)
{
    VESReceptorRecord r;
    r.ShortLabel = QString::fromLatin1(label);
    r.Description = QString::fromLatin1(description);
    r.X1 = v[0];
    r.Y1 = v[1];
    r.X2 = v[2];
    r.Y2 = v[3];
    r.DepthToGW = v[4];
    r.DepthToFoundation = v[5];
    r.VolumeToArea = v[6];
    r.Key = BuildReceptorKey(r);
    return r;
}

template <class Record>
void Line(Record& r, const char* label, const char* description, std::int16_t notReceptor, std::vector<float> v)
{
    r.ShortLabel = QString::fromLatin1(label);
    r.Description = QString::fromLatin1(description);
    r.NotReceptor = notReceptor;
    r.X1 = v[0];
    r.Y1 = v[1];
    r.X2 = v[2];
    r.Y2 = v[3];
}

template <class Record>
void SetList(VbArray<Record>& list, std::int16_t& count, const std::vector<Record>& records)
{
    list.Redim(static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i)
        list[static_cast<long long>(i) + 1] = records[i];
    count = static_cast<std::int16_t>(records.size());
}

// The entries of a chooser that its closed box cannot show whole, as "entry (needs N px, has
// M px)".
std::vector<std::string> ClippedEntries(const QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    const int room =
        box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
    const QFontMetrics metrics(box.font());
    std::vector<std::string> clipped;
    for (int i = 0; i < box.count(); ++i) {
        QString shown = box.itemText(i);
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        const int needs = metrics.horizontalAdvance(shown);
        if (needs > room)
            clipped.push_back(box.itemText(i).toStdString() + " (needs " + std::to_string(needs) + " px, has " +
                              std::to_string(room) + " px)");
    }
    return clipped;
}

class ReceptorWindowsTest : public ProgramTest {
protected:
    // A project file with receptors of every kind of these windows, loaded as the user loads
    // one: vapour classes 1, 5 and 8, two plastic water lines, surface water classes 1 and 2.
    void LoadSite()
    {
        SiteData s;
        SetList(s.PCSRReceptors, s.NumPCSRReceptors,
                {Vapour("MH-1", "manhole", {100, 250.5f, 120, 250.5f, 12, 9.84f, 6.56f}),
                 Vapour("MH-2", "sewer ''main''", {-10, 0.25f, 1234567, 3, 7.5f, 9.84f, 6.56f})});
        SetList(s.ACSRReceptors, s.NumACSRReceptors, {Vapour("B-1", "basement", {10, 20, 30, 40, 8, 3, 4})});
        SetList(s.ASSNRReceptors, s.NumASSNRReceptors, {Vapour("S-1", "sewer", {1, 2, 3, 4, 5, 6, 7})});
        std::vector<ReceptorRecord> lines(2);
        Line(lines[0], "L-1", "main line", 0, {0, 0, 100, 0});
        Line(lines[1], "L-2", "service", 1, {5, 5, 5, 50.5f});
        for (ReceptorRecord& r : lines)
            r.Key = BuildLineKey(r);
        SetList(s.PWLReceptorList, s.NumPWLReceptors, lines);
        std::vector<SWBReceptorRecord> cold(3), warm(1);
        Line(cold[0], "Creek", "cold creek", 0, {100, 200.5f, 300, 400});
        Line(cold[1], "Brook", "dry brook", 1, {1, 2, 3, 4});
        Line(cold[2], "Run", "run", 0, {-1, -2, -3, -4});
        Line(warm[0], "Lake", "warm lake", 0, {7, 8, 9, 10});
        for (auto* list : {&cold, &warm})
            for (SWBReceptorRecord& r : *list)
                r.Key = BuildReceptorKey(r);
        SetList(s.SWBDUBCWReceptors, s.NumSWBDUBCWReceptors, cold);
        SetList(s.SWBDUBWWReceptors, s.NumSWBDUBWWReceptors, warm);
        ASSERT_TRUE(dir_.isValid());
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("receptors.sva"));
        ProjectFile::SaveProject(s, path);
        const auto report = ProjectFile::LoadProject(CurrentProject(), path);
        ASSERT_EQ(report.problemCount, 0);
        ASSERT_EQ(site().NumPCSRReceptors, 2);
    }

    static ReceptorGridForm* Loaded(Win win)
    {
        switch (win) {
            case Win::Vapour:
                return SingleInstance<VESReceptors>::Loaded();
            case Win::Lines:
                return SingleInstance<PWLReceptors>::Loaded();
            case Win::SurfaceWater:
                return SingleInstance<SWBReceptors>::Loaded();
        }
        return nullptr;
    }

    ReceptorGridForm& Open(Win win)
    {
        const char* buttons[] = {"CmdVaporReceptors", "CmdPWLReceptors", "CmdSWBReceptors"};
        Find(&main(), buttons[static_cast<int>(win)])->click();
        ReceptorGridForm* w = Loaded(win);
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        w->activateWindow();
        return *w;
    }
    VESReceptors& OpenVapour() { return static_cast<VESReceptors&>(Open(Win::Vapour)); }

    // Closes a window through Cancel, answered Yes.
    void CancelYes(ReceptorGridForm& w)
    {
        dialogs_.AnswerMessage(MsgResult::Yes);
        Trigger(&w, "mnuCancel");
        Texts();
        ProcessDeletes();
    }

    // The class chooser's entry chosen, as a click on it does.
    static void Choose(ReceptorGridForm& w, int index)
    {
        w.Chooser->setCurrentIndex(index);
        emit w.Chooser->activated(index);
    }

    static void SendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
    }

    static void TypeInto(QWidget* target, const QString& text)
    {
        for (const QChar ch : text)
            SendKey(target, static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
    }

    static void TypeAt(FlexGrid& g, int row, int col, const QString& text)
    {
        g.Select(row, col);
        Type(g, text);
    }

    static void Fill(FlexGrid& g, int row, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            g.SetTextMatrix(row, c + 1, cells[c]);
    }

    static QStringList Row(const FlexGrid& g, int row)
    {
        QStringList texts;
        for (int c = 1; c < g.Cols(); ++c)
            texts << g.TextMatrix(row, c);
        return texts;
    }

    static bool NumberedInOrder(const FlexGrid& g)
    {
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 0) != QString::number(r)) return false;
        return true;
    }

    static std::vector<int> VisibleGrids(const ReceptorGridForm& w)
    {
        std::vector<int> shown;
        for (std::size_t k = 0; k < w.Grid1.size(); ++k)
            if (w.Grid1[k]->isVisible()) shown.push_back(static_cast<int>(k));
        return shown;
    }

    static std::tuple<int, int, GridRange> Cursor(const FlexGrid& g) { return {g.Row(), g.Col(), g.Selection()}; }

    QTemporaryDir dir_;
};

TEST_F(ReceptorWindowsTest, OpenFromTheMainWindowOnTheLoadedReceptors)
{
    LoadSite();
    struct Case {
        Win win;
        QString caption, hintName, hint;
        std::vector<int> rows;  // per grid
        QStringList firstRow;
        QStringList titles;
    };
    const Case cases[] = {
        {Win::Vapour,
         "Vapor to Enclosed Space Receptors",
         "Label1",
         "F2 (Edit)",
         {18, 16, 16, 16, 17, 16, 16, 17},
         {"MH-1", "manhole", "100", "250.5", "120", "250.5", "12"},
         ReceptorRows::VapourTitles()},
        {Win::Lines,
         "Plastic Water Line Receptors",
         "Label4",
         "F2 (Edit)",
         {18},
         {"L-2", "service", "N", "5", "5", "5", "50.5"},
         {" PWL: Plastic Water Line "}},
        {Win::SurfaceWater,
         "Surface Water Receptors",
         "Label1",
         "F2(Edit)",
         {23, 21, 20, 20, 20, 20, 20, 20},
         {"Creek", "cold creek", "Y", "100", "200.5", "300", "400"},
         ReceptorRows::SurfaceWaterTitles()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.win));
        ReceptorGridForm& w = Open(c.win);
        EXPECT_EQ(w.windowTitle(), c.caption);
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(Find<QLabel>(&w, c.hintName.toLatin1().constData())->text(), c.hint);
        QStringList bar;
        for (QAction* a : w.menuBar()->actions())
            bar << a->text();
        EXPECT_EQ(bar, (QStringList{"Edit", "Cancel", "OK/BACK"}));
        ASSERT_EQ(w.Grid1.size(), c.rows.size());
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            EXPECT_EQ(w.Grid1[k]->Rows(), c.rows[k]) << "grid " << k;
            EXPECT_TRUE(NumberedInOrder(*w.Grid1[k])) << "grid " << k;
            EXPECT_EQ(Cursor(*w.Grid1[k]), (std::tuple{1, 1, GridRange{1, 1, 1, 1}})) << "grid " << k;
        }
        EXPECT_EQ(VisibleGrids(w), std::vector<int>{0});
        EXPECT_EQ(Row(*w.Grid1[0], c.win == Win::Lines ? 2 : 1), c.firstRow);
        EXPECT_EQ(w.Titles(), c.titles);
        if (w.Chooser) {
            QStringList items;
            for (int i = 0; i < w.Chooser->count(); ++i)
                items << w.Chooser->itemText(i);
            EXPECT_EQ(items, c.titles);
            EXPECT_EQ(w.Chooser->currentIndex(), 0);
        } else {
            EXPECT_EQ(w.Title->text(), c.titles[0]);
        }
        // The edit box is closed until F2.
        EXPECT_FALSE(w.txtEdit->isEnabled());
        EXPECT_EQ(w.txtEdit->text(), QString());
        EXPECT_FALSE(UserCloses(&w)) << "the close box does nothing";
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(Texts().isEmpty());
        CancelYes(w);
        EXPECT_TRUE(main().isVisible());
    }
}

TEST_F(ReceptorWindowsTest, TypingFiltersNumberColumnsAndTakesQuotesInLabelsOnly)
{
    LoadSite();
    struct Case {
        int col;
        QString before, keys, shown;
    };
    const std::vector<std::pair<Win, std::vector<Case>>> windows = {
        {Win::Vapour,
         {{3, "300", "12.5", "12.5"},
          {4, "", "12.5.-3-", "12.5-3"},
          {5, "300", "abc", "300"},
          {7, "", "-1a2b", "-12"},
          {9, "", "1e5", "15"},
          {1, "", "A\"b c", "A\"b c"},
          {2, "", "x\"y", "x\"y"}}},
        {Win::Lines, {{3, "", "\"Y", "Y"}, {3, "", "q", "q"}, {1, "", "\"L\"", "\"L\""}, {6, "", "1 2", "12"}}},
        {Win::SurfaceWater, {{2, "", "\"c\"", "\"c\""}, {3, "Y", "\"n", "n"}, {7, "400", "9.9.9", "9.99"}}},
    };
    for (const auto& [win, cases] : windows) {
        SCOPED_TRACE(NameOf(win));
        ReceptorGridForm& w = Open(win);
        const int grid = win == Win::Vapour ? 4 : 0;  // an actual class has all nine columns
        if (grid != 0) Choose(w, grid);
        FlexGrid& g = *w.Grid1[static_cast<std::size_t>(grid)];
        int row = 3;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.keys.toStdString());
            g.SetTextMatrix(row, c.col, c.before);
            TypeAt(g, row, c.col, c.keys);
            EXPECT_EQ(g.TextMatrix(row, c.col), c.shown);
            ++row;
        }
        CancelYes(w);
    }

    // Backspace shortens only what was typed since the cell became current.
    FlexGrid& g = *OpenVapour().Grid1[0];
    TypeAt(g, 5, 3, QStringLiteral("123"));
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(5, 3), QStringLiteral("1"));
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(5, 3), QString());
    g.Select(1, 3);
    Press(g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("100"));
}

// Enter goes on to the next cell and from the last column to the next row, adding a
// numbered row after the last; Right and Tab are the grid's own and never leave the row.
TEST_F(ReceptorWindowsTest, EnterWrapsAndAddsARowWhileRightAndTabStayInTheRow)
{
    for (Win win : {Win::Vapour, Win::Lines, Win::SurfaceWater}) {
        SCOPED_TRACE(NameOf(win));
        ReceptorGridForm& w = Open(win);
        FlexGrid& g = *w.Grid1[0];
        const int rows = g.Rows(), last = g.Cols() - 1;
        TypeAt(g, 4, last - 1, QStringLiteral("7"));
        Enter(g);
        Type(g, QStringLiteral("8"));
        EXPECT_EQ((QStringList{g.TextMatrix(4, last - 1), g.TextMatrix(4, last)}), (QStringList{"7", "8"}));
        EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{4, last}));
        Enter(g);
        EXPECT_EQ(Cursor(g), (std::tuple{5, 1, GridRange{5, 1, 5, 1}}));

        g.Select(rows - 1, last);
        Enter(g);
        EXPECT_EQ(g.Rows(), rows + 1);
        EXPECT_EQ(g.TextMatrix(rows, 0), QString::number(rows));
        EXPECT_EQ(Cursor(g), (std::tuple{rows, 1, GridRange{rows, 1, rows, 1}}));
        EXPECT_EQ(g.LeftCol(), 1);

        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Tab}) {
            g.Select(3, last);
            Press(g, key, key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
            EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{3, last})) << "key " << key;
        }
        EXPECT_EQ(g.Rows(), rows + 1);
        CancelYes(w);
    }
}

// Each class's grid keeps its cells, current cell and selection while another is shown;
// Insert Defaults and its label show for the actual classes only. The vapour grid takes the
// focus; in the surface water window the focus stays in the chooser.
TEST_F(ReceptorWindowsTest, SwitchingClassesKeepsEachGridAsItWas)
{
    LoadSite();
    VESReceptors& w = OpenVapour();
    FlexGrid& first = *w.Grid1[0];
    TypeAt(first, 3, 3, QStringLiteral("55"));
    first.Select(4, 5);
    first.SetSelection({4, 5, 6, 6});
    for (int index = 1; index < 8; ++index) {
        SCOPED_TRACE(index);
        SendKey(w.Chooser, Qt::Key_Down, QString());
        EXPECT_EQ(w.CurrentClass(), index);
        EXPECT_EQ(VisibleGrids(w), std::vector<int>{index});
        EXPECT_EQ(w.InsDefaults->isVisible(), index >= 4);
        EXPECT_EQ(w.Label2->isVisible(), index >= 4);
        EXPECT_EQ(QApplication::focusWidget(), w.Grid1[static_cast<std::size_t>(index)]->MainView());
    }
    TypeAt(*w.Grid1[7], 2, 9, QStringLiteral("9"));
    Choose(w, 0);
    EXPECT_EQ(w.InsDefaults->isVisible(), false);
    EXPECT_EQ(first.TextMatrix(3, 3), QStringLiteral("55"));
    EXPECT_EQ(Cursor(first), (std::tuple{4, 5, GridRange{4, 5, 6, 6}}));
    Choose(w, 7);
    EXPECT_EQ(w.Grid1[7]->TextMatrix(2, 9), QStringLiteral("9"));
    EXPECT_EQ((std::pair{w.Grid1[7]->Row(), w.Grid1[7]->Col()}), (std::pair{2, 9}));
    CancelYes(w);

    ReceptorGridForm& s = Open(Win::SurfaceWater);
    s.Chooser->setFocus();
    SendKey(s.Chooser, Qt::Key_Down, QString());
    EXPECT_EQ(s.CurrentClass(), 1);
    EXPECT_EQ(VisibleGrids(s), std::vector<int>{1});
    EXPECT_EQ(QApplication::focusWidget(), s.Chooser);
    EXPECT_EQ(s.Grid1[1]->TextMatrix(1, 1), QStringLiteral("Lake"));
}

TEST_F(ReceptorWindowsTest, InsertDefaultsFillsTheSelectedRowsDefaultColumnsOnly)
{
    const QString only = QStringLiteral("Defaults apply to Foundation Depth and Volume/Area (Lb) only.");
    struct Case {
        int cls;
        GridRange selection;
        QString foundation, volume;  // in the selected rows afterwards
        bool refused;
    };
    const Case cases[] = {
        {5, {2, 8, 4, 9}, "9.84", "6.56", false}, {6, {2, 8, 4, 9}, "9.84", "9.84", false},
        {7, {3, 8, 4, 8}, "9.84", "v", false},    {8, {2, 9, 3, 9}, "f", "9.84", false},
        {5, {2, 7, 4, 9}, "f", "v", true},        {6, {2, 1, 2, 9}, "f", "v", true},
    };
    VESReceptors& w = OpenVapour();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Choose(w, c.cls - 1);
        FlexGrid& g = *w.Grid1[static_cast<std::size_t>(c.cls - 1)];
        for (int r = 1; r <= 5; ++r) {
            g.SetTextMatrix(r, 8, QStringLiteral("f"));
            g.SetTextMatrix(r, 9, QStringLiteral("v"));
        }
        g.Select(c.selection.row1, c.selection.col1);
        g.SetSelection(c.selection);
        w.InsDefaults->click();
        EXPECT_EQ(Texts(), c.refused ? QStringList{only} : QStringList{});
        for (int r = 1; r <= 5; ++r) {
            const bool selected = r >= c.selection.row1 && r <= c.selection.row2;
            EXPECT_EQ(g.TextMatrix(r, 8), selected ? c.foundation : QStringLiteral("f")) << "row " << r;
            EXPECT_EQ(g.TextMatrix(r, 9), selected ? c.volume : QStringLiteral("v")) << "row " << r;
        }
        if (!c.refused) {
            const int r1 = c.selection.row1, c1 = c.selection.col1;
            EXPECT_EQ(Cursor(g), (std::tuple{r1, c1, GridRange{r1, c1, r1, c1}}));
        }
        EXPECT_EQ(QApplication::focusWidget(), g.MainView());
    }
    CancelYes(w);

    // Defaults in empty rows make them rows with missing values.
    VESReceptors& again = OpenVapour();
    Choose(again, 6);
    FlexGrid& g = *again.Grid1[6];
    g.Select(10, 8);
    g.SetSelection({10, 8, 11, 9});
    again.InsDefaults->click();
    Choose(again, 0);
    Trigger(&again, "mnuOKBack");
    EXPECT_EQ(Texts(), QStringList{" Missing value in row 10 "});
    EXPECT_EQ(again.CurrentClass(), 6);
    EXPECT_EQ(Cursor(g), (std::tuple{10, 1, GridRange{10, 1, 10, 1}}));
}

// F2 opens the box on the current cell; Enter writes that one cell, Esc and a click elsewhere
// leave it. The box filters number columns as typing does and takes a double quote in
// every text column.
TEST_F(ReceptorWindowsTest, TheEditBoxWritesItsCellOnEnterOnly)
{
    LoadSite();
    struct Case {
        int col;
        QString before, keys, shown;
    };
    const std::vector<std::pair<Win, std::vector<Case>>> windows = {
        {Win::Vapour, {{3, "300", ".5.-x-", "300.5-"}, {1, "old", "\"q\"", "old\"q\""}, {7, "", "ab", ""}}},
        {Win::Lines, {{3, "Y", "\"", "Y\""}, {4, "", "a1.2", "1.2"}, {2, "d", "\"", "d\""}}},
        {Win::SurfaceWater, {{3, "N", "\"", "N\""}, {1, "C", "\"", "C\""}, {5, "1", "--", "1-"}}},
    };
    for (const auto& [win, cases] : windows) {
        SCOPED_TRACE(NameOf(win));
        ReceptorGridForm& w = Open(win);
        FlexGrid& g = *w.Grid1[0];
        for (const Case& c : cases) {
            SCOPED_TRACE(c.col);
            g.SetTextMatrix(6, c.col, c.before);
            g.Select(6, c.col);
            Press(g, Qt::Key_F2);
            ASSERT_TRUE(w.txtEdit->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), w.txtEdit);
            EXPECT_EQ(w.txtEdit->text(), c.before);
            w.txtEdit->end(false);
            TypeInto(w.txtEdit, c.keys);
            SendKey(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
            EXPECT_EQ(g.TextMatrix(6, c.col), c.shown);
            EXPECT_EQ(QApplication::focusWidget(), g.MainView());
            EXPECT_FALSE(w.txtEdit->isEnabled());
        }
        // Backspace deletes in a number column too.
        g.SetTextMatrix(7, 4, QStringLiteral("123"));
        g.Select(7, 4);
        Press(g, Qt::Key_F2);
        w.txtEdit->end(false);
        SendKey(w.txtEdit, Qt::Key_Backspace, QStringLiteral("\b"));
        SendKey(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(g.TextMatrix(7, 4), QStringLiteral("12"));
        CancelYes(w);
    }

    ReceptorGridForm& w = Open(Win::SurfaceWater);
    FlexGrid& g = *w.Grid1[0];
    // Of a block, only the cell current at F2 is written, and the block shrinks to it.
    g.Select(2, 1);
    g.SetSelection({2, 1, 3, 2});
    Press(g, Qt::Key_F2);
    w.txtEdit->setText(QStringLiteral("Q"));
    SendKey(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ((QStringList{g.TextMatrix(2, 1), g.TextMatrix(2, 2), g.TextMatrix(3, 1)}),
              (QStringList{"Q", "dry brook", "Run"}));
    EXPECT_EQ(Cursor(g), (std::tuple{2, 1, GridRange{2, 1, 2, 1}}));
    // Esc and a click elsewhere drop the edit.
    Press(g, Qt::Key_F2);
    w.txtEdit->setText(QStringLiteral("R"));
    SendKey(w.txtEdit, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Q"));
    Press(g, Qt::Key_F2);
    w.txtEdit->setText(QStringLiteral("S"));
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w.txtEdit, &out);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("Q"));
    EXPECT_FALSE(w.txtEdit->isEnabled());
    EXPECT_EQ(w.txtEdit->text(), QString());

    // The wheel over the chooser switches the class and leaves the focus in the box: Enter
    // still writes the cell the box was opened on.
    g.Select(3, 2);
    Press(g, Qt::Key_F2);
    QWheelEvent wheel(QPointF(5, 5), w.Chooser->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.Chooser, &wheel);
    ASSERT_EQ(w.CurrentClass(), 1);
    ASSERT_EQ(QApplication::focusWidget(), w.txtEdit);
    w.txtEdit->setText(QStringLiteral("wide run"));
    SendKey(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("wide run"));
    EXPECT_EQ(w.Grid1[1]->TextMatrix(0, 0), QStringLiteral(" \r\nCount"));
    EXPECT_EQ(Row(*w.Grid1[1], 1), (QStringList{"Lake", "warm lake", "Y", "7", "8", "9", "10"}));
}

// A long stored description widens its column on opening, past three times its design width
// where the window has the room, and the grid grows with its columns to the window's room:
// the description whole and every column in view.
TEST_F(ReceptorWindowsTest, TheGridGrowsWithItsColumnsWhereTheWindowHasRoom)
{
    std::vector<ReceptorRecord> lines(1);
    Line(lines[0], "L-1",
         "1-in. copper water service from the main on Oak Avenue along the north wall of the school to the "
         "kitchen, replaced in 1998",
         0, {0, 0, 100, 0});
    SetList(site().PWLReceptorList, site().NumPWLReceptors, lines);
    ReceptorGridForm& w = Open(Win::Lines);
    FlexGrid& g = *w.Grid1[0];
    EXPECT_GT(g.ColWidth(2), 3 * 3000) << "the description column widened to the stored text";
    EXPECT_EQ(ClippedCells(g), std::vector<std::string>{});
    EXPECT_EQ(g.MainView()->horizontalScrollBar()->maximum(), 0) << "every column in view";
    EXPECT_LT(g.geometry().right(), g.parentWidget()->width());
}

// The panel opens afresh each time; the rows go before or after the first selected row. The
// plastic water line window's count box takes digits only; a count beyond 16 bits, or one
// that would take the grid past its bound, is refused with its message and the panel stays.
TEST_F(ReceptorWindowsTest, InsertRowsGoBeforeOrAfterTheFirstSelectedRow)
{
    struct Case {
        Win win;
        QString typed, shown;
        bool after;
        GridRange selection;
        std::vector<int> emptyRows;  // the new rows
        int fiveAt;                  // where the former row 5 stands
        QString message;             // a refused count keeps the panel open
    };
    const Case cases[] = {
        {Win::Vapour, "3", "3", false, {5, 2, 5, 2}, {5, 6, 7}, 8, {}},
        {Win::Vapour, "3", "3", true, {4, 1, 9, 3}, {5, 6, 7}, 8, {}},
        {Win::Lines, "3", "3", true, {5, 1, 5, 1}, {6, 7, 8}, 5, {}},
        {Win::Lines, "a-2 b", "2", false, {5, 1, 5, 1}, {5, 6}, 7, {}},
        {Win::SurfaceWater, "2.5", "2.5", false, {5, 1, 5, 1}, {5, 6}, 7, {}},
        {Win::Vapour, "abc", "abc", false, {5, 1, 5, 1}, {}, 5, {}},
        {Win::SurfaceWater, "0", "0", false, {5, 1, 5, 1}, {}, 5, {}},
        {Win::Vapour, "70000", "70000", false, {5, 1, 5, 1}, {}, 5, "6 Overflow: cannot insert 70,000 rows"},
        {Win::Lines, "99999", "99999", false, {5, 1, 5, 1}, {}, 5, "6 Overflow: cannot insert 99,999 rows"},
        {Win::SurfaceWater, "32767", "32767", true, {5, 1, 5, 1}, {}, 5, "6 Overflow: cannot insert 32,767 rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.win)) + " " + c.typed.toStdString());
        ReceptorGridForm& w = Open(c.win);
        FlexGrid& g = *w.Grid1[0];
        Fill(g, 5, {"five", "5"});
        const int rows = g.Rows();
        // Left with other values before, the panel opens empty on "before" anyway.
        w.txtInsertRows->setText(QStringLiteral("9"));
        w.Option1[1]->setChecked(true);
        g.Select(c.selection.row1, c.selection.col1);
        g.SetSelection(c.selection);
        Trigger(&w, "mnuInsertRows");
        ASSERT_TRUE(w.InsertRowsFrame->isVisible());
        EXPECT_EQ(w.txtInsertRows->text(), QString());
        EXPECT_TRUE(w.Option1[0]->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), w.txtInsertRows);
        TypeInto(w.txtInsertRows, c.typed);
        EXPECT_EQ(w.txtInsertRows->text(), c.shown);
        SendKey(w.txtInsertRows, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_TRUE(w.InsertRowsFrame->isVisible()) << "Enter runs nothing";
        w.Option1[c.after ? 1 : 0]->click();
        w.cmdInsertRowsOK->click();
        const QString bound = QStringLiteral("; the grid has %1 rows and holds at most 32,767.").arg(rows - 1);
        EXPECT_EQ(Texts(), c.message.isEmpty() ? QStringList{} : QStringList{c.message + bound});
        EXPECT_EQ(w.InsertRowsFrame->isVisible(), !c.message.isEmpty());
        EXPECT_EQ(g.Rows(), rows + static_cast<int>(c.emptyRows.size()));
        EXPECT_TRUE(NumberedInOrder(g));
        for (int r : c.emptyRows)
            EXPECT_EQ(Row(g, r).join(QString()), QString()) << "row " << r;
        EXPECT_EQ(g.TextMatrix(c.fiveAt, 1), QStringLiteral("five"));
        if (!c.emptyRows.empty()) {
            const int r = c.emptyRows.front();
            EXPECT_EQ(Cursor(g), (std::tuple{r, 1, GridRange{r, 1, r, 1}}));
        }
        w.cmdInsertRowsCancel->click();
        EXPECT_FALSE(w.InsertRowsFrame->isVisible());
        CancelYes(w);
    }
}

// The panel is no modal dialog: the class may change while it is open, and it stays in front
// of the grid then shown, on which its OK acts.
TEST_F(ReceptorWindowsTest, TheInsertRowsPanelStaysInFrontWhenTheClassChanges)
{
    VESReceptors& w = OpenVapour();
    Trigger(&w, "mnuInsertRows");
    Choose(w, 2);
    QWidget* panel = w.InsertRowsFrame;
    QWidget* atCentre = panel->parentWidget()->childAt(panel->geometry().center());
    EXPECT_TRUE(atCentre == panel || panel->isAncestorOf(atCentre));
    TypeInto(w.txtInsertRows, QStringLiteral("2"));
    w.cmdInsertRowsOK->click();
    EXPECT_EQ(w.Grid1[2]->Rows(), 18);
    EXPECT_EQ(w.Grid1[0]->Rows(), 16);
}

// A list as long as a list can be opens with every receptor and no room to grow: Enter, a
// paste and Insert Rows past the last row are refused with their message before anything
// changes, and OK/Back stores the whole list again.
TEST_F(ReceptorWindowsTest, AFullListOpensWholeAndRefusesEveryRowMore)
{
    SetList(site().PCSRReceptors, site().NumPCSRReceptors,
            std::vector<VESReceptorRecord>(32767, Vapour("M", "d", {1, 2, 3, 4, 5, 9.84f, 6.56f})));
    VESReceptors& w = OpenVapour();
    FlexGrid& g = *w.Grid1[0];
    ASSERT_EQ(g.Rows(), GridText::MaxRows);
    EXPECT_EQ(g.TextMatrix(32767, 1), QStringLiteral("M"));
    g.Select(32767, 7);
    Enter(g);
    EXPECT_EQ(Texts(), QStringList{"6 Overflow"});
    EXPECT_EQ(g.Rows(), GridText::MaxRows);
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{32767, 7}));

    clipboard_.SetText(QStringLiteral("a\rb\r"));
    g.Select(32767, 1);
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts(),
              QStringList{"6 Overflow: cannot paste 2 rows from row 32,767; the grid holds at most 32,767 rows."});
    EXPECT_EQ(g.TextMatrix(32767, 1), QStringLiteral("M"));

    Trigger(&w, "mnuInsertRows");
    TypeInto(w.txtInsertRows, QStringLiteral("1"));
    w.cmdInsertRowsOK->click();
    EXPECT_EQ(Texts(),
              QStringList{"6 Overflow: cannot insert 1 row; the grid has 32,767 rows and holds at most 32,767."});
    EXPECT_TRUE(w.InsertRowsFrame->isVisible());
    EXPECT_EQ(g.Rows(), GridText::MaxRows);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("M"));
    w.cmdInsertRowsCancel->click();

    const SiteData before = site();
    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(Loaded(Win::Vapour), nullptr);
    EXPECT_TRUE(site() == before);
}

// Delete Rows asks only when a selected row holds data; a grid never falls below 16 rows;
// a deletion that reaches the end of the grid leaves the current cell on its last row.
TEST_F(ReceptorWindowsTest, DeleteRowsAsksForDataAndKeepsSixteenRows)
{
    LoadSite();
    const QString question =
        QStringLiteral("The rows contain data. Are you sure you want to delete the selected rows?");
    VESReceptors& w = OpenVapour();
    Choose(w, 1);
    FlexGrid& g = *w.Grid1[1];
    g.SetTextMatrix(4, 2, QStringLiteral("   "));
    g.Select(1, 3);
    g.SetSelection({1, 3, 15, 3});
    Trigger(&w, "mnuDeleteRows");
    EXPECT_TRUE(Texts().isEmpty()) << "blanks are no data";
    EXPECT_EQ(g.Rows(), 16);
    EXPECT_TRUE(NumberedInOrder(g));
    EXPECT_EQ(Cursor(g), (std::tuple{1, 1, GridRange{1, 1, 1, 1}}));

    g.SetTextMatrix(4, 7, QStringLiteral("x"));
    g.Select(3, 2);
    g.SetSelection({3, 2, 5, 2});
    dialogs_.AnswerMessage(MsgResult::No);
    Trigger(&w, "mnuDeleteRows");
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, question);
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 0) << "Yes is the default";
    EXPECT_EQ(g.TextMatrix(4, 7), QStringLiteral("x"));
    EXPECT_EQ(Cursor(g), (std::tuple{3, 1, GridRange{3, 1, 3, 1}}));

    // 24 rows more, then three rows with data go: 37 rows are left and nothing is added.
    Trigger(&w, "mnuInsertRows");
    TypeInto(w.txtInsertRows, QStringLiteral("24"));
    w.cmdInsertRowsOK->click();
    ASSERT_EQ(g.Rows(), 40);
    ASSERT_EQ(g.TextMatrix(28, 7), QStringLiteral("x"));
    g.Select(27, 1);
    g.SetSelection({27, 1, 29, 1});
    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(&w, "mnuDeleteRows");
    EXPECT_EQ(Texts(), QStringList{question});
    EXPECT_EQ(g.Rows(), 37);
    EXPECT_TRUE(NumberedInOrder(g));

    // The first class holds two receptors in 18 rows: its last row goes, the cell stays on the
    // new last row.
    Choose(w, 0);
    FlexGrid& first = *w.Grid1[0];
    first.Select(17, 2);
    Trigger(&w, "mnuDeleteRows");
    EXPECT_EQ(first.Rows(), 17);
    EXPECT_EQ(Cursor(first), (std::tuple{16, 1, GridRange{16, 1, 16, 1}}));
    // All rows selected and confirmed: the grid is left with 15 empty rows.
    first.Select(1, 1);
    first.SetSelection({1, 1, 16, 7});
    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(&w, "mnuDeleteRows");
    Texts();
    EXPECT_EQ(first.Rows(), 16);
    EXPECT_TRUE(NumberedInOrder(first));
    EXPECT_EQ(Row(first, 1).join(QString()), QString());
    EXPECT_EQ(Row(first, 15).join(QString()), QString());
}

// Blocks move between classes through the clipboard, by the keys and by the pop-up menu: a
// paste past the last row grows the grid, one past the last column is refused, and so is a
// paste of more rows than a grid can hold.
TEST_F(ReceptorWindowsTest, CopyAndPasteMoveBlocksBetweenClasses)
{
    LoadSite();
    VESReceptors& w = OpenVapour();
    FlexGrid& potential = *w.Grid1[0];
    potential.Select(1, 1);
    potential.SetSelection({1, 1, 2, 3});
    SendKey(potential.MainView(), Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(clipboard_.GetText(), QStringLiteral("MH-1\tmanhole\t100\rMH-2\tsewer ''main''\t-10\r"));

    Choose(w, 5);
    FlexGrid& actual = *w.Grid1[5];
    actual.Select(5, 1);
    SendKey(actual.MainView(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(Row(actual, 6).mid(0, 4), (QStringList{"MH-2", "sewer ''main''", "-10", ""}));
    EXPECT_EQ(Cursor(actual), (std::tuple{5, 1, GridRange{5, 1, 5, 1}}));
    // At the last data row the block needs one row more.
    actual.Select(15, 1);
    SendKey(actual.MainView(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(actual.Rows(), 17);
    EXPECT_EQ(actual.TextMatrix(16, 1), QStringLiteral("MH-2"));
    EXPECT_TRUE(NumberedInOrder(actual));
    // Three columns from column 8 of ten run past the last one: refused, no row added.
    actual.Select(16, 8);
    SendKey(actual.MainView(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(Texts(), QStringList{"A column to be pasted exceeds the number of columns in the grid."});
    EXPECT_EQ(actual.Rows(), 17);
    EXPECT_EQ(actual.TextMatrix(16, 8), QString());

    // The nine columns of an actual row do not fit a potential grid.
    actual.Select(16, 1);
    actual.SetSelection({16, 1, 16, 9});
    Trigger(&w, "mnuCopy");
    Choose(w, 1);
    w.Grid1[1]->Select(1, 1);
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts(), QStringList{"A column to be pasted exceeds the number of columns in the grid."});
    EXPECT_EQ(w.Grid1[1]->TextMatrix(1, 1), QString());

    // Cut empties the block and keeps the rows.
    Choose(w, 5);
    actual.Select(5, 1);
    actual.SetSelection({5, 1, 5, 2});
    SendKey(actual.MainView(), Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    EXPECT_EQ(clipboard_.GetText(), QStringLiteral("MH-1\tmanhole\r"));
    EXPECT_EQ((QStringList{actual.TextMatrix(5, 1), actual.TextMatrix(5, 2), actual.TextMatrix(5, 3)}),
              (QStringList{"", "", "100"}));
    EXPECT_EQ(actual.Rows(), 17);

    // A block of 100,000 rows is refused whole.
    QString huge;
    for (int i = 0; i < 100000; ++i)
        huge += QStringLiteral("z\r");
    clipboard_.SetText(huge);
    actual.Select(2, 2);
    Trigger(&w, "mnuPaste");
    EXPECT_EQ(Texts(),
              QStringList{"6 Overflow: cannot paste 100,000 rows from row 2; the grid holds at most 32,767 rows."});
    EXPECT_EQ(actual.Rows(), 17);
    EXPECT_EQ(actual.TextMatrix(2, 2), QString());
    CancelYes(w);

    // The right button pops up the Edit menu, here to copy a body into another class.
    ReceptorGridForm& s = Open(Win::SurfaceWater);
    auto rightClick = [&](FlexGrid& g, const char* item) {
        popups_.AnswerChoice(QString::fromLatin1(item));
        RightClick(g);
    };
    s.Grid1[0]->Select(1, 1);
    s.Grid1[0]->SetSelection({1, 1, 1, 7});
    rightClick(*s.Grid1[0], "Copy");
    Choose(s, 1);
    s.Grid1[1]->Select(2, 1);
    rightClick(*s.Grid1[1], "Paste");
    ASSERT_EQ(popups_.offered().size(), 2u);
    EXPECT_EQ(popups_.offered()[0], (QStringList{"Copy", "Paste", "Cut", "Insert Rows", "Delete Rows"}));
    EXPECT_EQ(Row(*s.Grid1[1], 2), (QStringList{"Creek", "cold creek", "Y", "100", "200.5", "300", "400"}));
}

// OK/Back checks the classes in order and stops at the first fault, whatever class is shown:
// the faulty class comes up with its cell selected, and nothing is stored.
TEST_F(ReceptorWindowsTest, ChecksRunInClassOrderAndBringTheFaultyClassUp)
{
    LoadSite();
    struct Fault {
        int index, row;
        QStringList cells;
    };
    struct Case {
        Win win;
        std::vector<Fault> faults;
        int shown;
        int index, row, col;
        QString message;
    };
    const QString location = QStringLiteral(" Invalid X or Y location (not a valid number) in row ");
    const Case cases[] = {
        {Win::Vapour, {{5, 1, {"B", "b"}}, {2, 2, {"A", "a", "x", "1", "2", "3", "4"}}}, 7, 2, 2, 3, location + "2 "},
        {Win::Vapour, {{5, 3, {"B", "b", "1", "2", "3", "4", "5", "6", "1E39"}}}, 0, 5, 3, 9, location + "3 "},
        {Win::Vapour, {{5, 4, {"B", "b"}}}, 0, 5, 4, 3, " Missing value in row 4 "},
        {Win::SurfaceWater,
         {{4, 1, {"C", "c", "Y", "1", "2", "3", "x"}}, {1, 3, {"C", "c", "Yes", "1", "2", "3", "4"}}},
         6,
         1,
         3,
         3,
         " Receptor? column must be Y or y or N or n in row 3 "},
        {Win::Lines,
         {{0, 5, {"L", "l", "Y", "1"}}, {0, 3, {"L", "l", "Y", "1", "2", "3", "far"}}},
         0,
         0,
         3,
         7,
         location + "3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.win)) + " " + c.message.toStdString());
        const SiteData before = site();
        ReceptorGridForm& w = Open(c.win);
        for (const Fault& f : c.faults)
            Fill(*w.Grid1[static_cast<std::size_t>(f.index)], f.row, f.cells);
        if (w.Chooser) Choose(w, c.shown);
        Trigger(&w, "mnuOKBack");
        EXPECT_EQ(Texts(), QStringList{c.message});
        EXPECT_EQ(w.CurrentClass(), c.index);
        if (w.Chooser) {
            EXPECT_EQ(w.Chooser->currentIndex(), c.index);
        }
        EXPECT_EQ(VisibleGrids(w), std::vector<int>{c.index});
        EXPECT_EQ(Cursor(*w.Grid1[static_cast<std::size_t>(c.index)]),
                  (std::tuple{c.row, c.col, GridRange{c.row, c.col, c.row, c.col}}));
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(site() == before);
        CancelYes(w);
    }
}

// The check of a range of classes looks at those classes only; a class outside the window's
// is an error of its own, never a grid beyond the last.
TEST_F(ReceptorWindowsTest, TheCheckOfSomeClassesLooksAtThoseOnly)
{
    VESReceptors& w = OpenVapour();
    Fill(*w.Grid1[0], 1, {"A"});
    Fill(*w.Grid1[2], 4, {"C"});
    EXPECT_EQ(w.ValidateGrids(4, 8), 1);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(w.ValidateGrids(2, 3), 0);
    EXPECT_EQ(Texts(), QStringList{" Missing value in row 4 "});
    EXPECT_EQ(w.CurrentClass(), 2);
    for (auto [first, last] : {std::pair{0, 0}, std::pair{4, 9}}) {
        SCOPED_TRACE(last);
        EXPECT_EQ(w.ValidateGrids(first, last), 0);
        EXPECT_EQ(Texts(), QStringList{"9 Subscript out of range"});
    }
    CancelYes(w);
    auto& s = static_cast<SWBReceptors&>(Open(Win::SurfaceWater));
    EXPECT_EQ(s.ValidateGrids(1, 9), 0);
    EXPECT_EQ(Texts(), QStringList{"9 Subscript out of range"});
}

TEST_F(ReceptorWindowsTest, CancelAsksAndStoresNothing)
{
    LoadSite();
    const SiteData before = site();
    for (Win win : {Win::Vapour, Win::Lines, Win::SurfaceWater}) {
        SCOPED_TRACE(NameOf(win));
        ReceptorGridForm& w = Open(win);
        FlexGrid& g = *w.Grid1[0];
        TypeAt(g, 1, 1, QStringLiteral("Edited"));
        dialogs_.AnswerMessage(MsgResult::No);
        Trigger(&w, "mnuCancel");
        const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, QStringLiteral("Ignore changes and exit this form?"));
        EXPECT_EQ(asked[0].title, QStringLiteral("Confirm Cancel"));
        EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(asked[0].defaultButton, 1) << "No is the default";
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("Edited"));
        CancelYes(w);
        EXPECT_EQ(Loaded(win), nullptr);
        EXPECT_TRUE(main().isVisible());
        EXPECT_TRUE(site() == before);
    }
}

// An OK/Back that changed nothing stores every receptor as it was, key included, so what the
// classification windows saved under a key still finds its receptor.
TEST_F(ReceptorWindowsTest, AnUnchangedOKBackKeepsEveryReceptorAndKey)
{
    LoadSite();
    const SiteData before = site();
    for (Win win : {Win::Vapour, Win::Lines, Win::SurfaceWater}) {
        SCOPED_TRACE(NameOf(win));
        ReceptorGridForm& w = Open(win);
        Trigger(&w, "mnuOKBack");
        EXPECT_TRUE(Texts().isEmpty());
        ProcessDeletes();
        EXPECT_EQ(Loaded(win), nullptr);
        EXPECT_TRUE(main().isVisible());
        EXPECT_TRUE(site() == before);
    }
}

// OK/Back stores the filled rows of every class compacted, trimmed and with two apostrophes
// for a double quote, keys rebuilt; the project file keeps them; the next opening shows them
// in rows 1, 2, ... with numbers in their general text.
TEST_F(ReceptorWindowsTest, OKBackStoresCompactedListsThatTheProjectFileKeeps)
{
    LoadSite();
    {
        VESReceptors& w = OpenVapour();
        FlexGrid& first = *w.Grid1[0];
        Fill(first, 5, {"MH-\"9\"", " a \"new\" one ", "100.0", "-2.50", "1e2", "0", " 12 "});
        Fill(first, 1, {"", "", "", "", "", "", ""});
        Choose(w, 3);
        Fill(*w.Grid1[3], 7, {"P", "pssnr", "1", "2", "3", "4", "5"});
        Choose(w, 4);
        Fill(*w.Grid1[4], 4, {"B-2", "second", "1", "1", "2", "2", "3"});
        w.Grid1[4]->Select(4, 8);
        w.Grid1[4]->SetSelection({4, 8, 4, 9});
        w.InsDefaults->click();
        Trigger(&w, "mnuOKBack");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_EQ(Loaded(Win::Vapour), nullptr);
    }
    ASSERT_EQ(site().NumPCSRReceptors, 2);
    EXPECT_EQ(site().PCSRReceptors[1].ShortLabel, QStringLiteral("MH-2"));
    const VESReceptorRecord& typed = site().PCSRReceptors[2];
    EXPECT_EQ((std::tuple{typed.ShortLabel, typed.Description, typed.Key}),
              (std::tuple{QStringLiteral("MH-''9''"), QStringLiteral("a ''new'' one"),
                          QStringLiteral("MH-''9''100-2.5100012")}));
    EXPECT_EQ((std::tuple{typed.DepthToFoundation, typed.VolumeToArea}), (std::tuple{9.84f, 6.56f}));
    ASSERT_EQ(site().NumPSSNRReceptors, 1);
    EXPECT_EQ((std::tuple{site().PSSNRReceptors[1].DepthToFoundation, site().PSSNRReceptors[1].VolumeToArea}),
              (std::tuple{9.84f, 9.84f}));
    ASSERT_EQ(site().NumACSRReceptors, 2);
    EXPECT_EQ((std::tuple{site().ACSRReceptors[2].DepthToFoundation, site().ACSRReceptors[2].VolumeToArea}),
              (std::tuple{9.84f, 6.56f}));
    EXPECT_EQ(site().ACSRReceptors[1].DepthToFoundation, 3.0f) << "an actual receptor keeps its own";
    EXPECT_EQ(site().NumASSNRReceptors, 1);

    {
        ReceptorGridForm& w = Open(Win::Lines);
        FlexGrid& g = *w.Grid1[0];
        Fill(g, 1, {"", "", "", "", "", "", ""});
        Fill(g, 4, {" L\"3 ", "new", " y ", "100.50", "0", "0", "-1"});
        Trigger(&w, "mnuOKBack");
        EXPECT_TRUE(Texts().isEmpty());
    }
    ASSERT_EQ(site().NumPWLReceptors, 2);
    EXPECT_EQ(site().PWLReceptorList[1].ShortLabel, QStringLiteral("L-2"));
    EXPECT_EQ((std::tuple{site().PWLReceptorList[2].Key, site().PWLReceptorList[2].NotReceptor}),
              (std::tuple{QStringLiteral("L''3100.500-1"), std::int16_t{0}}));

    {
        ReceptorGridForm& w = Open(Win::SurfaceWater);
        Choose(w, 2);
        Fill(*w.Grid1[2], 2, {"Creek", "c", "n", "100", "200.5", "300", "400"});
        Fill(*w.Grid1[2], 5, {"Pond", "p", "Y", "1", "2", "3", "4"});
        Trigger(&w, "mnuOKBack");
        EXPECT_TRUE(Texts().isEmpty());
    }
    ASSERT_EQ(site().NumSWBDUBLRReceptors, 2);
    EXPECT_EQ((std::tuple{site().SWBDUBLRReceptors[1].Key, site().SWBDUBLRReceptors[1].NotReceptor}),
              (std::tuple{QStringLiteral("Creek100200.5300400"), std::int16_t{1}}));
    EXPECT_EQ(site().NumSWBDUBCWReceptors, 3);

    const QString path = QDir(dir_.path()).filePath(QStringLiteral("stored.sva"));
    ProjectFile::SaveProject(site(), path);
    Project reloaded;
    EXPECT_EQ(ProjectFile::LoadProject(reloaded, path).problemCount, 0);
    const SiteData& back = reloaded.site;
    for (int k = 0; k < ReceptorRows::kVapourClasses; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(*ReceptorRows::VapourLists(reloaded.site).at(k).list ==
                    *ReceptorRows::VapourLists(site()).at(k).list);
        EXPECT_TRUE(*ReceptorRows::SurfaceWaterLists(reloaded.site).at(k).list ==
                    *ReceptorRows::SurfaceWaterLists(site()).at(k).list);
    }
    EXPECT_TRUE(back.PWLReceptorList == site().PWLReceptorList);

    VESReceptors& again = OpenVapour();
    EXPECT_EQ(again.Grid1[0]->Rows(), 18);
    EXPECT_EQ(Row(*again.Grid1[0], 2), (QStringList{"MH-''9''", "a ''new'' one", "100", "-2.5", "100", "0", "12"}));
    EXPECT_EQ(Row(*again.Grid1[4], 2), (QStringList{"B-2", "second", "1", "1", "2", "2", "3", "9.84", "6.56"}));
    CancelYes(again);
    ReceptorGridForm& lines = Open(Win::Lines);
    EXPECT_EQ(Row(*lines.Grid1[0], 2), (QStringList{"L''3", "new", "Y", "100.5", "0", "0", "-1"}));
    CancelYes(lines);
    ReceptorGridForm& bodies = Open(Win::SurfaceWater);
    EXPECT_EQ(bodies.Grid1[2]->Rows(), 22);
    EXPECT_EQ(Row(*bodies.Grid1[2], 1).mid(0, 3), (QStringList{"Creek", "c", "N"}));
    EXPECT_EQ(Row(*bodies.Grid1[2], 2).mid(0, 3), (QStringList{"Pond", "p", "Y"}));
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(ReceptorWindowsTest, ScreenshotsShowEveryHeadingCellAndCaptionWhole)
{
    LoadSite();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    struct Shot {
        Win win;
        int index;
        const char* file;
    };
    for (const Shot& s : {Shot{Win::Vapour, 0, "VESReceptors"}, Shot{Win::Vapour, 4, "VESReceptors_actual"},
                          Shot{Win::Lines, 0, "PWLReceptors"}, Shot{Win::SurfaceWater, 0, "SWBReceptors"}}) {
        SCOPED_TRACE(s.file);
        ReceptorGridForm& w = Open(s.win);
        if (s.index != 0) Choose(w, s.index);
        // An actual class shows its foundation columns.
        if (s.index == 4) w.Grid1[4]->SetLeftCol(3);
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/%1.png").arg(QString::fromLatin1(s.file))));
        for (std::size_t k = 0; k < w.Grid1.size(); ++k) {
            EXPECT_EQ(ClippedCells(*w.Grid1[k]), std::vector<std::string>{}) << "grid " << k;
            EXPECT_LE(w.Grid1[k]->geometry().right(), w.centralWidget()->width()) << "grid " << k;
        }
        EXPECT_EQ(ClippedCaptions(&w), std::vector<std::string>{});
        if (w.Chooser) {
            EXPECT_EQ(ClippedEntries(*w.Chooser), std::vector<std::string>{});
            EXPECT_LE(w.Chooser->geometry().right(), w.txtEdit->geometry().left())
                << "the chooser stands left of the box";
        }
        CancelYes(w);
    }
}

}  // namespace
}  // namespace strativa::test
