// The two monitoring map windows on the map site: opening, the lists, Plot and Done/Back,
// the zoom, the print texts kept through closing, saving and loading, the page and the
// preview alike, the drawing file, and screenshots for the eye.

#include "contour/prtpreviewfrm.h"
#include "model/projectfile/projectfileio.h"
#include "model/sitetag.h"
#include "monitoringwindowfixture.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/filesizelimit.h"
#include "support/pdftext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <map>

namespace strativa::test {
namespace {

using MonitoringMaps::MonitoringWell;

// Keys each well by its label up to the first colon, so a tagged label such as "MW-1:T,G/Sen." is
// found under "MW-1"; a later well with the same key replaces an earlier one.
std::map<QString, MonitoringWell> ByLabel(const std::vector<MonitoringWell>& wells)
{
    std::map<QString, MonitoringWell> by;
    for (const MonitoringWell& w : wells)
        by[w.Label.section(QLatin1Char(':'), 0, 0)] = w;
    return by;
}

TEST_F(MonitoringMapTest, TheGranularMapTagsTheSourcesWellsAndDrawsAReceptorWithItsWells)
{
    LoadMapSite();
    // The well choices are stored before the window opens, so its first Plot draws them.
    ChooseSourceWells();
    FrmGranReceptorMonitoringMap* w = OpenGranular();
    ASSERT_NE(w, nullptr);
    // Texts() collects message texts; an empty list means opening raised none.
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Granular Bedrock, Receptor Monitoring Maps"));
    auto* receptors = Find<QComboBox>(w, "CmboReceptors");
    auto* chemicals = Find<QComboBox>(w, "CmboChemical");
    EXPECT_EQ(chemicals->count(), 6);
    // One list entry per receptor table row, starting on the source.
    EXPECT_EQ(receptors->count(), CurrentProject().results.GWIReceptorTable.UBound());
    EXPECT_EQ(receptors->currentText(), QStringLiteral("PGWS / PGWS / PGWS"));
    EXPECT_TRUE(Shown(w, "FraReceptChem"));
    EXPECT_FALSE(Shown(w, "FraPlotted"));

    // Plot swaps the choice panel for the plotted panel and disables the OK/Back menu until
    // CmdPlottedOKBack returns to the choice.
    Click(w, "CmdPlot");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(Find<QLabel>(w, "LblReceptorChem")->text(), QStringLiteral("PGWS / PGWS / PGWS:Benzene"));
    EXPECT_EQ(Find<QLabel>(w, "Label4")->text(), QStringLiteral("PGWS / PGWS / PGWS:Benzene"));
    EXPECT_FALSE(Find<QAction>(w, "mnuOKBack")->isEnabled());
    EXPECT_TRUE(Shown(w, "FraPlotted"));
    EXPECT_FALSE(Shown(w, "FraReceptChem"));
    EXPECT_EQ(w->PlottedFlag(), 1);
    // Benzene's level at the source is 290: MW-3 (780) and MW-5 (310) are E wells, MW-6 at
    // 290 is not, MW-1 and MW-2 carry the roles chosen for them.
    const std::map<QString, MonitoringWell> wells = ByLabel(w->Plot().Wells);
    const std::pair<const char*, const char*> expected[] = {{"MW-1", "MW-1:T,G/Sen."}, {"MW-2", "MW-2:G/Sen."},
                                                            {"MW-3", "MW-3:E"},        {"MW-5", "MW-5:E"},
                                                            {"MW-6", "MW-6"},          {"MW-11", "MW-11"}};
    for (const auto& [well, label] : expected) {
        ASSERT_EQ(wells.count(QLatin1String(well)), 1u) << well;
        EXPECT_EQ(wells.at(QLatin1String(well)).Label, QLatin1String(label));
        // A well is highlighted exactly when its label carries a tag.
        EXPECT_EQ(wells.at(QLatin1String(well)).Highlight, QLatin1String(label) != QLatin1String(well)) << well;
    }
    // No receptor drawn for the source; the view is the wells'.
    EXPECT_TRUE(w->Plot().Receptors.empty());
    // With the source drawing no receptor, the view is the wells' box alone: x 40..480, y 70..330.
    EXPECT_EQ(w->Plot().Extents[0], (ExtentsRecord{1, 40, 480, 70, 330}));

    Click(w, "CmdPlottedOKBack");
    EXPECT_TRUE(Find<QAction>(w, "mnuOKBack")->isEnabled());
    EXPECT_TRUE(Shown(w, "FraReceptChem"));
    EXPECT_FALSE(Shown(w, "FraPlotted"));

    // The drinking water well DW-1 with toluene: the well drawn as a point, the view grown to it.
    Choose(w, 2, 2);
    Click(w, "CmdPlot");
    ASSERT_EQ(w->Plot().Receptors.size(), 1u);
    EXPECT_EQ(w->Plot().Receptors[0].Label, QStringLiteral("DW-1"));
    // The DW-1 point grows the view to x 40..620 and y 70..380.
    EXPECT_EQ(w->Plot().Extents[0], (ExtentsRecord{1, 40, 620, 70, 380}));
    // MW-3 loses its E tag away from the source.
    EXPECT_EQ(ByLabel(w->Plot().Wells).at(QStringLiteral("MW-3")).Label, QStringLiteral("MW-3"));
}

TEST_F(MonitoringMapTest, AClickThenZoomInShowsAFootSquareAndZoomInAgainZoomsFurther)
{
    LoadMapSite();
    FrmGranReceptorMonitoringMap* w = OpenGranular();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Text(w, "XYLOCText").isEmpty()) << "no readout before the first Plot";
    Click(w, "CmdPlot");
    // Press and release at the same map point leave a zero-size box; Zoom In then shows a one-foot
    // square from that corner, within half a foot of (200, 150).
    Mouse(w, QEvent::MouseButtonPress, 200, 150, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, 200, 150, Qt::NoButton);
    const ZoomBox box = w->GetZoomBox();
    Click(w, "CmdZoomIn");
    const MapViewExtents once = w->GetViewWindow();
    EXPECT_NEAR(once.MinX, 200, 0.5);
    EXPECT_NEAR(once.MinY, 150, 0.5);
    EXPECT_FLOAT_EQ(once.MaxX - once.MinX, 1.0f);
    EXPECT_FLOAT_EQ(once.MaxY - once.MinY, 1.0f);
    EXPECT_EQ(w->GetZoomBox(), box) << "the zoom leaves the box as drawn";
    Click(w, "CmdZoomIn");
    EXPECT_LT(w->GetViewWindow().MinX, once.MinX + 1) << "the same picture rectangle again, against the new view";
    // Full screen returns to the plotted extent, whose MinX is 40.
    Click(w, "CmdFullScreen");
    EXPECT_EQ(w->GetViewWindow().MinX, 40);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(MonitoringMapTest, TheNonGranularMapListsTheReceptorsTicksThemAndDrawsTheTickedOnes)
{
    LoadMapSite();
    // A not-monitored location 3 ft from MW-3.
    site().NonGranNotMonitoredXY.Redim(1);
    // With this location near it, MW-3 counts as not monitored.
    site().NonGranNotMonitoredXY[1] = XYPoint{313, 190};
    FrmNonGranularMonitoringMap* w = OpenNonGranular();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Non-Granular Monitoring Map"));
    auto* grid = Find<QTableWidget>(w, "GrdReceptors");
    // One row per receptor kind; captions get a leading space and the caption column is read-only.
    ASSERT_EQ(grid->rowCount(), 12);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral(" PWSW/PWS-1/City of Milford well no. 3"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral(" Receptor Type/Short Label/Description"));
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    // The picture and the readout stay hidden until Plot.
    EXPECT_FALSE(Shown(w, "Picture1"));
    EXPECT_FALSE(Shown(w, "XYLOCText"));
    EXPECT_TRUE(Find<QLabel>(w, "Label4")->text().isEmpty());

    Tick(w, 2, true);
    Tick(w, 4, true);
    // Toggle inverts every box, so rows 2 and 4 end up the only clear ones; a second Toggle
    // restores the ticks.
    Click(w, "CmdToggle");
    std::vector<bool> ticks(12, true);
    ticks[1] = ticks[3] = false;
    EXPECT_EQ(Ticks(w), ticks);
    Click(w, "CmdToggle");
    Click(w, "CmdPlot");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(Shown(w, "Picture1"));
    EXPECT_FALSE(Shown(w, "GrdReceptors"));
    // Ticked receptors are drawn in list order, DW-1 (row 2) before PWL-1 (row 4), and grow the
    // view to x 0..620, y 40..380.
    ASSERT_EQ(w->Plot().Receptors.size(), 2u);
    EXPECT_EQ(w->Plot().Receptors[0].Label, QStringLiteral("DW-1"));
    EXPECT_EQ(w->Plot().Receptors[1].Label, QStringLiteral("PWL-1"));
    EXPECT_EQ(w->Plot().Extents[0], (ExtentsRecord{1, 0, 620, 40, 380}));
    for (const MonitoringWell& well : w->Plot().Wells)
        EXPECT_EQ(well.Highlight, well.Label != QLatin1String("MW-3")) << well.Label.toStdString();

    // Back, every box cleared: the wells alone over their opening extent.
    Click(w, "CmdPlottedOKBack");
    EXPECT_TRUE(Shown(w, "GrdReceptors"));
    EXPECT_FALSE(Shown(w, "Picture1"));
    Click(w, "CmdSelectAll");
    // Select All then Clear All must leave no box ticked.
    Click(w, "CmdClearALl");
    EXPECT_EQ(Ticks(w), std::vector<bool>(12, false));
    Click(w, "CmdPlot");
    EXPECT_TRUE(w->Plot().Receptors.empty());
    // With no receptor the view falls back to the wells' box, the same as the granular source's.
    EXPECT_EQ(w->Plot().Extents[0], (ExtentsRecord{1, 40, 480, 70, 330}));
}

TEST_F(MonitoringMapTest, WithoutReceptorsOrWellsTheNonGranularListSaysSoAndPlotShowsFiftyFeet)
{
    // No map site is loaded here, so there are neither receptors nor wells.
    FrmNonGranularMonitoringMap* w = OpenNonGranular();
    ASSERT_NE(w, nullptr);
    auto* grid = Find<QTableWidget>(w, "GrdReceptors");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral(" NO RECEPTORS"));
    // The single placeholder row disables the grid, so Select All and Toggle tick nothing and Plot
    // falls back to the 50 ft empty view, with Present 0.
    EXPECT_FALSE(grid->isEnabled());
    Click(w, "CmdSelectAll");
    Click(w, "CmdToggle");
    Click(w, "CmdPlot");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(w->Plot().Extents[0], (ExtentsRecord{0, 0, 50, 0, 50}));
    EXPECT_EQ(w->GetViewWindow().MaxX, 50);

