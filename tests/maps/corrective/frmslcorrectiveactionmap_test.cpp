// The soil leaching corrective-action map on the map site: its refusals, the Plot at the
// leaching defaults, the location labels, its settings through closing, saving and
// reloading, the printed page against the preview, the DXF file and screenshots.

#include "maps/corrective/frmslcorrectiveactionmap.h"

#include "contour/prtpreviewfrm.h"
#include "maps/corrective/slcampage.h"
#include "model/projectfile/projectfileio.h"
#include "model/sitetag.h"
#include "platform/picturebox.h"
#include "platform/recording.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "shell/projectload.h"
#include "support/fixedmetrics.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <vector>

namespace strativa::test {
namespace {

// Drives the corrective-action window only through its widgets, found by object name. dir_ holds
// the files each test writes and goes away with the fixture.
class CorrectiveMapTest : public ProgramTest {
protected:
    void LoadMapSite()
    {
        // Replaces the whole site with the shared map site before the LUST number is set. The
        // recompute must report no messages, or the test stops here.
        site() = MapSite();
        site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
        ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
    }

    // The click opens the window from the main one. Processing events and deletes lets it show, or
    // lets a refused start-up tear it down. The result is null unless the window is both loaded
    // and visible.
    FrmSLCorrectiveActionMap* Open()
    {
        Find<QPushButton>(&main(), "CmdSLCAM")->click();
        QApplication::processEvents();
        ProcessDeletes();
        FrmSLCorrectiveActionMap* w = SingleInstance<FrmSLCorrectiveActionMap>::Loaded();
        return w != nullptr && w->isVisible() ? w : nullptr;
    }

    static void Click(QWidget* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static QLineEdit* Box(QWidget* w, const char* name) { return Find<QLineEdit>(w, name); }

    // The range over every boring, 5 ft each way, then Plot.
    static void Plot(FrmSLCorrectiveActionMap* w)
    {
        // The names pair with the texts by index; Text2_0 is Minimum-X and Text2_7 the Y spacing,
        // as the reload test reads them back.
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
        const char* texts[] = {"40", "300", "120", "280", "5", "5"};
        for (int i = 0; i < 6; ++i)
            Box(w, names[i])->setText(QString::fromLatin1(texts[i]));
        Click(w, "cmdcontinue");
    }

    static void OpenPrintPanel(FrmSLCorrectiveActionMap* w, bool labels)
    {
        // A print scale of 50 is what makes the "1 inch = 50 feet" caption on the printed page.
        // Check1_0 decides whether the labels go to the print and the DXF file.
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
        Find<QCheckBox>(w, "Check1_0")->setChecked(labels);
    }

    static PrtPreviewfrm* Preview() { return SingleInstance<PrtPreviewfrm>::Loaded(); }
    static PrinterDevice& Printer() { return PrinterDevice::Instance(); }

    QTemporaryDir dir_;
};

TEST_F(CorrectiveMapTest, RefusesASiteWithoutSoilDataOrWithTooFewPoints)
{
    struct Case {
        const char* what;
        int borings;  // soil sample rows kept
        const char* message;
    };
    const Case cases[] = {
        {"no soil sample", 0, "No Soil sample data has been entered. Contouring cannot be done."},
        {"two rows of one boring", 2, "All chemicals have less than 3 data points. Cannot contour."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadMapSite();
        // Keeps only the first c.borings soil rows: 0 leaves no soil data at all, and 2 rows of
        // one boring leave every chemical under 3 points.
        site().NumSoilSamples = static_cast<std::int16_t>(c.borings);
        site().SoilSamples.RedimPreserve(c.borings);
        // The derived data is recomputed so the trimmed rows are what StartUp sees.
        ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
        // The main window is hidden first, so seeing it again proves the refusal brings it back.
        main().hide();
        // StartUp is called directly; after the refusal the window must not stay loaded and only
        // the one message may appear.
        SingleInstance<FrmSLCorrectiveActionMap>::Get().StartUp();
        ProcessDeletes();
        EXPECT_EQ(Texts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(SingleInstance<FrmSLCorrectiveActionMap>::Loaded(), nullptr);
        EXPECT_TRUE(main().isVisible());
    }
}

TEST_F(CorrectiveMapTest, ANewProjectsEmptyRangeIsRefusedOnPlot)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(w, "Text2_0")->text(), QString());
    EXPECT_FALSE(UserCloses(w));
    // With Minimum-X empty, Plot stops at the first box. The set-up frames stay shown and nothing
    // counts as plotted.
    Click(w, "cmdcontinue");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral(
                           "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter.")});
    EXPECT_TRUE(Find<QWidget>(w, "ContourFrame")->isVisible());
    EXPECT_TRUE(Find<QWidget>(w, "ReceptorTypeFrame")->isVisible());
    EXPECT_EQ(w->MapPlotted(), 0);
}

TEST_F(CorrectiveMapTest, PlotContoursAtTheDefaultsAndListsTheRest)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(w->MapPlotted(), 1);
    EXPECT_TRUE(Find<QWidget>(w, "PlotFrame")->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "ReceptorTypeFrame")->isVisible());
    const ReceptorPlumes& plot = w->Plot();
    ASSERT_GE(plot.NumPlumes, 1);
    // Plume 1 is labelled B:0.54, and N is the last chemical listed as not plotted.
    EXPECT_EQ(plot.PlumeLabels[1], QStringLiteral("B:0.54"));
    EXPECT_EQ(plot.NotPlottedList.back(), QStringLiteral("N: <3 data"));
    EXPECT_TRUE(plot.NotPlottedList.contains(QStringLiteral("E: SC<=TL")));
    EXPECT_TRUE(plot.NotPlottedList.contains(QStringLiteral("X: N/A")));
    EXPECT_TRUE(plot.NotPlottedList.contains(QStringLiteral("TEH-WO: N/A")));
    EXPECT_TRUE(plot.NotPlottedList.contains(QStringLiteral("TEH-D: <3 data")));
    // Each of the 7 chemicals is either plotted or listed with its reason, never both or neither.
    EXPECT_EQ(plot.NumPlumes + plot.NumNotPlotted(), 7);
    // The range is kept at the Plot.
    EXPECT_EQ(site().SLCAMInterpRange.MinX.value_or(QString()), QStringLiteral("40"));
    EXPECT_EQ(site().SLCAMInterpRange.YSpacing.value_or(QString()), QStringLiteral("5"));

    // The labels follow the check box at once, at the current view.
    const int n = CurrentProject().derived.NumSoilLocations;
    // One label per soil location, indexed 1..n, and all of them shown once plotted.
    ASSERT_EQ(w->PointLabels().Count(), n);
    auto shown = [&] {
        int count = 0;
        for (int i = 1; i <= n; ++i)
            count += w->PointLabels().Label(i)->isVisible() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), n);
    auto* labels = Find<QCheckBox>(w, "ChkPlotMWBHLabels");
    // Each click toggles the labels at once, without a redraw.
    labels->click();
    EXPECT_EQ(shown(), 0);
    labels->click();
    EXPECT_EQ(shown(), n);

    // OK/Back beside the map returns to the set-up commands; the map stays.
    Click(w, "cmdOkayBack");
    EXPECT_TRUE(Find<QWidget>(w, "ReceptorTypeFrame")->isVisible());
    EXPECT_EQ(w->MapPlotted(), 1);
    EXPECT_TRUE(Texts().isEmpty());
}

