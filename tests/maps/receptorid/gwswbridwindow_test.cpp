// The groundwater receptor-identification window on the map site, opened from the main
// window in each bedrock category: opening and refusing, the Plot of every receptor type,
// the interpolation range, the print settings kept through closing and the project file,
// the printed page read back, the preview against the print, the DXF export and screenshots.

#include "maps/receptorid/gwswbridwindow.h"
#include "contour/prtpreviewfrm.h"
#include "model/projectfile/projectfileio.h"
#include "model/sitetag.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "shell/projectload.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// The six range boxes in RangeTexts order: min X, max X, min Y, max Y, X spacing (Text2_5) and Y
// spacing (Text2_7).
const char* const kRangeBoxes[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};

class GWSWBWindowTest : public ProgramTest {
protected:
    // Both bedrock fields are set together, and the LUST number is set as well. The recompute of
    // the derived data must raise no message before the window is opened.
    void LoadMapSite(bool granular)
    {
        site() = MapSite();
        site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
        site().BedrockGranular = granular ? 1 : 0;
        site().GeneralOptions.OptBedrockCategory = granular ? 1 : 0;
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    }

    // Opens the window the way the user does, through the main window's button. Events are
    // processed so the window can load. The result is the single loaded instance, or null when the
    // window refused to open.
    GWtoPWLSWBReceptID* Open()
    {
        Find(&main(), "CmdGWtoPWLRECEPTID")->click();
        QApplication::processEvents();
        return SingleInstance<GWtoPWLSWBReceptID>::Loaded();
    }

    static void Click(QWidget* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static QLineEdit* Box(QWidget* w, const char* name) { return Find<QLineEdit>(w, name); }
    // isVisible is true only when the widget and all of its parents are shown, so a hidden frame
    // also hides everything inside it.
    static bool Visible(QWidget* w, const char* name) { return Find<QWidget>(w, name)->isVisible(); }

    static void TypeRange(QWidget* w, const std::array<const char*, 6>& texts)
    {
        for (int i = 0; i < 6; ++i)
            Box(w, kRangeBoxes[i])->setText(QString::fromLatin1(texts[static_cast<std::size_t>(i)]));
    }

    // Type k chosen as the user chooses it, then Plot (back to the choice first when plotted).
    static void PlotType(GWtoPWLSWBReceptID* w, int k)
    {
        // After a Plot the type chooser is hidden, and cmdOkayBack brings it back.
        if (!Visible(w, "ReceptorTypeFrame")) Click(w, "cmdOkayBack");
        auto* list = Find<QComboBox>(w, "CmbReceptor");
        list->setCurrentIndex(k - 1);
        // activated is emitted by hand because setCurrentIndex alone does not emit it; Qt emits
        // activated only on user interaction.
        emit list->activated(k - 1);
        Click(w, "cmdcontinue");
    }

    // The default scale is 50 ft to the inch, and the first placement option is chosen so every
    // print starts from the same page layout.
    static void OpenPrintPanel(QWidget* w, const char* scale = "50")
    {
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QString::fromLatin1(scale));
        Find<QRadioButton>(w, "optPrintPlacement1_0")->setChecked(true);
    }

    static PrinterDevice& Printer() { return PrinterDevice::Instance(); }
    // Null when no preview window is loaded.
    static PrtPreviewfrm* Preview() { return SingleInstance<PrtPreviewfrm>::Loaded(); }

    // Holds the PDFs, project files and DXF files each test writes. It is removed when the fixture
    // ends.
    QTemporaryDir dir_;
};

// Without a groundwater sample the window refuses and the main window stays.
TEST_F(GWSWBWindowTest, RefusesWithoutGroundwaterSamples)
{
    // Both the sample count and the array are emptied, so the recompute sees no groundwater sample
    // at all.
    site() = MapSite();
    site().NumGWSamples = 0;
    site().GWSamples.Redim(0);
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    // Refusing means no window instance is loaded, the single message is shown, and the main
    // window stays visible.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral(
                           "No Groundwater Sample Data has been entered. Receptor ID Plumes for Groundwater to Plastic "
                           "Water Line and Surface Water Bodies can not be generated.")});
    EXPECT_TRUE(main().isVisible());
}

