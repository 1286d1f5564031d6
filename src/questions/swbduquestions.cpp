/*
 * The designated-use surface water question window: a survey YES/NO, a presence YES/NO, and a
 * check box for each designated-use type. All answer state lives in state_. Clicks and ticks are
 * handed to it, and ShowState then copies its selections, ticks, enabled flags and survey-required
 * flag onto the widgets. StartUp reads SWBDUAnswers[1], SWBDUAnswers[2] and SWBDUTypesPresent into
 * state_, and SaveAnswers writes them back from it.
 */
#include "questions/swbduquestions.h"

#include "model/project.h"
#include "model/swbclasses.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "questions/answergroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// All in twips: the client width, each frame's width, each statement's width and the left edge of
// its YES/NO pair.
constexpr double kClientWidth = 7200;
constexpr double kFrameWidth = 6960;
constexpr double kTextWidth = 5280;
constexpr double kOptionsLeft = 5760;

// A statement at the left of a frame and its YES above NO at the right.
AnswerGroup* AddQuestion(QWidget* frame, const QString& labelName, const QString& statement, const QString& groupName,
                         QLabel** label)
{
    *label = new QLabel(statement, frame);
    (*label)->setObjectName(labelName);
    (*label)->setWordWrap(true);
    WM::PlaceLabel(*label, 120, 300, kTextWidth);
    auto* group = new AnswerGroup(frame, groupName, {QStringLiteral("YES"), QStringLiteral("NO")});
    // YES is at 270 and NO at 570, right of the statement, which ends at 120 + 5280 = 5400.
    for (int i = 0; i < 2; ++i)
        WM::Place(group->Button(i), kOptionsLeft, 270 + i * 300, 1000, 285);
    return group;
}

// Only the text colour role changes; the rest of the label's palette is kept.
void SetColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

SWBDUQuestions::SWBDUQuestions()
    : QuestionWindow(QStringLiteral("SWBDUQuestions"),
                     QStringLiteral("Surface Water Pathway: Designated Use Receptor Questions"))
{
    BuildLayout();
    AddWaysOut(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"));
}

void SWBDUQuestions::BuildLayout()
{
    QWidget* client = Client();

    auto* survey = new QGroupBox(QStringLiteral("Designated Use Surface Water Body Receptor Survey"), client);
    survey->setObjectName(QStringLiteral("Frame1"));
    // Receives each question's label so that the next control can be placed below it.
    QLabel* statement = nullptr;
    option1_ = AddQuestion(survey, QStringLiteral("Label1"),
                           QStringLiteral("A survey has been done to identify designated use surface water bodies "
                                          "within 500 feet of the soil sources or the suspected source(s) of the "
                                          "petroleum release."),
                           QStringLiteral("Option1"), &statement);
    label3_ = AddLabel(QStringLiteral("Label3"), QStringLiteral("Survey Required"), survey);
    SetColour(label3_, Qt::red);
    // Survey Required sits 90 twips under the survey statement and stays hidden until ShowState
    // shows it.
    WM::PlaceLabel(label3_, 120, WM::Bottom(statement) + 90);
    label3_->hide();
    // The frame reaches 150 below the lower of the hidden label and the NO button, so showing the
    // label never overflows it.
    const double surveyBottom = std::max(WM::Bottom(label3_), WM::Bottom(option1_->Button(1)));
    WM::Place(survey, 120, 120, kFrameWidth, surveyBottom + 150);

    presenceFrame_ = new QGroupBox(QStringLiteral("Designated Use Receptors Within 500 feet"), client);
    presenceFrame_->setObjectName(QStringLiteral("Frame2"));
    option2_ = AddQuestion(presenceFrame_, QStringLiteral("Label2"),
                           QStringLiteral("Designated use surface water bodies are present."),
                           QStringLiteral("Option2"), &statement);
    auto* types =
        new QGroupBox(QStringLiteral("Types of Designated Use Present (Check all that apply)"), presenceFrame_);
    types->setObjectName(QStringLiteral("Frame3"));
    // Box i carries DesignatedUse(i + 1)'s caption, so box 0 is class 1.
    for (int i = 0; i < DesignatedUse::kTypes; ++i) {
        auto* box = new QCheckBox(SWBClasses::Caption(SWBClasses::DesignatedUse(i + 1)), types);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        WM::Place(box, 240, 300 + i * 300, 4200, 285);
        // ShowState's setChecked also emits toggled whenever a tick changes, which passes the same
        // value back to Tick.
        connect(box, &QCheckBox::toggled, this, [this, i](bool ticked) { state_.Tick(i, ticked); });
        check1_[static_cast<std::size_t>(i)] = box;
    }
    const double typesTop = WM::Bottom(option2_->Button(1)) + 90;
    // The types frame's height fits kTypes rows 300 apart starting at 300, plus 120 below.
    WM::Place(types, 240, typesTop, kFrameWidth - 480, 300 + DesignatedUse::kTypes * 300 + 120);
    // Frame2 starts 120 below Frame1, and its height reaches 150 below the types frame.
    WM::Place(presenceFrame_, 120, WM::Bottom(survey) + 120, kFrameWidth, WM::Bottom(types) + 150);

    // An initial client size only; SizeForm resizes again when the window starts.
    ResizeClientTwips(this, kClientWidth, WM::Bottom(presenceFrame_) + 500);

    // Handlers are connected last, once every control they touch exists.
    option1_->OnClick([this](int option) { Option1_Click(option); });
    option2_->OnClick([this](int option) { Option2_Click(option); });
}

void SWBDUQuestions::SizeForm()
{
    SizeToBottomOf(presenceFrame_, 500);
    CentreOnScreen();
}

void SWBDUQuestions::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        SizeForm();
        ShowOverMainWindow();
        const SiteData& s = CurrentProject().site;
        // Reset first, so nothing from an earlier opening carries into Open.
        state_ = DesignatedUse{};
        state_.Open(s.SWBDUAnswers[1], s.SWBDUAnswers[2], s.SWBDUTypesPresent);
        ShowState();
    });
}