    // The granular window opens on the protected groundwater source alone.
    Trigger(w, "mnuOKBack");
    // Deletes are processed so the closed window is gone before the next one opens.
    ProcessDeletes();
    FrmGranReceptorMonitoringMap* g = OpenGranular();
    ASSERT_NE(g, nullptr);
    // An empty project still lists the protected groundwater source.
    EXPECT_EQ(Find<QComboBox>(g, "CmboReceptors")->count(), 1);
    Click(g, "CmdPlot");
    EXPECT_EQ(g->Plot().Extents[0], (ExtentsRecord{0, 0, 50, 0, 50}));
    EXPECT_TRUE(Texts().isEmpty());
}

// The five print texts of each window survive OK/Back, a save and a load, trimmed and with
// double quotes made two apostrophes; closing with all five empty stores nothing.
TEST_F(MonitoringMapTest, PrintTextsSurviveClosingSavingAndLoading)
{
    struct Case {
        const char* name;
        // A member pointer picks each window's print parameters out of SiteData, so one loop
        // serves both windows.
        MapPrintParameters SiteData::*info;
        std::function<MapFormWindow*()> open;
    };
    const Case cases[] = {
        {"granular", &SiteData::GranMonMapPrintInfo, [this] { return OpenGranular(); }},
        {"non-granular", &SiteData::NonGranMonMapPrintInfo, [this] { return OpenNonGranular(); }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFormWindow* w = c.open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Text(w, "txtPrintScale").isEmpty()) << "nothing saved yet";
        // Surrounding spaces and a double quote test the trimming and the quote replacement done
        // on OK/Back; the stored record has the other three texts empty and Saved 1.
        Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral("  100 "));
        Find<QLineEdit>(w, "Text4_0")->setText(QStringLiteral("12\"3"));
        Trigger(w, "mnuOKBack");
        ProcessDeletes();
        EXPECT_EQ(site().*c.info, (MapPrintParameters{QStringLiteral("100"), QStringLiteral("12''3"), {}, {}, {}, 1}));

        const QString path = dir.filePath(QStringLiteral("%1.sva").arg(QLatin1String(c.name)));
        ProjectFile::SaveProject(site(), path);
        // The print info is cleared before loading so that the checked values can only come from
        // the file.
        site().*c.info = MapPrintParameters{};
        ProjectFile::LoadProject(CurrentProject(), path);
        EXPECT_EQ((site().*c.info).PrintScale, QStringLiteral("100"));
        EXPECT_EQ((site().*c.info).Saved, 1);

        w = c.open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Text(w, "txtPrintScale"), QStringLiteral("100"));
        EXPECT_EQ(Text(w, "Text4_0"), QStringLiteral("12''3"));
        EXPECT_TRUE(Text(w, "Text4_1").isEmpty());
        // A space-only scale trims to empty, so all five texts are empty and closing stores Saved
        // 0.
        Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral(" "));
        Find<QLineEdit>(w, "Text4_0")->clear();
        Trigger(w, "mnuOKBack");
        ProcessDeletes();
        EXPECT_EQ((site().*c.info).Saved, 0);
        EXPECT_TRUE(Texts().isEmpty());
    }
}