// After every redraw each shown location label has its top-left corner on its location's
// circle, as the picture's drawing under the window's transform puts it, and no label is
// shown without its circle.
TEST_F(CorrectiveMapTest, LocationLabelsFollowEveryRedraw)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    const DerivedData& derived = CurrentProject().derived;
    // The locations are copied from the derived data, so the check draws the same points the
    // window does.
    std::vector<MapPoint> locations;
    for (int i = 1; i <= derived.NumSoilLocations; ++i)
        locations.push_back({derived.SoilLocations[i].X, derived.SoilLocations[i].Y, derived.SoilLocations[i].Label});
    const int n = static_cast<int>(locations.size());
    ASSERT_EQ(w->PointLabels().Count(), n);

    // The labels shown, each checked against the circle the drawing sets for it; the number
    // of circles.
    auto labelsOnTheirCircles = [&] {
        // Redraws the map into a recording of the picture's scale size; the height is taken as a
        // magnitude since ScaleHeight can be negative. This finds where each location circle falls
        // under the window's current transform.
        const PlotTransform& xf = w->GetScreenTransform();
        const Surface& shown = w->Picture().Picture();
        FixedMetrics metrics;
        RecordingSurface picture(shown.ScaleWidth(), std::abs(shown.ScaleHeight()), metrics);
        SLCorrectiveMap::DrawScreenMap(picture, xf, w->Plot(), locations);
        std::vector<QPoint> circles;
        // Only circles with x2 of 60 count as location circles. Their centres are turned into
        // widget pixels so they compare with label positions.
        for (const DrawOp& op : picture.Page().ops)
            if (op.kind == DrawOp::Kind::Circle && op.x2 == 60)
                circles.push_back(w->Picture().ScaleToWidget(op.x1, op.y1).toPoint());
        std::vector<QPoint> labels;
        for (int i = 1; i <= n; ++i)
            if (QLabel* label = w->PointLabels().Label(i); label->isVisible()) labels.push_back(label->pos());
        const bool on = Find<QCheckBox>(w, "ChkPlotMWBHLabels")->isChecked();
        // The vectors must match in order: labels by location index, circles by drawing order.
        // With the box cleared, no label may show even though the circles are drawn.
        EXPECT_EQ(labels, on ? circles : std::vector<QPoint>{});
        return static_cast<int>(circles.size());
    };
    // A corner of the zoom box at a map point, in the picture's twips.
    auto press = [&](float x, float y) {
        // Map feet go to picture twips: DeviceX across, and PageHeight minus UpwardY down, since
        // picture y grows downward.
        const PlotTransform& xf = w->GetScreenTransform();
        w->PlotPicture_MouseDown(1, 0, xf.DeviceX(x), xf.PageHeight - xf.UpwardY(y));
    };
    auto drag = [&](float x, float y) {
        const PlotTransform& xf = w->GetScreenTransform();
        w->PlotPicture_MouseMove(1, 0, xf.DeviceX(x), xf.PageHeight - xf.UpwardY(y));
        // The release ends the box; the view only changes on the later Redraw click.
        w->PlotPicture_MouseUp(1, 0, 0, 0);
    };
    auto labelsBox = [&](bool on) {
        auto* box = Find<QCheckBox>(w, "ChkPlotMWBHLabels");
        // Clicks only when the box differs from the wanted state, so this sets the labels rather
        // than toggling them.
        if (box->isChecked() != on) box->click();
    };

    struct Case {
        const char* what;
        std::function<void()> redraw;
        int fewest, most;  // locations inside the view
    };
    // The cases run in order, each starting from the view and check box the one before left.
    const Case cases[] = {
        {"Zoom In on a box over the west half",
         [&] {
             // A box from (40, 280) to (170, 150) ft. Expecting 1 to n-1 locations inside proves
             // the zoom both keeps some labels and hides others.
             press(40, 280);
             drag(170, 150);
             Click(w, "cmdRedraw");
         },
         1, n - 1},
        {"Full Screen", [&] { Click(w, "cmdFulScrn"); }, n, n},
        {"Zoom In after a click without a drag: a 0.1 ft view",
         [&] {
             // A press and release at one point still zooms, to a 0.1 ft view that holds no
             // location. So no circle is drawn and every label must hide.
             press(41, 121);
             w->PlotPicture_MouseUp(1, 0, 0, 0);
             Click(w, "cmdRedraw");
         },
         0, 0},
        {"Full Screen with the labels cleared",
         [&] {
             labelsBox(false);
             Click(w, "cmdFulScrn");
         },
         n, n},
        {"Zoom In on the box again, the labels set after it",
         [&] {
             press(40, 280);
             drag(170, 150);
             Click(w, "cmdRedraw");
             // The labels are set after the redraw and must appear on the current view's circles
             // without another redraw.
             labelsBox(true);
         },
         1, n - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.redraw();
        const int inside = labelsOnTheirCircles();
        EXPECT_GE(inside, c.fewest);
        EXPECT_LE(inside, c.most);
    }
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(CorrectiveMapTest, PrintTextsAndRangeSurviveClosingSavingAndReloading)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    // The blanks around 50 are trimmed, and the double quote in map X is stored as two single
    // quotes.
    Box(w, "txtPrintScale")->setText(QStringLiteral(" 50 "));
    Box(w, "Text4_0")->setText(QStringLiteral("1\"2"));
    // The first OK/Back leaves the plot; the second closes the window, which is when the texts
    // reach the site.
    Click(w, "cmdOkayBack");
    Click(w, "cmdOKBACK");
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmSLCorrectiveActionMap>::Loaded(), nullptr);
    EXPECT_EQ(site().SLCAMMapCoordinates.PrintScale, QStringLiteral("50"));
    EXPECT_EQ(site().SLCAMMapCoordinates.MapX, QStringLiteral("1''2"));

    const QString path = dir_.filePath(QStringLiteral("site.sva"));
    // Saving and loading through the project file must keep the print texts and the interpolation
    // range that the reopened window shows.
    ProjectFile::SaveProject(site(), path);
    ASSERT_EQ(ProjectFile::LoadProject(CurrentProject(), path).messages, std::vector<QString>{});
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(w, "txtPrintScale")->text(), QStringLiteral("50"));
    EXPECT_EQ(Box(w, "Text4_0")->text(), QStringLiteral("1''2"));
    EXPECT_EQ(Box(w, "Text2_0")->text(), QStringLiteral("40"));
    EXPECT_EQ(Box(w, "Text2_7")->text(), QStringLiteral("5"));
    EXPECT_TRUE(Texts().isEmpty());
}

