// The print panel of the plume map windows: the checks every print command makes first, the
// preview and the printed page (a PDF read back), printer setup with the shifts of each
// orientation, the DXF export, and screenshots of the groundwater window.

#include "contour/prtpreviewfrm.h"
#include "maps/common/dxfentitytext.h"
#include "model/constants.h"
#include "model/sitetag.h"
#include "plumewindowfixture.h"
#include "runtime/errors.h"
#include "runtime/random.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

namespace strativa::test {
namespace {

// Reads a whole file, or gives the marker "(missing)" when it cannot be opened, so a comparison
// against expected bytes fails with a readable value instead of matching an empty array.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Creates or truncates the file. The ASSERT only leaves this helper on failure, so the calling
// test goes on and fails at its own later checks.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A PDF's first page as pixels.
QImage Rendered(const QString& pdf)
{
    // pdftoppm with -singlefile renders only the first page, at 100 dpi, to stem plus ".png". If
    // the tool fails, the image loaded below is null.
    const QString stem = pdf + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    // Converted to one fixed format so that two renderings compare pixel for pixel with ==,
    // whatever format the PNG was saved in.
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Adds print-panel helpers to the plume window fixture, and a temporary folder that holds every
// PDF and DXF file the tests write.
class PlumePrintTest : public PlumeWindowTest {
protected:
    // The window plotted with benzene and its print panel open, 50 ft to the inch.
    PlumeContourWindow* Plotted(const PlumeKind& kind)
    {
        PlumeContourWindow* w = Open(kind);
        if (w == nullptr) return nullptr;
        Plot(w);
        // The panel is opened before the scale is typed, because the scale box is one of the
        // panel's own controls.
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
        return w;
    }

    static QLineEdit* Box(PlumeContourWindow* w, const char* name) { return Find<QLineEdit>(w, name); }
    // The six placement boxes Text4_0 to Text4_5 hold, in order, map X, map Y, page left, page
    // bottom, horizontal shift and vertical shift, as the messages of the first test show.
    static QLineEdit* Text4(PlumeContourWindow* w, int i)
    {
        return Child<QLineEdit>(w, QStringLiteral("Text4_%1").arg(i));
    }

    // "Select a Map Coordinate" with the six boxes, or "Center Contour Plot on Page".
    static void PlaceByMapPoint(PlumeContourWindow* w, const std::array<const char*, 6>& texts)
    {
        // The option is selected before the boxes are filled, so the six texts are what a command
        // reads next.
        Find<QRadioButton>(w, "optPrintPlacement1_1")->setChecked(true);
        for (int i = 0; i < 6; ++i)
            Text4(w, i)->setText(QString::fromLatin1(texts[static_cast<std::size_t>(i)]));
    }
    static void Centre(PlumeContourWindow* w) { Find<QRadioButton>(w, "optPrintPlacement1_0")->setChecked(true); }

    // Preview() is null until the preview form has been loaded, so PreviewShown checks for null
    // before asking whether it is visible.
    static PrtPreviewfrm* Preview() { return SingleInstance<PrtPreviewfrm>::Loaded(); }
    static bool PreviewShown() { return Preview() != nullptr && Preview()->isVisible(); }
    static PrinterDevice& Printer() { return PrinterDevice::Instance(); }

    // Each test gets its own temporary folder, removed with the fixture, so file names only need
    // to be unique within one test.
    QTemporaryDir dir_;
};

// The three commands that print or write the panel's map.
struct Command {
    // button is the object name that Click looks up; name is only used in trace messages.
    const char* button;
    const char* name;
};
const Command kPreview{"cmdPrintPreview", "Preview"};
const Command kPrint{"CmdPrintThePlot", "Print"};
const Command kExport{"cmdDXFOut", "Export DXF File"};
// The array holds copies of the three commands. Identifying a command by address must therefore
// compare against an element of this array, not against kExport itself.
const Command kCommands[] = {kPreview, kPrint, kExport};

// Every command validates the panel in one order and stops at the first failing box. After that
// single message there is no save dialog, no open printer job and no preview, and the panel is
// still shown.
TEST_F(PlumePrintTest, EveryCommandChecksThePanelFirstAndStopsAtItsMessage)
{
    struct Case {
        const char* scale;
        std::optional<std::array<const char*, 6>> mapPoint;  // else centred
        const char* message;
    };
    // Blank and whitespace-only scales give the same message, and zero and negatives share
    // another. A box that is not a number, such as X given as "east", is reported before any later
    // box is looked at, even though the later boxes are empty.
    const Case cases[] = {
        {"", {}, "Specify a print scale > 0 feet."},
        {"  ", {}, "Specify a print scale > 0 feet."},
        {"abc", {}, "Print scale cannot be evaluated as a number, please re-enter."},
        {"0", {}, "Print scale must be > 0."},
        {"-50", {}, "Print scale must be > 0."},
        // The boxes in order, each checked only once those before it pass.
        {"50", {{"", "", "", "", "", ""}}, "Specify a Map Coordinate for X."},
        {"50", {{"150", "", "", "", "", ""}}, "Specify a Map Coordinate for Y."},
        {"50", {{"150", "200", " ", "", "", ""}}, "Specify a Page Location from left edge."},
        {"50", {{"150", "200", "4", "", "", ""}}, "Specify a Page Location from bottom edge."},
        {"50", {{"150", "200", "4", "5", "", ""}}, "Specify a Horizontal Printer Shift."},
        {"50", {{"150", "200", "4", "5", "0", ""}}, "Specify a Vertical Printer Shift."},
        {"50", {{"east", "", "", "", "", ""}}, "Map Coordinate X cannot be evaluated as a number, please re-enter."},
        {"50",
         {{"150", "200", "4", "5", "0", "up"}},
         "Vertical Printer Shift cannot be evaluated as a number, please re-enter."},
    };
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    // All three commands reuse one window. Each refusal leaves the panel open, so the next case
    // starts from the same state.
    for (const Case& c : cases) {
        for (const Command& command : kCommands) {
            SCOPED_TRACE(testing::Message() << command.name << " with '" << c.scale << "': " << c.message);
            Box(w, "txtPrintScale")->setText(QString::fromLatin1(c.scale));
            if (c.mapPoint)
                PlaceByMapPoint(w, *c.mapPoint);
            else
                Centre(w);
            Click(w, command.button);
            // Each click is expected to yield exactly this one message. Texts() must therefore
            // return only the messages raised since the last call.
            EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.message)});
            EXPECT_TRUE(dialogs_.fileRequests().empty()) << "no save dialog";
            EXPECT_FALSE(Printer().JobOpen());
            EXPECT_FALSE(PreviewShown());
            EXPECT_TRUE(Shown(w, "PrintFrame"));
        }
    }
}

