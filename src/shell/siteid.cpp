/*
 * Builds and runs the site identification window, which edits the project's SiteInfo record
 * through text boxes, two radio groups and two check boxes. The text boxes come from one table
 * that gives each box's frame, caption, position in twips and the SiteInfo member it edits.
 * LoadSiteID and SaveSiteID walk the same table, so box i always edits member i. After the layout
 * is built, frames too small for their boxes at the current font are grown, and the total growth
 * in grown_ enlarges the window in SizeForm. StartUp loads and shows the window; OK/Back saves
 * through StoreAndShutDown, and Cancel asks for confirmation before shutting down without saving.
 */
#include "shell/siteid.h"

#include "entry/common/gridtools.h"
#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/onelineedit.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "runtime/text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <iterator>
#include <vector>

namespace strativa {

namespace {

// The frames that hold text boxes.
enum Frame { Ids, Site, ResponsibleParty, Professional, DateSent };

// Each text box: its frame, caption and place (twips), and the SiteInfo field it edits.
struct TextField {
    // The object name given to the box.
    const char* control;
    const char* caption;
    Frame frame;
    int left, top, labelWidth, boxWidth;
    // A pointer to the SiteInfoRecord member, applied with .* on loading and saving.
    QString SiteInfoRecord::*field;
};

// The index into this table is the index into textBoxes_. Each entry's frame decides which frame
// holds its box, whatever its place in the table.
const TextField kTextFields[] = {
    {"txtLustNumber", "LUST No.", Ids, 120, 270, 900, 2100, &SiteInfoRecord::LustNumber},
    {"txtUSTRegNumber", "UST Registration No.", Ids, 3240, 270, 1740, 1800, &SiteInfoRecord::USTRegNumber},
    {"txtSiteName", "Site Name", Site, 120, 90, 1200, 3800, &SiteInfoRecord::SiteName},
    {"txtSiteAddress", "Site Address", Site, 120, 450, 1200, 3800, &SiteInfoRecord::SiteAddress},
    {"txtSiteCity", "City", Site, 120, 810, 1200, 3800, &SiteInfoRecord::SiteCity},
    {"txtRPName_0", "Name", ResponsibleParty, 120, 240, 1200, 3300, &SiteInfoRecord::RPName},
    {"txtRPName_1", "Phone #", ResponsibleParty, 4740, 240, 780, 1740, &SiteInfoRecord::RPPhone},
    {"txtRPAddress", "Mailing Address", ResponsibleParty, 120, 570, 1200, 5880, &SiteInfoRecord::RPAddress},
    {"txtRPCity", "City", ResponsibleParty, 120, 900, 1200, 2700, &SiteInfoRecord::RPCity},
    {"txtRpState", "State", ResponsibleParty, 4080, 900, 600, 900, &SiteInfoRecord::RPState},
    {"txtRPZip", "Zip", ResponsibleParty, 5640, 900, 420, 1200, &SiteInfoRecord::RPZip},
    {"txtGWPName", "Name", Professional, 120, 240, 1200, 3000, &SiteInfoRecord::GWPName},
    {"txtGWPNumber", "Certification No.", Professional, 4380, 240, 1440, 1440, &SiteInfoRecord::GWPCertNumber},
    {"txtGWpCompany", "Company", Professional, 120, 570, 1200, 3000, &SiteInfoRecord::GWPCompany},
    {"txtGWPPhone", "Phone #", Professional, 4380, 570, 1440, 1440, &SiteInfoRecord::GWPPhone},
    {"txtGWPAddress", "Address", Professional, 120, 900, 1200, 5880, &SiteInfoRecord::GWPAddress},
    {"txtGWPCity", "City", Professional, 120, 1230, 1200, 2700, &SiteInfoRecord::GWPCity},
    {"txtGWPState", "State", Professional, 4080, 1230, 600, 900, &SiteInfoRecord::GWPState},
    {"txtGWPZip", "Zip", Professional, 5640, 1230, 420, 1200, &SiteInfoRecord::GWPZip},
    {"txtRPSentDate", "To Responsible Party", DateSent, 120, 270, 1800, 1600, &SiteInfoRecord::RPSentDate},
    {"txtVEWBSentDate", "To VEWB", DateSent, 3900, 270, 1000, 1600, &SiteInfoRecord::AgencySentDate},
};
// Keeps the table and the header's array size in step; adding a field means changing both.
static_assert(std::size(kTextFields) == SiteID::kTextBoxCount);

// The height of one line of caption and box, in twips.
constexpr int kLineHeight = 285;
constexpr int kFrameGap = 60;  // between a box and the right edge of its frame

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

// A caption and its box on one line: the box as high as its text needs, the caption as high
// as the box so that the two texts stand on one line, and the box ending inside its frame.
QLineEdit* AddField(QWidget* frame, const TextField& f)
{
    // The caption comes from the table as Latin-1 text.
    auto* label = new QLabel(QString::fromLatin1(f.caption), frame);
    auto* box = new OneLineEdit(frame);
    box->setObjectName(QString::fromLatin1(f.control));
    // The box starts where its caption's width ends; for txtLustNumber that is 120 + 900 = 1020
    // twips.
    PlaceTwips(box, f.left + f.labelWidth, f.top, f.boxWidth, kLineHeight);
    // The box may not reach past the frame's contents less the gap. For txtRPAddress the box would
    // end at 1320 + 5880 = 7200 twips, while the 7260-twip frame less its 60-twip gap leaves at
    // most 7200, so any frame border shortens the box.
    const int right = std::min(box->geometry().right(), frame->contentsRect().right() - TwipsToPixelsX(kFrameGap));
    // The +1 is needed because QRect::right() is left + width - 1. The height grows to the box's
    // minimum size hint, so the text is never cut at a large font.
    box->setGeometry(box->x(), box->y(), right - box->x() + 1,
                     std::max(box->height(), box->minimumSizeHint().height()));
    PlaceTwips(label, f.left, f.top, f.labelWidth, kLineHeight);
    // The caption takes the box's final top and height, so both texts are centred on the same
    // line.
    label->setGeometry(label->x(), box->y(), label->width(), box->height());
    label->setBuddy(box);
    return box;
}

// Grows a frame whose boxes do not lie inside it with this font (below its caption, above
// its bottom edge) and moves what stands below it down by as much; the growth in pixels.
int GrowToHoldFields(QWidget* client, QGroupBox* frame)
{
    // Only the frame's own children count; the widgets inside a child are not measured.
    const QList<QWidget*> inside = frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (inside.isEmpty()) return 0;
    // Starts at the extremes the loop can only move inward: the frame's height for the top and
    // zero for the bottom.
    int top = frame->height();
    int bottom = 0;
    for (const QWidget* w : inside) {
        top = std::min(top, w->y());
        bottom = std::max(bottom, w->geometry().bottom());
    }
    // How far the highest child sits above the contents area (under the caption). For example,
    // contents starting at 20 with the top child at 14 gives down = 6.
    const int down = std::max(0, frame->contentsRect().top() - top);
    for (QWidget* w : inside)
        w->move(w->x(), w->y() + down);
    // How far the lowest child, after the shift, reaches below the contents. With its bottom at
    // 90, the shift of 6 and a contents bottom of 92, the frame grows 90 + 6 - 92 = 4 pixels.
    const int grow = std::max(0, bottom + down - frame->contentsRect().bottom());
    // When nothing sticks out at the bottom, the children may still have moved down, but the frame
    // keeps its size and 0 is returned.
    if (grow == 0) return 0;
    // Taken before the resize, so siblings are compared with the frame's old bottom edge.
    const int below = frame->geometry().bottom();
    frame->resize(frame->width(), frame->height() + grow);
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != frame && w->y() > below) w->move(w->x(), w->y() + grow);
    return grow;
}

}  // namespace

