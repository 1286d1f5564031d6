/*
 * Checks the visual inspection model on its own, without windows. Each row of InspectionRows is
 * reached twice: once by replaying clicks (SelectPresence, then Select for each question, using
 * 0-based option indexes) and once by Open on the stored 1-based codes. Both ways must give the
 * same controls and the same Answers(). The remaining tests cover stored codes outside their
 * ranges, restoring types only under presence "Yes", how an earlier answer or a new presence
 * clears what follows, when the hints appear and go, and the labels of the eight SWBClasses.
 */
#include "questions/swbguanswers.h"

#include "model/swbclasses.h"
#include "runtime/errors.h"
#include "swbguanswercases.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

using VI = VisualInspection;

// The state reached by the user's clicks: the presence option, then each answer in order.
VI Clicked(const InspectionRow& row)
{
    VI v;
    // Stored presence codes 1..3 become option indexes 0..2, so "Unknown" (3) clicks option 2.
    v.SelectPresence(row.presence - 1);
    for (std::size_t i = 0; i < row.answers.size(); ++i)
        v.Select(static_cast<int>(i) + 1, row.answers[i] - 1);
    return v;
}

// The state of a window opened on the stored answers (unanswered questions 0).
VI Reopened(const InspectionRow& row, std::array<bool, 3> types = {})
{
    // Value-initialised, so every question left unanswered stays 0; slot 0 is never written, which
    // is why answers[i] goes to stored[i + 1].
    InspectionAnswers stored{};
    for (std::size_t i = 0; i < row.answers.size(); ++i)
        stored[i + 1] = row.answers[i];
    VI v;
    // Slot 0 of types plays no part: stored {false, false, true} ticks only the second box (see
    // TypesAreRestoredOnlyWithPresenceYes).
    v.Open(row.presence, stored, types);
    return v;
}

void ExpectRow(const VI& v, const InspectionRow& row)
{
    SCOPED_TRACE(row.name);
    EXPECT_EQ(v.label4, QString::fromLatin1(row.label4));
    for (int q = 1; q <= VI::kQuestions; ++q) {
        const VI::Question& question = v.questions[static_cast<std::size_t>(q)];
        // A question is open exactly when it is enabled; for "Sheen" (lastOpen 3), questions 1 to
        // 3 are enabled and 4 and 5 are not.
        EXPECT_EQ(question.enabled, q <= row.lastOpen) << "question " << q;
        const bool answered = static_cast<std::size_t>(q) <= row.answers.size();
        // selected holds the 0-based option, or -1 when unanswered; for "NoSheen", question 2
        // stored as 2 must read 1.
        EXPECT_EQ(question.selected, answered ? row.answers[static_cast<std::size_t>(q - 1)] - 1 : -1)
            << "question " << q;
    }
    EXPECT_EQ(v.typesEnabled, row.typesOpen);
    EXPECT_EQ(v.label8, row.label8 ? QStringLiteral("Visual Inspection is Required") : QString());
    EXPECT_EQ(v.label9Shown, row.label9);
    EXPECT_EQ(v.label6, row.label6 ? QStringLiteral("Required") : QString());
    // The check before storing demands a failed type exactly in the "Failed" states.
    EXPECT_EQ(v.Failed(), v.label4 == VI::kFailed);
}

TEST(VisualInspectionTest, EveryReachableStateByClicksAndByReopening)
{
    for (const InspectionRow& row : InspectionRows()) {
        const VI clicked = Clicked(row);
        ExpectRow(clicked, row);
        // Only presence "Yes" rows are reopened, because under "No" or "Unknown" the stored
        // answers are ignored (checked below).
        if (row.presence != 1) continue;
        const VI reopened = Reopened(row);
        ExpectRow(reopened, row);
        // Reopening must give back exactly the answers the clicks produced, so storing and
        // reopening round-trip.
        EXPECT_EQ(reopened.Answers(), clicked.Answers()) << row.name;
    }
    // With presence "No" or "Unknown" every stored answer is ignored.
    for (int presence : {2, 3}) {
        // Row 0's closed controls and "Not Evaluated" label serve for both presence 2 and 3.
        InspectionRow row = InspectionRows()[0];
        row.presence = presence;
        // These answers lead to "Regulated", a failed state with the type boxes open, and together
        // with the ticked types below all of it must be dropped.
        InspectionAnswers stored = {0, 1, 1, 1, 2, 0};
        VI v;
        v.Open(presence, stored, {false, true, true});
        row.answers = {};
        ExpectRow(v, row);
        EXPECT_EQ(v.typeTicked, (std::array<bool, 2>{false, false}));
    }
}

