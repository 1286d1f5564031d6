// The groundwater ingestion, vapour, soil gas and plastic water line question windows: what
// they show of the site data and store back, the chain of Next from the general questions,
// the refused close box and depth, the project file, and their screenshots.

#include "model/projectfile/projectfileio.h"
#include "questions/frmgwingestionquestions.h"
#include "questions/pwlquestions.h"
#include "questions/soilsoilgasfrm.h"
#include "questions/vesquestionsfrm.h"
#include "shell/chemtypesrequired.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"

#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// Fixture on ProgramTest. Its helpers find open top-level windows by object name and drive radio
// groups whose buttons are named group_index, such as OptDWW_0 and OptDWW_1.
class QuestionWindowsTest : public ProgramTest {
protected:
    // The open window of that name (the main window's button or the chain opened it).
    static QWidget* Open(const char* name)
    {
        // Only visible windows count, so a window closed or hidden by the chain reads as nullptr.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    }
    QWidget* OpenFromMain(const char* button, const char* window)
    {
        // The EXPECT marks a failure when the button did not open the window; the null is still
        // returned so the caller's ASSERT can stop the test.
        Find(&main(), button)->click();
        QWidget* w = Open(window);
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    // The selected option of a group: the index of its checked button, -1 for none.
    static int Selected(QWidget* window, const char* group, int options = 2)
    {
        // Checks group_0 through group_(options-1). A missing button fails and is skipped, a
        // second checked button fails, and with no checked button the result is -1.
        int selected = -1;
        for (int i = 0; i < options; ++i) {
            const auto name = QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(i);
            auto* b = window->findChild<QRadioButton*>(name);
            EXPECT_NE(b, nullptr) << name.toStdString();
            if (b && b->isChecked()) {
                EXPECT_EQ(selected, -1) << group << ": two options selected";
                selected = i;
            }
        }
        return selected;
    }
    static void Click(QWidget* window, const char* group, int i)
    {
        // Builds the same group_index name as Selected and clicks that button.
        Find(window, QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(i).toLatin1().constData())->click();
    }
    static void Type(QLineEdit* box, const QString& text)
    {
        // Sends one KeyPress per character with the character as its text, so the box's own key
        // handling sees each one, which setText would bypass.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }
};

// The seven pairs in load order with their flags.
struct GWIPair {
    const char* group;
    // A pointer to the SiteData member that stores the pair's flag, read and written as
    // site.*flag.
    std::int32_t SiteData::*flag;
};
// The group names are spelled as the window names its buttons, including the lower-case
// optPWSW1000Ft and OPtPGWSIC.
const GWIPair kGWIPairs[] = {
    {"OptDWW", &SiteData::DWWNotPresent1000Ft},           {"OptNDWW", &SiteData::NDWWNotPresent1000Ft},
    {"OptPWSW", &SiteData::PWSWNotPresent1Mile},          {"optPWSW1000Ft", &SiteData::PWSWNotWithin1000Ft},
    {"OptWWSurvey", &SiteData::WWSurveyNotDone},          {"OptPWSWSurvey", &SiteData::PWSWSurveyNotDone},
    {"OPtPGWSIC", &SiteData::NoPGWSInstitutionalControl},
};

TEST_F(QuestionWindowsTest, GroundwaterIngestionNewProjectAndTheLinkedQuestions)
{
    QWidget* w = OpenFromMain("CmdGWIQuestions", "FrmGWIngestionQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Groundwater Ingestion"));
    EXPECT_FALSE(main().isVisible());
    // In a new project every flag is at its reset value; a stored 0 shows as option 0 (Yes) and a
    // stored 1 as option 1 (No).
    const int shown[] = {0, 0, 0, 1, 1, 1, 1};  // Yes for the wells, No for 1,000 ft and the surveys
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(Selected(w, kGWIPairs[p].group), shown[p]) << kGWIPairs[p].group;
    // isVisibleTo checks the frame's own state within the window, so the hidden institutional
    // control question is caught even before the window is painted.
    EXPECT_FALSE(Find<QGroupBox>(w, "FraPGWSIC")->isVisibleTo(w));

    // No wells within 1 mile: none within 1,000 feet either; Yes within 1,000 feet: Yes within 1 mile.
    Click(w, "optPWSW1000Ft", 0);
    // Yes within 1,000 feet pulls the 1 mile answer to Yes.
    EXPECT_EQ(Selected(w, "OptPWSW"), 0);
    Click(w, "OptPWSW", 1);
    // No within 1 mile pulls the 1,000 feet answer to No.
    EXPECT_EQ(Selected(w, "optPWSW1000Ft"), 1);
    Click(w, "optPWSW1000Ft", 0);
    EXPECT_EQ(Selected(w, "OptPWSW"), 0);
    Click(w, "OptPWSW", 0);  // changes nothing else
    Click(w, "optPWSW1000Ft", 1);
    // No within 1,000 feet leaves the 1 mile answer as it was.
    EXPECT_EQ(Selected(w, "OptPWSW"), 0);
    Click(w, "OptDWW", 1);
    Click(w, "OptWWSurvey", 0);

    Trigger(w, "mnuOKBack");
    // The flags are "not" flags, so a No stores 1. Traced: DWW No 1, NDWW Yes 0, 1 mile Yes 0,
    // 1,000 ft No 1, WWSurvey Yes 0, PWSW survey No 1, and the untouched control No 1.
    const std::int32_t stored[] = {1, 0, 0, 1, 0, 1, 1};
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(site().*kGWIPairs[p].flag, stored[p]) << kGWIPairs[p].group;
    EXPECT_TRUE(main().isVisible());
    // Runs the deferred deletes, after which SingleInstance must report no loaded window.
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmGWIngestionQuestions>::Loaded(), nullptr);
}

TEST_F(QuestionWindowsTest, GroundwaterIngestionStoredConflictAndHiddenControl)
{
    // No wells within 1 mile but wells within 1,000 feet; values a file may hold; the hidden
    // institutional control answered Yes.
    const std::int32_t flags[] = {5, 1, 1, 0, 0, -2, 0};
    // 5 in the first pair loads as Yes, and -2 in the sixth loads as No. The 1 mile No (1) meets a
    // 1,000 feet Yes (0), so the link shows Yes within 1 mile. The hidden control's 0 shows as
    // Yes.
    for (int p = 0; p < 7; ++p)
        site().*kGWIPairs[p].flag = flags[p];
    // The second opening loads the values stored by the first and must show and store the same
    // answers.
    for (int opening = 0; opening < 2; ++opening) {
        QWidget* w = OpenFromMain("CmdGWIQuestions", "FrmGWIngestionQuestions");
        ASSERT_NE(w, nullptr);
        const int shown[] = {0, 1, 0, 0, 0, 1, 0};
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(Selected(w, kGWIPairs[p].group), shown[p]) << kGWIPairs[p].group << " opening " << opening;
        Trigger(w, "mnuOKBack");
        // The stored flags equal the shown selections, because the loaded 5 and -2 go back as 0
        // and 1.
        const std::int32_t stored[] = {0, 1, 0, 0, 0, 1, 0};
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(site().*kGWIPairs[p].flag, stored[p]) << kGWIPairs[p].group << " opening " << opening;
        ProcessDeletes();
    }
}

TEST_F(QuestionWindowsTest, VapourAnswersAndTheirNotes)
{
    // New project: nothing selected, the notes hidden, OK/Back stores 0 everywhere.
    QWidget* w = OpenFromMain("CmdVESReceptors", "VESQuestionsFrm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VES: Vapor to Enclosed Space Questions"));
    // Stored 0 means no answer, so in a new project none of the four groups has a button checked.
    for (const char* g : {"Option1", "Option2", "Option3", "Option4"})
        EXPECT_EQ(Selected(w, g), -1) << g;
    EXPECT_TRUE(Find<QLabel>(w, "Label6_0")->isHidden());
    EXPECT_TRUE(Find<QLabel>(w, "Label6_1")->isHidden());
    // Yes to Option4 shows the Label6_0 note, and No hides it again.
    Click(w, "Option4", 0);
    EXPECT_FALSE(Find<QLabel>(w, "Label6_0")->isHidden());
    EXPECT_EQ(Find<QLabel>(w, "Label6_0")->text(),
              QStringLiteral("Include documentation of institutional control in Tier 2 report."));
    Click(w, "Option4", 1);
    EXPECT_TRUE(Find<QLabel>(w, "Label6_0")->isHidden());
    Click(w, "Option4", 1);
    Trigger(w, "mnuOKBack");
    // Option4's second button stores 2: an answer stores its index plus one, and no answer stores
    // 0.
    EXPECT_EQ(site().VESQAnswers[4], 2);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(site().VESQAnswers[k], 0) << k;
    ProcessDeletes();