// The layout exists before the menu commands, which act on its widgets.
SiteID::SiteID() : WorkingWindow(QStringLiteral("SiteID"), QStringLiteral("LUST SITE IDENTIFICATION"))
{
    BuildLayout();
    AddMenuCommand(QStringLiteral("mnuCANCEL"), QStringLiteral("Cancel"), [this] { mnuCancel_Click(); });
    AddMenuCommand(QStringLiteral("mnuOKB"), QStringLiteral("OK/Back"), [this] { mnuOKB_Click(); });
}

void SiteID::BuildLayout()
{
    QWidget* client = Client();
    // The client area is fixed at 7845 by 6285 twips converted to pixels.
    client->setFixedSize(TwipsToPixelsX(7845), TwipsToPixelsY(6285));

    // The text boxes of a frame, created right after it so that the tab order follows the form.
    std::vector<QGroupBox*> fieldFrames;
    // Each call scans the whole table for the frame's fields, so the boxes of one frame are
    // created together, right after it.
    const auto addFields = [this, &fieldFrames](QGroupBox* frame, Frame which) {
        for (std::size_t i = 0; i < std::size(kTextFields); ++i)
            if (kTextFields[i].frame == which) textBoxes_[i] = AddField(frame, kTextFields[i]);
        fieldFrames.push_back(frame);
    };
    addFields(AddFrame(client, QStringLiteral("FraSiteIdentification"), QStringLiteral("SITE IDENTIFICATION"), 90, 30,
                       6900, 645),
              Ids);

    addFields(AddFrame(client, QStringLiteral("FraSite"), QString(), 90, 675, 5235, 1185), Site);

    auto* classification = new QLabel(QStringLiteral("Classification:"), client);
    PlaceTwips(classification, 5460, 780, 2200, kLineHeight);
    const QString risks[3] = {QStringLiteral("High Risk"), QStringLiteral("Low Risk"),
                              QStringLiteral("No Action Required")};
    // The group makes the three buttons exclusive, and each button's id equals the RiskClass value
    // it stands for.
    auto* riskGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        riskOptions_[i] = new QRadioButton(risks[i], client);
        riskOptions_[i]->setObjectName(QStringLiteral("RiskOptionBtn_%1").arg(i));
        // The buttons stand 300 twips apart, at 1080, 1380 and 1680.
        PlaceTwips(riskOptions_[i], 5460, 1080 + i * 300, 2300, kLineHeight);
        riskGroup->addButton(riskOptions_[i], i);
    }

    QGroupBox* revised =
        AddFrame(client, QStringLiteral("FraRevised"), QStringLiteral("Revised Tier 2 SCR?"), 135, 1890, 2085, 600);
    auto* revisedGroup = new QButtonGroup(this);
    const QString yesNo[2] = {QStringLiteral("Yes"), QStringLiteral("No")};
    for (int i = 0; i < 2; ++i) {
        // These buttons are children of FraRevised, a frame that is not passed to
        // GrowToHoldFields.
        revisedOptions_[i] = new QRadioButton(yesNo[i], revised);
        revisedOptions_[i]->setObjectName(QStringLiteral("OptT2Revised_%1").arg(i));
        PlaceTwips(revisedOptions_[i], 180 + i * 900, 270, 800, kLineHeight);
        revisedGroup->addButton(revisedOptions_[i], i);
    }

    auto* recommend = new QLabel(QStringLiteral("Recommend:"), client);
    PlaceTwips(recommend, 2535, 1950, 1400, kLineHeight - 30);
    tier3Check_ = new QCheckBox(QStringLiteral("Tier 3"), client);
    tier3Check_->setObjectName(QStringLiteral("Tier3Check"));
    PlaceTwips(tier3Check_, 2535, 2205, 1000, kLineHeight);
    corrActionCheck_ = new QCheckBox(QStringLiteral("Corrective Action"), client);
    corrActionCheck_->setObjectName(QStringLiteral("CorrActionCheck"));
    PlaceTwips(corrActionCheck_, 3600, 2205, 2000, kLineHeight);

    addFields(AddFrame(client, QStringLiteral("FraResponsibleParty"),
                       QStringLiteral("RESPONSIBLE PARTY IDENTIFICATION"), 90, 2520, 7260, 1230),
              ResponsibleParty);

    addFields(AddFrame(client, QStringLiteral("FraGWProfessional"),
                       QStringLiteral("CERTIFIED GROUNDWATER PROFESSIONAL"), 90, 3780, 7260, 1635),
              Professional);

    addFields(AddFrame(client, QStringLiteral("FraDateSent"), QStringLiteral("DATE SENT/GIVEN"), 90, 5445, 7260, 645),
              DateSent);

    // Top to bottom, so that a frame that grows moves only what stands below it.
    for (QGroupBox* frame : fieldFrames)
        grown_ += GrowToHoldFields(client, frame);
}