// The caption and the range button follow the bedrock category; the chooser offers the nine
// types; every type plots in either category, without a message.
TEST_F(GWSWBWindowTest, OpensInEachCategoryAndPlotsEveryType)
{
    // Each category reloads the site and opens a fresh window, which ends up closed again at the
    // bottom of the loop.
    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular ? "granular" : "non-granular");
        LoadMapSite(granular);
        GWtoPWLSWBReceptID* w = Open();
        ASSERT_NE(w, nullptr);
        // While the window is open, the main window is hidden.
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Receptor Identification: GW to PWL and GW to SWB, ") +
                                        (granular ? QStringLiteral("Granular") : QStringLiteral("Non-Granular")));
        // The range button is enabled only in granular bedrock.
        EXPECT_EQ(Find<QWidget>(w, "cmdShowRange")->isEnabled(), granular);
        auto* list = Find<QComboBox>(w, "CmbReceptor");
        QStringList codes;
        for (int i = 0; i < list->count(); ++i)
            codes << list->itemText(i);
        EXPECT_EQ(codes.join(QLatin1Char(' ')),
                  QStringLiteral("PWL DU:B(CW) DU:B(WW) DU:B(LR) DU:B(LW) DU:C DU:SOL GU:ASW GU:PL"));
        EXPECT_EQ(list->currentIndex(), 0);
        // No plot has been made yet when the window opens.
        EXPECT_EQ(w->GetPlotDone(), 0);
        // Non-granular bedrock never reads the range, so the boxes are filled only in granular
        // bedrock.
        if (granular) TypeRange(w, {"0", "450", "50", "350", "5", "5"});
        // Combo index k - 1 is type k. After each Plot the plot frame replaces the chooser, and
        // the type label shows the type's name followed by one space.
        for (int k = 1; k <= 9; ++k) {
            SCOPED_TRACE(k);
            PlotType(w, k);
            EXPECT_EQ(Texts(), QStringList());
            EXPECT_EQ(w->GetPlotDone(), 1);
            EXPECT_EQ(w->Plot().Type, k);
            EXPECT_TRUE(Visible(w, "PlotFrame"));
            EXPECT_FALSE(Visible(w, "ReceptorTypeFrame"));
            EXPECT_EQ(Find<QLabel>(w, "lblReceptorType")->text(), GWtoPWLSWB::ReceptorTypeName(k) + QLatin1Char(' '));
            // In non-granular bedrock no chemical is traced or listed.
            EXPECT_EQ(w->Plot().Plumes.NumPlumes > 0 || w->Plot().Plumes.NumNotPlotted() > 0, granular);
        }
        // Full screen and redraw on the last Plot must also pass without a message.
        Click(w, "cmdFulScrn");
        Click(w, "cmdRedraw");
        EXPECT_EQ(Texts(), QStringList());
        // cmdOkayBack returns to the chooser and cmdOKBACK closes the window. ProcessDeletes runs
        // the deferred deletion, after which the main window shows again.
        Click(w, "cmdOkayBack");
        Click(w, "cmdOKBACK");
        ProcessDeletes();
        EXPECT_TRUE(main().isVisible());
    }
}

// Granular bedrock: a faulty range refuses the Plot with its message, shows the range frame
// and keeps the map; non-granular bedrock never reads the boxes.
TEST_F(GWSWBWindowTest, RangeBoxesCheckedInGranularBedrockOnly)
{
    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular ? "granular" : "non-granular");
        LoadMapSite(granular);
        GWtoPWLSWBReceptID* w = Open();
        ASSERT_NE(w, nullptr);
        TypeRange(w, {"0", "450", "50", "350", "5", "5"});
        PlotType(w, 1);
        ASSERT_EQ(Texts(), QStringList());
        // The plotted state is copied so it can be compared after the refused second Plot.
        const GWSWBPlot before = w->Plot();
        Click(w, "cmdOkayBack");
        // The min X box is left empty.
        TypeRange(w, {"", "450", "50", "350", "5", "5"});
        Click(w, "cmdcontinue");
        // In granular bedrock the empty box refuses the Plot. The range and chooser frames are
        // shown, and both the plot and its boxes stay as they were.
        if (granular) {
            EXPECT_EQ(Texts(),
                      QStringList{QStringLiteral(
                          "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter.")});
            EXPECT_TRUE(Visible(w, "ContourFrame"));
            EXPECT_TRUE(Visible(w, "ReceptorTypeFrame"));
            EXPECT_EQ(w->GetPlotDone(), 1) << "the map is kept";
            EXPECT_EQ(w->Plot().RangeBoxes, before.RangeBoxes);
        } else {
            EXPECT_EQ(Texts(), QStringList());
            EXPECT_EQ(w->GetPlotDone(), 1);
            EXPECT_EQ(w->Plot().RangeBoxes[GWtoPWLSWB::kContourBox].Present, 0);
            EXPECT_EQ(w->Plot().Plumes.NumPlumes, 0);
        }
    }
}

