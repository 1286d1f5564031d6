/*
 * The main window builds its frames and buttons, then pairs each button, by objectName, with a
 * MainCommand that holds a pointer mode, an optional guard and an action. A click looks the
 * command up again by that name and runs it through RunCommand: the guard is checked against the
 * current site first, then the busy cursor is set, then the action runs. The constructor also
 * registers the question windows with QuestionChain under their class names. Form_Load sizes the
 * window from the frames as BuildLayout placed them. Both exit paths ask through AskExit before
 * ShutDownTheProgram unloads the other working windows and then this one.
 */
#include "shell/frmmain.h"

#include "entry/receptors/frmgwireceptors.h"
#include "entry/receptors/pwlreceptors.h"
#include "entry/receptors/swbreceptors.h"
#include "entry/receptors/vesreceptors.h"
#include "entry/samples/lgwdata.h"
#include "entry/samples/lsoildata.h"
#include "entry/samples/lsoilgasdata.h"
#include "evaluation/frmdeficiencies.h"
#include "evaluation/frmgwiriskclass.h"
#include "evaluation/frmgwislgwi.h"
#include "evaluation/frmgwvaporriskclass.h"
#include "evaluation/frmprelimeval.h"
#include "evaluation/frmwssriskclass.h"
#include "evaluation/svpwlrcfrm.h"
#include "maps/corrective/frmslcorrectiveactionmap.h"
#include "maps/monitoring/frmgranreceptormonitoringmap.h"
#include "maps/monitoring/frmnongranularmonitoringmap.h"
#include "maps/plume/gwplumecontour.h"
#include "maps/plume/soilgascontouring.h"
#include "maps/plume/soilplumecontour.h"
#include "maps/receptorid/gwswbridwindow.h"
#include "maps/receptorid/soilgasreceptorid.h"
#include "maps/receptorid/soilvaporreceptid.h"
#include "maps/wellselect/frmpgwsmwselect.h"
#include "model/bedrockcategory.h"
#include "model/constants.h"
#include "model/project.h"
#include "plans/frmgranulargwmonplan.h"
#include "plans/frmgwipwlswbreceptordetails.h"
#include "plans/frmnongranulargwmonplan.h"
#include "plans/frmsoilgasmonplan.h"
#include "plans/soilgasmpsumtable.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/printerdevice.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/frmdatamaximums.h"
#include "processing/gwdatavalidation.h"
#include "questions/frmbedrockdatajustification.h"
#include "questions/frmbedrockjustification.h"
#include "questions/frmgwingestionquestions.h"
#include "questions/pwlquestions.h"
#include "questions/questionchain.h"
#include "questions/soilsoilgasfrm.h"
#include "questions/swbduquestions.h"
#include "questions/swbguquestions.h"
#include "questions/textfortable3.h"
#include "questions/vesquestionsfrm.h"
#include "report/summaries/frmmainformprintmenu.h"
#include "shell/chemtypesrequired.h"
#include "shell/filehandling.h"
#include "shell/mainglobal.h"
#include "shell/reportprintorder.h"
#include "shell/siteid.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <optional>