// Guarded runs the steps with errors reported in the TextCommaNumber form. The main window is
// hidden only after this window is shown.
void SiteID::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        SizeForm();
        LoadSiteID();
        show();
        HideMainWindow();
    });
}

void SiteID::SizeForm()
{
    // The inner area ends 250 twips below the date frame (lower by what the frames grew).
    const int inner = TwipsToPixelsY(5445 + 645 + 250) + grown_;
    centralWidget()->setFixedHeight(inner);
    // Fixes the client height first, so that adjustSize fits the window around it before the
    // window is centred.
    adjustSize();
    WindowMetrics::CentreOnScreen(this);
}

void SiteID::LoadSiteID()
{
    // Reads the project's record and writes nothing back; only SaveSiteID changes it.
    const SiteInfoRecord& info = CurrentProject().site.SiteInfo;
    for (std::size_t i = 0; i < std::size(kTextFields); ++i)
        textBoxes_[i]->setText(info.*kTextFields[i].field);
    // A class or answer out of range (only a damaged file holds one) selects nothing.
    if (info.RiskClass >= 0 && info.RiskClass <= 2) riskOptions_[info.RiskClass]->setChecked(true);
    if (info.RevisedSCR >= 0 && info.RevisedSCR <= 1) revisedOptions_[info.RevisedSCR]->setChecked(true);
    // Cleared first, so that any value other than 1 leaves a box unchecked.
    tier3Check_->setChecked(false);
    corrActionCheck_->setChecked(false);
    if (info.RecommendTier3 == 1) tier3Check_->setChecked(true);
    if (info.RecommendCorrAction == 1) corrActionCheck_->setChecked(true);
}

