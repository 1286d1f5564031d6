// The soil vapour / plastic water line receptor map from the main window: its refusals, the
// Plot on the map site, the picture and its markers, the page, the file and the settings it
// keeps.

#include "contour/prtpreviewfrm.h"
#include "contour/receptormarkers.h"
#include "maps/receptorid/receptorwindowtest.h"
#include "maps/receptorid/soilvaporreceptid.h"
#include "model/projectfile/projectwriter.h"
#include "model/sitetag.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

class SoilVaporWindowTest : public ProgramTest {
protected:
    void LoadMapSite()
    {
        site() = MapSite();
        site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    }

    SoilVaporReceptID* Open()
    {
        Find(&main(), "cmdSoilVaporReceptorID")->click();
        QApplication::processEvents();
        return SingleInstance<SoilVaporReceptID>::Loaded();
    }

    static void Click(QWidget* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static QLineEdit* Box(QWidget* w, const char* name) { return Find<QLineEdit>(w, name); }

    static QStringList RangeTexts(QWidget* w)
    {
        QStringList texts;
        for (const char* name : {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"})
            texts << Box(w, name)->text();
        return texts;
    }

    // The type chosen as the user chooses it, the range over every boring typed, then Plot.
    static void PlotType(SoilVaporReceptID* w, int typeIndex, const QStringList& range = DefaultRange())
    {
        if (!Find<QWidget>(w, "ReceptorTypeFrame")->isVisible()) Click(w, "cmdOkayBack");
        auto* list = Find<QComboBox>(w, "CmbReceptor");
        list->setCurrentIndex(typeIndex);
        emit list->activated(typeIndex);
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
        for (int i = 0; i < 6; ++i)
            Box(w, names[i])->setText(range[i]);
        Click(w, "cmdcontinue");
    }
    static QStringList DefaultRange() { return {"50", "300", "130", "280", "4", "4"}; }

    static void OpenPrintPanel(SoilVaporReceptID* w)
    {
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
        Find<QRadioButton>(w, "optPrintPlacement1_0")->setChecked(true);
    }

    static std::vector<const QWidget*> Shown(const std::vector<MarkerLabel*>& labels)
    {
        std::vector<const QWidget*> shown;
        for (std::size_t i = 1; i < labels.size(); ++i)
            if (!labels[i]->isHidden()) shown.push_back(labels[i]);
        return shown;
    }

    QByteArray Exported(QWidget* w)
    {
        return ExportedThroughPanel(w, dialogs_, dir_.filePath(QStringLiteral("map.dxf")));
    }
    static QStringList Entities(const QByteArray& dxf) { return DxfEntityLayers(dxf); }
    static int Pixels(SoilVaporReceptID* w, QColor want) { return PixelsNear(w->Picture().Image(), want); }

    QTemporaryDir dir_;
};

// No soil sample, or no chemical of three points: one message, no window, the main window
// back, the saved print texts as they were.
TEST_F(SoilVaporWindowTest, RefusedWithoutSoilDataOrThreePoints)
{
    site().SVPWLRIDMapCoordinates.PrintScale = QStringLiteral("40");
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("No Soil sample data has been entered. Contouring cannot be done.")});

    LoadMapSite();
    site().SVPWLRIDMapCoordinates.PrintScale = QStringLiteral("40");
    site().NumSoilSamples = 2;  // two borings: no chemical reaches three locations
    ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("All chemicals have less than 3 data points. Cannot contour.")});
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<SoilVaporReceptID>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(site().SVPWLRIDMapCoordinates.PrintScale, QStringLiteral("40"));
}

// A new project opens with empty range and print boxes on "CSR"; the empty range is refused
// by the range check and nothing is plotted.
TEST_F(SoilVaporWindowTest, NewProjectOpensEmptyAndItsRangeIsRefused)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Soil Vapor/Plastic Water Line/Receptor Identification "));
    EXPECT_EQ(RangeTexts(w), QStringList({"", "", "", "", "", ""}));
    EXPECT_EQ(Box(w, "txtPrintScale")->text(), QString());
    EXPECT_EQ(Find<QComboBox>(w, "CmbReceptor")->currentText(), QStringLiteral("CSR"));
    EXPECT_EQ(Box(w, "Text1_5")->text(), QStringLiteral("60"));  // the feasible borings' box
    EXPECT_EQ(Box(w, "Text1_8")->text(), QStringLiteral("260"));
    EXPECT_FALSE(Box(w, "Text1_9")->text().isEmpty());
    Click(w, "cmdcontinue");
    EXPECT_EQ(Texts(), QStringList{QStringLiteral(
                           "Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter.")});
    EXPECT_EQ(w->GetPlotDone(), 0);
    EXPECT_TRUE(Find<QWidget>(w, "ContourFrame")->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "PlotFrame")->isVisible());
    EXPECT_FALSE(UserCloses(w));
}

