// The typing and editing commands of an entry grid on the grid model alone, with a host that
// records what the window would show: the keys' rules, the bound of 32,767 data rows, and
// the trap's message.

#include "entry/common/gridentry.h"
#include "entry/common/gridtools.h"
#include "entry/samples/gwrows.h"
#include "platform/keycodes.h"
#include "support/scripteddialogs.h"
#include "support/scriptedinput.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

class RecordingHost : public GridEntryHost {
public:
    void FocusGrid() override { ++focused; }
    void OpenEditBox(const QString& text) override { box = text; }
    QString EditBoxText() const override { return box; }
    void SetFixColsCaption(const QString& caption) override { this->caption = caption; }
    void ResetPointer() override { ++resets; }

    int focused = 0, resets = 0;
    QString box, caption;
};

class GridEntryTest : public ::testing::Test {
protected:
    explicit GridEntryTest(int stored = 0) { InitializeEntryGrid(grid, GWRows::Layout(), stored, 600); }

    void Type(const QString& keys)
    {
        for (const QChar ch : keys) {
            int key = ch.unicode();
            entry.KeyPress(key);
        }
    }
    QStringList Texts() { return dialogs.TakeTexts(); }
    GridText grid;
    RecordingHost host;
    GridEntry entry{grid, GWRows::Layout(), host, QStringLiteral("Data\r\n")};
    ScriptedDialogs dialogs;
    ScriptedClipboard clipboard;
};

TEST_F(GridEntryTest, ControlCharactersNeverReachACell)
{
    grid.Select(1, 1);
    Type(QStringLiteral("A\x01\x1f") + QChar(27) + QStringLiteral("B"));
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("AB"));
    int backspace = GridKeys::Backspace;
    entry.KeyPress(backspace);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("A"));
    EXPECT_EQ(backspace, 0) << "consumed";
}

TEST_F(GridEntryTest, DeleteEmptiesTheBlockAndStartsANewText)
{
    grid.SetTextMatrix(2, 3, QStringLiteral("x"));
    grid.SetTextMatrix(3, 4, QStringLiteral("y"));
    grid.Select(2, 3);
    Type(QStringLiteral("12"));
    grid.SetSelection({2, 3, 3, 4});
    int del = GridKeys::Delete;
    entry.KeyDown(del, 0);
    EXPECT_EQ((QStringList{grid.TextMatrix(2, 3), grid.TextMatrix(3, 4)}), (QStringList{"", ""}));
    EXPECT_EQ(grid.Selection(), (GridRange{2, 3, 2, 3}));
    Type(QStringLiteral("5"));
    EXPECT_EQ(grid.TextMatrix(2, 3), QStringLiteral("5"));
}

// A number typed key by key into a column shown in its display form: the form groups what
// it can show with the same digits, and never changes what the next key makes of the text.
// What it cannot show stays as typed, and the check at OK/Back reads the shown text as it
// reads the typed one (as it reads a pasted one).
TEST_F(GridEntryTest, TheDisplayFormNeverChangesWhatATypedNumberMeans)
{
    const int x = GWRows::Layout().Column(3), benzene = GWRows::Layout().Column(5);
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"1234.5", "1,234.5"},
        {"<12345", "<12,345"},
        {"1E+39", "1E+39"},
        {"1E3", "1E3"},
        {"<1E+39", "<1E+39"},
        {"2.5E+39", "2.5E+39"},
        {"1D3", "1D3"},
        {"123456789012345", "123,456,789,012,345"},
        {"12345678901234567", "123,456,789,012,34567"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        for (const int col : {x, benzene}) {
            SCOPED_TRACE(testing::Message() << c.typed << " in column " << col);
            grid.Select(1, col);
            entry.RowColChange();
            Type(typed);
            EXPECT_EQ(grid.TextMatrix(1, col).toStdString(), c.shown);
            const auto check = col == x ? GridTools::ValidateNumber : GridTools::ValidateConcentration;
            ValueTriple asShown, asTyped;
            QString shownMessage, typedMessage;
            EXPECT_EQ(check(grid.TextMatrix(1, col), asShown, shownMessage), check(typed, asTyped, typedMessage));
            EXPECT_EQ(asShown, asTyped);
            EXPECT_EQ(shownMessage, typedMessage);
        }
    }
}