void SiteID::SaveSiteID()
{
    // Each text is trimmed and its double quotes replaced before it is stored.
    SiteInfoRecord& info = CurrentProject().site.SiteInfo;
    for (std::size_t i = 0; i < std::size(kTextFields); ++i)
        info.*kTextFields[i].field = GridTools::ReplaceDoubleQuotes(Trim(textBoxes_[i]->text()));
    // The value -1 stands for no button checked. The group is exclusive, so at most one index is
    // written.
    info.RiskClass = -1;
    for (int i = 0; i < 3; ++i)
        if (riskOptions_[i]->isChecked()) info.RiskClass = static_cast<std::int16_t>(i);
    info.RevisedSCR = -1;
    for (int i = 0; i < 2; ++i)
        if (revisedOptions_[i]->isChecked()) info.RevisedSCR = static_cast<std::int16_t>(i);
    // Stored as 1 or 0, the values LoadSiteID tests for.
    info.RecommendTier3 = tier3Check_->isChecked() ? 1 : 0;
    info.RecommendCorrAction = corrActionCheck_->isChecked() ? 1 : 0;
}

void SiteID::mnuOKB_Click()
{
    // SaveSiteID runs inside StoreAndShutDown, under the same error form as the other commands.
    StoreAndShutDown(ErrorForm::TextCommaNumber, [this] { SaveSiteID(); });
}

void SiteID::mnuCancel_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        const MsgResult answer =
            MsgBox(QStringLiteral("Do you want to ignore your changes and exit Site Indentification form?"),
                   MsgButtons::YesNo, QStringLiteral("Confirm Cancel"), 1);
        // Any answer but Yes leaves the window open with its edits.
        if (answer != MsgResult::Yes) return;
        // The busy cursor stays for the whole shutdown and goes when busy leaves scope.
        BusyCursor busy(this);
        ShutDown();
    });
}

}  // namespace strativa
