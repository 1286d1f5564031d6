/*
 * Builds the print menu window from twip positions: Print and Close in the window, and a frame
 * holding Select All, Clear All, a label and fifteen check boxes placed from a table. SetItems
 * records the report items and enables a box only where its item has a printer. Print gathers the
 * ticked, enabled items in the order of the given items, runs each inside one collecting print
 * job, then hides the window. Select All and Clear All change only enabled boxes. Errors during
 * Print are shown as number, comma and description.
 */
#include "report/summaries/frmmainformprintmenu.h"

#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace strativa {

namespace {

// The client area's size; the height is fixed, while the width is a minimum that grows when the
// frame is widened for long captions.
constexpr double kInnerWidth = 6915, kInnerHeight = 5910;  // twips
// The shared heights of every push button and every check box.
constexpr double kButtonHeight = 315, kBoxHeight = 285;

// The boxes by index: caption and place in the frame (left, top, width).
struct BoxPlace {
    const char* caption;
    double left, top, width;
};
// Indexed by box number: entry i becomes check box Check1_i and Check(i), so ReportItem::box must
// index this table. The order is not the screen order, which the top values give: index 3, Cover
// Page, at top 540, comes first, and index 13 at 4440 comes last.
const BoxPlace kBoxes[] = {
    {"Soil Gas Sample Data (Page 13)", 360, 3060, 3975},
    {"Groundwater Sample Data (Monitoring Wells) (Page 10)", 360, 2340, 4545},
    {"Soil Sample Data (Page 12)", 360, 2820, 4245},
    {"Cover Page", 120, 540, 2385},
    {"Strativa Receptor Summaries (Page 7)", 120, 1830, 4455},
    {"Site Hydrogeology / Bedrock Justification (Page 5)", 120, 1290, 4350},
    {"Water Sample Data (Water Supply Wells) (Page 11)", 360, 2580, 4575},
    {"Non-Granular Bedrock Groundwater Monitoring Plan (Page 22)", 90, 3600, 5385},
    {"Tier 2 Report - Bedrock Checklist", 120, 780, 4215},
    {"Preliminary Pathway Evaluation Requirements (Page 6)", 120, 1560, 4485},
    {"Strativa Data Summary (Page 4)", 120, 1050, 4215},
    {"List of Receptors (Page 24)", 90, 4140, 4215},
    {"Water Supply Wells, Water Monitoring Plan (Page 23)", 90, 3870, 4725},
    {"Possible Deficiencies (Page 25)", 90, 4440, 4725},
    {"Soil Gas Monitoring Plan Comments and Summary Table (Page 21)", 90, 3330, 5145},
};

}  // namespace