// The printed page read back, and the preview's page equal to it pixel for pixel.
TEST_F(CorrectiveMapTest, ThePrintedPageIsThePreviewsPage)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    OpenPrintPanel(w, true);
    Click(w, "cmdPrintPreview");
    ASSERT_NE(Preview(), nullptr);
    const QString previewPdf = dir_.filePath(QStringLiteral("preview.pdf"));
    QString error;
    // The preview's recorded page is written out before printing, so the two files come from
    // separate drawings.
    ASSERT_TRUE(Printer().WritePdf({Preview()->Recorded()}, previewPdf, &error)) << error.toStdString();
    Click(w, "cmdFulScrn");  // the screen's redraw between the two
    const QString printed = dir_.filePath(QStringLiteral("print.pdf"));
    // The file dialog is answered with the print path, so printing writes a PDF there.
    dialogs_.AnswerFile(printed);
    Click(w, "CmdPrintThePlot");
    EXPECT_TRUE(Texts().isEmpty());
    // After printing the job is closed and the print panel hidden.
    EXPECT_FALSE(Printer().JobOpen());
    EXPECT_FALSE(Find<QWidget>(w, "PrintFrame")->isVisible());

    const QStringList pages = PdfPageTexts(printed);
    ASSERT_EQ(pages.size(), 1);
    for (const QString& line : {QStringLiteral("13. Soil Leaching Corrective Action Map"), SiteTag(site()),
                                QStringLiteral("1 inch = 50 feet"), QStringLiteral("X: N/A"),
                                QStringLiteral("E: SC<=TL"), QStringLiteral("B:0.54"), QStringLiteral("SB-1")})
        EXPECT_TRUE(pages[0].contains(line)) << line.toStdString() << "\n" << pages[0].toStdString();
    const QImage a = PdfFirstPageImage(previewPdf);
    const QImage b = PdfFirstPageImage(printed);
    ASSERT_FALSE(a.isNull());
    // The first pages are rendered and compared whole, so any difference in placement or font
    // fails.
    EXPECT_TRUE(a == b) << "the preview and the print differ";
}