    // Stored answers, the hidden one and a value outside the encoding among them.
    const std::int32_t stored[] = {0, 2, 3, 1, 1};
    for (int k = 1; k <= 4; ++k)
        site().VESQAnswers[k] = stored[k];
    w = OpenFromMain("CmdVESReceptors", "VESQuestionsFrm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Selected(w, "Option1"), 1);
    EXPECT_EQ(Selected(w, "Option2"), -1);
    EXPECT_EQ(Selected(w, "Option3"), 0);
    EXPECT_EQ(Selected(w, "Option4"), 0);
    EXPECT_FALSE(Find<QLabel>(w, "Label6_0")->isHidden());
    EXPECT_FALSE(Find<QLabel>(w, "Label6_1")->isHidden());
    // Frame3 is hidden in the window, yet the answer of the hidden group is still loaded and
    // stored back.
    EXPECT_FALSE(Find<QGroupBox>(w, "Frame3")->isVisibleTo(w));
    Trigger(w, "mnuOKBack");
    const std::int32_t back[] = {0, 2, 0, 1, 1};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(site().VESQAnswers[k], back[k]) << k;
}

TEST_F(QuestionWindowsTest, SoilGasAnswersClearAndHelp)
{
    // Index 0 is not used. The completed answers 1, 2, 0, 7 show 0, 1, -1, -1, and the passed
    // answers 2, 1, 3, 0 show 1, 0, -1, -1; the 7 and the 3 are outside the encoding.
    const std::int32_t completed[] = {0, 1, 2, 0, 7};
    const std::int32_t passed[] = {0, 2, 1, 3, 0};
    for (int k = 1; k <= 4; ++k) {
        site().SoilGasSamplingCompleted[k] = completed[k];
        site().SoilGasTargetLevelsNotExceeded[k] = passed[k];
    }
    QWidget* w = OpenFromMain("CmdSoilSoilGasQuestions", "SoilSoilGasFrm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Soil Vapor: Soil Gas Questions"));
    const int completedShown[] = {0, 0, 1, -1, -1};
    const int passedShown[] = {0, 1, 0, -1, -1};
    for (int k = 1; k <= 4; ++k) {
        const QByteArray c = "Option" + QByteArray::number(k);
        const QByteArray p = "OptPassed" + QByteArray::number(k);
        EXPECT_EQ(Selected(w, c.constData()), completedShown[k]) << k;
        EXPECT_EQ(Selected(w, p.constData()), passedShown[k]) << k;
    }
    EXPECT_EQ(Find<QGroupBox>(w, "Frame4")->title(), QStringLiteral("Soil Gas Sampling at the TEH-D Source for Soil"));