// Past 32,767 data rows nothing grows: the move, the insert and the paste are refused whole
// with the overflow message, after the window's prefix; the insert and the paste say their
// rows and the bound.
TEST_F(GridEntryTest, NothingGrowsPastTheMostRowsAListHolds)
{
    grid.SetRows(GridText::MaxRows);
    const int last = GridText::MaxRows - 1;
    struct Case {
        const char* name;
        std::function<void()> command;
        const char* message;
    };
    const Case cases[] = {
        {"Tab from the last cell",
         [&] {
             grid.Select(last, grid.Cols() - 1);
             int tab = GridKeys::Tab;
             entry.KeyDown(tab, 0);
         },
         "6 Overflow"},
        {"Insert Rows",
         [&] {
             grid.Select(5, 1);
             entry.InsertRows(QStringLiteral("1"), false);
         },
         "6 Overflow: cannot insert 1 row; the grid has 32,767 rows and holds at most 32,767."},
        {"Paste past the last row",
         [&] {
             clipboard.SetText(QStringLiteral("a\rb\r"));
             grid.Select(last, 1);
             entry.Paste();
         },
         "6 Overflow: cannot paste 2 rows from row 32,767; the grid holds at most 32,767 rows."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.command();
        EXPECT_EQ(Texts(), QStringList{QStringLiteral("Data\r\n") + QString::fromLatin1(c.message)});
        EXPECT_EQ(grid.Rows(), GridText::MaxRows);
        EXPECT_EQ(grid.TextMatrix(last, 1), QString());
    }
    EXPECT_EQ(host.resets, 3);
}

// A count or a block the grid has no room for is refused before anything moves, and the
// message says how many rows and the bound: a count beyond 16 bits as much as one that
// would pass the grid's last row.
TEST_F(GridEntryTest, RowsBeyondTheGridAreRefusedWithTheirCountAndTheBound)
{
    const QString more = QStringLiteral("; the grid has 51 rows and holds at most 32,767.");
    QString block;
    for (int i = 0; i < 40000; ++i)
        block += QStringLiteral("a\r");
    struct Case {
        const char* name;
        std::function<void()> command;
        QString message;
    };
    const Case cases[] = {
        {"40,000 rows to insert", [&] { entry.InsertRows(QStringLiteral("40000"), false); },
         "6 Overflow: cannot insert 40,000 rows" + more},
        {"one more than the grid has room for", [&] { entry.InsertRows(QStringLiteral("32717"), true); },
         "6 Overflow: cannot insert 32,717 rows" + more},
        {"a count beyond a double", [&] { entry.InsertRows(QStringLiteral("1E400"), false); },
         "6 Overflow: cannot insert that many rows" + more},
        {"a paste of 40,000 rows",
         [&] {
             clipboard.SetText(block);
             entry.Paste();
         },
         QStringLiteral("6 Overflow: cannot paste 40,000 rows from row 3; the grid holds at most 32,767 rows.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Select(3, 2);
        c.command();
        EXPECT_EQ(Texts(), QStringList{"Data\r\n" + c.message});
        EXPECT_EQ(grid.Rows(), 52);
        EXPECT_EQ(grid.TextMatrix(3, 2), QString());
    }
    // The last count that fits fills the grid.
    EXPECT_EQ(entry.InsertRows(QStringLiteral("32716"), false), GridEntry::InsertResult::Inserted);
    EXPECT_EQ(grid.Rows(), GridText::MaxRows);
}

TEST_F(GridEntryTest, InsertRowsCountsHalvesToEvenAndNeverMovesTheHeading)
{
    struct Case {
        const char* text;
        bool after;
        int selStart;
        int added;
        int current;
    };
    const Case cases[] = {
        {"2.5", false, 5, 2, 5}, {"3.5", false, 5, 4, 5}, {" 12abc", true, 5, 12, 6},
        {"", false, 5, 0, 5},    {"-3", false, 5, 0, 5},  {"1", false, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const int rows = grid.Rows();
        grid.Select(5, 7);
        grid.SetSelection({c.selStart, 7, c.selStart, 7});
        entry.InsertRows(QString::fromLatin1(c.text), c.after);
        EXPECT_EQ(grid.Rows(), rows + c.added);
        if (c.added > 0) {
            EXPECT_EQ((std::pair{grid.Row(), grid.Col()}), (std::pair{c.current, 1}));
        }
        EXPECT_EQ(grid.TextMatrix(0, 0), QStringLiteral("\r\n\r\nCount"));
    }
    EXPECT_TRUE(Texts().isEmpty());
}

}  // namespace
}  // namespace strativa::test
