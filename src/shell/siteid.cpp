#include "shell/siteid.h"

#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "runtime/text.h"
#include "entry/common/gridtools.h"
#include "shell/mainglobal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>

namespace strativa {

namespace {

// Each text box and the SiteInfo field it edits.
struct TextField {
    const char* control;
    QString SiteInfoRecord::*field;
};

const TextField kTextFields[] = {
    {"txtLustNumber", &SiteInfoRecord::LustNumber},
    {"txtUSTRegNumber", &SiteInfoRecord::USTRegNumber},
    {"txtSiteName", &SiteInfoRecord::SiteName},
    {"txtSiteAddress", &SiteInfoRecord::SiteAddress},
    {"txtSiteCity", &SiteInfoRecord::SiteCity},
    {"txtRPName_0", &SiteInfoRecord::RPName},
    {"txtRPName_1", &SiteInfoRecord::RPPhone},
    {"txtRPAddress", &SiteInfoRecord::RPAddress},
    {"txtRPCity", &SiteInfoRecord::RPCity},
    {"txtRpState", &SiteInfoRecord::RPState},
    {"txtRPZip", &SiteInfoRecord::RPZip},
    {"txtGWPName", &SiteInfoRecord::GWPName},
    {"txtGWPNumber", &SiteInfoRecord::GWPCertNumber},
    {"txtGWpCompany", &SiteInfoRecord::GWPCompany},
    {"txtGWPPhone", &SiteInfoRecord::GWPPhone},
    {"txtGWPAddress", &SiteInfoRecord::GWPAddress},
    {"txtGWPCity", &SiteInfoRecord::GWPCity},
    {"txtGWPState", &SiteInfoRecord::GWPState},
    {"txtGWPZip", &SiteInfoRecord::GWPZip},
    {"txtRPSentDate", &SiteInfoRecord::RPSentDate},
    {"txtVEWBSentDate", &SiteInfoRecord::AgencySentDate},
};

constexpr int kLineHeight = 285;

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                    int height)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    PlaceTwips(frame, left, top, width, height);
    return frame;
}

}  // namespace

SiteID::SiteID()
{
    setObjectName(QStringLiteral("SiteID"));
    setWindowTitle(QStringLiteral("LUST SITE IDENTIFICATION"));
    BuildLayout();
    QAction* cancel = menuBar()->addAction(QStringLiteral("Cancel"));
    cancel->setObjectName(QStringLiteral("mnuCANCEL"));
    connect(cancel, &QAction::triggered, this, [this] { mnuCancel_Click(); });
    QAction* ok = menuBar()->addAction(QStringLiteral("OK/Back"));
    ok->setObjectName(QStringLiteral("mnuOKB"));
    connect(ok, &QAction::triggered, this, [this] { mnuOKB_Click(); });
}

QLineEdit* SiteID::AddField(QWidget* parent, const QString& control, const QString& caption, int left, int top,
                            int labelWidth, int boxWidth)
{
    auto* label = new QLabel(caption, parent);
    PlaceTwips(label, left, top, labelWidth, kLineHeight);
    auto* box = new QLineEdit(parent);
    box->setObjectName(control);
    PlaceTwips(box, left + labelWidth, top, boxWidth, kLineHeight);
    label->setBuddy(box);
    return box;
}