FrmMainFormPrintMenu::FrmMainFormPrintMenu()
    : WorkingWindow(QStringLiteral("FrmMainFormPrintMenu"), QStringLiteral("Strativa, Main Form Print Menu"))
{
    // Places a push button in twips at the common button height and gives it its object name.
    auto button = [this](QWidget* parent, const char* name, const char* caption, double left, double top,
                         double width) {
        auto* b = PlaceTwips(new QPushButton(QString::fromLatin1(caption), parent), left, top, width, kButtonHeight);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    CmdPrint = button(Client(), "CmdPrint", "Print", 150, 60, 1215);
    CmdClose = button(Client(), "CmdClose", "Close", 1440, 60, 1125);
    Frame1 = PlaceTwips(new QGroupBox(Client()), 90, 420, 6255, 5175);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    CmdSelectAll = button(Frame1, "CmdSelectAll", "Select All", 150, 180, 1425);
    CmdClearAll = button(Frame1, "CmdClearAll", "Clear All", 1650, 180, 1365);
    // The label sits at top 2130, between the general items (up to 1830) and the sampling result
    // boxes (from 2340), which are indented to left 360.
    PlaceTwips(
        AddLabel(QStringLiteral("Label1"),
                 QStringLiteral("Sampling Results (Monitoring Wells, Water Supply Wells,  Soil, Soil Gas)"), Frame1),
        150, 2130, 5310, 195);
    // Each box is named after its table index, so the names run Check1_0 to Check1_14.
    for (int i = 0; i < static_cast<int>(std::size(kBoxes)); ++i) {
        const BoxPlace& b = kBoxes[i];
        auto* box =
            PlaceTwips(new QCheckBox(QString::fromLatin1(b.caption), Frame1), b.left, b.top, b.width, kBoxHeight);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1.push_back(box);
    }
    connect(CmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(CmdSelectAll, &QPushButton::clicked, this, [this] { CmdSelectAll_Click(); });
    connect(CmdClearAll, &QPushButton::clicked, this, [this] { CmdClearALl_Click(); });
    // Every caption shown whole: a control narrower than its caption grows, and the frame and
    // the window with it.
    int right = 0;
    // Only direct children of the frame are measured, meaning the two buttons, the label and the
    // boxes; right ends as the furthest right edge in pixels.
    for (QWidget* control : Frame1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The size hint covers the caption text; a control is only ever widened, never shrunk.
        control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
        right = std::max(right, control->geometry().right());
    }
    // The frame keeps a margin of 120 twips to the right of its widest control.
    Frame1->resize(std::max(Frame1->width(), right + TwipsToPixelsX(120)), Frame1->height());
    // The window is at least the inner width, or 570 twips past the frame's right edge when that
    // is more; the height never changes.
    centralWidget()->setFixedSize(
        std::max(TwipsToPixelsX(kInnerWidth), Frame1->geometry().right() + TwipsToPixelsX(570)),
        TwipsToPixelsY(kInnerHeight));
    adjustSize();
    setWindowModality(Qt::ApplicationModal);
    // An empty list leaves every box disabled until the real items are given.
    SetItems({});
}

void FrmMainFormPrintMenu::SetItems(std::vector<ReportItem> items)
{
    // All boxes are disabled first, so a box left out of the new list stays disabled. Check uses
    // at(), so an item whose box index is outside 0 to 14 throws.
    items_ = std::move(items);
    for (QCheckBox* box : Check1)
        box->setEnabled(false);
    for (const ReportItem& item : items_)
        Check(item.box)->setEnabled(static_cast<bool>(item.print));
}

void FrmMainFormPrintMenu::StartUp(QWidget* owner)
{
    WindowMetrics::CentreOnScreen(this);
    // create() makes the native window exist so its handle can take the owner as transient parent;
    // this is done only when the owner has a handle. The modality comes from the constructor, and
    // show returns at once.
    if (owner && owner->windowHandle()) {
        create();
        if (QWindow* window = windowHandle()) window->setTransientParent(owner->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

void FrmMainFormPrintMenu::ShutDown()
{
    hide();
}

void FrmMainFormPrintMenu::cmdPrint_Click()
{
    BusyCursor busy(this);
    try {
        std::vector<const ReportItem*> ticked;
        // Print order follows items_, not the box indices. A ticked box whose item has no printer
        // is skipped.
        for (const ReportItem& item : items_)
            if (item.print && Check(item.box)->checkState() == Qt::Checked) ticked.push_back(&item);
        // With nothing ticked, no destination is asked for, but the menu is still hidden.
        if (!ticked.empty()) {
            PrinterDevice& printer = PrinterDevice::Instance();
            // The destination is asked for before any section runs; a cancel prints nothing.
            if (!printer.BeginCollecting()) return;
            try {
                for (const ReportItem* item : ticked)
                    item->print();
            } catch (...) {
                printer.EndCollecting();  // what was printed still reaches the file
                throw;
            }
            printer.EndCollecting();
        }
        // The cursor is restored before the menu hides. On an error, ShutDown is skipped, so the
        // menu stays open with its ticks.
        busy.Restore();
        ShutDown();
    } catch (const std::exception& e) {
        RestoreAllCursors(this);
        // This handler's own form: the number, a comma and two blanks, the description.
        const RuntimeError error = AsRuntimeError(e);
        MsgBox(QString::number(error.number()) + QStringLiteral(",  ") + error.description());
    }
}

void FrmMainFormPrintMenu::SetAll(bool ticked)
{
    // Disabled boxes keep whatever tick they had. Errors are shown in the text-comma-number form.
    RunReported(ErrorForm::TextCommaNumber, [this, ticked] {
        for (QCheckBox* box : Check1)
            if (box->isEnabled()) box->setChecked(ticked);
    });
}

void FrmMainFormPrintMenu::CmdSelectAll_Click()
{
    SetAll(true);
}

void FrmMainFormPrintMenu::CmdClearALl_Click()
{
    SetAll(false);
}

void FrmMainFormPrintMenu::cmdClose_Click()
{
    ShutDown();
}

bool FrmMainFormPrintMenu::Form_QueryUnload(bool byUser)
{
    return byUser;  // the close box is refused; the program's exit goes through
}

}  // namespace strativa
