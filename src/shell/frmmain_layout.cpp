// The main window's frames and buttons at their designed positions (twips).

#include "platform/twips.h"
#include "shell/frmmain.h"

#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace strativa {

namespace {

// One button of a frame. separatorBelow adds a sunken line after the button, and that line takes
// kSeparatorPitch of the frame's height.
struct ButtonDef {
    const char* caption;
    const char* control;
    bool separatorBelow = false;
};

// Frame position and size in twips within the client area. Its buttons are stacked top-down in the
// order listed.
struct FrameDef {
    const char* name;
    const char* caption;
    int left, top, width, height;
    std::vector<ButtonDef> buttons;
};

// A button placed straight on the client area at its own position, always kLoneButtonHeight tall.
struct LoneButtonDef {
    const char* caption;
    const char* control;
    int left, top, width;
};

// The names must match the MainCommand entries, since the constructor looks each command's button
// up by name. Form_Load also finds FraGeneralContouring and FraGranularMWSelect here by name.
const std::vector<FrameDef>& Frames()
{
    static const std::vector<FrameDef> frames = {
        {"FraFile",
         "File",
         0,
         0,
         1095,
         2895,
         {{"New", "cmdNew"},
          {"Open", "cmdFileOpen", true},
          {"Save", "cmdSave"},
          {"Save As", "cmdSaveAs", true},
          {"Printer", "cmdPrinterSetUp", true},
          {"Exit", "cmdExit"}}},
        {"FraSiteID", "Site Identification", 1125, 0, 1410, 630, {{"Site ID", "cmdSiteID"}}},
        {"FraEnterData", "Enter Data", 1125, 630, 1410, 1065, {{"GW Data", "CmdGWData"}, {"Soil Data", "CmdSoilData"}}},
        {"FraDataAdjustment",
         "Data Adjustment",
         1125,
         1710,
         1410,
         1095,
         {{"GW", "CmdGWDataAdjustment"}, {"Soil", "cmdSoilDataValidation"}}},
        {"FraSoilGas",
         "Soil Gas",
         1125,
         2835,
         1425,
         1050,
         {{"Soil Gas Data", "CmdSoilGasData"}, {"S.G. Methods", "CmdSoilGasMethods"}}},
        {"FraQuestions",
         "Questions",
         2550,
         0,
         1650,
         2895,
         {{"General", "CmdGeneralQuestions"},
          {"GW Ingestion", "CmdGWIQuestions"},
          {"VES Receptors", "CmdVESReceptors"},
          {"Soil: Soil Gas", "CmdSoilSoilGasQuestions"},
          {"Plastic Water Line", "CmdPlasticWaterLineQuestions"},
          {"SW: Designated", "CmdSWDUQuestions"},
          {"SW: General", "CmdSWBGUQuestions"}}},
        {"FraJustification",
         "",
         2550,
         3360,
         1635,
         1050,
         {{"Data Just.", "CmdTier2DataJustification"}, {"Bedrock Just.", "CmdBedrockJustification"}}},
        {"FraReceptorID",
         "Receptor ID",
         4200,
         0,
         1725,
         1410,
         {{"GW to PWL/SWB", "CmdGWtoPWLRECEPTID"},
          {"Groundwater Vapor", "CmdGWVaporReceptID"},
          {"Soil Vapor/PWL", "cmdSoilVaporReceptorID"}}},
        {"FraReceptors",
         "Receptors",
         4200,
         1395,
         1725,
         1560,
         {{"Water Supply Wells", "CmdGWIReceptors"},
          {"Vapor", "CmdVaporReceptors"},
          {"Plastic Water Line", "CmdPWLReceptors"},
          {"Surface Water", "CmdSWBReceptors"}}},
        {"FraGranularMWSelect",
         "Granular MW Select",
         4200,
         2970,
         1725,
         1425,
         {{"T and G/Sen Wells", "CmdPGWSMWSelect"},
          {"Receptor Details", "CmdGranBedGWReceptDetails"},
          {"Monitoring Maps", "CmdGranReceptorMonMap"}}},
        {"FraNonGranular",
         "Non-Granular",
         5940,
         0,
         1545,
         1005,
         {{"Monitoring Plan", "CmdNonGranGWMonPlan"}, {"Monitoring Map", "CmdNonGranMonitoringMap"}}},
        {"FraPathwayEvaluation",
         "Pathway Evaluation",
         5940,
         1215,
         2040,
         1770,
         {{"Soil Leaching", "CmdRCGWSLGWI"},
          {"Water Supply Wells", "CmdWSSWells"},
          {"GW Ingest, PWL, SWB", "CmdGWIngestion"},
          {"Groundwater Vapor", "CmdGWVaporRiskClass"},
          {"Soil Vapor/PWL", "CmdSVSoilPWLRiskClass"}}},
        {"FraGWMonitoringPlan", "GW Monitoring Plan", 5940, 3000, 2010, 600, {{"Granular", "CmdGranGWMonPlan"}}},
        {"FraCorrectiveActionMap", "Corrective Action Map", 5940, 3600, 2040, 615, {{"Soil Leaching", "CmdSLCAM"}}},
        {"FraSoilGasMonitoringPlan",
         "Soil Gas Monitoring Plan",
         5940,
         4230,
         2055,
         885,
         {{"Summary Table", "cmdSoilGasMPTable"}, {"Comments/Justification", "cmdSoilGasMonitoringPlan"}}},
        {"FraGeneralContouring",
         "General Contouring",
         7500,
         0,
         1590,
         1230,
         {{"Groundwater", "CmdGWPlumeContour"},
          {"Soil", "CmdSoilPlumeContouring"},
          {"Soil Gas", "CmdSoilGasContouring"}}},
    };
    return frames;
}

// A lone button's left edge also picks its column: About at 135 falls in column 0, Maximums at
// 1170 in 1, Prelim. Pathway at 2610 in 2, and Deficiencies at 8040 in 5.
const std::vector<LoneButtonDef>& LoneButtons()
{
    static const std::vector<LoneButtonDef> buttons = {
        {"About", "cmdAbout", 135, 3030, 825},
        {"Maximums", "CmdMaximums", 1170, 3960, 1320},
        {"Prelim. Pathway", "CmdPrelimPathwayEval", 2610, 2970, 1530},
        {"Deficiencies", "CmdDeficiencies", 8040, 1290, 1440},
        {"Print Menu", "CmdMainFormPrintMenu", 8040, 1650, 1440},
    };
    return buttons;
}

constexpr int kCaptionHeight = 240;  // room for a frame's caption
constexpr int kSeparatorPitch = 90;  // room for a separator line between buttons
// Caps the pitch so that buttons in a tall frame with few entries do not stretch past 390 twips.
constexpr int kMaxButtonPitch = 390;
constexpr int kButtonGap = 30;
constexpr int kLoneButtonHeight = 345;

// The left edges of the layout's columns of frames, left to right.
constexpr int kColumnLefts[] = {0, 1125, 2550, 4200, 5940, 7500};

// The column of a frame or a lone button: the last one that starts at or before it.
int ColumnOf(int left)
{
    // Relies on kColumnLefts being ascending. For example, 4200 gives column 3, 8040 gives column
    // 5, and 135 gives column 0.
    int column = 0;
    for (int i = 0; i < static_cast<int>(std::size(kColumnLefts)); ++i)
        if (kColumnLefts[i] <= left) column = i;
    return column;
}

// The pixels a button lacks to show its caption whole with the style's margins.
int CaptionShortfall(const QPushButton* button)
{
    // The caption's advance plus the button margin and two frame widths, minus the button's
    // current width. The result is in pixels, not twips, and is 0 when the caption already fits.
    const QStyle* style = button->style();
    const int room = button->fontMetrics().horizontalAdvance(button->text()) +
                     style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return std::max(0, room - button->width());
}

}  // namespace