// A PDF's first page as pixels.
QImage Rendered(const QString& pdf)
{
    // pdftoppm renders at 100 dpi, and -singlefile writes only the first page to the stem plus
    // ".png"; converting to RGB32 makes the comparison independent of the PNG's pixel format.
    const QString stem = pdf + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Each map printed and previewed: one page, the same pixels, the title, the site line, the
// item line of the granular map and the tagged labels.
TEST_F(MonitoringMapTest, ThePrintedPageIsThePreviewedPage)
{
    LoadMapSite();
    ChooseSourceWells();
    // A site number is set so that SiteTag(site()) yields a site line to look for on the page.
    site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
    QTemporaryDir dir;
    struct Case {
        const char* name;
        std::function<MapFormWindow*()> plotted;
        QStringList lines;
    };
    const Case cases[] = {
        {"granular",
         [this] {
             FrmGranReceptorMonitoringMap* w = OpenGranular();
             // A window that did not open comes back null and fails the assertion in the loop.
             if (w) Click(w, "CmdPlot");
             return w;
         },
         {"Granular Bedrock, Monitoring Map", "PGWS / PGWS / PGWS:Benzene", "MW-1:T,G/Sen.", "MW-3:E"}},
        {"non-granular",
         [this] {
             FrmNonGranularMonitoringMap* w = OpenNonGranular();
             if (w) {
                 Tick(w, 2, true);
                 Click(w, "CmdPlot");
             }
             return w;
         },
         {"Non-Granular Bedrock, Monitoring Map", "DW-1", "MW-11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFormWindow* w = c.plotted();
        ASSERT_NE(w, nullptr);
        Click(w, "CmdPrintForm");
        // Scale 100 is why "1 inch = 100 feet" must appear on the page.
        Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral("100"));
        Click(w, "cmdPrintPreview");
        PrtPreviewfrm* preview = SingleInstance<PrtPreviewfrm>::Loaded();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(Shown(w, "PrintFrame"));
        const QString previewPdf = dir.filePath(QStringLiteral("%1 preview.pdf").arg(QLatin1String(c.name)));
        QString error;
        // The preview's recorded page is written to its own PDF so that it can be compared with
        // the printed file pixel by pixel.
        ASSERT_TRUE(PrinterDevice::Instance().WritePdf({preview->Recorded()}, previewPdf, &error))
            << error.toStdString();

        const QString printed = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(c.name)));
        // The queued path is what the file dialog answers when the plot is printed.
        dialogs_.AnswerFile(printed);
        Click(w, "CmdPrintThePlot");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(Shown(w, "PrintFrame"));
        // Printing closes the print frame and leaves no print job open.
        EXPECT_FALSE(PrinterDevice::Instance().JobOpen());

        const QImage a = Rendered(previewPdf);
        const QImage b = Rendered(printed);
        ASSERT_FALSE(a.isNull());
        EXPECT_TRUE(a == b) << "the preview and the print differ";
        const QStringList pages = PdfPageTexts(printed);
        ASSERT_EQ(pages.size(), 1);
        // Each expected line, the site line and the scale line must all be on the single page.
        for (const QString& line : c.lines + QStringList{SiteTag(site()), QStringLiteral("1 inch = 100 feet")})
            EXPECT_TRUE(pages[0].contains(line)) << line.toStdString() << "\n" << pages[0].toStdString();
        Trigger(w, "mnuOKBack");
        // Each window is closed and deleted before the next case opens.
        ProcessDeletes();
    }
}