// A number past the single range in a box of the panel is the runtime's overflow, reported in
// the command's message form (under the default title) with the box and its limit; nothing
// is printed, previewed or written, and the panel stays open with that box selected.
TEST_F(PlumePrintTest, ABoxPastTheSingleRangeIsReportedAndNothingIsPrinted)
{
    // box names the control that is expected to be selected after the refusal; limit is the range
    // text quoted in the message.
    struct Case {
        const char* name;
        const char* scale;
        std::optional<std::array<const char*, 6>> mapPoint;
        QString limit;
        const char* box;
    };
    // The limit depends on the box. The scale is capped at 1e9 feet and the shifts at ±1e6 inches,
    // while a map coordinate is bounded only by the single range. 1E+39 lies past all three, since
    // the largest single is about 3.4E+38.
    const Case cases[] = {
        {"print scale", "1E+39", {}, QStringLiteral("Print scale must be <= 1,000,000,000 feet"), "txtPrintScale"},
        {"horizontal shift",
         "50",
         {{"150", "200", "4", "5", "1E+39", "0"}},
         QStringLiteral("Horizontal Printer Shift must be between -1,000,000 and 1,000,000 inches"),
         "Text4_4"},
        {"map X",
         "50",
         {{"1E+39", "200", "4", "5", "0", "0"}},
         QStringLiteral("Map Coordinate X must be between -3.402823E+38 and 3.402823E+38 feet"),
         "Text4_0"},
    };
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        for (const Command& command : kCommands) {
            SCOPED_TRACE(testing::Message() << command.name << ", " << c.name);
            Box(w, "txtPrintScale")->setText(QString::fromLatin1(c.scale));
            if (c.mapPoint)
                PlaceByMapPoint(w, *c.mapPoint);
            else
                Centre(w);
            // The box is deselected first, so a selected "1E+39" afterwards proves that the
            // command selected it.
            Box(w, c.box)->deselect();
            Click(w, command.button);
            // The same text is framed two ways: export appends ", 6" after it, while preview and
            // print put "6 " in front. kCommands[2] is the export command.
            const QString message = &command == &kCommands[2] ? QStringLiteral("Overflow: ") + c.limit + ", 6"
                                                              : QStringLiteral("6 Overflow: ") + c.limit;
            const std::vector<MessageRequest> shown = dialogs_.TakeMessages();
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_EQ(shown[0].text, message);
            EXPECT_EQ(shown[0].title, QString::fromLatin1(kDefaultTitle));
            EXPECT_TRUE(dialogs_.fileRequests().empty());
            EXPECT_FALSE(Printer().JobOpen());
            EXPECT_FALSE(PreviewShown());
            EXPECT_TRUE(Shown(w, "PrintFrame"));
            EXPECT_EQ(Box(w, c.box)->selectedText(), QStringLiteral("1E+39"));
        }
    }
    // Three cases times three commands of refusals have not closed the window.
    EXPECT_TRUE(w->isVisible());
}

