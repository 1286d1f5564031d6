/*
 * Tests the main window through the ProgramTest fixture, whose main(), site() and dialogs_ give
 * the window, the project data and scripted message boxes. The tests cover the startup state,
 * which buttons are enabled, and the refusals the category and sample-count guards show. They also
 * cover the New and Exit confirmations, About and printer setup, whole captions, and how Site ID
 * opens. Refusal runs a button's command and hands back the text of at most one message, so
 * guarded commands can be checked case by case. Answers queued on dialogs_ are used up by the next
 * message box, so each is queued just before the click it answers.
 */
#include "shell/chemtypesrequired.h"
#include "shell/siteid.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"

#include <QPushButton>

namespace strativa::test {
namespace {

using MainWindowTest = ProgramTest;

// The guards' refusal texts are compared exactly, so any change in wording fails the cases below.
const QString kGranularOnly = QStringLiteral("This form only applies to Granular Bedrock.");
const QString kNonGranularOnly = QStringLiteral("This form only applies to Non-Granular Bedrock.");

// Clicks a guarded button's command and returns the refusal shown, if any.
QString Refusal(FrmMain& main, ScriptedDialogs& dialogs, const char* control)
{
    // The button lookup only proves the control exists; the command itself is run through the
    // window's command table rather than by clicking.
    auto* button = main.findChild<QPushButton*>(QString::fromLatin1(control));
    EXPECT_NE(button, nullptr) << control;
    const MainCommand* command = main.CommandFor(QString::fromLatin1(control));
    EXPECT_NE(command, nullptr) << control;
    // A missing command has already failed the expectation above; returning here keeps the null
    // pointer from being dereferenced.
    if (!command) return {};
    main.RunCommand(*command);
    const auto messages = dialogs.TakeMessages();
    // An empty string means the command passed its guard without showing any message; the cases
    // compare this against an empty QString.
    if (messages.empty()) return {};
    // A refusal must be one OK-only box titled with the program name; any extra message fails here
    // and only the first text is returned.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, QStringLiteral("Strativa"));
    EXPECT_EQ(messages[0].buttons, MsgButtons::OK);
    return messages[0].text;
}

TEST_F(MainWindowTest, StartsWithAnEmptyNonGranularProject)
{
    EXPECT_TRUE(main().isVisible());
    // The caption is the program name, a slash, then the project file name, so a new project with
    // no file ends in the bare slash.
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Varn Strativa V1.20/"));
    // The general questions window is already loaded but hidden. Its bedrock option starts on
    // index 0 and its soil source option on index 1.
    ChemTypesRequired* general = SingleInstance<ChemTypesRequired>::Loaded();
    ASSERT_NE(general, nullptr);
    EXPECT_FALSE(general->isVisible());
    EXPECT_TRUE(Find(general, "OptBedrockCategory_0")->isChecked());
    EXPECT_TRUE(Find(general, "OptSoilSourceWell_1")->isChecked());
}

TEST_F(MainWindowTest, EveryButtonIsThereAndOnlyBuiltWindowsAreEnabled)
{
    // The list holds 51 names and the window is expected to have 51 buttons, so every button
    // present must be enabled; a new button not added here fails both the count and its enabled
    // check.
    const char* enabled[] = {"cmdNew",
                             "cmdFileOpen",
                             "cmdSave",
                             "cmdSaveAs",
                             "cmdPrinterSetUp",
                             "cmdExit",
                             "cmdAbout",
                             "cmdSiteID",
                             "CmdGWData",
                             "CmdSoilData",
                             "CmdSoilGasData",
                             "CmdGWIReceptors",
                             "CmdVaporReceptors",
                             "CmdPWLReceptors",
                             "CmdSWBReceptors",
                             "CmdGeneralQuestions",
                             "CmdGWIQuestions",
                             "CmdVESReceptors",
                             "CmdSoilSoilGasQuestions",
                             "CmdPlasticWaterLineQuestions",
                             "CmdSWDUQuestions",
                             "CmdSWBGUQuestions",
                             "CmdMaximums",
                             "CmdGWDataAdjustment",
                             "cmdSoilDataValidation",
                             "CmdPrelimPathwayEval",
                             "CmdRCGWSLGWI",
                             "CmdWSSWells",
                             "CmdGWIngestion",
                             "CmdGWVaporRiskClass",
                             "CmdSVSoilPWLRiskClass",
                             "CmdDeficiencies",
                             "CmdBedrockJustification",
                             "CmdTier2DataJustification",
                             "CmdSoilGasMethods",
                             "CmdGWPlumeContour",
                             "CmdSoilPlumeContouring",
                             "CmdSoilGasContouring",
                             "CmdGWtoPWLRECEPTID",
                             "CmdGWVaporReceptID",
                             "cmdSoilVaporReceptorID",
                             "CmdNonGranGWMonPlan",
                             "cmdSoilGasMPTable",
                             "cmdSoilGasMonitoringPlan",
                             "CmdGranGWMonPlan",
                             "CmdGranReceptorMonMap",
                             "CmdNonGranMonitoringMap",
                             "CmdGranBedGWReceptDetails",
                             "CmdPGWSMWSelect",
                             "CmdSLCAM",
                             "CmdMainFormPrintMenu"};
    // findChildren searches at any depth, so buttons inside frames are counted too.
    const auto buttons = main().findChildren<QPushButton*>();
    EXPECT_EQ(buttons.size(), 51);
    for (QPushButton* b : buttons) {
        bool shouldBeEnabled = false;
        // Names are compared case-sensitively, so the mixed "cmd" and "Cmd" prefixes must match
        // exactly.
        for (const char* e : enabled)
            shouldBeEnabled |= b->objectName() == QLatin1String(e);
        EXPECT_EQ(b->isEnabled(), shouldBeEnabled) << b->objectName().toStdString();
        // Every button must have a command registered under its object name, since Refusal and
        // RunCommand reach commands only that way.
        EXPECT_NE(main().CommandFor(b->objectName()), nullptr) << b->objectName().toStdString();
    }
    EXPECT_EQ(Find(&main(), "CmdGWIngestion")->text(), QStringLiteral("GW Ingest, PWL, SWB"));
}

TEST_F(MainWindowTest, GuardsFollowTheCategoryAndTheSampleCounts)
{
    // Each case gives a control and its expected refusal under each category; an empty text means
    // the command ran with no message.
    struct Case {
        const char* control;
        QString nonGranular;  // refusal while Non-Granular is selected
        QString granular;     // refusal while Granular is selected
    };
    const QString none;
    const Case cases[] = {
        {"CmdPGWSMWSelect", kGranularOnly, none},        {"CmdGranBedGWReceptDetails", kGranularOnly, none},
        {"CmdGranReceptorMonMap", kGranularOnly, none},  {"CmdGranGWMonPlan", kGranularOnly, none},
        {"CmdNonGranGWMonPlan", none, kNonGranularOnly}, {"CmdNonGranMonitoringMap", none, kNonGranularOnly},
    };
    // The project starts Non-Granular, so each Granular-only command refuses and each Non-Granular
    // command passes.
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(main(), dialogs_, c.control), c.nonGranular) << c.control;