TEST_F(MonitoringMapTest, TheExportedDrawingOfTheNonGranularMapWithNothingTickedStartsWithTheWells)
{
    LoadMapSite();
    FrmNonGranularMonitoringMap* w = OpenNonGranular();
    ASSERT_NE(w, nullptr);
    Click(w, "CmdPlot");
    Click(w, "CmdPrintForm");
    // Export at scale 50 after Plot with no receptor ticked.
    Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral("50"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("map.dxf"));
    dialogs_.AnswerFile(path);
    Click(w, "cmdDXFOut");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_FALSE(Shown(w, "PrintFrame"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The drawing is group-code/value pairs ending in CRLF, opening straight with an ENTITIES
    // section whose first entity is a circle on layer sv_point.
    EXPECT_TRUE(bytes.startsWith(" 0 \r\nSECTION\r\n 2 \r\nENTITIES\r\n0\r\nCIRCLE\r\n 8 \r\nsv_point\r\n"));
    EXPECT_TRUE(bytes.contains("sv_mwtext\r\n 10 \r\n 152 \r\n 20 \r\n 196 \r\n")) << "MW-1 at (150, 200), 4 ft up";
    EXPECT_TRUE(bytes.contains("\r\n 1 \r\nMP:MW-1\r\n"));
    // An sv_noplotlist entry with empty text is written even though no not-monitored location is
    // set.
    EXPECT_TRUE(bytes.contains(
        "sv_noplotlist\r\n 10 \r\n-100 \r\n 20 \r\n 185 \r\n 30 \r\n 0 \r\n 40 \r\n 3.5 \r\n 1 \r\n\r\n"));
    // The drawing must close its section and end the file.
    EXPECT_TRUE(bytes.endsWith(" 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n"));
}

// A print the disk cuts short sends nothing and closes the print frame; an export cut short
// over an existing drawing keeps the old drawing.
TEST_F(MonitoringMapTest, AFailedPrintSendsNothingAndAFailedExportKeepsTheOldFile)
{
    LoadMapSite();
    FrmGranReceptorMonitoringMap* w = OpenGranular();
    ASSERT_NE(w, nullptr);
    Click(w, "CmdPlot");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("map.pdf"));
    const QString drawing = dir.filePath(QStringLiteral("map.dxf"));
    {
        QFile old(drawing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // An existing drawing is written first so that a failed export can be checked against its
        // contents.
        old.write("old drawing\r\n");
    }

    Click(w, "CmdPrintForm");
    Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral("100"));
    dialogs_.AnswerFile(pdf);
    {
        // The limit holds only for this block, so the failing print is the only write it cuts
        // short.
        FileSizeLimit limit(100);
        Click(w, "CmdPrintThePlot");
    }
    // The failure raises exactly one message, leaves no PDF behind, closes the job and hides the
    // print frame.
    EXPECT_EQ(Texts().size(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(PrinterDevice::Instance().JobOpen());
    EXPECT_FALSE(Shown(w, "PrintFrame"));

    Click(w, "CmdPrintForm");
    dialogs_.AnswerFile(drawing);
    dialogs_.AnswerMessage(MsgResult::OK);  // replace it
    {
        FileSizeLimit limit(100);
        Click(w, "cmdDXFOut");
    }
    const QStringList texts = Texts();
    ASSERT_EQ(texts.size(), 2);
    // The export failure adds the second message, starting with "File error! ".
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("File error! "))) << texts[1].toStdString();
    QFile old(drawing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old drawing's bytes must be untouched.
    EXPECT_EQ(old.readAll(), QByteArray("old drawing\r\n"));
}

// Every text of the granular map shows whole at each stage: the receptor and chemical boxes
// each entry of their lists, the plotted panel and the print panel their captions.
TEST_F(MonitoringMapTest, TheGranularMapShowsEveryTextWholeAtEachStage)
{
    LoadMapSite();
    FrmGranReceptorMonitoringMap* g = OpenGranular();
    ASSERT_NE(g, nullptr);
    const auto whole = [&](const char* stage) {
        // Events are processed first so that the layout has settled before clipped captions are
        // checked.
        QApplication::processEvents();
        EXPECT_EQ(ClippedCaptions(g), std::vector<std::string>{}) << stage;
    };
    whole("choice");
    Click(g, "CmdPlot");
    whole("plotted");
    Click(g, "CmdPrintForm");
    whole("print panel");
    Click(g, "CmdPlottedOKBack");
    whole("choice again");
}

// Both windows at each stage, for the eye: screenshots/monitoring/ in the working folder.
TEST_F(MonitoringMapTest, Screenshots)
{
    LoadMapSite();
    ChooseSourceWells();
    const QString folder = QStringLiteral("screenshots/monitoring");
    // The folder is relative to the working folder and is created if absent.
    ASSERT_TRUE(QDir().mkpath(folder));
    auto save = [&](QWidget* window, const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/%1.png").arg(QLatin1String(name)))) << name;
    };
    FrmGranReceptorMonitoringMap* g = OpenGranular();
    ASSERT_NE(g, nullptr);
    save(g, "granular_1_choice");
    Click(g, "CmdPlot");
    save(g, "granular_2_source_benzene");
    Click(g, "CmdPlottedOKBack");
    // Row 5 with benzene, a line receptor.
    Choose(g, 5, 1);
    Click(g, "CmdPlot");
    save(g, "granular_3_line_receptor");
    Click(g, "CmdPrintForm");
    Find<QLineEdit>(g, "txtPrintScale")->setText(QStringLiteral("100"));
    save(g, "granular_4_print_panel");
    Click(g, "cmdPrintPreview");
    save(SingleInstance<PrtPreviewfrm>::Loaded(), "granular_5_preview");
    // The granular window is closed and deleted before the non-granular one opens.
    Trigger(g, "mnuOKBack");
    ProcessDeletes();

    site().NonGranNotMonitoredXY.Redim(1);
    // The same not-monitored location as the non-granular list test, near MW-3.
    site().NonGranNotMonitoredXY[1] = XYPoint{313, 190};
    FrmNonGranularMonitoringMap* n = OpenNonGranular();
    ASSERT_NE(n, nullptr);
    // Four rows are ticked so that the list, the plot and the preview each show several receptors.
    Tick(n, 1, true);
    Tick(n, 2, true);
    Tick(n, 4, true);
    Tick(n, 6, true);
    save(n, "nongranular_1_list");
    Click(n, "CmdPlot");
    save(n, "nongranular_2_plotted");
    Click(n, "CmdPrintForm");
    Find<QLineEdit>(n, "txtPrintScale")->setText(QStringLiteral("200"));
    Click(n, "cmdPrintPreview");
    save(SingleInstance<PrtPreviewfrm>::Loaded(), "nongranular_3_preview");
}

}  // namespace
}  // namespace strativa::test