// At the bounds of the print scale and of the paper and shift boxes, the page and the DXF
// file hold only finite numbers: every position, size and text height.
TEST_F(PlumePrintTest, AtTheBoundsEveryPrintedAndExportedNumberIsFinite)
{
    // Extreme but accepted inputs must never turn into inf or NaN on the page or in the DXF file.
    struct Case {
        const char* scale;
        std::optional<std::array<const char*, 6>> mapPoint;
    };
    // The scale is tried at both ends of its accepted range, once centred and once with every page
    // and shift box at ±1e6 and the map point at ±1e9.
    const Case cases[] = {
        {"1000000000", {}},
        {"0.000001", {}},
        {"1000000000", {{"150", "200", "1000000", "-1000000", "1000000", "-1000000"}}},
        {"0.000001", {{"-1E+9", "1E+9", "-1000000", "1000000", "-1000000", "1000000"}}},
    };
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << (c.mapPoint ? " placed" : " centred"));
        Box(w, "txtPrintScale")->setText(QString::fromLatin1(c.scale));
        if (c.mapPoint)
            PlaceByMapPoint(w, *c.mapPoint);
        else
            Centre(w);
        Click(w, kPreview.button);
        ASSERT_TRUE(Texts().isEmpty());
        // The preview records its page as draw operations. All four coordinates of each operation
        // are checked, and the operation's text is shown on failure.
        const RecordedPage& page = Preview()->Recorded();
        ASSERT_FALSE(page.ops.empty());
        for (const DrawOp& op : page.ops) {
            for (const float v : {op.x1, op.y1, op.x2, op.y2})
                ASSERT_TRUE(std::isfinite(v)) << op.text.toStdString();
        }

        // The counter gives each case a new file name, so no question about replacing an existing
        // file comes up.
        const QString path = dir_.filePath(QStringLiteral("bound%1.dxf").arg(n++));
        // The panel is shown again before the export and again after it, so each command starts
        // from the panel with the case's entries.
        w->cmdPrint_Click();
        dialogs_.AnswerFile(path);
        Click(w, kExport.button);
        ASSERT_TRUE(Texts().isEmpty());
        // The file is split into alternating group-code and value items. Starting at 4 skips the "
        // 0 SECTION / 2 ENTITIES" header pairs, and stepping by 2 visits each code with its value.
        // More than 8 items means the file holds entities past that header.
        const QList<QByteArray> items = dxf::Items(Contents(path));
        ASSERT_GT(items.size(), 8);
        for (qsizetype i = 4; i + 1 < items.size(); i += 2) {
            const int code = items[i].trimmed().toInt();
            if (code < 10 || code > 59) continue;  // coordinates, heights and sizes
            bool number = false;
            const double v = items[i + 1].trimmed().toDouble(&number);
            ASSERT_TRUE(number && std::isfinite(v)) << code << ": " << items[i + 1].toStdString();
        }
        w->cmdPrint_Click();
    }
}