// The print texts and the range typed are kept by OK/BACK, through reopening and through the
// project file; the range boxes show the spacings the Plot used.
TEST_F(GWSWBWindowTest, SettingsKeptThroughClosingAndTheProjectFile)
{
    LoadMapSite(true);
    GWtoPWLSWBReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    TypeRange(w, {"0", "450", "50", "350", "40", "7"});
    PlotType(w, 1);
    ASSERT_EQ(Texts(), QStringList());
    // 450 ft / 40 = 11.25 intervals, which becomes 11, so 450 / 11 = 40.90909.
    EXPECT_EQ(Box(w, "Text2_5")->text(), QStringLiteral("40.90909")) << "450 ft in 11 intervals";
    Click(w, "cmdOkayBack");
    // The print texts are trimmed, and a double quote is stored as two single quotes. " 40 " is
    // stored as "40", "2\"00 " as "2''00", and " 2 " as "2"; the empty text stays empty. The final
    // 1 in the expected record marks the settings as saved.
    Box(w, "txtPrintScale")->setText(QStringLiteral(" 40 "));
    const char* texts[] = {" 100", "2\"00 ", "", " 2 "};
    for (int i = 0; i < 4; ++i)
        Box(w, QStringLiteral("Text4_%1").arg(i).toLatin1().constData())->setText(QString::fromLatin1(texts[i]));
    // The main window is hidden first, so that cmdOKBACK showing it again can be seen.
    main().hide();
    QPointer<GWtoPWLSWBReceptID> closing(w);
    Click(w, "cmdOKBACK");
    ProcessDeletes();
    // A null QPointer proves the window was deleted rather than just hidden.
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(site().GWRIDPrintParameters, (MapPrintParameters{"40", "100", "2''00", "", "2", 1}));
    // The X spacing is saved as used by the Plot, not as typed.
    EXPECT_EQ(site().GWRIDRangeSettings.XSpacing, std::optional<QString>(QStringLiteral("40.90909")));

    const QString path = dir_.filePath(QStringLiteral("gwswb.sva"));
    // The first pass reopens the window on the site in memory. The second pass saves and loads the
    // project file, and the load must report nothing.
    for (const char* when : {"reopened", "reloaded"}) {
        SCOPED_TRACE(when);
        if (QLatin1String(when) == QLatin1String("reloaded")) {
            ProjectFile::SaveProject(site(), path);
            const ProjectFile::LoadReport report = ProjectFile::LoadProject(CurrentProject(), path);
            EXPECT_EQ(report.messages, std::vector<QString>{});
        }
        w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Box(w, "txtPrintScale")->text(), QStringLiteral("40"));
        EXPECT_EQ(Box(w, "Text4_1")->text(), QStringLiteral("2''00"));
        // The spacings shown are the ones used: 40.90909 and 300 / 43 = 6.976744.
        const char* range[] = {"0", "450", "50", "350", "40.90909", "6.976744"};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Box(w, kRangeBoxes[i])->text(), QString::fromLatin1(range[i])) << kRangeBoxes[i];
        Click(w, "cmdOKBACK");
        ProcessDeletes();
    }

    // All five boxes empty: nothing saved.
    w = Open();
    ASSERT_NE(w, nullptr);
    // The scale and all four print texts are cleared.
    Box(w, "txtPrintScale")->clear();
    for (int i = 0; i < 4; ++i)
        Box(w, QStringLiteral("Text4_%1").arg(i).toLatin1().constData())->clear();
    Click(w, "cmdOKBACK");
    ProcessDeletes();
    // With all five boxes empty, the settings are marked as not saved.
    EXPECT_EQ(site().GWRIDPrintParameters.Saved, 0);
}

