/*
 * The plastic water line question window. One frame puts the user's depth to groundwater beside
 * the shallowest depth computed from the sample data; a second frame holds a TRUE/FALSE/UNKNOWN
 * survey answer. The constructor lays out the controls and adds OK/Back and Next, since AddWaysOut
 * defaults to adding Next. StartUp loads the stored answers, then sizes and shows the window. On
 * either way out, the base window calls CheckAnswers, which refuses a bad depth, and then UpDate,
 * which writes the survey index and the trimmed depth to the site data.
 */
#include "questions/pwlquestions.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "processing/wellflags.h"
#include "questions/answergroup.h"
#include "questions/pwlanswers.h"
#include "questions/questionlayout.h"
#include "runtime/text.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace strativa {

namespace QL = QuestionLayout;

PWLQuestions::PWLQuestions()
    : QuestionWindow(QStringLiteral("PWLQuestions"), QStringLiteral("Plastic Water Line: Initial Receptor Evaluation"))
{
    BuildLayout();
    AddWaysOut(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"));
}

void PWLQuestions::BuildLayout()
{
    QWidget* client = Client();
    // Only the width is fixed here; SizeForm later sets the height from the survey frame's bottom.
    resize(TwipsToPixelsX(9000), height());
    const double frameWidth = 8760;

    // The two rows of the depth frame: the typed depth, then the one from the data.
    const double typedRow = 360;
    const double dataRow = 1020;
    QGroupBox* depth =
        QL::AddFrame(client, QStringLiteral("Frame1"), QStringLiteral("Minimum Seasonal Depth to Groundwater"), 120,
                     120, frameWidth, 1440);
    // Labels start 60 twips below their row so their text sits level with the taller 345-high box.
    PlaceTwips(AddLabel(QStringLiteral("Label1"),
                        QStringLiteral("Enter the shallowest depth to groundwater over the entire LUST site."), depth),
               120, typedRow + 60, 6000, 255);
    Text1 = new QLineEdit(depth);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceTwips(Text1, 6240, typedRow, 1500, 345);
    // Keys typed in Text1 reach eventFilter first, where Text1_KeyPress may swallow them.
    Text1->installEventFilter(this);
    PlaceTwips(AddLabel(QStringLiteral("Label2"), QStringLiteral("feet"), depth), 7860, typedRow + 60, 600, 255);

    auto* line = new QFrame(depth);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The rule spans the frame less 120 twips on each side. It sits at 360 + 465 = 825, just under
    // the box, which ends at 705.
    PlaceTwips(line, 120, typedRow + 465, frameWidth - 240, 60);

    PlaceTwips(
        AddLabel(QStringLiteral("Label3"),
                 QStringLiteral("The shallowest depth to groundwater in the groundwater sample data is;"), depth),
        120, dataRow, 6000, 255);
    // Starts empty; LoadAnswers fills it with the depth computed from the samples.
    Label5 = AddLabel(QStringLiteral("Label5"), QString(), depth);
    Label5->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceTwips(Label5, 6240, dataRow, 1500, 255);
    PlaceTwips(AddLabel(QStringLiteral("Label4"), QStringLiteral("feet"), depth), 7860, dataRow, 600, 255);

    // Kept as a member because SizeForm sizes the window to its bottom edge (1680 + 1350 = 3030
    // twips).
    surveyFrame_ = QL::AddFrame(client, QStringLiteral("Frame2"), QStringLiteral("Plastic Water Line Survey"), 120,
                                1680, frameWidth, 1350);
    // Stacked down 300 apart: TRUE at 360, FALSE at 660, UNKNOWN at 960, the last ending at 1245,
    // inside the 1350-high frame.
    Option1 = QL::AddAnswers(surveyFrame_, QStringLiteral("Option1"),
                             {QStringLiteral("TRUE"), QStringLiteral("FALSE"), QStringLiteral("UNKNOWN")}, 120, 360,
                             1260, QL::Stack::Down);
    QL::AddStatement(surveyFrame_, QStringLiteral("Label6"),
                     QStringLiteral("A plastic water line is present within 200 feet of the soil sources or the "
                                    "suspected source(s) of the petroleum release."),
                     1500, 375, frameWidth - 1620, 540);
}

bool PWLQuestions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys with no text, or with more than one character, skip the check and pass on
        // unchanged.
        if (text.size() == 1) {
            int keyAscii = text[0].unicode();
            Text1_KeyPress(keyAscii);
            // A keyAscii of 0 marks the key as eaten; returning true keeps it from reaching the
            // box.
            if (keyAscii == 0) return true;
        }
    }
    return QuestionWindow::eventFilter(watched, event);
}

void PWLQuestions::Text1_KeyPress(int& keyAscii)
{
    if (keyAscii == '"') keyAscii = 0;
}

void PWLQuestions::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // Answers are loaded before sizing and showing, so the window appears already filled.
        LoadAnswers();
        SizeForm();
        ShowOverMainWindow();
        Text1->setFocus();
    });
}

void PWLQuestions::LoadAnswers()
{
    const Project& project = CurrentProject();
    const std::int32_t answer = project.site.PWLPresentAnswer;
    // A stored index outside the options, such as -1, leaves no option selected; for example, 2
    // selects UNKNOWN.
    if (answer >= 0 && answer < Option1->Count())
        Option1->Select(static_cast<int>(answer));
    else
        Option1->Clear();
    Text1->setText(project.site.PWLDepthToGW);
    // Recomputed from the project each time the window opens, not read from stored answers.
    Label5->setText(PWLAnswers::DataDepthText(GWTransSim::MinimumDepthToGroundwater(project)));
}

void PWLQuestions::SizeForm()
{
    // Leaves 500 twips below the survey frame; the width set in BuildLayout is kept.
    SizeToBottomOf(surveyFrame_, 500);
    CentreOnScreen();
}

bool PWLQuestions::ValidateDepth()
{
    const PWLAnswers::DepthCheck check = PWLAnswers::ValidateDepth(Text1->text());
    if (check == PWLAnswers::DepthCheck::Valid) return true;
    MsgBox(PWLAnswers::DepthMessage(check));
    return false;
}

void PWLQuestions::SaveAnswers()
{
    SiteData& site = CurrentProject().site;
    site.PWLPresentAnswer = Option1->Selected();
    // Stored trimmed, which is the same text that ValidateDepth checked.
    site.PWLDepthToGW = Trim(Text1->text());
}

}  // namespace strativa
