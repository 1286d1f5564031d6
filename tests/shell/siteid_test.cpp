/*
 * Tests the Site ID window, opened from the main window's cmdSiteID button. kFields pairs each
 * text box with the SiteInfoRecord member it stores into, so one loop checks every field. OK/Back
 * copies the form into the record: text is trimmed of blanks, double quotes become two
 * apostrophes, line breaks become spaces, and options map to -1, 0 or 1. The tests also cover the
 * Cancel confirmation, the refused close box, damaged stored values and the layout of boxes,
 * frames and labels.
 */
#include "shell/siteid.h"

#include "support/clippedcaptions.h"
#include "support/guifixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace strativa::test {
namespace {

class SiteIdTest : public ProgramTest {
protected:
    // Opening goes through the main window's button, so each test also runs the main window's open
    // path.
    SiteID& Open()
    {
        Find(&main(), "cmdSiteID")->click();
        SiteID* w = SingleInstance<SiteID>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static QLineEdit* Box(SiteID& w, const char* name) { return Find<QLineEdit>(&w, name); }
};

// Every text box and the field it stores into.
struct Field {
    const char* control;
    // A pointer to member lets one loop read the member paired with each box. Note that
    // txtRPName_1 stores RPPhone.
    QString SiteInfoRecord::*field;
};
const Field kFields[] = {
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

TEST_F(SiteIdTest, ResetRecordOpensEmptyAndStoresEmpty)
{
    SiteID& w = Open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("LUST SITE IDENTIFICATION"));
    for (const Field& f : kFields)
        EXPECT_TRUE(Box(w, f.control)->text().isEmpty()) << f.control;
    for (const char* o : {"RiskOptionBtn_0", "RiskOptionBtn_1", "RiskOptionBtn_2", "OptT2Revised_0", "OptT2Revised_1",
                          "Tier3Check", "CorrActionCheck"})
        EXPECT_FALSE(Find(&w, o)->isChecked()) << o;
    // Setting a name after opening shows that OK/Back overwrites the record from the form even
    // when nothing was typed.
    site().SiteInfo.SiteName = QStringLiteral("overwritten by OK/Back");
    Trigger(&w, "mnuOKB");
    const SiteInfoRecord& info = site().SiteInfo;
    EXPECT_TRUE(info.SiteName.isEmpty());
    // With no option selected the class and revised answer store -1, and unchecked boxes store 0.
    EXPECT_EQ(info.RiskClass, -1);
    EXPECT_EQ(info.RevisedSCR, -1);
    EXPECT_EQ(info.RecommendTier3, 0);
    EXPECT_EQ(info.RecommendCorrAction, 0);
    EXPECT_TRUE(main().isVisible());
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<SiteID>::Loaded(), nullptr) << "unloaded on OK/Back";
}

TEST_F(SiteIdTest, EditsAreStoredTrimmedWithQuotesReplaced)
{
    // The stored value is the option index: RiskClass 2 selects RiskOptionBtn_2 and RevisedSCR 1
    // selects OptT2Revised_1.
    site().SiteInfo.RiskClass = 2;
    site().SiteInfo.RevisedSCR = 1;
    site().SiteInfo.RecommendTier3 = 1;
    site().SiteInfo.GWPCity = QStringLiteral("Ames");
    SiteID& w = Open();
    EXPECT_TRUE(Find(&w, "RiskOptionBtn_2")->isChecked());
    EXPECT_TRUE(Find(&w, "OptT2Revised_1")->isChecked());
    EXPECT_TRUE(Find(&w, "Tier3Check")->isChecked());
    EXPECT_FALSE(Find(&w, "CorrActionCheck")->isChecked());
    EXPECT_EQ(Box(w, "txtGWPCity")->text(), QStringLiteral("Ames"));

    for (const Field& f : kFields)
        Box(w, f.control)->setText(QStringLiteral("  ") + f.control + QStringLiteral(" \"x\"\t "));
    Box(w, "txtRPSentDate")->setText(QStringLiteral(" last Tuesday "));
    Find(&w, "RiskOptionBtn_0")->click();
    Find(&w, "OptT2Revised_0")->click();
    // Clicking Tier3Check clears it, so it stores 0; clicking CorrActionCheck sets it, so it
    // stores 1.
    Find(&w, "Tier3Check")->click();
    Find(&w, "CorrActionCheck")->click();
    Trigger(&w, "mnuOKB");

    const SiteInfoRecord& info = site().SiteInfo;
    for (const Field& f : kFields) {
        // The sent date got its own text above, so it is checked separately.
        if (QLatin1String(f.control) == QLatin1String("txtRPSentDate")) continue;
        // Blanks only are trimmed: the tab stays.
        EXPECT_EQ(info.*f.field, QString::fromLatin1(f.control) + QStringLiteral(" ''x''\t")) << f.control;
    }
    EXPECT_EQ(info.RPSentDate, QStringLiteral("last Tuesday"));
    EXPECT_EQ(info.RiskClass, 0);
    EXPECT_EQ(info.RevisedSCR, 0);
    EXPECT_EQ(info.RecommendTier3, 0);
    EXPECT_EQ(info.RecommendCorrAction, 1);
}

TEST_F(SiteIdTest, PastedLinesAreStoredOnOneLine)
{
    SiteID& w = Open();
    for (const Field& f : kFields)
        Box(w, f.control)->insert(QStringLiteral("1 Oak Rd\r\nUnit 2\nRear\rEast"));
    Trigger(&w, "mnuOKB");
    for (const Field& f : kFields)
        EXPECT_EQ(site().SiteInfo.*f.field, QStringLiteral("1 Oak Rd Unit 2 Rear East")) << f.control;
}

TEST_F(SiteIdTest, BoxesLieInsideTheirFramesBesideTheirLabels)
{
    SiteID& w = Open();
    for (const std::string& cut : ClippedCaptions(&w))
        ADD_FAILURE() << cut;
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.control);
        QLineEdit* box = Box(w, f.control);
        auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
        ASSERT_NE(frame, nullptr);
        // Both rectangles are in the frame's coordinates, so each box must sit inside the frame's
        // contents.
        EXPECT_TRUE(frame->contentsRect().contains(box->geometry()));
        // The text fits the box, and the caption stands on the line of the box's text.
        EXPECT_GE(box->height(), box->minimumSizeHint().height());
        const QLabel* label = nullptr;
        for (const QLabel* l : frame->findChildren<QLabel*>())
            if (l->buddy() == box) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->geometry().right(), box->geometry().left());
        // The label's vertical center may differ from the box's by at most one pixel.
        EXPECT_LE(std::abs(label->geometry().center().y() - box->geometry().center().y()), 1);
    }
}