    // Clear empties only the second answer of its row.
    Find(w, "cmdResetBExceeded")->click();
    EXPECT_EQ(Selected(w, "OptPassed1"), -1);
    EXPECT_EQ(Selected(w, "Option1"), 0);
    Click(w, "OptPassed4", 1);
    // OptPassed4 is set first so that its Clear button empties a real answer.
    Find(w, "cmdResetDExceeded")->click();
    Click(w, "Option4", 1);
    Click(w, "OptPassed3", 0);

    // The help is a modal message, so its OK answer is queued before the click and the message is
    // collected afterwards.
    dialogs_.AnswerMessage(MsgResult::OK);
    Find(w, "CmdHelp")->click();
    const auto help = dialogs_.TakeMessages();
    ASSERT_EQ(help.size(), 1u);
    // The help holds three paragraphs separated by blank lines.
    const QStringList paragraphs = help[0].text.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("If you have passed soil gas sampling")));
    EXPECT_TRUE(paragraphs[1].contains(QStringLiteral("source): select True for the first question")));
    EXPECT_TRUE(
        paragraphs[2].endsWith(QStringLiteral("(use Clear if you need to clear an answer to the second "
                                              "question).")));
    EXPECT_EQ(help[0].title, QString::fromLatin1(kDefaultTitle));

    Trigger(w, "mnuOKBack");
    // Row 3's 0 and row 4's 7 had no selection. Row 4 is now answered No (2) and row 3 stays 0.
    // Both cleared second answers store 0, while rows 2 and 3 store Yes (1).
    const std::int32_t completedBack[] = {0, 1, 2, 0, 2};
    const std::int32_t passedBack[] = {0, 0, 1, 1, 0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(site().SoilGasSamplingCompleted[k], completedBack[k]) << k;
        EXPECT_EQ(site().SoilGasTargetLevelsNotExceeded[k], passedBack[k]) << k;
    }
}