TEST(VisualInspectionTest, StoredValuesOutsideTheirCodesOpenAsUnanswered)
{
    // Looks a row up by name; an unknown name yields a zeroed row.
    const auto row = [](const char* name) {
        for (const InspectionRow& r : InspectionRows())
            if (std::string(r.name) == name) return r;
        return InspectionRow{};
    };
    // A presence outside 0..3 opens as "Unknown", like 0.
    for (std::int32_t present : {0, 3, 4, -1, 99}) {
        VI v;
        // A full chain of answers and ticked types, which must not show under "Unknown".
        v.Open(present, {0, 1, 1, 1, 1, 1}, {false, true, true});
        EXPECT_EQ(v.presence, VI::Unknown) << present;
        ExpectRow(v, row("PresenceUnknown"));
    }
    // An answer outside 0..2 ends the replay there; for question 1 it reopens as "No".
    struct Case {
        InspectionAnswers stored;
        const char* row;
    };
    // Traced: {0,1,7,...} replays question 1 "Yes" and stops at the 7, giving "Inspected";
    // {0,1,1,0,...} stops at the 0 after question 2, giving "Sheen"; a bad value at question 1,
    // even 0, leaves the opening "No" of "PresenceYes".
    const Case cases[] = {
        {{0, 0, 1, 1, 1, 1}, "PresenceYes"}, {{0, 3, 1, 1, 1, 1}, "PresenceYes"}, {{0, -1, 0, 0, 0, 0}, "PresenceYes"},
        {{0, 1, 7, 1, 1, 1}, "Inspected"},   {{0, 1, 1, 0, 2, 2}, "Sheen"},       {{0, 1, 1, 1, 1, -2}, "NotRegulated"},
    };
    for (const Case& c : cases) {
        VI v;
        v.Open(1, c.stored, {});
        ExpectRow(v, row(c.row));
    }
}

TEST(VisualInspectionTest, TypesAreRestoredOnlyWithPresenceYes)
{
    // Replays to "Regulated", where the type boxes are open.
    const InspectionAnswers failed = {0, 1, 1, 1, 2, 0};
    struct Case {
        std::int32_t present;
        std::array<bool, 3> stored;
        std::array<bool, 2> ticked;
    };
    // Under "Yes", stored slots 1 and 2 map to ticked 0 and 1; under 2 or 0 nothing is ticked.
    const Case cases[] = {
        {1, {false, false, true}, {false, true}},
        {1, {false, true, true}, {true, true}},
        {2, {false, true, true}, {false, false}},
        {0, {false, true, false}, {false, false}},
    };
    for (const Case& c : cases) {
        VI v;
        v.Open(c.present, failed, c.stored);
        EXPECT_EQ(v.typeTicked, c.ticked) << c.present;
    }
}

