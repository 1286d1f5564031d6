// The surface water questions, designated use and general use: their controls as the
// answers move them, what they store, the checks that keep them open, the justification
// panels, the way through the end of the chain, and their screenshots.

#include "questions/swbduquestions.h"
#include "questions/swbguquestions.h"

#include "model/projectfile/projectfileio.h"
#include "platform/windowlayout.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"
#include "swbguanswercases.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <set>

namespace strativa::test {
namespace {

// Finds a descendant by object name, recording a failure and returning null when none matches.
template <class T>
T* Child(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no control named " << name;
    return child;
}

// Opens the two question windows through the main window's buttons and reads their controls by
// object name.
class SWBQuestionsTest : public ProgramTest {
protected:
    SWBDUQuestions& OpenDU()
    {
        // SingleInstance::Loaded() gives the window the click loaded, or null if none.
        Find(&main(), "CmdSWDUQuestions")->click();
        SWBDUQuestions* w = SingleInstance<SWBDUQuestions>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    SWBGUQuestions& OpenGU()
    {
        Find(&main(), "CmdSWBGUQuestions")->click();
        SWBGUQuestions* w = SingleInstance<SWBGUQuestions>::Loaded();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void Click(QWidget* w, const std::string& name) { Find(w, name.c_str())->click(); }
    static bool Checked(QWidget* w, const std::string& name) { return Find(w, name.c_str())->isChecked(); }
    static bool Enabled(QWidget* w, const std::string& name) { return Find(w, name.c_str())->isEnabled(); }
    static QString Text(QWidget* w, const char* label) { return Find<QLabel>(w, label)->text(); }
    // The selected option of a group, -1 for none.
    static int Selected(QWidget* w, const std::string& group, int options = 2)
    {
        int selected = -1;
        for (int i = 0; i < options; ++i)
            if (Checked(w, group + "_" + std::to_string(i))) selected = i;
        return selected;
    }
    // Opt(6, 2) is "Option6_2", the third presence option.
    static std::string Opt(int group, int i) { return "Option" + std::to_string(group) + "_" + std::to_string(i); }
    static std::string Box(int i) { return "Check1_" + std::to_string(i); }
};

// ---- designated use ----

// Which boxes are ticked, by index.
std::set<int> Ticked(QWidget* w)
{
    // The designated use window has six type boxes, Check1_0..Check1_5, one for each of
    // SWBDUTypesPresent[1..6].
    std::set<int> ticked;
    for (int i = 0; i < 6; ++i)
        if (w->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i))->isChecked()) ticked.insert(i);
    return ticked;
}

TEST_F(SWBQuestionsTest, DesignatedUseAnswersMoveTheControlsAsTheirRulesSay)
{
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string click;
        int presence;
        bool presenceEnabled;
        std::set<int> ticked;
        bool typesEnabled;
        bool surveyRequired;
    };
    // "Option1" is the survey group and "Option2" the presence group. Survey "No" disables
    // presence and clears both its selection and the ticks, and shows Label3; a box clicked while
    // disabled changes nothing.
    const Case cases[] = {
        {"survey YES", {}, "Option1_0", -1, true, {}, false, false},
        {"survey NO after types", {"Option1_0", "Option2_0", "Check1_2"}, "Option1_1", -1, false, {}, false, true},
        {"survey YES after types",
         {"Option1_0", "Option2_0", "Check1_4", "Option1_1"},
         "Option1_0",
         -1,
         true,
         {},
         false,
         false},
        {"presence YES", {"Option1_0", "Option2_1"}, "Option2_0", 0, true, {}, true, false},
        {"presence NO after types",
         {"Option1_0", "Option2_0", "Check1_0", "Check1_5"},
         "Option2_1",
         1,
         true,
         {},
         false,
         false},
        {"presence YES again", {"Option1_0", "Option2_0", "Check1_1"}, "Option2_0", 0, true, {1}, true, false},
        {"presence NO to YES",
         {"Option1_0", "Option2_0", "Check1_3", "Option2_1"},
         "Option2_0",
         0,
         true,
         {},
         true,
         false},
        {"a disabled box", {}, "Check1_0", -1, false, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new project's stored values, 0 meaning unanswered.
        site().SWBDUAnswers[1] = site().SWBDUAnswers[2] = 0;  // a new project's
        for (int i = 1; i <= 6; ++i)
            site().SWBDUTypesPresent[i] = 0;
        SWBDUQuestions& w = OpenDU();
        for (const std::string& b : c.before)
            Click(&w, b);
        Click(&w, c.click);
        EXPECT_EQ(Selected(&w, "Option2"), c.presence);
        EXPECT_EQ(Enabled(&w, "Option2_0"), c.presenceEnabled);
        EXPECT_EQ(Enabled(&w, "Option2_1"), c.presenceEnabled);
        EXPECT_EQ(Ticked(&w), c.ticked);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Enabled(&w, Box(i)), c.typesEnabled);
        EXPECT_EQ(Find<QLabel>(&w, "Label3")->isVisibleTo(&w), c.surveyRequired);
        // Closing may bring up messages (presence "Yes" with no type ticked), which are discarded;
        // a window left open is unloaded so the next case opens a fresh one.
        Trigger(&w, "mnuOKBack");
        dialogs_.TakeMessages();
        if (SingleInstance<SWBDUQuestions>::Loaded()) SingleInstance<SWBDUQuestions>::Loaded()->Unload();
        // Runs the deletions queued by closing.
        ProcessDeletes();
    }
}

TEST_F(SWBQuestionsTest, DesignatedUseOpensOnTheStoredAnswersAndStoresWhatItShows)
{
    struct Case {
        const char* name;
        std::int32_t survey, presence;
        // Stored as -1 for a ticked flag and 0 otherwise.
        std::set<int> flags;  // 1..6
        int shownSurvey, shownPresence;
        bool typesEnabled;
        std::int32_t storedSurvey, storedPresence;
    };
    // Traced: a survey of 0 or 7 shows option 1 and stores 2, and a presence of 0 shows nothing
    // and stores 0; under presence "No", stored flags show ticked but disabled and are stored
    // again unchanged.
    const Case cases[] = {
        {"new project", 0, 0, {}, 1, -1, false, 2, 0},
        {"survey done", 1, 0, {}, 0, -1, false, 1, 0},
        {"uses present", 1, 1, {2, 5}, 0, 0, true, 1, 1},
        {"survey value of no code", 7, 0, {}, 1, -1, false, 2, 0},
        {"flags while presence NO", 1, 2, {1, 6}, 0, 1, false, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site().SWBDUAnswers[1] = c.survey;
        site().SWBDUAnswers[2] = c.presence;
        for (int i = 1; i <= 6; ++i)
            site().SWBDUTypesPresent[i] = c.flags.count(i) ? -1 : 0;
        SWBDUQuestions& w = OpenDU();
        // The question window hides the main window while it is open.
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(Selected(&w, "Option1"), c.shownSurvey);
        EXPECT_EQ(Selected(&w, "Option2"), c.shownPresence);
        EXPECT_EQ(Enabled(&w, "Option2_0"), c.shownSurvey == 0);
        EXPECT_EQ(Find<QLabel>(&w, "Label3")->isVisibleTo(&w), c.shownSurvey == 1);
        std::set<int> boxes;
        for (int f : c.flags)
            boxes.insert(f - 1);
        EXPECT_EQ(Ticked(&w), boxes);
        EXPECT_EQ(Enabled(&w, "Check1_0"), c.typesEnabled);

        // The close box is refused.
        EXPECT_FALSE(UserCloses(&w));
        Trigger(&w, "mnuOKBack");
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(SingleInstance<SWBDUQuestions>::Loaded(), nullptr);
        EXPECT_EQ(site().SWBDUAnswers[1], c.storedSurvey);
        EXPECT_EQ(site().SWBDUAnswers[2], c.storedPresence);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(site().SWBDUTypesPresent[i] != 0, c.flags.count(i) == 1) << i;
        ProcessDeletes();
    }
}

TEST_F(SWBQuestionsTest, PresenceYesWithoutATypeKeepsTheWindowOpenThenNextOpensTheGeneralUseQuestions)
{
    SWBDUQuestions& w = OpenDU();
    Click(&w, "Option1_0");
    Click(&w, "Option2_0");
    // Next and OK/BACK must both refuse the same way.
    for (const char* way : {"mnuNext", "mnuOKBack"}) {
        Trigger(&w, way);
        const auto messages = dialogs_.TakeMessages();
        ASSERT_EQ(messages.size(), 1u) << way;
        EXPECT_EQ(messages[0].text, SWBDUQuestions::kTypesMissing);
        EXPECT_EQ(messages[0].title, QString::fromLatin1(kDefaultTitle));
        EXPECT_EQ(SingleInstance<SWBDUQuestions>::Loaded(), &w);
        EXPECT_EQ(site().SWBDUAnswers[1], 0) << "nothing stored";
        EXPECT_EQ(SingleInstance<SWBGUQuestions>::Loaded(), nullptr);
    }
    // Box index 3 is flag 4, checked below.
    Click(&w, "Check1_3");
    Trigger(&w, "mnuNext");
    EXPECT_EQ(site().SWBDUAnswers[1], 1);
    EXPECT_EQ(site().SWBDUAnswers[2], 1);
    EXPECT_NE(site().SWBDUTypesPresent[4], 0);
    EXPECT_EQ(SingleInstance<SWBDUQuestions>::Loaded(), nullptr);
    SWBGUQuestions* gu = SingleInstance<SWBGUQuestions>::Loaded();
    ASSERT_NE(gu, nullptr);
    EXPECT_TRUE(gu->isVisible());
    EXPECT_FALSE(main().isVisible());
    // The last window of the chain has no Next; its OK/BACK shows the main window.
    EXPECT_EQ(gu->findChild<QAction*>(QStringLiteral("mnuNext")), nullptr);
    Trigger(gu, "mnuOKBack");
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(SingleInstance<SWBGUQuestions>::Loaded(), nullptr);
}

// ---- general use ----

void ExpectControls(QWidget* w, const InspectionRow& row)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Child<QLabel>(w, "Label4")->text(), QString::fromLatin1(row.label4));
    for (int q = 1; q <= 5; ++q) {
        const bool answered = static_cast<std::size_t>(q) <= row.answers.size();
        for (int i = 0; i < 2; ++i) {
            QAbstractButton* b = w->findChild<QAbstractButton*>(QStringLiteral("Option%1_%2").arg(q).arg(i));
            EXPECT_EQ(b->isEnabled(), q <= row.lastOpen) << q;
            EXPECT_EQ(b->isChecked(), answered && row.answers[static_cast<std::size_t>(q - 1)] == i + 1) << q;
        }
    }
    for (const char* box : {"Check1_0", "Check1_1"})
        EXPECT_EQ(Child<QAbstractButton>(w, box)->isEnabled(), row.typesOpen);
    EXPECT_EQ(Child<QLabel>(w, "Label8")->text(),
              row.label8 ? QStringLiteral("Visual Inspection is Required") : QString());
    EXPECT_EQ(Child<QLabel>(w, "Label9")->isVisibleTo(w), row.label9);
    EXPECT_EQ(Child<QLabel>(w, "Label6")->text(), row.label6 ? QStringLiteral("Required") : QString());
}