TEST_F(QuestionWindowsTest, PlasticWaterLineDepthChecks)
{
    // This answer stores the selected index itself, so 2 selects the third of the three options.
    site().PWLPresentAnswer = 2;
    site().PWLDepthToGW = QStringLiteral("8");
    QWidget* w = OpenFromMain("CmdPlasticWaterLineQuestions", "PWLQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Plastic Water Line: Initial Receptor Evaluation"));
    EXPECT_EQ(Selected(w, "Option1", 3), 2);
    auto* text1 = Find<QLineEdit>(w, "Text1");
    EXPECT_EQ(text1->text(), QStringLiteral("8"));
    // With no samples the data depth reads "No Data".
    EXPECT_EQ(Find<QLabel>(w, "Label5")->text(), QStringLiteral("No Data"));

    struct Case {
        const char* typed;
        const char* message;  // nullptr: stored, the window closed
    };
    const Case refused[] = {
        {"0", "Depth to GW must be greater than 0 feet."},
        {" -2.5 ", "Depth to GW must be greater than 0 feet."},
        {"12 feet", "Depth to groundwater cannot be evaluated as a number. Please re-enter."},
        {"abc", "Depth to groundwater cannot be evaluated as a number. Please re-enter."},
        {"1E40", "Depth to groundwater cannot be evaluated as a number. Please re-enter."},
    };
    for (const Case& c : refused) {
        // OK/Back and Next both run the same depth check, so every refused text is tried both
        // ways.
        for (const char* way : {"mnuOKBack", "mnuNext"}) {
            text1->setText(QString::fromLatin1(c.typed));
            // The refusal is a modal message, so its OK answer is queued before the trigger.
            dialogs_.AnswerMessage(MsgResult::OK);
            Trigger(w, way);
            const auto shown = dialogs_.TakeMessages();
            ASSERT_EQ(shown.size(), 1u) << c.typed;
            EXPECT_EQ(shown[0].text, QString::fromLatin1(c.message)) << c.typed;
            EXPECT_EQ(shown[0].buttons, MsgButtons::OK);
            // On a refusal the window stays open, the main window stays hidden, no next window
            // opens and neither answer is stored.
            EXPECT_TRUE(w->isVisible()) << c.typed << " " << way;
            EXPECT_FALSE(main().isVisible());
            EXPECT_EQ(Open("SWBDUQuestions"), nullptr);
            EXPECT_EQ(site().PWLDepthToGW, QStringLiteral("8")) << "nothing stored";
            EXPECT_EQ(site().PWLPresentAnswer, 2);
        }
    }

    // A double quote never reaches the box; the rest is stored trimmed, as typed.
    text1->clear();
    // Typed key by key so that the box's filtering of the double quote takes part; setText would
    // skip it.
    Type(text1, QStringLiteral(" 1\"2.50 "));
    EXPECT_EQ(text1->text(), QStringLiteral(" 12.50 "));
    Click(w, "Option1", 0);
    Trigger(w, "mnuOKBack");
    // The depth is stored trimmed, with its trailing zero kept.
    EXPECT_EQ(site().PWLDepthToGW, QStringLiteral("12.50"));
    EXPECT_EQ(site().PWLPresentAnswer, 0);
    EXPECT_TRUE(main().isVisible());
    ProcessDeletes();

    // An empty depth and no option: stored empty and -1, shown so again.
    site().PWLPresentAnswer = 7;
    w = OpenFromMain("CmdPlasticWaterLineQuestions", "PWLQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Selected(w, "Option1", 3), -1);
    Find<QLineEdit>(w, "Text1")->setText(QStringLiteral("   "));
    Trigger(w, "mnuOKBack");
    // A depth of blanks only passes the check and is stored as an empty text.
    EXPECT_EQ(site().PWLDepthToGW, QString());
    EXPECT_EQ(site().PWLPresentAnswer, -1);
}