    // The category takes effect the moment it is clicked in the general questions window.
    Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click();
    // After the click the pattern inverts: Granular-only commands pass and Non-Granular ones
    // refuse with kNonGranularOnly.
    for (const Case& c : cases)
        EXPECT_EQ(Refusal(main(), dialogs_, c.control), c.granular) << c.control;

    // With both sample counts at zero, these two commands are refused by their data guards before
    // any window opens.
    EXPECT_EQ(Refusal(main(), dialogs_, "CmdGWVaporRiskClass"),
              QStringLiteral("No soil gas data has been entered. Soil gas data is required to evaluate this pathway."));
    EXPECT_EQ(Refusal(main(), dialogs_, "CmdSLCAM"),
              QStringLiteral("No Soil sample data has been entered. Contouring cannot be done. Soil Leaching "
                             "Corrective Action Map cannot be generated."));
    // One sample in each list: the soil gas command now opens its window, which reads it.
    site().SoilGasSamples.Redim(1);
    site().NumSoilGasSamples = 1;
    site().NumSoilSamples = 1;
    EXPECT_EQ(Refusal(main(), dialogs_, "CmdGWVaporRiskClass"), none);
    // Past the guard the map's own opening speaks: one sample is no data set to contour.
    EXPECT_EQ(Refusal(main(), dialogs_, "CmdSLCAM"),
              QStringLiteral("All chemicals have less than 3 data points. Cannot contour."));
}

TEST_F(MainWindowTest, NewAsksFirstAndResetsOnlyOnOK)
{
    // Naming the site and project file first makes the reset visible in both the site data and the
    // caption.
    site().SiteInfo.SiteName = QStringLiteral("Old site");
    CurrentProject().ProjectFileName = QStringLiteral("/data/old.sva");
    main().UpdateCaption();

    // Cancel must leave the site data and caption untouched.
    dialogs_.AnswerMessage(MsgResult::Cancel);
    Find(&main(), "cmdNew")->click();
    auto asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    // The prompt uses a bare carriage return as its line break and is compared exactly.
    EXPECT_EQ(asked[0].text, QStringLiteral(" Start New Strativa Project?\r UNSAVED DATA WILL BE LOST !!!"));
    EXPECT_EQ(asked[0].title, QStringLiteral("DEDU"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::OKCancel);
    // Default button 0 is the first of OK and Cancel, so pressing Enter starts the new project.
    EXPECT_EQ(asked[0].defaultButton, 0);
    EXPECT_EQ(site().SiteInfo.SiteName, QStringLiteral("Old site"));
    // Worked caption: program name, slash, then "/data/old.sva" gives the double slash.
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Varn Strativa V1.20//data/old.sva"));

    dialogs_.AnswerMessage(MsgResult::OK);
    Find(&main(), "cmdNew")->click();
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
    // After OK the site data is reset and the file name cleared, so the caption falls back to the
    // trailing slash alone.
    EXPECT_TRUE(site().SiteInfo.SiteName.isEmpty());
    EXPECT_EQ(main().windowTitle(), QStringLiteral("Varn Strativa V1.20/"));
}

TEST_F(MainWindowTest, ExitDefaultsToNoAndNoKeepsTheProgram)
{
    dialogs_.AnswerMessage(MsgResult::No);
    Find(&main(), "cmdExit")->click();
    auto asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text,
              QStringLiteral(
                  "Are you sure you want to Exit the Strativa program?\r\nData not saved to a file will be lost."));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm Program Exit"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    // Index 1 of Yes and No makes No the default, which is the answer that keeps the program
    // running.
    EXPECT_EQ(asked[0].defaultButton, 1);
    EXPECT_TRUE(main().isVisible());

    // The close box asks the same question.
    dialogs_.AnswerMessage(MsgResult::No);
    // UserCloses reports whether the close went through; after No it must be refused and the
    // window stays shown.
    EXPECT_FALSE(UserCloses(&main()));
    EXPECT_EQ(dialogs_.TakeMessages().at(0).title, QStringLiteral("Confirm Program Exit"));
    EXPECT_TRUE(main().isVisible());

    dialogs_.AnswerMessage(MsgResult::Yes);
    Find(&main(), "cmdExit")->click();
    dialogs_.TakeMessages();
    // Windows are deleted later, so pending deletes are processed before checking that both the
    // main and general questions windows are unloaded.
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmMain>::Loaded(), nullptr);
    EXPECT_EQ(SingleInstance<ChemTypesRequired>::Loaded(), nullptr);
}