TEST_F(SWBQuestionsTest, EveryInspectionStateByClicksIsStoredAndReopensTheSame)
{
    for (const InspectionRow& row : InspectionRows()) {
        SWBGUQuestions& w = OpenGU();
        Click(&w, Opt(6, row.presence - 1));
        for (std::size_t i = 0; i < row.answers.size(); ++i)
            Click(&w, Opt(static_cast<int>(i) + 1, row.answers[i] - 1));
        ExpectControls(&w, row);
        // Ticks "Pond or Lake" because a failed inspection with no type ticked is refused.
        if (row.typesOpen) Click(&w, "Check1_1");  // "Pond or Lake"
        Trigger(&w, "mnuOKBack");
        ASSERT_EQ(SingleInstance<SWBGUQuestions>::Loaded(), nullptr) << row.name;
        EXPECT_EQ(site().SWBGUPresent, row.presence) << row.name;
        for (int q = 1; q <= 5; ++q) {
            const bool answered = static_cast<std::size_t>(q) <= row.answers.size();
            EXPECT_EQ(site().SWBGUAnswers[q], answered ? row.answers[static_cast<std::size_t>(q - 1)] : 0)
                << row.name << " question " << q;
        }
        // Box 0 stores slot 1 and box 1 stores slot 2.
        EXPECT_EQ(site().SWBGUTypesFailed[1], 0) << row.name;
        EXPECT_EQ(site().SWBGUTypesFailed[2] != 0, row.typesOpen) << row.name;
        ProcessDeletes();

        // Reopening on the stored values must rebuild the same controls.
        SWBGUQuestions& again = OpenGU();
        EXPECT_EQ(Selected(&again, "Option6", 3), row.presence - 1) << row.name;
        ExpectControls(&again, row);
        EXPECT_EQ(Checked(&again, "Check1_1"), row.typesOpen) << row.name;
        EXPECT_FALSE(Checked(&again, "Check1_0")) << row.name;
        again.Unload();
        ProcessDeletes();
    }
}