TEST_F(QuestionWindowsTest, PlasticWaterLineDataDepth)
{
    // The shallowest of the samples with both elevations typed as numbers.
    auto sample = [](std::int16_t surfaceCode, float surface, std::int16_t waterCode, float water) {
        GWSample s;
        s.GroundSurfaceElevation = {surfaceCode, QString::number(surface), surface};
        s.StaticWaterElevation = {waterCode, QString::number(water), water};
        return s;
    };
    struct Case {
        std::vector<GWSample> samples;
        const char* shown;
    };
    // The depth is surface minus water. The second case has a 0 code in each sample, so neither
    // counts. The third case keeps only the first sample, giving 1500 - 250 = 1,250.00. In the
    // fourth case -2.5 is shallower than 10, so it is shown.
    const Case cases[] = {
        {{}, "No Data"},
        {{sample(1, 100.0f, 0, 90.0f), sample(0, 100.0f, 1, 90.0f)}, "No Data"},
        {{sample(1, 1500.0f, 1, 250.0f), sample(0, 100.0f, 1, 99.0f)}, "1,250.00"},
        {{sample(1, 100.0f, 1, 102.5f), sample(1, 100.0f, 1, 90.0f)}, "-2.50"},
    };
    for (const Case& c : cases) {
        site().NumGWSamples = static_cast<std::int16_t>(c.samples.size());
        // The count and the array are both set, and the samples fill elements 1 to n.
        site().GWSamples.Redim(site().NumGWSamples);
        for (std::size_t i = 0; i < c.samples.size(); ++i)
            site().GWSamples[static_cast<int>(i) + 1] = c.samples[i];
        QWidget* w = OpenFromMain("CmdPlasticWaterLineQuestions", "PWLQuestions");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Find<QLabel>(w, "Label5")->text(), QString::fromLatin1(c.shown));
        Trigger(w, "mnuOKBack");
        ProcessDeletes();
    }
}

