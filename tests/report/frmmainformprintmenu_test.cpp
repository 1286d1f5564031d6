// The report's print menu offscreen with scripted dialogs: its boxes, the ticks it keeps,
// and Print, which runs the ticked items from page 25 to the cover page as one report run
// into one PDF in reading order. The items are stand-ins that print a page naming their box,
// so the order, the file and the failures show without the report's sections.

#include "report/summaries/frmmainformprintmenu.h"

#include "report/common/runsection.h"
#include "shell/reportprintorder.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// The fixed order of the boxes, page 25 first.
const std::vector<int> kPrintOrder = {13, 11, 12, 7, 14, 0, 2, 6, 1, 4, 9, 5, 10, 8, 3};
// The boxes whose sections are built.
const std::vector<int> kBuilt = {13, 11, 12, 7, 14, 0, 2, 6, 1, 4, 9, 5, 10, 8, 3};

class PrintMenuTest : public ProgramTest {
protected:
    FrmMainFormPrintMenu& Menu()
    {
        FrmMainFormPrintMenu& menu = SingleInstance<FrmMainFormPrintMenu>::Get();
        if (!itemsGiven_) menu.SetItems(ReportPrintOrder());  // as the main window's button does
        itemsGiven_ = true;
        if (!menu.isVisible()) menu.StartUp(&main());
        return menu;
    }

    // Every box printed by a stand-in that records its call and prints one page naming it;
    // `fault` makes a box fail inside its section, `escape` outside any section.
    void StandIns(int fault = -1, int escape = -1)
    {
        std::vector<ReportItem> items = ReportPrintOrder();
        for (ReportItem& item : items) {
            const int box = item.box;
            item.print = [this, box, fault, escape] {
                printed_.push_back(box);
                if (box == escape) throw RuntimeError(5);
                RunSection(PrinterDevice::Instance(), SectionErrorForm::ErrorDuringPrinting, false,
                           [box, fault](ReportSection& s) {
                               s.SetUp(box % 2 == 0 ? Orientation::Portrait : Orientation::Landscape, 1000);
                               s.P().Print(QStringLiteral("box %1").arg(box));
                               if (box == fault) throw RuntimeError(9);
                               s.Printer().EndDoc();
                           });
            };
        }
        Menu().SetItems(items);
    }

    // Visible now (without opening it as Menu() does).
    static bool Shown()
    {
        const FrmMainFormPrintMenu* menu = SingleInstance<FrmMainFormPrintMenu>::Loaded();
        return menu && menu->isVisible();
    }

    void Tick(const std::vector<int>& boxes)
    {
        for (int box : boxes)
            Menu().Check(box)->setChecked(true);
    }

    std::vector<int> Ticked()
    {
        std::vector<int> ticked;
        for (int box = 0; box <= 14; ++box)
            if (Menu().Check(box)->isChecked()) ticked.push_back(box);
        return ticked;
    }

    // The box named on each page of the PDF, in page order.
    static std::vector<int> PdfBoxes(const QString& path)
    {
        std::vector<int> boxes;
        for (const QString& page : PdfPageTexts(path))
            boxes.push_back(page.trimmed().mid(4).toInt());
        return boxes;
    }

    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath(QStringLiteral("report.pdf"));
    std::vector<int> printed_;
    bool itemsGiven_ = false;
};

TEST_F(PrintMenuTest, MainWindowButtonShowsTheMenuModallyWithTheMainWindowBehindIt)
{
    main().show();
    Find(&main(), "CmdMainFormPrintMenu")->click();
    FrmMainFormPrintMenu* menu = SingleInstance<FrmMainFormPrintMenu>::Loaded();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(menu->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Strativa, Main Form Print Menu"));
    EXPECT_EQ(ClippedCaptions(menu), std::vector<std::string>{});
    struct Box {
        int index;
        const char* caption;
    };
    const Box boxes[] = {{3, "Cover Page"},
                         {4, "Strativa Receptor Summaries (Page 7)"},
                         {0, "Soil Gas Sample Data (Page 13)"},
                         {14, "Soil Gas Monitoring Plan Comments and Summary Table (Page 21)"},
                         {13, "Possible Deficiencies (Page 25)"}};
    for (const Box& b : boxes)
        EXPECT_EQ(Find<QCheckBox>(menu, QStringLiteral("Check1_%1").arg(b.index).toLatin1())->text(),
                  QString::fromLatin1(b.caption));
    EXPECT_EQ(Find<QLabel>(menu, "Label1")->text(),
              QStringLiteral("Sampling Results (Monitoring Wells, Water Supply Wells,  Soil, Soil Gas)"));
    for (int box = 0; box <= 14; ++box) {
        const bool built = std::find(kBuilt.begin(), kBuilt.end(), box) != kBuilt.end();
        EXPECT_EQ(menu->Check(box)->isEnabled(), built) << box;
        EXPECT_FALSE(menu->Check(box)->isChecked()) << box;
    }
    std::vector<int> order;
    for (const ReportItem& item : ReportPrintOrder())
        order.push_back(item.box);
    EXPECT_EQ(order, kPrintOrder);
}

TEST_F(PrintMenuTest, TicksStayWhileHiddenAndTheCloseBoxIsRefused)
{
    Tick({4, 11});
    Find(&Menu(), "CmdClose")->click();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Ticked(), (std::vector<int>{4, 11}));  // reopened by Menu()
    EXPECT_TRUE(Shown());

    EXPECT_FALSE(UserCloses(&Menu()));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Ticked(), (std::vector<int>{4, 11}));

    Find(&Menu(), "CmdSelectAll")->click();
    std::vector<int> built = kBuilt;
    std::sort(built.begin(), built.end());
    EXPECT_EQ(Ticked(), built);
    Find(&Menu(), "CmdClearAll")->click();
    Find(&Menu(), "CmdClose")->click();
    EXPECT_TRUE(Ticked().empty());
    EXPECT_TRUE(dialogs_.TakeTexts().isEmpty());
}