// The preview and the print draw one page: drawn from the same point of the program's random
// sequence (which places the level labels), the two come out pixel for pixel the same.
TEST_F(PlumePrintTest, PreviewAndPrintPutEveryElementInTheSamePlace)
{
    // Labels are placed from the program's random sequence, so the test saves the generator before
    // the preview and restores it before the print. With the same starting point, any pixel
    // difference must come from placement.
    struct Case {
        const char* name;
        Orientation orientation;
        std::optional<std::array<const char*, 6>> mapPoint;
    };
    const Case cases[] = {
        {"centred, portrait", Orientation::Portrait, {}},
        {"centred, landscape", Orientation::Landscape, {}},
        {"map point, portrait", Orientation::Portrait, {{"150", "200", "3", "4", "0.25", "-0.5"}}},
        {"map point, landscape", Orientation::Landscape, {{"300", "100", "6", "2", "0", "0"}}},
    };
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The orientation is set on the shared printer device before the panel is reopened, and
        // the scale is retyped for each case.
        Printer().SetOrientation(c.orientation);
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
        // Centred, the map point's boxes are not read at all.
        PlaceByMapPoint(w, c.mapPoint.value_or(std::array<const char*, 6>{"east", "", "", "", "up", ""}));
        if (!c.mapPoint) Centre(w);

        // A copy of the generator state, put back into ProgramRandom() before the print.
        const RandomGenerator sequence = ProgramRandom();
        Click(w, "cmdPrintPreview");
        ASSERT_TRUE(PreviewShown());
        EXPECT_TRUE(Shown(w, "PrintFrame")) << "the panel stays after a preview";
        // The recorded page is copied, so the PDF is written from the preview's page even after
        // the print command runs.
        const RecordedPage previewed = Preview()->Recorded();
        EXPECT_EQ(previewed.orientation, c.orientation);
        const QString previewPdf = dir_.filePath(QStringLiteral("preview %1.pdf").arg(QLatin1String(c.name)));
        QString error;
        // WritePdf returns false on failure and fills error, which is shown in the assertion
        // message.
        ASSERT_TRUE(Printer().WritePdf({previewed}, previewPdf, &error)) << error.toStdString();

        ProgramRandom() = sequence;
        const QString printed = dir_.filePath(QStringLiteral("print %1.pdf").arg(QLatin1String(c.name)));
        // The print goes to the PDF path given through the fake file dialog, which must be
        // answered before the click.
        dialogs_.AnswerFile(printed);
        Click(w, "CmdPrintThePlot");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(Shown(w, "PrintFrame")) << "the panel hides after a print";
        EXPECT_FALSE(Printer().JobOpen());
        ASSERT_TRUE(QFile::exists(printed));

        const QImage a = Rendered(previewPdf);
        const QImage b = Rendered(printed);
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a.size(), b.size());
        // QImage equality compares format, size and every pixel, so one label in a different spot
        // fails the test.
        EXPECT_TRUE(a == b) << "the preview and the print differ";
        // Both hold the map, not two blank pages.
        const auto texts = [&](const QString& pdf) {
            return RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        };
        // The text of one well label shows that the map was drawn. Identical extracted text rules
        // out two equally blank pages.
        EXPECT_TRUE(texts(printed).contains(QStringLiteral("MW-1:4,800.")));
        EXPECT_EQ(texts(previewPdf), texts(printed));
    }
}