TEST_F(QuestionWindowsTest, NextRunsTheChainFromTheGeneralQuestions)
{
    Find(&main(), "CmdGeneralQuestions")->click();
    ASSERT_NE(Open("ChemTypesRequired"), nullptr);
    // Next on the general questions window opens the groundwater ingestion window.
    Trigger(Open("ChemTypesRequired"), "mnuNext");

    QWidget* w = Open("FrmGWIngestionQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main().isVisible());
    Click(w, "OptNDWW", 1);
    // Next stores the answers, closes this window and opens the next one, while the main window
    // stays hidden.
    Trigger(w, "mnuNext");
    EXPECT_EQ(site().NDWWNotPresent1000Ft, 1);

    w = Open("VESQuestionsFrm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Open("FrmGWIngestionQuestions"), nullptr);
    EXPECT_FALSE(main().isVisible());
    Click(w, "Option2", 0);
    Trigger(w, "mnuNext");
    // Option2's first button stores 1, its index plus one.
    EXPECT_EQ(site().VESQAnswers[2], 1);

    w = Open("SoilSoilGasFrm");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Open("VESQuestionsFrm"), nullptr);
    EXPECT_FALSE(main().isVisible());
    Click(w, "Option3", 0);
    Click(w, "OptPassed3", 1);
    Trigger(w, "mnuNext");
    EXPECT_EQ(site().SoilGasSamplingCompleted[3], 1);
    // The passed question's second button stores 2.
    EXPECT_EQ(site().SoilGasTargetLevelsNotExceeded[3], 2);

    w = Open("PWLQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Open("SoilSoilGasFrm"), nullptr);
    EXPECT_FALSE(main().isVisible());
    // A refused check stops the chain: nothing stored, nothing opened.
    Click(w, "Option1", 1);
    // Option1 is clicked, but the refused depth means not even the option is stored.
    Find<QLineEdit>(w, "Text1")->setText(QStringLiteral("deep"));
    dialogs_.AnswerMessage(MsgResult::OK);
    Trigger(w, "mnuNext");
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
    EXPECT_EQ(Open("PWLQuestions"), w);
    // The answer keeps the value it had before Next, -1.
    EXPECT_EQ(site().PWLPresentAnswer, -1);
    EXPECT_FALSE(main().isVisible());

    Find<QLineEdit>(w, "Text1")->setText(QStringLiteral("4.5"));
    Trigger(w, "mnuNext");
    // The option index itself is stored, 1, together with the depth text.
    EXPECT_EQ(site().PWLPresentAnswer, 1);
    EXPECT_EQ(site().PWLDepthToGW, QStringLiteral("4.5"));
    EXPECT_EQ(Open("PWLQuestions"), nullptr);

    // On to the surface water windows; the last one's OK/BACK brings the main window back.
    w = Open("SWBDUQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main().isVisible());
    Trigger(w, "mnuNext");
    // SWBGUQuestions ends the chain and has no mnuNext action.
    w = Open("SWBGUQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Open("SWBDUQuestions"), nullptr);
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w->findChild<QAction*>(QStringLiteral("mnuNext")), nullptr) << "the last window has no Next";
    // The OK/Back action is found by its text, compared without regard to case, not by object
    // name.
    for (QAction* a : w->findChildren<QAction*>())
        if (a->text().compare(QStringLiteral("OK/BACK"), Qt::CaseInsensitive) == 0 ||
            a->text().compare(QStringLiteral("OK/Back"), Qt::CaseInsensitive) == 0) {
            a->trigger();
            break;
        }
    EXPECT_TRUE(main().isVisible());
    ProcessDeletes();
    // After the chain closes, no PWLQuestions instance stays loaded.
    EXPECT_EQ(SingleInstance<PWLQuestions>::Loaded(), nullptr);
}

TEST_F(QuestionWindowsTest, TheCloseBoxIsRefused)
{
    // Non-default answers make the comparison with the copy below show that a refused close stores
    // nothing.
    site().VESQAnswers[1] = 1;
    site().SoilGasSamplingCompleted[2] = 2;
    site().PWLDepthToGW = QStringLiteral("3");
    const SiteData before = site();
    const std::pair<const char*, const char*> windows[] = {
        {"CmdGWIQuestions", "FrmGWIngestionQuestions"},
        {"CmdVESReceptors", "VESQuestionsFrm"},
        {"CmdSoilSoilGasQuestions", "SoilSoilGasFrm"},
        {"CmdPlasticWaterLineQuestions", "PWLQuestions"},
    };
    for (const auto& [button, name] : windows) {
        QWidget* w = OpenFromMain(button, name);
        ASSERT_NE(w, nullptr);
        // UserCloses reports false when the window refuses the close box, and it must refuse in
        // all four windows.
        EXPECT_FALSE(UserCloses(w)) << name;
        EXPECT_TRUE(w->isVisible()) << name;
        EXPECT_FALSE(main().isVisible()) << name;
        EXPECT_EQ(site(), before) << name;
        Trigger(w, "mnuOKBack");
        EXPECT_TRUE(main().isVisible()) << name;
        ProcessDeletes();
    }
}

TEST_F(QuestionWindowsTest, AnswersSurviveSaveAndReload)
{
    // The answers are entered through the chain, and the chain ends at PWLQuestions with OK/Back
    // so the surface water windows never open.
    QWidget* w = OpenFromMain("CmdGWIQuestions", "FrmGWIngestionQuestions");
    ASSERT_NE(w, nullptr);
    Click(w, "OptDWW", 1);
    Click(w, "optPWSW1000Ft", 0);
    Click(w, "OptPWSWSurvey", 0);
    Trigger(w, "mnuNext");
    w = Open("VESQuestionsFrm");
    ASSERT_NE(w, nullptr);
    Click(w, "Option1", 1);
    Click(w, "Option4", 0);
    Trigger(w, "mnuNext");
    w = Open("SoilSoilGasFrm");
    ASSERT_NE(w, nullptr);
    Click(w, "Option2", 0);
    Click(w, "OptPassed2", 0);
    Click(w, "Option4", 1);
    Trigger(w, "mnuNext");
    w = Open("PWLQuestions");
    ASSERT_NE(w, nullptr);
    Find<QLineEdit>(w, "Text1")->setText(QStringLiteral(" 1,250.0 "));
    Click(w, "Option1", 2);
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    const SiteData answered = site();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("answers.sva"));
    // The site is reset to defaults before loading, so every value checked afterwards comes from
    // the file.
    ProjectFile::SaveProject(site(), path);
    site() = SiteData();
    const ProjectFile::LoadReport report = ProjectFile::LoadProject(CurrentProject(), path);
    // An empty message list means the file loaded without remarks.
    EXPECT_TRUE(report.messages.empty());
    EXPECT_EQ(site().DWWNotPresent1000Ft, 1);
    EXPECT_EQ(site().PWSWNotWithin1000Ft, 0);
    EXPECT_EQ(site().PWSWSurveyNotDone, 0);
    // Slot 0 is compared too, so the file must keep the whole array and not only the answered
    // slots.
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(site().VESQAnswers[k], answered.VESQAnswers[k]) << k;
        EXPECT_EQ(site().SoilGasSamplingCompleted[k], answered.SoilGasSamplingCompleted[k]) << k;
        EXPECT_EQ(site().SoilGasTargetLevelsNotExceeded[k], answered.SoilGasTargetLevelsNotExceeded[k]) << k;
    }
    // Option4 Yes stores 1, and soil gas row 4 answered No stores 2.
    EXPECT_EQ(site().VESQAnswers[4], 1);
    EXPECT_EQ(site().SoilGasSamplingCompleted[4], 2);
    EXPECT_EQ(site().PWLPresentAnswer, 2);
    // The depth comes back trimmed, as it was stored, comma included.
    EXPECT_EQ(site().PWLDepthToGW, QStringLiteral("1,250.0"));

    // And the windows show them again.
    w = OpenFromMain("CmdPlasticWaterLineQuestions", "PWLQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Find<QLineEdit>(w, "Text1")->text(), QStringLiteral("1,250.0"));
    EXPECT_EQ(Selected(w, "Option1", 3), 2);
    Trigger(w, "mnuOKBack");
    w = OpenFromMain("CmdGWIQuestions", "FrmGWIngestionQuestions");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Selected(w, "OptDWW"), 1);
    EXPECT_EQ(Selected(w, "optPWSW1000Ft"), 0);
    // The 1 mile answer shows Yes because of the link from the 1,000 feet Yes, even though it was
    // never clicked.
    EXPECT_EQ(Selected(w, "OptPWSW"), 0);
    Trigger(w, "mnuOKBack");
}

// Controls that reach past their frame or the window, and wrapped statements that need more
// lines than their room holds: both cut text that ClippedCaptions does not measure.
std::vector<std::string> CutOff(const QWidget* window)
{
    // Only visible, named, non-window children are checked; Qt's own qt_ children are skipped.
    std::vector<std::string> cut;
    for (const QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window) || c->isWindow() || c->objectName().isEmpty() ||
            c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QWidget* parent = c->parentWidget();
        // Inside a frame, below its caption and within its border.
        const bool frame = qobject_cast<const QGroupBox*>(parent) != nullptr;
        // Inside a group box the child must fit its contentsRect, which excludes the caption and
        // border; under any other parent the full rect is used. Children placed directly on the
        // window are not checked against it.
        if (parent && parent != window && !(frame ? parent->contentsRect() : parent->rect()).contains(c->geometry()))
            cut.push_back(c->objectName().toStdString() + " reaches past " + parent->objectName().toStdString());
        if (const auto* l = qobject_cast<const QLabel*>(c); l && l->wordWrap()) {
            // A word-wrapped label is cut when the height it needs at its present width is more
            // than the height it has.
            if (l->heightForWidth(l->width()) > l->height())
                cut.push_back(l->objectName().toStdString() + " needs " +
                              std::to_string(l->heightForWidth(l->width())) + " px, has " +
                              std::to_string(l->height()));
        }
    }
    return cut;
}