TEST_F(PrintMenuTest, PrintRunsTheTickedItemsFromPage25ToTheCoverIntoOnePdfInReadingOrder)
{
    struct Case {
        std::vector<int> ticked;
        std::vector<int> printed;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, kPrintOrder},
        {{3, 13}, {13, 3}},
        {{4, 1, 0, 11}, {11, 0, 1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked.size());
        printed_.clear();
        StandIns();
        Find(&Menu(), "CmdClearAll")->click();
        Tick(c.ticked);
        dialogs_.AnswerFile(pdf_);
        if (QFile::exists(pdf_)) dialogs_.AnswerMessage(MsgResult::Yes);  // replace the last case's file
        Find(&Menu(), "CmdPrint")->click();
        EXPECT_EQ(printed_, c.printed);
        EXPECT_FALSE(Shown());
        dialogs_.TakeMessages();
        EXPECT_EQ(dialogs_.fileRequests().size(), 1u);
        dialogs_.Clear();
        // The last item printed comes first.
        EXPECT_EQ(PdfBoxes(pdf_), std::vector<int>(c.printed.rbegin(), c.printed.rend()));
        EXPECT_EQ(Ticked(), [&] {
            std::vector<int> t = c.ticked;
            std::sort(t.begin(), t.end());
            return t;
        }());
    }
}

TEST_F(PrintMenuTest, NothingTickedOrTheFileDeclinedPrintsNothing)
{
    QFile existing(pdf_);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    StandIns();

    // Nothing ticked: no question, no file, the menu hides at once.
    Find(&Menu(), "CmdPrint")->click();
    EXPECT_TRUE(dialogs_.fileRequests().empty());
    EXPECT_FALSE(Shown());

    // The file dialog cancelled, or the existing file not to be replaced: no section runs and
    // the menu stays open with its ticks.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        Tick({4, 12});
        if (cancel) {
            dialogs_.CancelFile();
        } else {
            dialogs_.AnswerFile(pdf_);
            dialogs_.AnswerMessage(MsgResult::No);
        }
        Find(&Menu(), "CmdPrint")->click();
        EXPECT_TRUE(printed_.empty());
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Ticked(), (std::vector<int>{4, 12}));
        EXPECT_EQ(dialogs_.TakeMessages().size(), cancel ? 0u : 1u);
    }
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("kept"));
    EXPECT_EQ(Menu().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PrintMenuTest, AFailingSectionReportsItselfAndTheOthersStillPrint)
{
    StandIns(/*fault=*/1);
    Tick({0, 1, 4});
    dialogs_.AnswerFile(pdf_);
    Find(&Menu(), "CmdPrint")->click();
    EXPECT_EQ(printed_, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("Error during printing, Subscript out of range, 9")});
    EXPECT_FALSE(Shown());
    // The failed section's page stays in the report, in its place.
    EXPECT_EQ(PdfBoxes(pdf_), (std::vector<int>{4, 1, 0}));
}

TEST_F(PrintMenuTest, AFailureOfThePrintHandlerStopsTheRunButThePagesPrintedReachTheFile)
{
    StandIns(-1, /*escape=*/2);
    Tick({0, 2, 4});
    dialogs_.AnswerFile(pdf_);
    Find(&Menu(), "CmdPrint")->click();
    EXPECT_EQ(printed_, (std::vector<int>{0, 2}));
    EXPECT_EQ(dialogs_.TakeTexts(), QStringList{QStringLiteral("5,  Invalid procedure call or argument")});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Menu().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(PdfBoxes(pdf_), std::vector<int>{0});
}

}  // namespace
}  // namespace strativa::test