// Each kind prints one page that carries its title, the site tag, the scale line and the note for
// a user level above the data.
TEST_F(PlumePrintTest, PrintWritesTheMapPageToThePdf)
{
    struct Case {
        const PlumeKind& kind;
        Orientation orientation;
        const char* title;
        const char* note;  // of the user level above every interpolated value
        const char* pageSize;
    };
    const Case cases[] = {
        {kSoilPlume, Orientation::Portrait, "19. Soil Contamination Plume Map: Benzene(mg/kg)",
         "100000 (mg/kg) greater than maximum interpolated value.", "612 x 792"},
        {kGWPlume, Orientation::Landscape, "20. Groundwater Contamination Map: Benzene(ug/L)",
         "100000 (ug/L) greater than maximum interpolated value.", "792 x 612"},
    };
    LoadMapSite();
    // The site tag that the page is checked against is computed from this same site, after the
    // number has been set.
    site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        Printer().SetOrientation(c.orientation);
        PlumeContourWindow* w = Open(c.kind);
        ASSERT_NE(w, nullptr);
        // The first user level is switched on and set to 100000 before Plot. Lying above every
        // interpolated value, it makes the page carry the note in the case.
        Find<QCheckBox>(w, "ChkUserTLs_0")->setChecked(true);
        Find<QLineEdit>(w, "TxtUserTLs_0")->setText(QStringLiteral("100000"));
        Plot(w);
        // Toluene chosen afterwards only prepares the next Plot: the page is benzene's.
        Click(w, "cmdOkayBack");
        Choose(w, 2);
        w->cmdPrint_Click();
        EXPECT_TRUE(Shown(w, "PrintFrame"));
        // The label names the plotted chemical, not the one chosen afterwards.
        EXPECT_EQ(Find<QLabel>(w, "Label4")->text(),
                  QStringLiteral("Chemical which will be printed (Chemical Plotted): Benzene"));
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
        const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.kind.name)));
        dialogs_.AnswerFile(pdf);
        Click(w, "CmdPrintThePlot");
        EXPECT_TRUE(Texts().isEmpty());

        const QStringList pages = PdfPageTexts(pdf);
        ASSERT_EQ(pages.size(), 1);
        // Each expected line is looked for anywhere in the page text, and the whole page is
        // printed on a miss.
        for (const QString& line : {QString::fromLatin1(c.title), SiteTag(site()), QStringLiteral("1 inch = 50 feet"),
                                    QString::fromLatin1(c.note)})
            EXPECT_TRUE(pages[0].contains(line)) << line.toStdString() << "\n" << pages[0].toStdString();
        // pdfinfo reports the size in points. Letter is 8.5 × 11 inches, so 8.5 × 72 = 612 and 11
        // × 72 = 792. Portrait gives "612 x 792" and landscape swaps the two.
        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Page size: +%1 pts \\(letter\\)").arg(QLatin1String(c.pageSize)))))
            << info.toStdString();
        // Closes the window and runs the pending deletions before the next kind opens its own
        // window.
        Click(w, "cmdOKBACK");
        ProcessDeletes();
    }
}

// Printer setup keeps the typed shifts as the pair of the orientation the printer had, then
// shows the pair of the orientation chosen in the dialog.
TEST_F(PlumePrintTest, PrinterSetupKeepsTheShiftsOfEachOrientation)
{
    // The site stores one pair of shifts per orientation. A setup click stores the typed pair
    // under the printer's current orientation, then loads the pair of the orientation chosen in
    // the dialog.
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    // The fake dialog runs this callback when answered, so the orientation changes on the
    // underlying QPrinter just as a user's choice would.
    auto chooseOrientation = [](QPageLayout::Orientation o) {
        return [o] { Printer().Printer().setPageOrientation(o); };
    };
    auto shown = [&] { return QStringList{Text4(w, 4)->text(), Text4(w, 5)->text()}; };

    Text4(w, 4)->setText(QStringLiteral("0.5"));
    Text4(w, 5)->setText(QStringLiteral("0.25"));
    // The printer starts in portrait here, so 0.5 and 0.25 are stored as the portrait pair.
    // Landscape has nothing stored yet, so its boxes show 0 and 0.
    dialogs_.AnswerPrinterSetup(true, chooseOrientation(QPageLayout::Landscape));
    Click(w, "cmdPrinterSetup");
    EXPECT_EQ(dialogs_.printerSetups(), 1);
    EXPECT_EQ(Printer().GetOrientation(), Orientation::Landscape);
    EXPECT_EQ(site().PrinterShiftXPortrait, 0.5f);
    EXPECT_EQ(site().PrinterShiftYPortrait, 0.25f);
    EXPECT_EQ(shown(), (QStringList{"0", "0"})) << "no landscape pair yet";

    Text4(w, 4)->setText(QStringLiteral("-1"));
    Text4(w, 5)->setText(QStringLiteral("1.5"));
    // Now landscape: -1 and 1.5 become the landscape pair, and switching back to portrait shows
    // the portrait pair stored by the first click.
    dialogs_.AnswerPrinterSetup(true, chooseOrientation(QPageLayout::Portrait));
    Click(w, "cmdPrinterSetup");
    EXPECT_EQ(site().PrinterShiftXLandscape, -1.0f);
    EXPECT_EQ(site().PrinterShiftYLandscape, 1.5f);
    EXPECT_EQ(shown(), (QStringList{"0.5", "0.25"}));

    // Cancelled: the shifts are kept all the same and the boxes stay as typed.
    Text4(w, 4)->setText(QStringLiteral("2"));
    Text4(w, 5)->setText(QStringLiteral("3"));
    // The boxes are read and stored before the dialog opens, so Cancel still keeps 2 and 3 as the
    // portrait pair while the orientation stays portrait.
    dialogs_.AnswerPrinterSetup(false, chooseOrientation(QPageLayout::Landscape));
    Click(w, "cmdPrinterSetup");
    EXPECT_EQ(Printer().GetOrientation(), Orientation::Portrait);
    EXPECT_EQ(site().PrinterShiftXPortrait, 2.0f);
    EXPECT_EQ(site().PrinterShiftYPortrait, 3.0f);
    EXPECT_EQ(shown(), (QStringList{"2", "3"}));

    // A box that is no number stops before the dialog; the horizontal shift read before it stays.
    Text4(w, 4)->setText(QStringLiteral("0.75"));
    Text4(w, 5)->setText(QStringLiteral("up"));
    Click(w, "cmdPrinterSetup");
    EXPECT_EQ(Texts(),
              QStringList{QStringLiteral("Vertical Printer Shift cannot be evaluated as a number, please re-enter.")});
    // The count of 3 covers the cancelled dialog too. The refused fourth click never opens one.
    EXPECT_EQ(dialogs_.printerSetups(), 3);
    // X is stored as 0.75 because it was read before Y failed, while Y keeps the 3 from the
    // earlier click.
    EXPECT_EQ(site().PrinterShiftXPortrait, 0.75f);
    EXPECT_EQ(site().PrinterShiftYPortrait, 3.0f);
    EXPECT_EQ(shown(), (QStringList{"0.75", "up"}));
}