TEST_F(SiteIdTest, CancelAsksAndDefaultsToNo)
{
    SiteID& w = Open();
    Box(w, "txtSiteName")->setText(QStringLiteral("edited"));
    dialogs_.AnswerMessage(MsgResult::No);
    Trigger(&w, "mnuCANCEL");
    auto asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Do you want to ignore your changes and exit Site Indentification form?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm Cancel"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 1);
    // After No the window stays open and the edit is kept.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Box(w, "txtSiteName")->text(), QStringLiteral("edited"));

    EXPECT_FALSE(UserCloses(&w)) << "the close box does nothing";
    EXPECT_TRUE(w.isVisible());

    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(&w, "mnuCANCEL");
    dialogs_.TakeMessages();
    // After Yes the edit is discarded; the record keeps the empty name it had when the window
    // opened.
    EXPECT_TRUE(site().SiteInfo.SiteName.isEmpty());
    EXPECT_TRUE(main().isVisible());
}

TEST_F(SiteIdTest, DamagedClassOrAnswerOpensWithNothingSelected)
{
    // The class is out of range high and the revised answer negative; neither matches an option
    // index.
    site().SiteInfo.RiskClass = 7;
    site().SiteInfo.RevisedSCR = -5;
    SiteID& w = Open();
    EXPECT_TRUE(w.isVisible());
    for (const char* o : {"RiskOptionBtn_0", "RiskOptionBtn_1", "RiskOptionBtn_2", "OptT2Revised_0", "OptT2Revised_1"})
        EXPECT_FALSE(Find(&w, o)->isChecked()) << o;
    Trigger(&w, "mnuOKB");
    // With no option shown, OK/Back writes -1 back over the damaged values.
    EXPECT_EQ(site().SiteInfo.RiskClass, -1);
    EXPECT_EQ(site().SiteInfo.RevisedSCR, -1);
}

}  // namespace
}  // namespace strativa::test
