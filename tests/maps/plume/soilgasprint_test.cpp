// The soil gas map on paper: the printed page read back from its PDF, the preview's page
// against the printed one, and screenshots of the window at each stage.

#include "contour/prtpreviewfrm.h"
#include "maps/plume/soilgascontouring.h"
#include "model/sitetag.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace strativa::test {
namespace {

// A PDF's first page as pixels.
QImage Rendered(const QString& pdf)
{
    const QString stem = pdf + QStringLiteral("-page");
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The window on the map site, opened from the main window: benzene over its target at SG-1
// and SG-2, toluene's maximum under its target (so its Plot is refused).
class SoilGasPrintTest : public ProgramTest {
protected:
    enum Chem { kBenzene = 0, kToluene = 1 };

    void LoadMapSite()
    {
        site() = MapSite();
        site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    }

    SoilGasContouring* Open()
    {
        Find(&main(), "CmdSoilGasContouring")->click();
        QApplication::processEvents();
        return SingleInstance<SoilGasContouring>::Loaded();
    }

    static void Click(SoilGasContouring* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static QLineEdit* Box(SoilGasContouring* w, const char* name) { return Find<QLineEdit>(w, name); }

    // The chemical chosen as the user chooses it, the range over every location typed, then
    // Plot pressed.
    static void PlotChem(SoilGasContouring* w, Chem chem)
    {
        if (!Find<QWidget>(w, "ChemFrame")->isVisible()) Click(w, "CmdPlotOKBack");
        auto* list = Find<QComboBox>(w, "CmboSGChemical");
        list->setCurrentIndex(chem);
        emit list->activated(chem);
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
        const char* texts[] = {"90", "310", "220", "330", "5", "5"};
        for (int i = 0; i < 6; ++i)
            Box(w, names[i])->setText(QString::fromLatin1(texts[i]));
        Click(w, "CmdPlot");
    }

    // The print panel open at 50 feet to the inch, centred or by a map point.
    static void OpenPrintPanel(SoilGasContouring* w, const std::optional<std::array<const char*, 6>>& mapPoint)
    {
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QStringLiteral("50"));
        Find<QRadioButton>(w, mapPoint ? "optPrintPlacement1_1" : "optPrintPlacement1_0")->setChecked(true);
        if (!mapPoint) return;
        for (int i = 0; i < 6; ++i)
            Find<QLineEdit>(w, QStringLiteral("Text4_%1").arg(i).toLatin1().constData())
                ->setText(QString::fromLatin1((*mapPoint)[static_cast<std::size_t>(i)]));
    }

    static void TickSources(SoilGasContouring* w)
    {
        for (const char* name : {"ChkPlotGWSource_0", "ChkPlotGWSource_1", "ChkPlotSoilSource_0"})
            Find<QCheckBox>(w, name)->setChecked(true);
    }

    static PrtPreviewfrm* Preview() { return SingleInstance<PrtPreviewfrm>::Loaded(); }
    static PrinterDevice& Printer() { return PrinterDevice::Instance(); }

    QTemporaryDir dir_;
};

// The page a Print sends: title, site line and caption always; the refusal only while the
// last Plot was refused, so a traced Plot after a refused one prints none.
TEST_F(SoilGasPrintTest, PrintWritesTheTitleSiteLineRefusalAndCaption)
{
    const QString refusal = QStringLiteral("maximum measured value < target level");
    struct Case {
        Chem chem;
        Orientation orientation;
        const char* title;
        bool refused;
        const char* pageSize;
    };
    const Case cases[] = {
        {kToluene, Orientation::Landscape, "Soil Gas Contours: Toluene(ug/m3)", true, "792 x 612"},
        {kBenzene, Orientation::Portrait, "Soil Gas Contours: Benzene(ug/m3)", false, "612 x 792"},
    };
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Printer().SetOrientation(c.orientation);
        PlotChem(w, c.chem);
        ASSERT_EQ(w->Plot().ContourDrawn, c.refused ? 0 : 1);
        OpenPrintPanel(w, {});
        const QString pdf = dir_.filePath(QStringLiteral("%1.pdf").arg(c.chem));
        dialogs_.AnswerFile(pdf);
        Click(w, "CmdPrintThePlot");
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(Printer().JobOpen());
        EXPECT_FALSE(Find<QWidget>(w, "PrintFrame")->isVisible()) << "the panel hides after a print";

        const QStringList pages = PdfPageTexts(pdf);
        ASSERT_EQ(pages.size(), 1);
        const QString& page = pages[0];
        for (const QString& line : {QString::fromLatin1(c.title), SiteTag(site()), QStringLiteral("1 inch = 50 feet")})
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
        EXPECT_EQ(page.contains(refusal), c.refused) << page.toStdString();
        const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Page size: +%1 pts \\(letter\\)").arg(QLatin1String(c.pageSize)))))
            << info.toStdString();
    }
}

// The preview and the print compose one page: pixel for pixel the same, contour labels
// included, though the program's random sequence has moved on between the two (the labels'
// vertices are picked once per Plot).
TEST_F(SoilGasPrintTest, PreviewShowsThePagePrinted)
{
    struct Case {
        const char* name;
        Chem chem;
        Orientation orientation;
        std::optional<std::array<const char*, 6>> mapPoint;  // else centred
    };
    const Case cases[] = {
        {"benzene centred portrait", kBenzene, Orientation::Portrait, {}},
        {"benzene by map point landscape",
         kBenzene,
         Orientation::Landscape,
         {{"200", "250", "5", "3", "0.25", "-0.5"}}},
        {"toluene refused centred landscape", kToluene, Orientation::Landscape, {}},
    };
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    TickSources(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printer().SetOrientation(c.orientation);
        PlotChem(w, c.chem);
        OpenPrintPanel(w, c.mapPoint);

        Click(w, "cmdPrintPreview");
        ASSERT_NE(Preview(), nullptr);
        EXPECT_TRUE(Preview()->isVisible());
        const RecordedPage previewed = Preview()->Recorded();
        EXPECT_EQ(previewed.orientation, c.orientation);
        const QString previewPdf = dir_.filePath(QStringLiteral("preview %1.pdf").arg(QLatin1String(c.name)));
        QString error;
        ASSERT_TRUE(Printer().WritePdf({previewed}, previewPdf, &error)) << error.toStdString();

        // The screen redrawn between the two takes numbers from the sequence for its labels.
        Find<QCheckBox>(w, "ChkPlotSources_0")->click();
        const QString printed = dir_.filePath(QStringLiteral("print %1.pdf").arg(QLatin1String(c.name)));
        dialogs_.AnswerFile(printed);
        Click(w, "CmdPrintThePlot");
        EXPECT_TRUE(Texts().isEmpty());
        ASSERT_TRUE(QFile::exists(printed));

        const QImage a = Rendered(previewPdf);
        const QImage b = Rendered(printed);
        ASSERT_FALSE(a.isNull());
        EXPECT_EQ(a.size(), b.size());
        EXPECT_TRUE(a == b) << "the preview and the print differ";
        const auto text = [](const QString& pdf) {
            return RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        };
        // Both hold the map: the locations' labels and the sources ticked.
        EXPECT_TRUE(text(printed).contains(QStringLiteral("SG-2:"))) << text(printed).toStdString();
        EXPECT_TRUE(text(printed).contains(QStringLiteral("GWS:"))) << text(printed).toStdString();
        EXPECT_EQ(text(previewPdf).toStdString(), text(printed).toStdString());
        Find<QCheckBox>(w, "ChkPlotSources_0")->click();
    }
}

// The window at each stage, for the eye: screenshots/soilgas/ in the working folder.
TEST_F(SoilGasPrintTest, Screenshots)
{
    LoadMapSite();
    const QString folder = QStringLiteral("screenshots/soilgas");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto save = [&](QWidget* window, const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/sg_%1.png").arg(QLatin1String(name)))) << name;
    };
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    save(w, "1_choosing");
    Click(w, "CmdSourcesPlotSelect");
    TickSources(w);
    save(w, "2_sources");
    Click(w, "cmdShowRange");
    PlotChem(w, kBenzene);
    ASSERT_EQ(w->Plot().ContourDrawn, 1);
    save(w, "3_plotted_with_sources");
    OpenPrintPanel(w, {});
    save(w, "4_print_frame");
    Click(w, "cmdPrintPreview");
    ASSERT_NE(Preview(), nullptr);
    save(Preview(), "5_preview");
    Click(w, "cmdPrintCancel");
    PlotChem(w, kToluene);
    save(w, "6_refused");
}

}  // namespace
}  // namespace strativa::test
