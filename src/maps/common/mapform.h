#pragma once
// The frame every map window stands on: the picture with its rubber-band zoom box and the
// coordinate readout, Full Screen and Zoom through the window's redraw, the data-range
// panel, the print panel (scale, placement, printer shifts, printer setup, preview, print),
// the DXF export and the refusal of the close box. A map window fills in what it draws,
// prints and writes; the differences between the windows are data (MapFormMembers). The
// frame also holds the labels of the map's points laid over the picture (MapPointLabels).

#include "contour/contourtypes.h"
#include "maps/common/mapextents.h"
#include "maps/common/pointlabels.h"
#include "maps/common/zoombox.h"
#include "platform/surface.h"
#include "platform/workingwindow.h"
#include "runtime/errors.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace strativa {

class DxfWriter;
class PictureBox;
class Surface;
struct PrintFrameTexts;
struct PrintPlacement;

// What one map window's frame says and does differently.
struct MapFormMembers {
    QString name;                                         // the window's objectName
    QString caption;                                      // its title
    QString printFrameCaption;                            // "Print the Ground Water Plume"
    QString placementCaption;                             // "Plot Placement" or "Select Plot Placement"
    float smallestSide = MapForm::kReceptorSmallestSide;  // of a zoomed view, feet
    bool exportHidesPrintFrame = true;
    bool printFailureHidesPrintFrame = false;
    // The message of a failed Full Screen or Zoom, Print, Preview and DXF export.
    ErrorForm viewErrors = ErrorForm::TextCommaNumber;
    ErrorForm printErrors = ErrorForm::NumberBlankText;
    ErrorForm previewErrors = ErrorForm::NumberBlankText;
    ErrorForm exportErrors = ErrorForm::TextCommaNumber;
    // A DXF file that could not be written: the prefix, the description, the separator and
    // the number.
    QString fileErrorPrefix = QStringLiteral("File error! ");
    QString fileErrorSeparator = QStringLiteral(", ");
    QString pictureName = QStringLiteral("PlotPicture");
    // The labels of the map's points over the picture ("MWlbl"; none when empty) and their colour.
    QString pointLabelName;
    std::int32_t pointLabelColour = RGB(0, 0, 0);
};

class MapFormWindow : public WorkingWindow {
    Q_OBJECT
public:
    explicit MapFormWindow(const MapFormMembers& members);

    // The frame's commands (named as the windows name their buttons).
    void cmdFulScrn_Click();
    void cmdRedraw_Click();
    void cmdPrint_Click();
    void cmdPrintCancel_Click();
    void cmdPrintPreview_Click();
    void CmdPrintThePlot_Click();
    void cmdPrinterSetup_Click();
    void cmdDXFOut_Click();
    void cmdCloseInterpRange_Click();
    void PlotPicture_MouseDown(int button, int shift, float x, float y);
    void PlotPicture_MouseMove(int button, int shift, float x, float y);
    void PlotPicture_MouseUp(int button, int shift, float x, float y);

    // Asks for the file and writes it; WriteDXFFile writes the section frame around the
    // window's entities at the print scale of the panel.
    void ExportDXF();
    void WriteDXFFile(const QString& path);

    // The preview and the print of the page: the panel checked, the page placed at the
    // window's print extent and composed by the window.
    void PrintPreview();
    void PrintPlot();