TEST_F(SWBQuestionsTest, GeneralUseOpensOnStoredAnswersAsTheReplayGoes)
{
    struct Case {
        const char* name;
        std::int32_t present;
        std::array<std::int32_t, 6> answers;
        int shownPresence;
        int row;  // index in InspectionRows()
        std::int32_t storedPresent;
    };
    // Traced: presence 0 or 9 shows "Unknown" (option 2), matches row 1 and stores 3; answers {1,
    // 1, 5} stop at question 3 and match "Sheen" (row 5); {1, 1, 2} match "NotFromSite" (row 6).
    const Case cases[] = {
        {"new project", 0, {}, 2, 1, 3},
        {"presence of no code", 9, {0, 1, 1, 1, 1, 1}, 2, 1, 3},
        {"question 1 unanswered", 1, {}, 0, 2, 1},
        {"answer of no code ends the replay", 1, {0, 1, 1, 5, 1, 1}, 0, 5, 1},
        {"justification required", 1, {0, 1, 1, 2, 0, 0}, 0, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site().SWBGUPresent = c.present;
        for (int q = 1; q <= 5; ++q)
            site().SWBGUAnswers[q] = c.answers[static_cast<std::size_t>(q)];
        SWBGUQuestions& w = OpenGU();
        EXPECT_EQ(Selected(&w, "Option6", 3), c.shownPresence);
        InspectionRow row = InspectionRows()[static_cast<std::size_t>(c.row)];
        ExpectControls(&w, row);
        Trigger(&w, "mnuOKBack");
        EXPECT_EQ(site().SWBGUPresent, c.storedPresent);
        ProcessDeletes();
    }
}

TEST_F(SWBQuestionsTest, AFailedInspectionNeedsAFailedType)
{
    for (const InspectionRow& row : InspectionRows()) {
        // Only failed states ("Regulated", "LabRefutes") open the type boxes.
        if (!row.typesOpen) continue;
        // A new project's presence, so that an unchanged 0 shows the refusal stored nothing.
        site().SWBGUPresent = 0;
        SWBGUQuestions& w = OpenGU();
        Click(&w, "Option6_0");
        for (std::size_t i = 0; i < row.answers.size(); ++i)
            Click(&w, Opt(static_cast<int>(i) + 1, row.answers[i] - 1));
        Trigger(&w, "mnuOKBack");
        const auto messages = dialogs_.TakeMessages();
        ASSERT_EQ(messages.size(), 1u) << row.name;
        EXPECT_EQ(messages[0].text, SWBGUQuestions::kTypesMissing);
        EXPECT_EQ(SingleInstance<SWBGUQuestions>::Loaded(), &w);
        EXPECT_EQ(site().SWBGUPresent, 0) << "nothing stored";
        // "Other" is stored in slot 1.
        Click(&w, "Check1_0");  // "Other"
        Trigger(&w, "mnuOKBack");
        EXPECT_EQ(SingleInstance<SWBGUQuestions>::Loaded(), nullptr);
        EXPECT_NE(site().SWBGUTypesFailed[1], 0);
        EXPECT_EQ(site().SWBGUTypesFailed[2], 0);
        ProcessDeletes();
    }
}

TEST_F(SWBQuestionsTest, PresenceNoOrUnknownStoresNoAnswersButKeepsTheTexts)
{
    // Options 1 and 2 are "No" and "Unknown", stored as 2 and 3.
    for (int option : {1, 2}) {
        site().SWBGUPresent = 1;
        site().SWBGUAnswers[1] = 1;
        site().SWBGUAnswers[2] = 2;
        // This stored flag ticks "Other" when the window opens.
        site().SWBGUTypesFailed[1] = -1;
        site().SWBSheenJustification = QStringLiteral("kept");
        SWBGUQuestions& w = OpenGU();
        EXPECT_TRUE(Checked(&w, "Check1_0"));
        Click(&w, Opt(6, option));
        ExpectControls(&w, InspectionRows()[0]);
        EXPECT_FALSE(Checked(&w, "Check1_0"));
        Trigger(&w, "mnuOKBack");
        EXPECT_EQ(site().SWBGUPresent, option + 1);
        for (int q = 1; q <= 5; ++q)
            EXPECT_EQ(site().SWBGUAnswers[q], 0);
        EXPECT_EQ(site().SWBGUTypesFailed[1], 0);
        // The justification texts are kept even though the answers are cleared.
        EXPECT_EQ(site().SWBSheenJustification, QStringLiteral("kept"));
        ProcessDeletes();
    }
}

TEST_F(SWBQuestionsTest, JustificationPanelsTakeThePlaceOfTheQuestions)
{
    SWBGUQuestions& w = OpenGU();
    // The question frames, which a justification panel hides while it is open.
    const char* frames[] = {"frame1", "Frame3", "Frame4", "Frame5", "Frame6", "Frame7", "Frame8"};
    struct Panel {
        const char *button, *text, *caption, *other;
    };
    const Panel panels[] = {{"cmdJustification", "txtJustification_0", "Label10", "txtJustification_1"},
                            {"cmdLabTestJustify", "txtJustification_1", "lblLabTestJustify", "txtJustification_0"}};
    for (const Panel& p : panels) {
        // The buttons work whatever the answers (here none: presence "Unknown").
        Click(&w, p.button);
        for (const char* f : frames)
            EXPECT_FALSE(Find<QWidget>(&w, f)->isVisible()) << f;
        EXPECT_TRUE(Find<QWidget>(&w, p.text)->isVisible());
        EXPECT_TRUE(Find<QWidget>(&w, p.caption)->isVisible());
        EXPECT_FALSE(Find<QWidget>(&w, p.other)->isVisible());
        EXPECT_TRUE(Find<QWidget>(&w, "cmdClose")->isVisible());
        EXPECT_FALSE(Find<QAction>(&w, "mnuOKBack")->isEnabled());
        // With OK/BACK disabled, triggering it leaves the window loaded.
        Trigger(&w, "mnuOKBack");
        EXPECT_FALSE(UserCloses(&w));
        EXPECT_EQ(SingleInstance<SWBGUQuestions>::Loaded(), &w);
        Click(&w, "cmdClose");
        for (const char* f : frames)
            EXPECT_TRUE(Find<QWidget>(&w, f)->isVisible()) << f;
        EXPECT_FALSE(Find<QWidget>(&w, p.text)->isVisible());
        EXPECT_FALSE(Find<QWidget>(&w, p.caption)->isVisible());
        EXPECT_FALSE(Find<QWidget>(&w, "cmdClose")->isVisible());
        EXPECT_TRUE(Find<QAction>(&w, "mnuOKBack")->isEnabled());
    }
    // The close box is still refused after both panels are closed.
    EXPECT_FALSE(UserCloses(&w));
    EXPECT_TRUE(w.isVisible());
}

TEST_F(SWBQuestionsTest, AnswersAndJustificationsSurviveSaveAndReload)
{
    SWBDUQuestions& du = OpenDU();
    Click(&du, "Option1_0");
    Click(&du, "Option2_0");
    Click(&du, "Check1_0");
    Click(&du, "Check1_5");
    Trigger(&du, "mnuNext");
    SWBGUQuestions& gu = *SingleInstance<SWBGUQuestions>::Loaded();
    // Reaches "LabRefutes", with question 5 "False", and then ticks "Pond or Lake".
    for (const char* b : {"Option6_0", "Option1_0", "Option2_0", "Option3_0", "Option4_0", "Option5_1"})
        Click(&gu, b);
    Click(&gu, "Check1_1");
    Find<QPlainTextEdit>(&gu, "txtJustification_0")->setPlainText(QStringLiteral("A \"quoted\" word  \nline two   "));
    Find<QPlainTextEdit>(&gu, "txtJustification_1")->setPlainText(QStringLiteral(" \t\n  "));
    Trigger(&gu, "mnuOKBack");
    // Traced: each double quote is stored as two single quotes, trailing blanks at the very end
    // are trimmed while those before the break stay, and the break is stored as \r\n;
    // whitespace-only text is stored empty.
    EXPECT_EQ(site().SWBSheenJustification, QStringLiteral("A ''quoted'' word  \r\nline two"));
    EXPECT_EQ(site().SWBLabTestJustification, QString());

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("swb.sva"));
    ProjectFile::SaveProject(site(), path);
    Project reloaded;
    // Loads into a fresh Project, so every value checked comes from the file.
    ProjectFile::LoadProject(reloaded, path);
    const SiteData& r = reloaded.site;
    EXPECT_EQ(r.SWBSheenJustification, site().SWBSheenJustification);
    EXPECT_EQ(r.SWBLabTestJustification, QString());
    EXPECT_EQ(r.SWBGUPresent, 1);
    for (int q = 1; q <= 5; ++q)
        EXPECT_EQ(r.SWBGUAnswers[q], site().SWBGUAnswers[q]) << q;
    EXPECT_EQ(r.SWBGUAnswers[5], 2);
    EXPECT_EQ(r.SWBGUTypesFailed[1], 0);
    EXPECT_NE(r.SWBGUTypesFailed[2], 0);
    EXPECT_EQ(r.SWBDUAnswers[1], 1);
    EXPECT_EQ(r.SWBDUAnswers[2], 1);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(r.SWBDUTypesPresent[i] != 0, i == 1 || i == 6) << i;

    // The reloaded project shows the text with its line break and the inspection as left.
    CurrentProject().site = r;
    SWBGUQuestions& again = OpenGU();
    EXPECT_EQ(Find<QPlainTextEdit>(&again, "txtJustification_0")->toPlainText(),
              QStringLiteral("A ''quoted'' word  \nline two"));
    ExpectControls(&again, InspectionRows().back());
    EXPECT_TRUE(Checked(&again, "Check1_1"));
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(SWBQuestionsTest, ScreenshotsShowEveryCaptionWhole)
{
    // mkpath succeeds when the directory already exists.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    const auto shoot = [](QWidget* w, const char* file) {
        // Each caption that does not fit its control is reported as a failure.
        for (const std::string& cut : ClippedCaptions(w))
            ADD_FAILURE() << file << ": " << cut;
        EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/%1.png").arg(QLatin1String(file))));
    };
    // Each window ends a fixed margin below its last frame, its menu bar not counted.
    const auto margin = [](QMainWindow* w, const char* frame) {
        // Both heights are in window coordinates, so a window taller or shorter than its frames
        // shows up as a changed margin.
        return WindowMetrics::InnerHeight(w) - WindowMetrics::Bottom(Child<QWidget>(w, frame));
    };
    SWBDUQuestions& du = OpenDU();
    EXPECT_NEAR(margin(&du, "Frame2"), 500, 15);
    // Survey "No" so the shot includes Label3.
    Click(&du, "Option1_1");
    shoot(&du, "SWBDUQuestions");
    Click(&du, "Option1_0");
    Click(&du, "Option2_0");
    Click(&du, "Check1_2");
    shoot(&du, "SWBDUQuestions_types");
    Trigger(&du, "mnuNext");

    SWBGUQuestions& gu = *SingleInstance<SWBGUQuestions>::Loaded();
    EXPECT_NEAR(margin(&gu, "Frame8"), 250, 15);
    shoot(&gu, "SWBGUQuestions");
    // Reaches "NotFromSite", which shows the justification hint.
    for (const char* b : {"Option6_0", "Option1_0", "Option2_0", "Option3_1"})
        Click(&gu, b);
    shoot(&gu, "SWBGUQuestions_justification_required");
    for (const char* b : {"Option3_0", "Option4_0", "Option5_1", "Check1_1"})
        Click(&gu, b);
    shoot(&gu, "SWBGUQuestions_inspection");
    // The lab justification text is filled with two lines before its panel is opened.
    Find<QPlainTextEdit>(&gu, "txtJustification_1")->setPlainText(QStringLiteral("First line\nSecond line"));
    Click(&gu, "cmdLabTestJustify");
    shoot(&gu, "SWBGUQuestions_lab_justification");
    // The open panel must be closed before the other panel's button is used.
    Click(&gu, "cmdClose");
    Click(&gu, "cmdJustification");
    shoot(&gu, "SWBGUQuestions_sheen_justification");
}

}  // namespace
}  // namespace strativa::test
