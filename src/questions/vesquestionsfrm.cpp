/*
 * Builds and runs the vapour to enclosed space question window. The constructor lays out three
 * framed groups of TRUE/FALSE answers and adds the OK/Back way out. StartUp loads the four stored
 * answers from the current project's site data, sizes the window to the soil vapour frame and
 * shows it, and UpDate writes them back through SaveAnswers. Clicks on answers 3 and 4 switch that
 * answer's blue documentation note, which is visible only while TRUE (selection 0) is chosen. The
 * groundwater vapour frame is built but hidden, so answer 3 is loaded and stored unchanged.
 */
#include "questions/vesquestionsfrm.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "questions/answercodecs.h"
#include "questions/answergroup.h"
#include "questions/questionlayout.h"

#include <QGroupBox>
#include <QLabel>

namespace strativa {

namespace QL = QuestionLayout;

namespace {

const QString kNote = QStringLiteral("Include documentation of institutional control in Tier 2 report.");

}  // namespace

VESQuestionsFrm::VESQuestionsFrm()
    : QuestionWindow(QStringLiteral("VESQuestionsFrm"), QStringLiteral("VES: Vapor to Enclosed Space Questions"))
{
    BuildLayout();
    AddWaysOut(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"));
}

void VESQuestionsFrm::BuildLayout()
{
    QWidget* client = Client();
    // Only the width is fixed here, 8400 twips turned to pixels; the height is set later by
    // SizeAndCenterForm.
    resize(TwipsToPixelsX(8400), height());
    const QStringList trueFalse = {QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    const double frameWidth = 8160;
    const double statementLeft = 1200;
    // 8160 - 1200 - 120 = 6840 twips, leaving the same 120 twips on the right that the answer
    // group has on the left.
    const double statementWidth = frameWidth - statementLeft - 120;

    // An answer: TRUE above FALSE at the left, the statement to the right.
    auto addAnswer = [&](QWidget* frame, int k, const QString& statement, double top, double height) {
        // The statement sits 15 twips below the top of its answer group.
        QL::AddStatement(frame, QStringLiteral("Label%1").arg(k), statement, statementLeft, top + 15, statementWidth,
                         height);
        // Indexed by answer number, not by build order: answer 4 is built before answer 3 but
        // still lands in element 3.
        options_[k - 1] =
            QL::AddAnswers(frame, QStringLiteral("Option%1").arg(k), trueFalse, 120, top, 960, QL::Stack::Down);
    };
    auto addNote = [&](QWidget* frame, int i, double top) {
        auto* note = new QLabel(kNote, frame);
        note->setObjectName(QStringLiteral("Label6_%1").arg(i));
        note->setStyleSheet(QStringLiteral("color: blue"));
        PlaceTwips(note, statementLeft, top, statementWidth, 255);
        // Element 0 receives the soil vapour note (answer 4), element 1 the groundwater note
        // (answer 3), as the two addNote calls pass them.
        label6_[i] = note;
    };

    QGroupBox* survey = QL::AddFrame(client, QStringLiteral("Frame1"), QStringLiteral("Explosive Vapor Survey"), 120,
                                     120, frameWidth, 1710);
    addAnswer(survey, 1,
              QStringLiteral("A survey for explosive vapor levels, within 500 feet of the soil sources or the "
                             "suspected source(s) of the petroleum release, has been completed."),
              360, 540);
    addAnswer(survey, 2,
              QStringLiteral("Explosive vapor levels have been identified during the most recent investigation."), 1050,
              540);

    // Kept as a member because SizeAndCenterForm sizes the window to this frame's bottom, 1950 +
    // 1350 = 3300 twips.
    soilVaporFrame_ = QL::AddFrame(client, QStringLiteral("Frame2"),
                                   QStringLiteral("Institutional Control, Soil Vapor"), 120, 1950, frameWidth, 1350);
    addAnswer(soilVaporFrame_, 4,
              QStringLiteral("An institutional control is in place which prohibits placement of enclosed space "
                             "receptors within 500 feet of the soil sources or the suspected source(s) of the "
                             "petroleum release, and enclosed space receptors do not currently exist within 500 "
                             "feet."),
              360, 720);
    addNote(soilVaporFrame_, 0, 1020);

    // Never shown: its answer is carried through.
    QGroupBox* gwVapor =
        QL::AddFrame(client, QStringLiteral("Frame3"), QStringLiteral("Institutional Control, Groundwater Vapor"), 120,
                     3420, frameWidth, 1350);
    addAnswer(gwVapor, 3,
              QStringLiteral("An institutional control is in place which prohibits placement of enclosed space "
                             "receptors within 500 feet of the groundwater sources, and enclosed space receptors do "
                             "not currently exist within 500 feet of the groundwater sources."),
              360, 720);
    addNote(gwVapor, 1, 1020);
    // Frame3 starts at 3420 twips, below the bottom the window is sized to, and is hidden as well.
    gwVapor->hide();

    // Only answers 3 and 4 get click handlers, because only they have a note.
    options_[2]->OnClick([this](int) { Option3_Click(); });
    options_[3]->OnClick([this](int) { Option4_Click(); });
}

void VESQuestionsFrm::StartUp()
{
    // Any error while loading or showing is reported description first, as in "Subscript out of
    // range, 9".
    Guarded(ErrorForm::TextCommaNumber, [this] {
        LoadAnswers();
        SizeAndCenterForm();
        ShowOverMainWindow();
    });
}

void VESQuestionsFrm::LoadAnswers()
{
    const VbArray<std::int32_t>& answers = CurrentProject().site.VESQAnswers;
    // VESQAnswers is read from element 1 to 4; element 0 is not touched.
    for (int k = 1; k <= 4; ++k) {
        // Each note is hidden before its answer's selection is restored.
        if (k == 3) label6_[1]->hide();
        if (k == 4) label6_[0]->hide();
        // A negative selection clears the group instead of selecting an option.
        const int selected = AnswerCodec::Selection(answers[k]);
        if (selected >= 0)
            options_[k - 1]->Select(selected);
        else
            options_[k - 1]->Clear();
    }
}

void VESQuestionsFrm::SaveAnswers()
{
    // All four answers are written, including the hidden answer 3, whose group still holds what
    // LoadAnswers gave it.
    VbArray<std::int32_t>& answers = CurrentProject().site.VESQAnswers;
    for (int k = 1; k <= 4; ++k)
        answers[k] = AnswerCodec::Stored(options_[k - 1]->Selected());
}

void VESQuestionsFrm::SizeAndCenterForm()
{
    // The window ends 500 below the soil vapour frame, which leaves the hidden groundwater frame
    // out of view.
    SizeToBottomOf(soilVaporFrame_, 500);
    CentreOnScreen();
}

void VESQuestionsFrm::Option3_Click()
{
    // The note shows only for selection 0 (TRUE); any other selection hides it.
    label6_[1]->setHidden(options_[2]->Selected() != 0);
}

void VESQuestionsFrm::Option4_Click()
{
    // Unlike Option3_Click, this handler reports its own errors in description-first form.
    RunReported(ErrorForm::TextCommaNumber, [this] { label6_[0]->setHidden(options_[3]->Selected() != 0); });
}

}  // namespace strativa