// Printer setup refuses a shift box as Preview and Print refuse it: the message names the box
// (an overflow in the command's own form, under the default title), the box is selected, the
// dialog never opens, and a shift that passed before the refused box stays stored. Only the
// two shift boxes are read, whatever the placement and the print scale.
TEST_F(PlumePrintTest, PrinterSetupRefusesAShiftBoxByName)
{
    // storedX is 9, the value set before each click, when X is refused, and 0.75 when X passed and
    // only Y is refused. Y always stays 8.
    struct Case {
        const char* shiftX;
        const char* shiftY;
        QString message;
        const char* box;
        float storedX;  // the portrait pair after the refusal
    };
    const QString between = QStringLiteral(" Printer Shift must be between -1,000,000 and 1,000,000 inches");
    const Case cases[] = {
        {"left", "0", QStringLiteral("Horizontal Printer Shift cannot be evaluated as a number, please re-enter."),
         "Text4_4", 9},
        {"", "0", QStringLiteral("Specify a Horizontal Printer Shift."), "Text4_4", 9},
        {"1E+39", "0", QStringLiteral("Overflow: Horizontal") + between + QStringLiteral(", 6"), "Text4_4", 9},
        {"0.75", " ", QStringLiteral("Specify a Vertical Printer Shift."), "Text4_5", 0.75f},
        {"0.75", "-3.4E+38", QStringLiteral("Vertical") + between + QLatin1Char('.'), "Text4_5", 0.75f},
    };
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    // A non-numeric scale, and empty map-point boxes in the second pass, would be refused by the
    // other commands. Printer setup must not read them.
    Box(w, "txtPrintScale")->setText(QStringLiteral("scale"));
    for (const bool centred : {true, false}) {
        if (centred)
            Centre(w);
        else
            PlaceByMapPoint(w, {"", "", "", "", "", ""});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (centred ? "centred, " : "map point, ") << c.shiftX << " / " << c.shiftY);
            // Both stored shifts are reset before each click, so a changed value can only come
            // from this click.
            site().PrinterShiftXPortrait = 9;
            site().PrinterShiftYPortrait = 8;
            Text4(w, 4)->setText(QString::fromLatin1(c.shiftX));
            Text4(w, 5)->setText(QString::fromLatin1(c.shiftY));
            Click(w, "cmdPrinterSetup");
            const std::vector<MessageRequest> shown = dialogs_.TakeMessages();
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_EQ(shown[0].text, c.message);
            EXPECT_EQ(shown[0].title, QString::fromLatin1(kDefaultTitle));
            EXPECT_EQ(dialogs_.printerSetups(), 0);
            EXPECT_EQ(site().PrinterShiftXPortrait, c.storedX);
            EXPECT_EQ(site().PrinterShiftYPortrait, 8.0f);
            EXPECT_TRUE(Shown(w, "PrintFrame"));
            // The whole text of the refused box is selected and the box has focus, even when that
            // text is blank or a single space.
            EXPECT_EQ(Box(w, c.box)->selectedText(), Box(w, c.box)->text());
            EXPECT_EQ(w->focusWidget(), Box(w, c.box));
        }
    }
}