TEST(VisualInspectionTest, ChangingAnEarlierAnswerClosesEverythingAfterIt)
{
    // "LabRefutes", whose type boxes are open.
    const InspectionRow& failed = InspectionRows().back();  // ends with question 5 "False"
    VI v = Clicked(failed);
    // Both boxes ticked so the later checks can see them cleared.
    v.Tick(0, true);
    v.Tick(1, true);

    // Selecting the option already selected changes nothing.
    const VI before = v;
    // Each of these re-selects the current option: question 5 "False", question 1 "Yes", presence
    // "Yes".
    v.Select(5, 1);
    v.Select(1, 0);
    v.SelectPresence(VI::Yes);
    // Relies on VI's equality over the whole state.
    EXPECT_EQ(v, before);

    // Question 2 "No" and back "Yes": question 3 open and empty, 4 and 5 closed, no ticks.
    v.Select(2, 1);
    v.Select(2, 0);
    EXPECT_EQ(v.questions[3], (VI::Question{-1, true}));
    EXPECT_EQ(v.questions[4], VI::Question{});
    EXPECT_EQ(v.questions[5], VI::Question{});
    EXPECT_FALSE(v.typesEnabled);
    EXPECT_EQ(v.typeTicked, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(v.label6, QString());
    EXPECT_EQ(v.label4, VI::kContinue);

    // Question 5 "False" to "True": passed, the boxes closed and cleared.
    v = Clicked(failed);
    // Ticks box 1 so the change to "Passed" can be seen clearing it.
    v.Tick(1, true);
    v.Select(5, 0);
    EXPECT_EQ(v.label4, VI::kPassed);
    EXPECT_FALSE(v.typesEnabled);
    EXPECT_EQ(v.typeTicked, (std::array<bool, 2>{false, false}));
    // Question 5 stays answered, so "Required" is still shown.
    EXPECT_EQ(v.label6, QStringLiteral("Required"));
}

TEST(VisualInspectionTest, PresenceSwitchedClosesAndReopensTheQuestions)
{
    // Starts failed with "Other" ticked.
    VI v = Clicked(InspectionRows().back());
    v.Tick(0, true);
    // After each switch back to "Yes", questions 1 and 2 are answered again so the next switch has
    // answers to clear.
    for (int other : {VI::No, VI::Unknown}) {
        v.SelectPresence(other);
        ExpectRow(v, InspectionRows()[0]);
        EXPECT_EQ(v.typeTicked, (std::array<bool, 2>{false, false}));
        v.SelectPresence(VI::Yes);
        // Row 2: question 1 reopens showing the opening "No", with the inspection hint.
        ExpectRow(v, InspectionRows()[2]);
        v.Select(1, 0);
        v.Select(2, 0);
    }
    // From the opening "No" of question 1 straight to "No" for presence.
    VI w = Clicked(InspectionRows()[2]);
    w.SelectPresence(VI::No);
    ExpectRow(w, InspectionRows()[0]);
}

TEST(VisualInspectionTest, HintsAppearAndGo)
{
    // "Justification Required." goes as soon as question 1, 2 or 3 is answered again.
    for (const auto& [q, option] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 0}, {1, 0}}) {
        VI v = Clicked(InspectionRows()[6]);
        ASSERT_TRUE(v.label9Shown);
        // Selecting the current option changes nothing, so when the option is already chosen the
        // other one is picked first; for {1, 0}, question 1 goes "No" and then "Yes".
        if (v.questions[static_cast<std::size_t>(q)].selected == option) v.Select(q, 1 - option);
        v.Select(q, option);
        EXPECT_FALSE(v.label9Shown) << q << "," << option;
    }
    // "Required" stays while question 5 is answered and goes with question 4 "False" or an
    // earlier answer.
    VI v = Clicked(InspectionRows()[9]);
    v.Select(5, 0);
    v.Select(5, 1);
    EXPECT_EQ(v.label6, QStringLiteral("Required"));
    v.Select(4, 1);
    EXPECT_EQ(v.label6, QString());
    v.Select(4, 0);
    EXPECT_EQ(v.label6, QStringLiteral("Required"));
    // Question 3 "No" gives "NotFromSite", which swaps "Required" for the justification hint.
    v.Select(3, 1);
    EXPECT_EQ(v.label6, QString());
    EXPECT_TRUE(v.label9Shown);
    // "Visual Inspection is Required" goes with question 1 "Yes" and with presence "No".
    v = Clicked(InspectionRows()[2]);
    v.Select(1, 0);
    EXPECT_EQ(v.label8, QString());
    v.Select(1, 1);
    EXPECT_EQ(v.label8, VI::kRequired);
}

TEST(SWBClassesTest, EveryLabelOfTheEightClasses)
{
    struct Row {
        const char *caption, *code, *summary, *type;
    };
    const Row rows[] = {
        {"B(CW): Cold Water", "DU-BCW", "B(CW)", "B(CW)"},
        {"B(WW): Warm Water", "DU-BWW", "B(WW)", "B(WW)"},
        {"B(LR): Limited Resources", "DU-BLR", "B(LR)", "B(LR)"},
        {"B(LW): Lakes and Wetlands", "DU-BLW", "B(LW)", "B(LW)"},
        {"C, Drinking Water", "DU-C", "C", "C"},
        {"SOL, State Owned Lake", "DU-SOL", "SOL", "SOL"},
        {"Other", "GU-ASW", "ASW", "GU(ASW)"},
        {"Pond or Lake", "GU-PL", "PL", "GU(PL)"},
    };
    // Classes are numbered 1..kCount while rows is 0-based.
    for (int n = 1; n <= SWBClasses::kCount; ++n) {
        const SWBClasses::SWBClass& c = SWBClasses::Class(n);
        const Row& r = rows[n - 1];
        EXPECT_EQ(SWBClasses::Caption(c), QString::fromLatin1(r.caption));
        EXPECT_EQ(SWBClasses::ReceptorCode(c), QString::fromLatin1(r.code));
        EXPECT_EQ(SWBClasses::SummaryName(c), QString::fromLatin1(r.summary));
        EXPECT_EQ(SWBClasses::TypeName(c), QString::fromLatin1(r.type));
        EXPECT_EQ(c.number, n);
        // Each class must be the very object its group lookup returns for its typeIndex, not an
        // equal copy.
        EXPECT_EQ(&(c.designatedUse ? SWBClasses::DesignatedUse(c.typeIndex) : SWBClasses::GeneralUse(c.typeIndex)),
                  &c);
    }
    // Indexes outside each group throw RuntimeError.
    EXPECT_THROW(SWBClasses::GeneralUse(3), RuntimeError);
    EXPECT_THROW(SWBClasses::DesignatedUse(0), RuntimeError);
}

}  // namespace
}  // namespace strativa::test