// Each type plots its plumes and lists the others with their reasons; the range is stored
// with its adjusted spacings; the picture shows red plumes with green buffers.
TEST_F(SoilVaporWindowTest, PlotTracesEachTypeAndStoresTheRange)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    const struct {
        int index;
        const char* plumes;
        const char* notPlotted;
    } cases[] = {
        {0, "B,1.16|T,48", "E: TL>= SC|X: N/A|TEH-D: <3 data|TEH-WO: N/A|N: <3 data"},
        {3, "B,4.38", "T: TL>= SC|E: N/A|X: N/A|TEH-D: <3 data|TEH-WO: N/A|N: <3 data"},
        {4, "B,1.8", "T: TL>= SC|E: TL>= SC|X: N/A|TEH-D: <3 data|TEH-WO: N/A|N: <3 data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        PlotType(w, c.index, {"50", "300", "130", "280", "6", "4"});
        ASSERT_TRUE(Texts().isEmpty());
        ASSERT_EQ(w->GetPlotDone(), 1);
        QStringList labels;
        for (int k = 1; k <= w->Plot().NumPlumes; ++k)
            labels << w->Plot().PlumeLabels[k];
        EXPECT_EQ(labels.join('|'), QString::fromLatin1(c.plumes));
        EXPECT_EQ(w->Plot().NotPlottedList.join('|'), QString::fromLatin1(c.notPlotted));
        EXPECT_TRUE(Find<QWidget>(w, "PlotFrame")->isVisible());
        EXPECT_FALSE(Find<QWidget>(w, "ReceptorTypeFrame")->isVisible());
        // 250 / 6 is 41.67 intervals: 42, so 5.952381.
        EXPECT_EQ(Box(w, "Text2_5")->text(), QStringLiteral("5.952381"));
        EXPECT_EQ(site().SVPWLRIDInterpRange.XSpacing, QStringLiteral("5.952381"));
        EXPECT_EQ(site().SVPWLRIDInterpRange.MinX, QStringLiteral("50"));
        EXPECT_GT(Pixels(w, QColor(255, 0, 0)), 20);
        EXPECT_GT(Pixels(w, QColor(0, 255, 0)), 20);
    }
}

// The markers follow the type of the last Plot and the options: "No" hides them through
// Zoom In and Full Screen, "Yes" shows them again at once.
TEST_F(SoilVaporWindowTest, MarkersFollowTheOptions)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    PlotType(w, 0);
    ASSERT_EQ(w->GetPlotDone(), 1);
    ASSERT_EQ(Shown(w->PotentialMarkers().Labels).size(), 1u);
    EXPECT_EQ(w->PotentialMarkers().Labels[1]->text(), QStringLiteral("RES-1"));
    ASSERT_EQ(Shown(w->ActualMarkers().Labels).size(), 1u);
    EXPECT_EQ(w->ActualMarkers().Labels[1]->text(), QStringLiteral("BSMT-1"));

    Find<QRadioButton>(w, "OptPlotPotentRecept_1")->click();
    EXPECT_TRUE(Shown(w->PotentialMarkers().Labels).empty());
    Click(w, "cmdRedraw");
    EXPECT_TRUE(Shown(w->PotentialMarkers().Labels).empty());
    Click(w, "cmdFulScrn");
    EXPECT_TRUE(Shown(w->PotentialMarkers().Labels).empty());
    EXPECT_EQ(Shown(w->ActualMarkers().Labels).size(), 1u);
    Find<QRadioButton>(w, "OptPlotPotentRecept_0")->click();
    EXPECT_EQ(Shown(w->PotentialMarkers().Labels).size(), 1u);

    // The plastic water line: no potential receptor, the water line as the actual one.
    PlotType(w, 4);
    EXPECT_TRUE(Shown(w->PotentialMarkers().Labels).empty());
    ASSERT_EQ(Shown(w->ActualMarkers().Labels).size(), 1u);
    EXPECT_EQ(w->ActualMarkers().Labels[1]->text(), QStringLiteral("PWL-1"));
    EXPECT_TRUE(Texts().isEmpty());
}

