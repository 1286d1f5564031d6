/*
 * Drives the ChemTypesRequired window, titled General Tier 2 Preliminary Questions, through the
 * ProgramTest fixture: CmdGeneralQuestions on the main window opens it, and the mnuOKBACK menu
 * returns. Six yes/no groups map onto int16 SiteData answers: 1 for Yes, 2 for No and 0 for none.
 * These answers are stored only at OK back. The bedrock category and soil source options write
 * GeneralOptions at the click. Option buttons are named after their group, with _0 for Yes and _1
 * for No.
 */
#include "shell/chemtypesrequired.h"

#include "support/clippedcaptions.h"
#include "support/guifixture.h"

namespace strativa::test {
namespace {

class GeneralQuestionsTest : public ProgramTest {
protected:
    // The window is the single loaded instance, so every call reaches the same form.
    ChemTypesRequired& window() { return *SingleInstance<ChemTypesRequired>::Loaded(); }
    bool Checked(const char* name) { return Find(&window(), name)->isChecked(); }
};

// The six answer groups with their stored answer.
struct Group {
    const char* name;
    // A pointer to member, so that one loop can set and read each group's answer on site().
    std::int16_t SiteData::*answer;
};
const Group kGroups[] = {
    {"SSOptGWTehD", &SiteData::AnsTEHDieselRequired}, {"Option1", &SiteData::AnsTEHWasteOilRequired},
    {"Option6", &SiteData::AnsSCRConversion},         {"Option2", &SiteData::AnsFreeProduct},
    {"Option3", &SiteData::AnsGWEncountered},         {"Option4", &SiteData::AnsBedrockBeforeGW},
};

std::string Button(const char* group, int i)
{
    return std::string(group) + "_" + std::to_string(i);
}

TEST_F(GeneralQuestionsTest, ShowsStoredAnswersAndStoresThemOnOKBack)
{
    // 1 selects Yes, 2 selects No, 0 leaves the group as it is (none after a reset).
    const std::int16_t stored[] = {1, 2, 0, 1, 2, 0};
    // The answers are set before the window opens, and the window shows them.
    for (int i = 0; i < 6; ++i)
        site().*kGroups[i].answer = stored[i];
    Find(&main(), "CmdGeneralQuestions")->click();
    EXPECT_TRUE(window().isVisible());
    EXPECT_FALSE(main().isVisible());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Checked(Button(kGroups[i].name, 0).c_str()), stored[i] == 1) << kGroups[i].name;
        EXPECT_EQ(Checked(Button(kGroups[i].name, 1).c_str()), stored[i] == 2) << kGroups[i].name;
    }
    EXPECT_EQ(window().windowTitle(), QStringLiteral("General Tier 2 Preliminary Questions"));

    Find(&window(), "Option6_1")->click();      // SCR Conversion? No
    Find(&window(), "SSOptGWTehD_1")->click();  // TEH-diesel required? No
    Trigger(&window(), "mnuOKBACK");
    // SSOptGWTehD goes from 1 to 2 and Option6 from 0 to 2 because of the clicks. The rest keep
    // their stored values, and Option4 stays 0 because nothing in it was selected.
    const std::int16_t expected[] = {2, 2, 2, 1, 2, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(site().*kGroups[i].answer, expected[i]) << kGroups[i].name;
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(main().isVisible());
    // Pending deletions run before the check, so a window that is still loaded here was only
    // hidden.
    ProcessDeletes();
    EXPECT_NE(SingleInstance<ChemTypesRequired>::Loaded(), nullptr) << "only hidden, never unloaded";

    // Reopening shows the same selections.
    Find(&main(), "CmdGeneralQuestions")->click();
    EXPECT_TRUE(Checked("Option6_1"));
    EXPECT_TRUE(Checked("Option2_0"));
    EXPECT_FALSE(Checked("Option4_0") || Checked("Option4_1"));
}

TEST_F(GeneralQuestionsTest, CategoryAndSoilSourceTakeEffectAtOnce)
{
    Find(&main(), "CmdGeneralQuestions")->click();
    Find(&window(), "OptBedrockCategory_1")->click();
    Find(&window(), "OptSoilSourceWell_0")->click();
    EXPECT_EQ(site().GeneralOptions.OptBedrockCategory, 1);
    EXPECT_EQ(site().GeneralOptions.OptSoilSourceWell, 0);
    EXPECT_FALSE(Checked("OptBedrockCategory_0"));
    // The stored copies change only when they are taken (before a save or an evaluation).
    EXPECT_EQ(site().BedrockGranular, 0);

    // The close box is refused.
    EXPECT_FALSE(UserCloses(&window()));
    EXPECT_TRUE(window().isVisible());

    // New selects Non-Granular and No again and clears the six groups.
    Trigger(&window(), "mnuOKBACK");
    // OK is queued before New asks, and the message New shows is then taken off the record.
    dialogs_.AnswerMessage(MsgResult::OK);
    Find(&main(), "cmdNew")->click();
    dialogs_.TakeMessages();
    EXPECT_TRUE(Checked("OptBedrockCategory_0"));
    EXPECT_TRUE(Checked("OptSoilSourceWell_1"));
    for (const Group& g : kGroups)
        EXPECT_FALSE(Checked(Button(g.name, 0).c_str()) || Checked(Button(g.name, 1).c_str()));
}

TEST_F(GeneralQuestionsTest, EveryCaptionShowsWhole)
{
    Find(&main(), "CmdGeneralQuestions")->click();
    // Each clipped caption is reported as its own failure.
    for (const std::string& cut : ClippedCaptions(&window()))
        ADD_FAILURE() << cut;
}

}  // namespace
}  // namespace strativa::test