// Exports the plotted chemical's contours, wells and samples to DXF. A cancelled save writes
// nothing, and an existing file is replaced only after OK.
TEST_F(PlumePrintTest, ExportWritesThePlottedMapAndAsksBeforeReplacing)
{
    struct Case {
        const PlumeKind& kind;
        const char* title;
        bool panelKept;
        int circles;
    };
    // The soil map marks every groundwater and soil sample; the groundwater map its wells.
    const Case cases[] = {
        {kSoilPlume, "Soil Plume Contours: Benzene(mg/kg)", false, 36 + 20},
        {kGWPlume, "Strativa, GW Plume Contours: Benzene(ug/L)", true, 12},
    };
    LoadMapSite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        PlumeContourWindow* w = Plotted(c.kind);
        ASSERT_NE(w, nullptr);
        // Another chemical chosen after the Plot: the file is still the plotted one's.
        Click(w, "cmdOkayBack");
        Choose(w, 2);
        w->cmdPrint_Click();
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));

        // Cancelling the save dialog writes nothing. The dialog still received one request, with
        // its filter given in pipe-separated pairs.
        dialogs_.CancelFile();
        Click(w, "cmdDXFOut");
        ASSERT_EQ(dialogs_.fileRequests().size(), 1u);
        EXPECT_EQ(dialogs_.fileRequests()[0].filter,
                  QStringLiteral("AutoCad DXF Files (*.dxf)|*.dxf|All Files (*.*)|*.*"));
        EXPECT_TRUE(QDir(dir_.path()).isEmpty());

        const QString path = dir_.filePath(QStringLiteral("%1.dxf").arg(QLatin1String(c.kind.name)));
        // The panel is shown again before each export in this test, whether or not the previous
        // command hid it.
        w->cmdPrint_Click();
        dialogs_.AnswerFile(path);
        Click(w, "cmdDXFOut");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_EQ(Shown(w, "PrintFrame"), c.panelKept);
        const QByteArray file = Contents(path);
        // A DXF file opens with group code 0 and SECTION, then code 2 and ENTITIES. Each line ends
        // in CRLF, and the codes are written with surrounding spaces.
        EXPECT_TRUE(file.startsWith(" 0 \r\nSECTION\r\n 2 \r\nENTITIES\r\n")) << file.left(40).toStdString();
        const QList<QByteArray> items = dxf::Items(file);
        // Contour levels are counted from 1 to NumLevels. Each contour line of a level must appear
        // as one POLYLINE.
        int lines = 0;
        for (int k = 1; k <= w->Plot().NumLevels; ++k)
            lines += w->Plot().ContourLevels[k].NumLines;
        EXPECT_GT(lines, 0);
        EXPECT_EQ(items.count("POLYLINE"), lines);
        EXPECT_EQ(items.count("CIRCLE"), c.circles);
        EXPECT_TRUE(items.contains(QByteArray(c.title)));
        // The last item is the EOF marker, so the file was written to its end.
        EXPECT_EQ(items.back(), "EOF");

        // Replacing an existing file is asked; Cancel leaves it as it was.
        WriteFile(path, "old drawing\r\n");
        w->cmdPrint_Click();
        dialogs_.AnswerFile(path);
        dialogs_.AnswerMessage(MsgResult::Cancel);
        Click(w, "cmdDXFOut");
        const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, path + QStringLiteral(" already exists. Replace it ?"));
        EXPECT_EQ(asked[0].buttons, MsgButtons::OKCancel);
        EXPECT_EQ(asked[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(Contents(path), "old drawing\r\n");

        // After OK, the file is byte for byte the first export, so exporting the same plot twice
        // gives the same output. The one message taken is the replace question.
        dialogs_.AnswerFile(path);
        dialogs_.AnswerMessage(MsgResult::OK);
        Click(w, "cmdDXFOut");
        EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
        EXPECT_EQ(Contents(path), file);

        // Removing the file leaves the folder empty again, which the next case's check after its
        // cancelled save depends on.
        dialogs_.Clear();
        Click(w, "cmdOKBACK");
        ProcessDeletes();
        QFile::remove(path);
    }
}