// The printed page read back: the centred title of the type, the bedrock line, the site
// line and the scale caption; what the two check boxes leave out; the panel closes after.
TEST_F(GWSWBWindowTest, PrintedPageOfEachCategory)
{
    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular ? "granular" : "non-granular");
        LoadMapSite(granular);
        GWtoPWLSWBReceptID* w = Open();
        ASSERT_NE(w, nullptr);
        TypeRange(w, {"0", "450", "50", "350", "5", "5"});
        // Type 9 is the ponds-and-lakes type named in the checks below.
        PlotType(w, 9);
        ASSERT_EQ(Texts(), QStringList());
        for (const bool ticked : {true, false}) {
            OpenPrintPanel(w, "100");
            EXPECT_EQ(Find<QLabel>(w, "Label4")->text(), QStringLiteral("Receptor Type: General Use, Ponds and Lakes"));
            // The two boxes are always set together. With both cleared, the page loses the well
            // label and "POND".
            Find<QCheckBox>(w, "Check1_0")->setChecked(ticked);
            Find<QCheckBox>(w, "Check1_1")->setChecked(ticked);
            const QString pdf = dir_.filePath(QStringLiteral("%1-%2.pdf").arg(granular).arg(ticked));
            // The file dialog is answered with this path, so the print goes to that PDF.
            dialogs_.AnswerFile(pdf);
            Click(w, "CmdPrintThePlot");
            EXPECT_EQ(Texts(), QStringList());
            // After printing, the print job is closed and the print panel is hidden.
            EXPECT_FALSE(Printer().JobOpen());
            EXPECT_FALSE(Visible(w, "PrintFrame"));
            const QStringList pages = PdfPageTexts(pdf);
            ASSERT_EQ(pages.size(), 1);
            const QString& page = pages[0];
            const QString bedrock = granular ? QStringLiteral("Receptor ID Map, Granular")
                                             : QStringLiteral("Receptor ID Map, Non-Granular");
            // The page must hold the type's title, the bedrock line, the site tag and the scale
            // caption for 100 ft.
            for (const QString& line : {QStringLiteral("GW to Surface Water: General Use - Ponds and Lakes - PL"),
                                        bedrock, SiteTag(site()), QStringLiteral("1 inch = 100 feet")})
                EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
            EXPECT_EQ(page.contains(QStringLiteral("MW-1")), ticked) << page.toStdString();
            EXPECT_EQ(page.contains(QStringLiteral("POND")), ticked) << page.toStdString();
            EXPECT_FALSE(page.contains(QStringLiteral("SS"))) << "no soil-source mark on paper\n" << page.toStdString();
        }
    }
}

// The preview shows the printed page: its texts where the page has them in granular bedrock;
// in non-granular bedrock the soil-source marks as well, which the printed page leaves out.
TEST_F(GWSWBWindowTest, PreviewShowsThePagePrinted)
{
    for (const bool granular : {true, false}) {
        SCOPED_TRACE(granular ? "granular" : "non-granular");
        LoadMapSite(granular);
        GWtoPWLSWBReceptID* w = Open();
        ASSERT_NE(w, nullptr);
        TypeRange(w, {"0", "450", "50", "350", "5", "5"});
        // Type 1 is used for granular bedrock.
        PlotType(w, granular ? 1 : 9);  // 9: a surface-water type with soil-source zones
        OpenPrintPanel(w);
        Click(w, "cmdPrintPreview");
        ASSERT_NE(Preview(), nullptr);
        // Unlike printing, a preview leaves the print panel open.
        EXPECT_TRUE(Visible(w, "PrintFrame")) << "a preview leaves the panel open";
        const QString previewPdf = dir_.filePath(QStringLiteral("preview%1.pdf").arg(granular));
        QString error;
        // The preview's recorded page is written to its own PDF, so it can be compared with the
        // printed one.
        ASSERT_TRUE(Printer().WritePdf({Preview()->Recorded()}, previewPdf, &error)) << error.toStdString();
        Click(w, "cmdFulScrn");  // the screen's labels move the program's random sequence on
        Click(w, "cmdPrint");
        const QString printed = dir_.filePath(QStringLiteral("print%1.pdf").arg(granular));
        dialogs_.AnswerFile(printed);
        Click(w, "CmdPrintThePlot");
        EXPECT_EQ(Texts(), QStringList());
        if (granular) {
            // The same items in another order: the same texts where the page prints them.
            EXPECT_EQ(
                RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), previewPdf, QStringLiteral("-")}),
                RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printed, QStringLiteral("-")}));
        } else {
            // In non-granular bedrock the soil-source mark appears in the preview and is left off
            // the printed page.
            EXPECT_TRUE(PdfPageTexts(previewPdf).value(0).contains(QStringLiteral("SS")));
            EXPECT_FALSE(PdfPageTexts(printed).value(0).contains(QStringLiteral("SS")));
        }
        Click(w, "cmdOkayBack");
        Click(w, "cmdOKBACK");
        ProcessDeletes();
        // Closing the window also removes the preview.
        EXPECT_EQ(Preview(), nullptr) << "the preview goes with the window";
    }
}