TEST_F(QuestionWindowsTest, ScreenshotsShowEveryTextWhole)
{
    // The notes shown, so that they are measured too.
    site().VESQAnswers[4] = 1;
    // The notes are shown so that their text is measured as well.
    site().PWLDepthToGW = QStringLiteral("12.50");
    const std::pair<const char*, const char*> windows[] = {
        {"CmdGWIQuestions", "FrmGWIngestionQuestions"},
        {"CmdVESReceptors", "VESQuestionsFrm"},
        {"CmdSoilSoilGasQuestions", "SoilSoilGasFrm"},
        {"CmdPlasticWaterLineQuestions", "PWLQuestions"},
    };
    // The screenshots go into a folder relative to the current directory; mkpath also succeeds
    // when the folder already exists.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    for (const auto& [button, name] : windows) {
        QWidget* w = OpenFromMain(button, name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/%1.png").arg(QLatin1String(name))));
        // Each cut text becomes a separate failure, and the loop goes on, so one run lists every
        // problem in all four windows.
        for (const std::string& cut : ClippedCaptions(w))
            ADD_FAILURE() << name << ": " << cut;
        for (const std::string& cut : CutOff(w))
            ADD_FAILURE() << name << ": " << cut;
        Trigger(w, "mnuOKBack");
        ProcessDeletes();
    }
}

}  // namespace
}  // namespace strativa::test