namespace strativa {

namespace {

const QString kGranularOnly = QStringLiteral("This form only applies to Granular Bedrock.");
const QString kNonGranularOnly = QStringLiteral("This form only applies to Non-Granular Bedrock.");

// Guard for commands that need granular bedrock: it returns kGranularOnly when non-granular
// bedrock is selected, and an empty string otherwise, which lets RunCommand go on.
QString RefuseNonGranular(const SiteData& s)
{
    return NonGranularSelected(s) ? kGranularOnly : QString();
}
// Guard for the non-granular commands: it refuses with kNonGranularOnly only when granular bedrock
// is selected.
QString RefuseGranular(const SiteData& s)
{
    return GranularSelected(s) ? kNonGranularOnly : QString();
}

// Passes only when the soil gas sample count is above zero; a zero or negative count gets the
// refusal.
QString RefuseWithoutSoilGas(const SiteData& s)
{
    return s.NumSoilGasSamples > 0
               ? QString()
               : QStringLiteral(
                     "No soil gas data has been entered. Soil gas data is required to evaluate this pathway.");
}

// Unlike the soil gas guard, this one tests for a nonzero count, so any count other than zero
// passes.
QString RefuseWithoutSoil(const SiteData& s)
{
    return s.NumSoilSamples != 0 ? QString()
                                 : QStringLiteral(
                                       "No Soil sample data has been entered. Contouring cannot be done. "
                                       "Soil Leaching Corrective Action Map cannot be generated.");
}

}  // namespace

FrmMain::FrmMain()
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Strativa"));
    // Must run before the wiring loop below, which finds each button by the objectName that
    // BuildLayout gave it.
    BuildLayout();
    // Filled before wiring, because each button's click handler looks its command up in commands_
    // when it fires.
    commands_ = Commands();
    // How Next opens each window of the question chain.
    QuestionChain::Register(QStringLiteral("FrmGWIngestionQuestions"),
                            [] { SingleInstance<FrmGWIngestionQuestions>::Get().StartUp(); });
    QuestionChain::Register(QStringLiteral("VESQuestionsFrm"),
                            [] { SingleInstance<VESQuestionsFrm>::Get().StartUp(); });
    QuestionChain::Register(QStringLiteral("SoilSoilGasFrm"), [] { SingleInstance<SoilSoilGasFrm>::Get().StartUp(); });
    QuestionChain::Register(QStringLiteral("PWLQuestions"), [] { SingleInstance<PWLQuestions>::Get().StartUp(); });
    QuestionChain::Register(QStringLiteral("SWBDUQuestions"), [] { SingleInstance<SWBDUQuestions>::Get().StartUp(); });
    QuestionChain::Register(QStringLiteral("SWBGUQuestions"), [] { SingleInstance<SWBGUQuestions>::Get().StartUp(); });
    // Every command needs a button of the same objectName. A missing button trips the assert in
    // debug builds and is skipped otherwise, so the command simply has no button.
    for (const MainCommand& c : commands_) {
        auto* button = findChild<QPushButton*>(c.control);
        Q_ASSERT(button);
        if (button) Wire(button, c);
    }
}