// The file: a circle per groundwater and soil sample row, no labels unless ticked, the
// titles with a single blank as the third.
TEST_F(CorrectiveMapTest, TheDxfFileCirclesEverySampleRow)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    // Writes one file with labels off and one with them on, each to its own path.
    for (const bool labels : {false, true}) {
        SCOPED_TRACE(labels ? "labels" : "no labels");
        OpenPrintPanel(w, labels);
        const QString path = dir_.filePath(labels ? QStringLiteral("labels.dxf") : QStringLiteral("plain.dxf"));
        dialogs_.AnswerFile(path);
        Click(w, "cmdDXFOut");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(Find<QWidget>(w, "PrintFrame")->isVisible());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Splits the DXF at CRLF; each line is checked in place.
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        int circles = 0, labelTexts = 0;
        QStringList titles;
        // The layer name sits two lines after an entity's name, and a title's text twelve lines
        // after. The bound keeps i + 2 and i + 3 inside the list.
        for (qsizetype i = 0; i + 3 < lines.size(); ++i) {
            if (lines[i] == QStringLiteral("CIRCLE") && lines[i + 2] == QStringLiteral("sv_point")) ++circles;
            if (lines[i] == QStringLiteral("TEXT") && lines[i + 2] == QStringLiteral("sv_mwtext")) ++labelTexts;
            if (lines[i] == QStringLiteral("TEXT") && lines[i + 2] == QStringLiteral("sv_titles"))
                titles.append(lines.value(i + 12));
        }
        // One circle per groundwater and soil sample row, not per location. With labels on, each
        // circle gets one label text.
        EXPECT_EQ(circles, site().NumGWSamples + site().NumSoilSamples);
        EXPECT_EQ(labelTexts, labels ? circles : 0);
        // The site tag title starts with two blanks and the third title is a single blank.
        EXPECT_EQ(titles, (QStringList{QStringLiteral("Strativa: Soil Leaching Corrective Action Map"),
                                       QStringLiteral("  ") + SiteTag(site()), QStringLiteral(" ")}));
    }
}

// The window plotted, for the eye: screenshots/corrective/.
TEST_F(CorrectiveMapTest, Screenshots)
{
    LoadMapSite();
    FrmSLCorrectiveActionMap* w = Open();
    ASSERT_NE(w, nullptr);
    const QString folder = QStringLiteral("screenshots/corrective");
    // The folder is made relative to the working directory if it is not there.
    ASSERT_TRUE(QDir().mkpath(folder));
    Plot(w);
    EXPECT_TRUE(w->grab().save(folder + QStringLiteral("/plotted.png")));
    OpenPrintPanel(w, true);
    Click(w, "cmdPrintPreview");
    ASSERT_NE(Preview(), nullptr);
    EXPECT_TRUE(Preview()->grab().save(folder + QStringLiteral("/preview.png")));
}

}  // namespace
}  // namespace strativa::test