// The export writes the plotted map; an answer of Cancel to the replace question leaves the
// old file.
TEST_F(GWSWBWindowTest, ExportWritesTheMapAndCancelKeepsTheOldFile)
{
    LoadMapSite(false);
    GWtoPWLSWBReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    // Type 7 is the state owned lake type, whose title the file must hold.
    PlotType(w, 7);
    OpenPrintPanel(w);
    const QString path = dir_.filePath(QStringLiteral("map.dxf"));
    dialogs_.AnswerFile(path);
    Click(w, "cmdDXFOut");
    EXPECT_EQ(Texts(), QStringList());
    EXPECT_FALSE(Visible(w, "PrintFrame"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    // The DXF text lines end in CRLF. The bedrock line is stored with three leading spaces.
    EXPECT_TRUE(bytes.contains("GW to Surface Water: Designated Use - State Owned Lake - SOL\r\n"));
    EXPECT_TRUE(bytes.contains("   Receptor ID Map, Non-Granular\r\n"));

    // The second export goes to the same path. The message box is answered Cancel, and the file's
    // contents are replaced with "old" before the click.
    OpenPrintPanel(w);
    dialogs_.AnswerFile(path);
    dialogs_.AnswerMessage(MsgResult::Cancel);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("old");
    file.close();
    Click(w, "cmdDXFOut");
    // The replace question is asked, and after Cancel the file is left untouched.
    EXPECT_EQ(Texts(), QStringList{path + QStringLiteral(" already exists. Replace it ?")});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

// The window at each stage in both categories, for the eye: screenshots/gwswb/.
TEST_F(GWSWBWindowTest, Screenshots)
{
    const QString folder = QStringLiteral("screenshots/gwswb");
    // The folder is relative to the working directory and is created if it is missing.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const bool granular : {true, false}) {
        LoadMapSite(granular);
        const QString prefix = folder + (granular ? QStringLiteral("/granular_") : QStringLiteral("/nongranular_"));
        // Events are processed before each grab, so the window is painted in its current stage.
        auto save = [&](QWidget* window, const char* name) {
            QApplication::processEvents();
            EXPECT_TRUE(window->grab().save(prefix + QLatin1String(name) + QStringLiteral(".png"))) << name;
        };
        GWtoPWLSWBReceptID* w = Open();
        ASSERT_NE(w, nullptr);
        save(w, "1_choosing");
        // The range frame is shown and filled only in granular bedrock, where the range button is
        // enabled.
        if (granular) {
            Click(w, "cmdShowRange");
            TypeRange(w, {"0", "450", "50", "350", "5", "5"});
            save(w, "2_range");
        }
        PlotType(w, granular ? 1 : 7);
        ASSERT_EQ(Texts(), QStringList());
        save(w, "3_plotted");
        PictureBox& picture = w->Picture();
        // A drag from 30% to 60% of the picture's scale width and height draws a zoom box, and the
        // redraw then shows the zoomed map.
        w->PlotPicture_MouseDown(1, 0, picture.Picture().ScaleWidth() * 0.3f, picture.Picture().ScaleHeight() * 0.3f);
        w->PlotPicture_MouseMove(1, 0, picture.Picture().ScaleWidth() * 0.6f, picture.Picture().ScaleHeight() * 0.6f);
        w->PlotPicture_MouseUp(1, 0, picture.Picture().ScaleWidth() * 0.6f, picture.Picture().ScaleHeight() * 0.6f);
        Click(w, "cmdRedraw");
        save(w, "4_zoomed");
        OpenPrintPanel(w, "200");
        save(w, "5_print_panel");
        Click(w, "cmdPrintPreview");
        ASSERT_NE(Preview(), nullptr);
        save(Preview(), "6_preview");
        // The print is cancelled after the preview screenshot. The window is then closed and
        // deleted before the other category begins.
        Click(w, "cmdPrintCancel");
        Click(w, "cmdOkayBack");
        Click(w, "cmdOKBACK");
        ProcessDeletes();
    }
}

}  // namespace
}  // namespace strativa::test