void FrmMain::BuildLayout()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);

    // Everything at its designed place first; a column whose captions do not fit with this
    // font grows, and the columns right of it move over.
    std::vector<std::pair<QWidget*, int>> placed;  // frame or lone button, and its column
    // One entry per column, in pixels: the largest shortfall among the buttons of that column.
    std::vector<int> grow(std::size(kColumnLefts), 0);
    const auto measure = [&grow](const QPushButton* button, int column) {
        grow[column] = std::max(grow[column], CaptionShortfall(button));
    };
    for (const FrameDef& f : Frames()) {
        QGroupBox* frame =
            AddFrame(QString::fromLatin1(f.name), QString::fromLatin1(f.caption), f.left, f.top, f.width, f.height);
        placed.emplace_back(frame, ColumnOf(f.left));
        int separators = 0;
        for (const ButtonDef& b : f.buttons)
            separators += b.separatorBelow ? 1 : 0;
        const int n = static_cast<int>(f.buttons.size());
        // The space left after the caption, the bottom gap and the separators is split evenly,
        // capped at kMaxButtonPitch. Each listed frame has at least one button, so n is not zero.
        // For File: (2895 - 240 - 30 - 3 * 90) / 6 = 392, so the pitch is 390. For Questions: 2625
        // / 7 = 375.
        const int pitch =
            std::min(kMaxButtonPitch, (f.height - kCaptionHeight - kButtonGap - separators * kSeparatorPitch) / n);
        int top = kCaptionHeight;
        for (const ButtonDef& b : f.buttons) {
            // Buttons are inset 120 twips on each side and are pitch minus kButtonGap tall, which
            // leaves a 30-twip gap. For example, the File buttons are 360 twips tall.
            measure(AddButton(frame, QString::fromLatin1(b.control), QString::fromLatin1(b.caption), 120, top,
                              f.width - 240, pitch - kButtonGap),
                    ColumnOf(f.left));
            top += pitch;
            if (b.separatorBelow) {
                auto* line = new QFrame(frame);
                line->setFrameShape(QFrame::HLine);
                line->setFrameShadow(QFrame::Sunken);
                // The line is inset 60 twips on each side and fills the separator's room less 15
                // twips.
                PlaceTwips(line, 60, top, f.width - 120, kSeparatorPitch - 15);
                top += kSeparatorPitch;
            }
        }
    }
    for (const LoneButtonDef& b : LoneButtons()) {
        QPushButton* button = AddButton(client_, QString::fromLatin1(b.control), QString::fromLatin1(b.caption), b.left,
                                        b.top, b.width, kLoneButtonHeight);
        placed.emplace_back(button, ColumnOf(b.left));
        measure(button, ColumnOf(b.left));
    }

    std::vector<int> shift(grow.size(), 0);
    // Each column moves right by the growth of every column to its left. For example, grow = {0,
    // 12, 0, 5, 0, 0} gives shift = {0, 0, 12, 12, 17, 17}.
    for (std::size_t i = 1; i < grow.size(); ++i)
        shift[i] = shift[i - 1] + grow[i - 1];
    for (auto [widget, column] : placed) {
        // The left edge moves by shift and the right edge by shift plus grow. Every frame and lone
        // button of a column thus moves by the same amount and widens by the column's own growth.
        widget->setGeometry(widget->geometry().adjusted(shift[column], 0, shift[column] + grow[column], 0));
        // A frame's buttons and separator lines widen with it.
        if (qobject_cast<QGroupBox*>(widget))
            for (QWidget* inside : widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                inside->resize(inside->width() + grow[column], inside->height());
    }
    // The designed 10815 by 6555 twips in pixels, with the width enlarged by the total growth of
    // all columns: shift.back() plus grow.back().
    client_->setMinimumSize(TwipsToPixelsX(10815) + shift.back() + grow.back(), TwipsToPixelsY(6555));
}

QGroupBox* FrmMain::AddFrame(const QString& name, const QString& caption, int left, int top, int width, int height)
{
    auto* frame = new QGroupBox(caption, client_);
    frame->setObjectName(name);
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

QPushButton* FrmMain::AddButton(QWidget* parent, const QString& control, const QString& caption, int left, int top,
                                int width, int height)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(control);
    PlaceTwips(button, left, top, width, height);
    return button;
}

}  // namespace strativa