TEST_F(MainWindowTest, AboutAndPrinterSetup)
{
    Find(&main(), "cmdAbout")->click();
    auto shown = dialogs_.TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Strativa Software\r\nSVA,V-1.20\r\nMay, 2002"));
    EXPECT_EQ(shown[0].buttons, MsgButtons::OK);

    // Cancelled or accepted, the printer setup shows no message.
    dialogs_.AnswerPrinterSetup(false);
    dialogs_.AnswerPrinterSetup(true);
    Find(&main(), "cmdPrinterSetUp")->click();
    Find(&main(), "cmdPrinterSetUp")->click();
    // The counter shows the setup dialog opened once for each click.
    EXPECT_EQ(dialogs_.printerSetups(), 2);
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
}

TEST_F(MainWindowTest, EveryButtonShowsItsCaptionWhole)
{
    // "Water Supply Wells", "Groundwater Vapor" and "T and G/Sen Wells" were cut first.
    EXPECT_EQ(main().findChildren<QPushButton*>().size(), 51);
    // Each cut caption is reported as its own failure, with the pixels it needs and has.
    for (const std::string& cut : ClippedCaptions(&main()))
        ADD_FAILURE() << cut;
}

TEST_F(MainWindowTest, SiteIdOpensAndHidesTheMainWindow)
{
    Find(&main(), "cmdSiteID")->click();
    SiteID* window = SingleInstance<SiteID>::Loaded();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main().isVisible());
    // The busy cursor set while the Site ID window loads must be back to the arrow once it is
    // shown.
    EXPECT_EQ(main().cursor().shape(), Qt::ArrowCursor) << "the hourglass is restored";
}

}  // namespace
}  // namespace strativa::test