void SWBDUQuestions::Option1_Click(int option)
{
    // ShowState runs even when the trap caught a failure, so the widgets always go back to what
    // state_ holds.
    Trapped([this, option] { state_.SelectSurvey(option); });
    ShowState();
}

void SWBDUQuestions::Option2_Click(int option)
{
    Trapped([this, option] { state_.SelectPresence(option); });
    ShowState();
}

void SWBDUQuestions::ShowState()
{
    option1_->Show(state_.survey);
    option2_->Show(state_.presence);
    // Both presence buttons follow presenceEnabled together.
    for (int i = 0; i < 2; ++i)
        option2_->Button(i)->setEnabled(state_.presenceEnabled);
    for (int i = 0; i < DesignatedUse::kTypes; ++i) {
        QCheckBox* box = check1_[static_cast<std::size_t>(i)];
        box->setChecked(state_.typeTicked[static_cast<std::size_t>(i)]);
        box->setEnabled(state_.typesEnabled);
    }
    label3_->setVisible(state_.surveyRequired);
}

// True unless state_ reports missing types, in which case the kTypesMissing message is shown
// first.
bool SWBDUQuestions::ValidateAnswers()
{
    bool failed = false;
    Trapped([this, &failed] {
        if (state_.TypesMissing()) {
            MsgBox(kTypesMissing);
            failed = true;
        }
    });
    return !failed;
}

void SWBDUQuestions::SaveAnswers()
{
    SiteData& s = CurrentProject().site;
    // Element 1 takes the survey answer and element 2 the presence answer, the same slots StartUp
    // reads.
    s.SWBDUAnswers[1] = state_.SurveyAnswer();
    s.SWBDUAnswers[2] = state_.PresenceAnswer();
    // Site element i comes from check box i - 1, stored as -1 when ticked and 0 when not.
    for (int i = 1; i <= DesignatedUse::kTypes; ++i)
        s.SWBDUTypesPresent[i] = state_.typeTicked[static_cast<std::size_t>(i - 1)] ? -1 : 0;
}

}  // namespace strativa