// The printed page read back: the title of the type (the plastic water line's own), the site
// line, the caption and the chemicals not plotted; the preview composes the same page.
TEST_F(SoilVaporWindowTest, PrintedPageAndPreview)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    const struct {
        int index;
        const char* title;
    } cases[] = {
        {0, "Soil Vapor Receptor Identification Plume: Confined Space Residential"},
        {4, "Soil Receptor Identification Plume: Plastic Water Line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        PlotType(w, c.index);
        OpenPrintPanel(w);
        EXPECT_EQ(Find<QLabel>(w, "Label4")->text().left(15), QStringLiteral("Receptor Type: "));
        // Every print box shows its caption whole, under the group's own.
        EXPECT_EQ(ClippedCaptions(Find<QWidget>(w, "PrintFrame")), std::vector<std::string>{});
        Click(w, "cmdPrintPreview");
        PrtPreviewfrm* preview = SingleInstance<PrtPreviewfrm>::Loaded();
        ASSERT_NE(preview, nullptr);
        const RecordedPage previewed = preview->Recorded();
        const QString previewPdf = dir_.filePath(QStringLiteral("preview%1.pdf").arg(c.index));
        ASSERT_TRUE(PrinterDevice::Instance().WritePdf({previewed}, previewPdf, nullptr));

        const QString pdf = dir_.filePath(QStringLiteral("page%1.pdf").arg(c.index));
        dialogs_.AnswerFile(pdf);
        Click(w, "CmdPrintThePlot");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(PrinterDevice::Instance().JobOpen());
        EXPECT_FALSE(Find<QWidget>(w, "PrintFrame")->isVisible());
        const QStringList pages = PdfPageTexts(pdf);
        ASSERT_EQ(pages.size(), 1);
        QStringList expected = {QString::fromLatin1(c.title), SiteTag(site()), QStringLiteral("1 inch = 50 feet"),
                                QStringLiteral("X: N/A"), QStringLiteral("TEH-WO: N/A")};
        for (const QString& line : expected)
            EXPECT_TRUE(pages[0].contains(line)) << line.toStdString() << "\n" << pages[0].toStdString();
        EXPECT_EQ(RunTool(QStringLiteral("pdftotext"), {previewPdf, QStringLiteral("-")}).toStdString(),
                  RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).toStdString());
    }
}

// The print boxes decide what goes on the page and into the file: without "MW/BH Labels"
// no boring label on either, the points still circled.
TEST_F(SoilVaporWindowTest, PrintBoxesDecideLabelsAndReceptors)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    PlotType(w, 0);
    OpenPrintPanel(w);
    Find<QCheckBox>(w, "Check1_0")->setChecked(false);
    Find<QCheckBox>(w, "Check1_2")->setChecked(false);
    const QString pdf = dir_.filePath(QStringLiteral("page.pdf"));
    dialogs_.AnswerFile(pdf);
    Click(w, "CmdPrintThePlot");
    const QString page = PdfPageTexts(pdf).value(0);
    EXPECT_FALSE(page.contains(QStringLiteral("SB-1"))) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("RES-1"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("BSMT-1"))) << page.toStdString();

    OpenPrintPanel(w);
    const QStringList entities = Entities(Exported(w));
    EXPECT_FALSE(entities.contains(QStringLiteral("TEXT sv_mwtext")));
    EXPECT_TRUE(entities.contains(QStringLiteral("CIRCLE sv_point")));
    EXPECT_FALSE(entities.contains(QStringLiteral("LINE sv_potrecept")));
    EXPECT_TRUE(entities.contains(QStringLiteral("LINE sv_actrecept")));
    EXPECT_FALSE(Find<QWidget>(w, "PrintFrame")->isVisible()) << "the export hides the panel";
}

// The file through the frame: plumes, buffer circles in colour 6 on "sv_50ft", labels on
// "sv_context", one point per sample row, the titles; no plume, no contour entity.
TEST_F(SoilVaporWindowTest, ExportedFile)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    PlotType(w, 0);
    OpenPrintPanel(w);
    const QByteArray dxf = Exported(w);
    EXPECT_TRUE(Texts().isEmpty());
    const QStringList entities = Entities(dxf);
    EXPECT_TRUE(entities.contains(QStringLiteral("POLYLINE sv_contours")));
    EXPECT_TRUE(entities.contains(QStringLiteral("CIRCLE sv_50ft")));
    EXPECT_TRUE(dxf.contains("sv_50ft\r\n62\r\n 6 \r\n") || dxf.contains("sv_50ft\r\n62\r\n6\r\n"))
        << dxf.left(2000).toStdString();
    EXPECT_EQ(entities.count(QStringLiteral("CIRCLE sv_point")), site().NumSoilSamples + site().NumGWSamples);
    EXPECT_EQ(entities.count(QStringLiteral("TEXT sv_context")) > 0, true);
    EXPECT_EQ(entities.count(QStringLiteral("TEXT sv_titles")), 3);
    EXPECT_EQ(entities.count(QStringLiteral("TEXT sv_noplotlist")), w->Plot().NumNotPlotted());
    EXPECT_TRUE(dxf.contains("Soil Vapor Receptor Identification Plume: Confined Space Residential"));
    EXPECT_TRUE(dxf.contains("Receptor ID Map"));

    // A range wholly beyond the borings: nothing traced.
    PlotType(w, 0, {"1000", "1200", "1000", "1200", "20", "20"});
    ASSERT_EQ(w->Plot().NumPlumes, 0);
    OpenPrintPanel(w);
    const QStringList none = Entities(Exported(w));
    for (const char* kind : {"POLYLINE sv_contours", "CIRCLE sv_50ft", "TEXT sv_context"})
        EXPECT_FALSE(none.contains(QString::fromLatin1(kind))) << kind;
    EXPECT_EQ(none.count(QStringLiteral("TEXT sv_titles")), 3);
}