void SiteID::BuildLayout()
{
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setFixedSize(TwipsToPixelsX(7845), TwipsToPixelsY(6285));

    QGroupBox* ids = AddFrame(client, QStringLiteral("FraSiteIdentification"), QStringLiteral("SITE IDENTIFICATION"),
                              90, 30, 6900, 645);
    AddField(ids, QStringLiteral("txtLustNumber"), QStringLiteral("LUST No."), 120, 270, 900, 2100);
    AddField(ids, QStringLiteral("txtUSTRegNumber"), QStringLiteral("UST Registration No."), 3240, 270, 1740, 1800);

    QGroupBox* site = AddFrame(client, QStringLiteral("FraSite"), QString(), 90, 675, 5235, 1185);
    AddField(site, QStringLiteral("txtSiteName"), QStringLiteral("Site Name"), 120, 90, 1200, 3800);
    AddField(site, QStringLiteral("txtSiteAddress"), QStringLiteral("Site Address"), 120, 450, 1200, 3800);
    AddField(site, QStringLiteral("txtSiteCity"), QStringLiteral("City"), 120, 810, 1200, 3800);

    auto* classification = new QLabel(QStringLiteral("Classification:"), client);
    PlaceTwips(classification, 5460, 780, 2200, kLineHeight);
    const QString risks[3] = {QStringLiteral("High Risk"), QStringLiteral("Low Risk"),
                              QStringLiteral("No Action Required")};
    auto* riskGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        riskOptions_[i] = new QRadioButton(risks[i], client);
        riskOptions_[i]->setObjectName(QStringLiteral("RiskOptionBtn_%1").arg(i));
        PlaceTwips(riskOptions_[i], 5460, 1080 + i * 300, 2300, kLineHeight);
        riskGroup->addButton(riskOptions_[i], i);
    }

    QGroupBox* revised =
        AddFrame(client, QStringLiteral("FraRevised"), QStringLiteral("Revised Tier 2 SCR?"), 135, 1890, 2085, 600);
    auto* revisedGroup = new QButtonGroup(this);
    const QString yesNo[2] = {QStringLiteral("Yes"), QStringLiteral("No")};
    for (int i = 0; i < 2; ++i) {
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

    QGroupBox* rp = AddFrame(client, QStringLiteral("FraResponsibleParty"),
                             QStringLiteral("RESPONSIBLE PARTY IDENTIFICATION"), 90, 2520, 7260, 1230);
    AddField(rp, QStringLiteral("txtRPName_0"), QStringLiteral("Name"), 120, 240, 1200, 3300);
    AddField(rp, QStringLiteral("txtRPName_1"), QStringLiteral("Phone #"), 4740, 240, 780, 1740);
    AddField(rp, QStringLiteral("txtRPAddress"), QStringLiteral("Mailing Address"), 120, 570, 1200, 5880);
    AddField(rp, QStringLiteral("txtRPCity"), QStringLiteral("City"), 120, 900, 1200, 2700);
    AddField(rp, QStringLiteral("txtRpState"), QStringLiteral("State"), 4080, 900, 600, 900);
    AddField(rp, QStringLiteral("txtRPZip"), QStringLiteral("Zip"), 5640, 900, 420, 1200);

    QGroupBox* gwp = AddFrame(client, QStringLiteral("FraGWProfessional"),
                              QStringLiteral("CERTIFIED GROUNDWATER PROFESSIONAL"), 90, 3780, 7260, 1635);
    AddField(gwp, QStringLiteral("txtGWPName"), QStringLiteral("Name"), 120, 240, 1200, 3000);
    AddField(gwp, QStringLiteral("txtGWPNumber"), QStringLiteral("Certification No."), 4380, 240, 1440, 1440);
    AddField(gwp, QStringLiteral("txtGWpCompany"), QStringLiteral("Company"), 120, 570, 1200, 3000);
    AddField(gwp, QStringLiteral("txtGWPPhone"), QStringLiteral("Phone #"), 4380, 570, 1440, 1440);
    AddField(gwp, QStringLiteral("txtGWPAddress"), QStringLiteral("Address"), 120, 900, 1200, 5880);
    AddField(gwp, QStringLiteral("txtGWPCity"), QStringLiteral("City"), 120, 1230, 1200, 2700);
    AddField(gwp, QStringLiteral("txtGWPState"), QStringLiteral("State"), 4080, 1230, 600, 900);
    AddField(gwp, QStringLiteral("txtGWPZip"), QStringLiteral("Zip"), 5640, 1230, 420, 1200);

    dateFrame_ =
        AddFrame(client, QStringLiteral("FraDateSent"), QStringLiteral("DATE SENT/GIVEN"), 90, 5445, 7260, 645);
    AddField(dateFrame_, QStringLiteral("txtRPSentDate"), QStringLiteral("To Responsible Party"), 120, 270, 1800, 1600);
    AddField(dateFrame_, QStringLiteral("txtVEWBSentDate"), QStringLiteral("To VEWB"), 3900, 270, 1000, 1600);
}

void SiteID::StartUp()
{
    try {
        SizeForm();
        LoadSiteID();
        show();
        HideMainWindow();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::TextCommaNumber);
    }
}

void SiteID::SizeForm()
{
    // The inner area ends 250 twips below the date frame.
    const int inner = TwipsToPixelsY(5445 + 645 + 250);
    centralWidget()->setFixedHeight(inner);
    adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move((g.width() - frameGeometry().width()) / 2, (g.height() - frameGeometry().height()) / 2);
}

void SiteID::LoadSiteID()
{
    const SiteInfoRecord& info = CurrentProject().site.SiteInfo;
    for (const TextField& f : kTextFields)
        findChild<QLineEdit*>(QString::fromLatin1(f.control))->setText(info.*f.field);
    // A class or answer out of range (only a damaged file holds one) selects nothing.
    if (info.RiskClass >= 0 && info.RiskClass <= 2) riskOptions_[info.RiskClass]->setChecked(true);
    if (info.RevisedSCR >= 0 && info.RevisedSCR <= 1) revisedOptions_[info.RevisedSCR]->setChecked(true);
    tier3Check_->setChecked(false);
    corrActionCheck_->setChecked(false);
    if (info.RecommendTier3 == 1) tier3Check_->setChecked(true);
    if (info.RecommendCorrAction == 1) corrActionCheck_->setChecked(true);
}

void SiteID::SaveSiteID()
{
    SiteInfoRecord& info = CurrentProject().site.SiteInfo;
    for (const TextField& f : kTextFields)
        info.*f.field =
            GridTools::ReplaceDoubleQuotes(Trim(findChild<QLineEdit*>(QString::fromLatin1(f.control))->text()));
    info.RiskClass = -1;
    for (int i = 0; i < 3; ++i)
        if (riskOptions_[i]->isChecked()) info.RiskClass = static_cast<std::int16_t>(i);
    info.RevisedSCR = -1;
    for (int i = 0; i < 2; ++i)
        if (revisedOptions_[i]->isChecked()) info.RevisedSCR = static_cast<std::int16_t>(i);
    info.RecommendTier3 = tier3Check_->isChecked() ? 1 : 0;
    info.RecommendCorrAction = corrActionCheck_->isChecked() ? 1 : 0;
}

void SiteID::ShutDown()
{
    ShowMainWindow();
    Unload();
}

void SiteID::mnuOKB_Click()
{
    try {
        BusyCursor busy(this);
        SaveSiteID();
        ShutDown();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::TextCommaNumber);
    }
}

void SiteID::mnuCancel_Click()
{
    try {
        const MsgResult answer =
            MsgBox(QStringLiteral("Do you want to ignore your changes and exit Site Indentification form?"),
                   MsgButtons::YesNo, QStringLiteral("Confirm Cancel"), 1);
        if (answer != MsgResult::Yes) return;
        BusyCursor busy(this);
        ShutDown();
    } catch (const std::exception& e) {
        ReportWindowError(this, e, ErrorForm::TextCommaNumber);
    }
}

}  // namespace strativa