// Each entry gives the button's objectName, the cursor mode, an optional guard and the action.
// Main shows the busy cursor over this window while the window opens, Screen shows it with no
// window given, and None shows none. The file commands and the print menu use None.
std::vector<MainCommand> FrmMain::Commands()
{
    using P = MainCommand::Pointer;
    // A command without an action leaves its button disabled.
    return {
        {QStringLiteral("cmdNew"), P::None, {}, [this] { cmdNew_Click(); }},
        {QStringLiteral("cmdFileOpen"), P::None, {}, [] { FileHandling::OpenProjectFile(); }},
        {QStringLiteral("cmdSave"), P::None, {}, [] { FileHandling::SaveCurrentProject(); }},
        {QStringLiteral("cmdSaveAs"), P::None, {}, [] { FileHandling::SaveProjectFileAs(); }},
        {QStringLiteral("cmdPrinterSetUp"), P::None, {}, [this] { cmdPrinterSetUp_Click(); }},
        {QStringLiteral("cmdExit"), P::None, {}, [this] { cmdExit_Click(); }},
        {QStringLiteral("cmdAbout"), P::None, {}, [this] { cmdAbout_Click(); }},
        {QStringLiteral("cmdSiteID"), P::Main, {}, [] { SingleInstance<SiteID>::Get().StartUp(); }},
        {QStringLiteral("CmdGWData"),
         P::Main,
         {},
         [] {
             std::int16_t mode = 1;
             SingleInstance<LGWData>::Get().StartUp(mode);
         }},
        {QStringLiteral("CmdSoilData"),
         P::Screen,
         {},
         [] {
             std::int16_t mode = 1;
             SingleInstance<LSoilData>::Get().StartUp(mode);
         }},
        {QStringLiteral("CmdGWDataAdjustment"),
         P::Screen,
         {},
         [] {
             // The same GWDataValidation window serves both Data Adjustment buttons, and only the
             // mode passed tells them apart: 1 here, 2 for cmdSoilDataValidation.
             std::int16_t mode = 1;
             SingleInstance<GWDataValidation>::Get().StartUp(mode);
         }},
        {QStringLiteral("cmdSoilDataValidation"),
         P::Screen,
         {},
         [] {
             std::int16_t mode = 2;
             SingleInstance<GWDataValidation>::Get().StartUp(mode);
         }},
        {QStringLiteral("CmdSoilGasData"),
         P::Main,
         {},
         [] {
             std::int16_t mode = 0;
             SingleInstance<LSoilGasData>::Get().StartUp(mode);
         }},
        {QStringLiteral("CmdSoilGasMethods"), P::Main, {}, [] { SingleInstance<TextForTable3>::Get().StartUp(); }},
        {QStringLiteral("CmdMaximums"), P::Main, {}, [] { SingleInstance<FrmDataMaximums>::Get().StartUp(); }},
        {QStringLiteral("CmdGeneralQuestions"),
         P::Main,
         {},
         [] { SingleInstance<ChemTypesRequired>::Get().StartUp(); }},
        {QStringLiteral("CmdGWIQuestions"),
         P::Main,
         {},
         [] { SingleInstance<FrmGWIngestionQuestions>::Get().StartUp(); }},
        {QStringLiteral("CmdVESReceptors"), P::Main, {}, [] { SingleInstance<VESQuestionsFrm>::Get().StartUp(); }},
        {QStringLiteral("CmdSoilSoilGasQuestions"),
         P::Main,
         {},
         [] { SingleInstance<SoilSoilGasFrm>::Get().StartUp(); }},
        {QStringLiteral("CmdPlasticWaterLineQuestions"),
         P::Main,
         {},
         [] { SingleInstance<PWLQuestions>::Get().StartUp(); }},
        {QStringLiteral("CmdSWDUQuestions"), P::Main, {}, [] { SingleInstance<SWBDUQuestions>::Get().StartUp(); }},
        {QStringLiteral("CmdSWBGUQuestions"), P::Main, {}, [] { SingleInstance<SWBGUQuestions>::Get().StartUp(); }},
        {QStringLiteral("CmdPrelimPathwayEval"), P::Main, {}, [] { SingleInstance<FrmPrelimEval>::Get().StartUp(); }},
        {QStringLiteral("CmdTier2DataJustification"),
         P::Main,
         {},
         [] { SingleInstance<FrmBedrockDataJustification>::Get().StartUp(); }},
        {QStringLiteral("CmdBedrockJustification"),
         P::Main,
         {},
         [] { SingleInstance<FrmBedrockJustification>::Get().StartUp(); }},
        {QStringLiteral("CmdGWtoPWLRECEPTID"),
         P::Main,
         {},
         [] { SingleInstance<GWtoPWLSWBReceptID>::Get().StartUp(); }},
        {QStringLiteral("CmdGWVaporReceptID"), P::Main, {}, [] { SingleInstance<SoilGasReceptorID>::Get().StartUp(); }},
        {QStringLiteral("cmdSoilVaporReceptorID"),
         P::Main,
         {},
         [] { SingleInstance<SoilVaporReceptID>::Get().StartUp(); }},
        {QStringLiteral("CmdGWIReceptors"), P::Main, {}, [] { SingleInstance<FrmGWIReceptors>::Get().StartUp(); }},
        {QStringLiteral("CmdVaporReceptors"), P::Main, {}, [] { SingleInstance<VESReceptors>::Get().StartUp(); }},
        {QStringLiteral("CmdPWLReceptors"), P::Main, {}, [] { SingleInstance<PWLReceptors>::Get().StartUp(); }},
        {QStringLiteral("CmdSWBReceptors"), P::Main, {}, [] { SingleInstance<SWBReceptors>::Get().StartUp(); }},
        {QStringLiteral("CmdPGWSMWSelect"), P::Main, RefuseNonGranular,
         [] { SingleInstance<FrmPGWSMWSelect>::Get().StartUp(); }},
        {QStringLiteral("CmdGranBedGWReceptDetails"), P::Main, RefuseNonGranular,
         [] { SingleInstance<FrmGWIPWLSWBReceptorDetails>::Get().StartUp(); }},
        {QStringLiteral("CmdGranReceptorMonMap"), P::Main, RefuseNonGranular,
         [] { SingleInstance<FrmGranReceptorMonitoringMap>::Get().StartUp(); }},
        {QStringLiteral("CmdNonGranGWMonPlan"), P::Main, RefuseGranular,
         [] { SingleInstance<FrmNonGranularGWMonPlan>::Get().StartUp(); }},
        {QStringLiteral("CmdNonGranMonitoringMap"), P::Main, RefuseGranular,
         [] { SingleInstance<FrmNonGranularMonitoringMap>::Get().StartUp(); }},
        {QStringLiteral("CmdRCGWSLGWI"), P::Main, {}, [] { SingleInstance<FrmGWISLGWI>::Get().StartUp(); }},
        {QStringLiteral("CmdWSSWells"), P::Main, {}, [] { SingleInstance<FrmWSSRiskClass>::Get().StartUp(); }},
        {QStringLiteral("CmdGWIngestion"), P::Main, {}, [] { SingleInstance<FrmGWIRiskClass>::Get().StartUp(); }},
        {QStringLiteral("CmdGWVaporRiskClass"), P::Main, RefuseWithoutSoilGas,
         [] { SingleInstance<FrmGWVaporToEnclosedSpaceRiskClass>::Get().StartUp(); }},
        {QStringLiteral("CmdSVSoilPWLRiskClass"), P::Main, {}, [] { SingleInstance<SVPWLRCFrm>::Get().StartUp(); }},
        {QStringLiteral("CmdGranGWMonPlan"), P::Main, RefuseNonGranular,
         [] { SingleInstance<FrmGranularGWMonPlan>::Get().StartUp(); }},
        {QStringLiteral("CmdSLCAM"), P::Main, RefuseWithoutSoil,
         [] { SingleInstance<FrmSLCorrectiveActionMap>::Get().StartUp(); }},
        {QStringLiteral("cmdSoilGasMPTable"), P::Main, {}, [] { SingleInstance<SoilGasMPSumTable>::Get().StartUp(); }},
        {QStringLiteral("cmdSoilGasMonitoringPlan"),
         P::Main,
         {},
         [] { SingleInstance<frmSoilGasMonPlan>::Get().StartUp(); }},
        {QStringLiteral("CmdGWPlumeContour"), P::Main, {}, [] { SingleInstance<GWPlumeContour>::Get().StartUp(); }},
        {QStringLiteral("CmdSoilPlumeContouring"),
         P::Main,
         {},
         [] { SingleInstance<SoilPlumeContour>::Get().StartUp(); }},
        {QStringLiteral("CmdSoilGasContouring"),
         P::Main,
         {},
         [] { SingleInstance<SoilGasContouring>::Get().StartUp(); }},
        {QStringLiteral("CmdDeficiencies"), P::Main, {}, [] { SingleInstance<FrmDeficiencies>::Get().StartUp(); }},
        {QStringLiteral("CmdMainFormPrintMenu"),
         P::None,
         {},
         [this] {
             // The menu's items are set from ReportPrintOrder on every click, before StartUp, and
             // this window is passed to StartUp.
             FrmMainFormPrintMenu& menu = SingleInstance<FrmMainFormPrintMenu>::Get();
             menu.SetItems(ReportPrintOrder());
             menu.StartUp(this);
         }},
    };
}