    // What tests and the window read back.
    const ZoomBox& GetZoomBox() const { return zoomBox_; }
    const MapViewExtents& GetViewWindow() const { return ViewWindow; }
    const PlotTransform& GetScreenTransform() const { return ScreenTransform; }
    std::int16_t GetPlotDone() const { return PlotDone; }
    PictureBox& Picture() { return *PlotPicture; }
    // The labels of the map's points laid over the picture.
    MapPointLabels& PointLabels() { return *pointLabels_; }
    const MapPointLabels& PointLabels() const { return *pointLabels_; }

protected:
    // The window's redraw: 1 the full extent, 2 the zoom box, any other the same view.
    virtual void Scaling_PlotOnScreen(std::int16_t mode) = 0;
    // The view window from the zoom box, with the window's smallest side.
    virtual void ZoomScaling();
    // The view of a redraw: mode 1 the full view given, mode 2 the zoom box, any other the
    // view as it is.
    void ChooseView(std::int16_t mode, const ExtentsRecord& full);
    // The line of the print panel that names what will be printed.
    virtual QString PrintedItemText() const = 0;
    // The box the page is placed by: centred in it, or by the map point typed.
    virtual ExtentsRecord PrintExtent() const = 0;
    // The page on the printer or the preview, after the transform is set. Some maps show
    // more on the preview than they print.
    enum class PageTarget { Printer, Preview };
    virtual void ComposePage(Surface& device, const PlotTransform& xf, PageTarget target) = 0;
    virtual void WriteDXFEntities(DxfWriter& dxf, float feetPerInch) = 0;
    // The frame of the data-range panel is shown (the windows with a second panel in its
    // place hide that one too).
    virtual void cmdShowRange_Click();

    // The frame's layout once the window is sized: the picture from its design left and top
    // to 100 twips short of the right and bottom edges, the readout right-aligned with it, the
    // print panel at the top left.
    void PlaceControls(double pictureLeft, double pictureTop, double readoutTop);
    // The print panel's boxes as the checks read them.
    PrintFrameTexts PrintFrameNow() const;
    // The printer shift boxes show the pair of the printer's orientation.
    void ShowPrinterShifts();
    // The panels of commands beside the picture: a button of a panel, and the panel's
    // controls (each with its height in twips) stacked from the top, all as wide as the
    // widest caption needs and at least the design width. Returns the panel's width.
    static constexpr double kButtonHeight = 375;
    static QPushButton* PanelButton(QWidget* panel, const QString& name, const QString& caption);
    static double StackPanel(QWidget* panel, const std::vector<std::pair<QWidget*, double>>& controls);

    // The preview window goes with the map window that showed it.
    static void UnloadPreview();

    // The box that holds the window's own print options (check boxes or option buttons).
    QGroupBox* PrintOptionsFrame() const { return printOptions_; }
    // Places the print options row by row under the box's caption, each as wide as its text
    // needs, and makes the box (and the print frame, whose buttons move down with it) tall
    // enough for the rows.
    void PlacePrintOptionRows(const std::vector<std::vector<QWidget*>>& rows);

    PictureBox* PlotPicture = nullptr;
    QLineEdit* XYLOCText = nullptr;
    QGroupBox* ContourFrame = nullptr;
    QGroupBox* PrintFrame = nullptr;
    QLineEdit* txtPrintScale = nullptr;
    std::array<QRadioButton*, 2> optPrintPlacement1{};
    std::array<QLineEdit*, 6> Text4{};
    QLabel* Label4 = nullptr;

    std::int16_t ZoomDragging = 0;
    std::int16_t PlotDone = 0;
    PlotTransform ScreenTransform;
    MapViewExtents ViewWindow;

private:
    // Full Screen (1) and Zoom In (2): the window's redraw, then the point labels placed for
    // the view it drew, so that none is left where the last view had it.
    void Redraw(std::int16_t mode);
    void BuildPrintFrame();
    PrintPlacement PlacementNow() const;
    // Checks the panel (its message shown when it fails, the refused box then selected). A
    // box past the single range fails the check with an overflow, reported in the command's
    // message form with the box and its limit.
    bool PrintFrameValid(ErrorForm form);
    // The same with the check given: the check shows its message and returns the refused box.
    using PanelCheck = std::optional<int> (*)(const PrintFrameTexts& frame, std::int16_t& ok, ErrorForm form);
    bool PanelValid(ErrorForm form, PanelCheck check);

    MapFormMembers members_;
    ZoomBox zoomBox_;
    QGroupBox* printOptions_ = nullptr;
    std::unique_ptr<MapPointLabels> pointLabels_;
};

}  // namespace strativa