// A failed write shows the error's description and number. The old file survives, and no folder is
// created.
TEST_F(PlumePrintTest, AFailedExportSaysWhyAndKeepsTheOldFile)
{
    LoadMapSite();
    PlumeContourWindow* w = Plotted(kGWPlume);
    ASSERT_NE(w, nullptr);
    const QString existing = dir_.filePath(QStringLiteral("old.dxf"));
    WriteFile(existing, "old drawing\r\n");
    struct Case {
        const char* name;
        QString path;
        int number;
        bool cut;  // the disk takes only the first bytes
    };
    // number is the error expected in the message, and cut limits the write through FileSizeLimit.
    const Case cases[] = {
        {"a folder that does not exist", dir_.filePath(QStringLiteral("none/map.dxf")), err::PathNotFound, false},
        {"a write cut short over an existing file", existing, err::DeviceIO, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.AnswerFile(c.path);
        // Only the existing file triggers the replace question, and it is answered OK so the write
        // is attempted.
        if (QFile::exists(c.path)) dialogs_.AnswerMessage(MsgResult::OK);
        {
            // The limit lives only inside this block, so just the export click writes under the
            // 100-byte cap.
            std::optional<FileSizeLimit> limit;
            if (c.cut) limit.emplace(100);
            Click(w, "cmdDXFOut");
        }
        QStringList texts = Texts();
        // In the cut case, the first message is the replace question, not the error.
        if (c.cut) texts.removeFirst();  // the question before replacing
        ASSERT_EQ(texts.size(), 1);
        // The message has the form "File error! <description>...", ending in ", " and the error
        // number.
        EXPECT_TRUE(texts[0].startsWith(QStringLiteral("File error! ") + ErrorDescription(c.number)))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].endsWith(QStringLiteral(", %1").arg(c.number))) << texts[0].toStdString();
    }
    // Even the write cut short over it leaves the old file's contents as they were.
    EXPECT_EQ(Contents(existing), "old drawing\r\n");
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("none"))));
}

// The groundwater window at each stage, for the eye: screenshots/plume/ in the working folder.
TEST_F(PlumePrintTest, Screenshots)
{
    // Saves one screenshot per stage into a folder relative to the working directory, which is
    // created if missing. The screenshots are only checked by eye.
    LoadMapSite();
    const QString folder = QStringLiteral("screenshots/plume");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto save = [&](QWidget* window, const char* name) {
        // Pending events are processed first, so the grab shows the latest layout and paint.
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/gw_%1.png").arg(QLatin1String(name)))) << name;
    };
    PlumeContourWindow* w = Open(kGWPlume);
    ASSERT_NE(w, nullptr);
    save(w, "1_setup");
    Click(w, "cmdShowTLs");
    save(w, "2_levels");
    Click(w, "cmdShowRange");
    save(w, "3_ranges");
    Plot(w);
    save(w, "4_plotted");
    const QPointF a = PixelAt(w, 120, 240);
    const QPointF b = PixelAt(w, 320, 150);
    // The shot is taken while the button is still down, so the zoom rectangle is visible. The
    // release then sets the zoom, and Redraw applies it.
    Press(w, a);
    Drag(w, b);
    save(w, "5_zoom_box");
    Release(w, b);
    Click(w, "cmdRedraw");
    save(w, "6_zoomed");
    // Back to the full view before the print panel is opened for the last two shots.
    Click(w, "cmdFulScrn");
    Click(w, "cmdPrint");
    Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
    save(w, "7_print_panel");
    Click(w, "cmdPrintPreview");
    ASSERT_TRUE(PreviewShown());
    // The preview is its own window, so it is grabbed instead of the plume window.
    save(Preview(), "8_preview");
}

}  // namespace
}  // namespace strativa::test