// Linear search by objectName. The first match wins if names repeat, and the result is null when
// no command has that name. The pointer points into commands_, so it stays valid only while that
// vector is not replaced.
const MainCommand* FrmMain::CommandFor(const QString& control) const
{
    for (const MainCommand& c : commands_)
        if (c.control == control) return &c;
    return nullptr;
}

void FrmMain::Wire(QPushButton* button, const MainCommand& command)
{
    // A command with an empty action leaves its button disabled, so the click handler never runs
    // for it.
    button->setEnabled(static_cast<bool>(command.action));
    const QString control = command.control;
    // The handler captures the control name rather than a reference to the command. Each click
    // therefore runs whatever entry commands_ holds under that name at that moment.
    connect(button, &QPushButton::clicked, this, [this, control] {
        if (const MainCommand* c = CommandFor(control)) RunCommand(*c);
    });
}

void FrmMain::RunCommand(const MainCommand& command)
{
    // The guard sees the project's site as it is at the moment of the click. A non-empty refusal
    // is shown and the action is skipped entirely.
    if (command.guard) {
        const QString refusal = command.guard(CurrentProject().site);
        if (!refusal.isEmpty()) {
            MsgBox(refusal);
            return;
        }
    }
    // Reached only through RunCommand called directly, because the button itself stays disabled
    // when the action is empty.
    if (!command.action) return;
    // The optional holds the busy cursor until the action returns: constructed with this window
    // for Main, with no window for Screen, and not at all for None.
    std::optional<BusyCursor> busy;
    if (command.pointer == MainCommand::Pointer::Main) busy.emplace(this);
    if (command.pointer == MainCommand::Pointer::Screen) busy.emplace();
    command.action();
}