// OK/BACK stores the print texts trimmed with their quotes replaced; the next opening shows
// them and the range of the last Plot, also after the project is saved and read again.
TEST_F(SoilVaporWindowTest, SettingsSurviveClosingAndTheProjectFile)
{
    LoadMapSite();
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    PlotType(w, 1, {"50", "300", "130", "280", "40", "4"});
    Box(w, "txtPrintScale")->setText(QStringLiteral(" 60 "));
    Box(w, "Text4_0")->setText(QStringLiteral("1\"5"));
    Click(w, "cmdOkayBack");
    Click(w, "cmdOKBACK");
    ProcessDeletes();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(site().SVPWLRIDMapCoordinates.PrintScale, QStringLiteral("60"));
    EXPECT_EQ(site().SVPWLRIDMapCoordinates.MapX, QStringLiteral("1''5"));

    // Saved with the project and read back, then opened on the project read.
    const QString path = QStringLiteral("C:\\Sites\\Main Street.sva");
    const SiteData before = site();
    ProjectFile::LoadProjectBytes(CurrentProject(), path, ProjectFile::WriteProject(before, path));
    EXPECT_EQ(site().SVPWLRIDMapCoordinates, before.SVPWLRIDMapCoordinates);
    EXPECT_EQ(site().SVPWLRIDInterpRange, before.SVPWLRIDInterpRange);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(RangeTexts(w), QStringList({"50", "300", "130", "280", "41.66667", "3.947368"}));
    EXPECT_EQ(Box(w, "txtPrintScale")->text(), QStringLiteral("60"));
    EXPECT_EQ(Box(w, "Text4_0")->text(), QStringLiteral("1''5"));
    Click(w, "cmdOKBACK");
    ProcessDeletes();
    EXPECT_EQ(site().SVPWLRIDMapCoordinates, before.SVPWLRIDMapCoordinates);
    EXPECT_EQ(site().SVPWLRIDInterpRange, before.SVPWLRIDInterpRange);
}

// The window at each stage, for the eye: screenshots/receptorid/ in the working folder.
TEST_F(SoilVaporWindowTest, Screenshots)
{
    LoadMapSite();
    const QString folder = QStringLiteral("screenshots/receptorid");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto save = [&](QWidget* window, const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/sv_%1.png").arg(QLatin1String(name)))) << name;
    };
    SoilVaporReceptID* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w, "cmdShowRange");
    save(w, "1_range");
    PlotType(w, 0);
    ASSERT_EQ(w->GetPlotDone(), 1);
    save(w, "2_plotted_csr");
    const PlotTransform& xf = w->GetScreenTransform();
    w->PlotPicture_MouseDown(1, 0, xf.DeviceX(100), xf.PageHeight - xf.UpwardY(260));
    w->PlotPicture_MouseMove(1, 0, xf.DeviceX(220), xf.PageHeight - xf.UpwardY(170));
    w->PlotPicture_MouseUp(1, 0, 0, 0);
    Click(w, "cmdRedraw");
    save(w, "3_zoomed");
    OpenPrintPanel(w);
    save(w, "4_print_frame");
    Click(w, "cmdPrintPreview");
    ASSERT_NE(SingleInstance<PrtPreviewfrm>::Loaded(), nullptr);
    save(SingleInstance<PrtPreviewfrm>::Loaded(), "5_preview");
    Click(w, "cmdPrintCancel");
    PlotType(w, 4);
    save(w, "6_plastic_water_line");
    EXPECT_TRUE(Texts().isEmpty());
}

}  // namespace
}  // namespace strativa::test