void FrmMain::Form_Load()
{
    // Sizes are in twips. The window starts 400 twips narrower and shorter than the work area. For
    // example, with a 19200 by 14400 work area, w = 18800 and h = 14000.
    const QRect work = WorkAreaTwips();
    const QSize screen = ScreenSizeTwips();
    const QMargins frame = WindowMetrics::FrameMargins(this);
    const double borderX = PixelsToTwipsX(frame.left() + frame.right());
    const double borderY = PixelsToTwipsY(frame.top() + frame.bottom());
    double w = work.width() - 400;
    double h = work.height() - 400;
    // The frames' edges as laid out: a column grows where its captions need more room.
    const QWidget* contouring = findChild<QGroupBox*>(QStringLiteral("FraGeneralContouring"));
    const QWidget* granular = findChild<QGroupBox*>(QStringLiteral("FraGranularMWSelect"));
    // The rightmost frame's right edge plus the window border decides the width: if it exceeds w,
    // the window takes the full screen width instead. Columns widened by BuildLayout can push it
    // there.
    if (WindowMetrics::Left(contouring) + WindowMetrics::Width(contouring) + borderX > w) w = screen.width();
    // Likewise, when the granular frame's bottom plus the border does not fit in h, the height
    // becomes the full work-area height.
    if (WindowMetrics::Bottom(granular) + borderY > h) h = work.height();
    // Centred horizontally at the top of the screen. With a 19200-twip screen and w = 18800, the
    // left edge is (19200 - 18800) / 2 = 200.
    WindowMetrics::SizeWindow(this, w, h, (screen.width() - w) / 2, 0);
}

void FrmMain::UpdateCaption()
{
    // Both the caption and the printer's file come from ProjectFileName, so this must be called
    // after that name changes.
    setWindowTitle(MainCaption(CurrentProject()));
    PrinterDevice::Instance().SetProjectFile(CurrentProject().ProjectFileName);
}

void FrmMain::cmdNew_Click()
{
    // Only OK goes on; Cancel, or closing the box, leaves the project as it is.
    const MsgResult answer = MsgBox(QStringLiteral(" Start New Strativa Project?\r UNSAVED DATA WILL BE LOST !!!"),
                                    MsgButtons::OKCancel, QStringLiteral("DEDU"), 0);
    if (answer != MsgResult::OK) return;
    // The busy cursor is held while ResetProjectData runs and is released when the method returns.
    BusyCursor busy;
    MainGlobal::ResetProjectData();
}

// Only a Yes answer counts as leaving. Any other result keeps the program running.
bool FrmMain::AskExit()
{
    return MsgBox(QStringLiteral(
                      "Are you sure you want to Exit the Strativa program?\r\nData not saved to a file will be lost."),
                  MsgButtons::YesNo, QStringLiteral("Confirm Program Exit"), 1) == MsgResult::Yes;
}

void FrmMain::cmdExit_Click()
{
    if (AskExit()) ShutDownTheProgram();
}

// Returning true cancels the unload. A close not started by the user goes through without a
// question.
bool FrmMain::Form_QueryUnload(bool byUser)
{
    if (!byUser) return false;
    if (!AskExit()) return true;  // No: the program goes on
    // After a Yes, the shutdown runs here, and returning false lets the close itself go on.
    ShutDownTheProgram();
    return false;
}

void FrmMain::ShutDownTheProgram()
{
    // Every other top-level WorkingWindow, hidden or shown, is unloaded before the main window.
    // Widgets that are not WorkingWindows are skipped, and the event loop is then told to quit.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<WorkingWindow*>(w);
        if (window && window != this) window->Unload();
    }
    Unload();
    QCoreApplication::quit();
}

void FrmMain::cmdAbout_Click()
{
    MsgBox(QStringLiteral("Strativa Software\r\n") + Consts().VersionTag + QStringLiteral("\r\nMay, 2002"));
}

void FrmMain::cmdPrinterSetUp_Click()
{
    try {
        // A false result from Setup means the dialog was cancelled.
        if (!PrinterDevice::Instance().Setup()) return;  // cancelled: nothing to say
    } catch (const RuntimeError& e) {
        // A RuntimeError carrying CancelSelected is also treated as a cancel and stays silent. Any
        // other RuntimeError is shown as its text and number. Other exception types are not caught
        // here.
        if (e.number() == err::CancelSelected) return;
        MsgBox(ErrorMessage(e, ErrorForm::TextCommaNumber));
    }
}

}  // namespace strativa
