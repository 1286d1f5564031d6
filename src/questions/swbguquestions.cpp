/*
 * Builds the general-use inspection window as a view of a VisualInspection value. Every click is
 * passed to that value inside Trapped, and ShowState then redraws all option groups, type boxes
 * and hint labels from it. StartUp loads the stored site answers into a fresh state through Open.
 * SaveAnswers writes the state and the two justification texts back, blanking the answers unless
 * presence is Yes. The two justification buttons swap the question frames for a text panel, and
 * cmdClose_Click swaps them back.
 */
#include "questions/swbguquestions.h"

#include "model/project.h"
#include "model/storedtext.h"
#include "model/swbclasses.h"
#include "platform/busycursor.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "questions/answergroup.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace strativa {

namespace WM = WindowMetrics;

namespace {

// Layout in twips: the client is 90 + 6855 + 90 = 7035 wide. Question text runs from 120 to 5115,
// and the two 720-wide options sit at 5235 and 5955, inside the frame's width.
constexpr double kFrameLeft = 90;
constexpr double kFrameWidth = 6855;
constexpr double kClientWidth = kFrameLeft + kFrameWidth + 90;
constexpr double kTextLeft = 120;
constexpr double kTextWidth = 4995;
constexpr double kOptionsLeft = 5235;
constexpr double kOptionWidth = 720;
constexpr double kRowTop = 210;
constexpr double kRowHeight = 240;

// QLabel draws its text in the palette's WindowText role, so changing that role recolours the
// text.
void SetColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A label that sizes itself to its text.
void ShowText(QLabel* label, const QString& text)
{
    label->setText(text);
    // Hint labels are placed with zero size, so this resize is what gives them room for a new
    // text; an empty text shrinks them again.
    label->adjustSize();
}

}  // namespace

SWBGUQuestions::SWBGUQuestions()
    : QuestionWindow(QStringLiteral("SWBGUQuestions"),
                     QStringLiteral("Surface Water Visual Inspection: General and Designated Use"))
{
    BuildLayout();
    // The OK/BACK action can be looked up by name only after AddWaysOut has created it. OpenPanel
    // and cmdClose_Click use this pointer to disable and re-enable it.
    AddWaysOut(QStringLiteral("mnuOKBack"), QStringLiteral("OK/BACK"), false);
    mnuOKBack_ = findChild<QAction*>(QStringLiteral("mnuOKBack"));
}

QGroupBox* SWBGUQuestions::AddFrame(const char* name, const QString& caption, double top, double height)
{
    // Every frame hangs on the client at the same left and width; only its top and height vary.
    auto* frame = new QGroupBox(caption, Client());
    frame->setObjectName(QString::fromLatin1(name));
    WM::Place(frame, kFrameLeft, top, kFrameWidth, height);
    return frame;
}

AnswerGroup* SWBGUQuestions::AddQuestion(QGroupBox* frame, const char* label, const QString& text, const char* group,
                                         const QString& first, const QString& second)
{
    QLabel* question = AddLabel(QString::fromLatin1(label), text, frame);
    question->setWordWrap(true);
    WM::PlaceLabel(question, kTextLeft, kRowTop, kTextWidth);
    // The two options sit side by side on the question's first row, at 5235 and 5955.
    auto* options = new AnswerGroup(frame, QString::fromLatin1(group), {first, second});
    for (int i = 0; i < 2; ++i)
        WM::Place(options->Button(i), kOptionsLeft + i * kOptionWidth, kRowTop, kOptionWidth, kRowHeight);
    return options;
}

void SWBGUQuestions::BuildLayout()
{
    const QString yes = QStringLiteral("Yes"), no = QStringLiteral("No");
    const QString yesTrue = QStringLiteral("True"), noFalse = QStringLiteral("False");

    // Each frame starts 15 above the previous one's bottom (0 + 735 = 735 against 720, 720 + 1050
    // = 1770 against 1755, and so on down to Frame8), so adjoining borders overlap.
    QGroupBox* f1 = AddFrame("frame1", QStringLiteral("General Use Survey"), 0, 735);
    QLabel* presence = AddLabel(QStringLiteral("Label11"),
                                QStringLiteral("Surface water bodies (general or designated use) are present within "
                                               "200 feet of the soil or groundwater sources?"),
                                f1);
    presence->setWordWrap(true);
    WM::PlaceLabel(presence, kTextLeft, kRowTop, kTextWidth);
    // Yes and No share the first row; Unknown takes the row below at double width, from 5235 to
    // 6675.
    option6_ = new AnswerGroup(f1, QStringLiteral("Option6"), {yes, no, QStringLiteral("Unknown")});
    WM::Place(option6_->Button(0), kOptionsLeft, kRowTop, kOptionWidth, kRowHeight);
    WM::Place(option6_->Button(1), kOptionsLeft + kOptionWidth, kRowTop, kOptionWidth, kRowHeight);
    WM::Place(option6_->Button(2), kOptionsLeft, kRowTop + kRowHeight, 2 * kOptionWidth, kRowHeight);

    QGroupBox* f3 = AddFrame("Frame3", QStringLiteral("Visual Inspection"), 720, 1050);
    options_[1] = AddQuestion(f3, "Label3",
                              QStringLiteral("A visual inspection has been completed of all surface water bodies "
                                             "(general use and designated use) within 200 feet of the soil and "
                                             "groundwater sources."),
                              "Option1", yes, no);
    label8_ = AddLabel(QStringLiteral("Label8"), QString(), f3);
    // The hint starts empty with zero size, 15 below the question text. ShowText sizes it once the
    // state gives it text.
    WM::Place(label8_, kTextLeft, WM::Bottom(f3->findChild<QLabel*>(QStringLiteral("Label3"))) + 15, 0, 0);

    QGroupBox* f4 = AddFrame("Frame4", QStringLiteral("Petroleum Sheen or Residue"), 1755, 825);
    options_[2] = AddQuestion(f4, "Label1",
                              QStringLiteral("The visual inspection shows evidence of a possible petroleum sheen on "
                                             "the water or residue along a bank."),
                              "Option2", yes, no);

    QGroupBox* f5 = AddFrame("Frame5", QStringLiteral("Association with the UST site"), 2565, 1050);
    options_[3] = AddQuestion(f5, "Label2",
                              QStringLiteral("In the opinion of the certified groundwater professional, the sheen or "
                                             "residue could be a result of the underground storage tank site."),
                              "Option3", yes, no);
    auto* justify = new QPushButton(QStringLiteral("Justification"), f5);
    justify->setObjectName(QStringLiteral("cmdJustification"));
    WM::Place(justify, kOptionsLeft, 540, 2 * kOptionWidth, 360);
    label9_ = AddLabel(QStringLiteral("Label9"), QStringLiteral("Justification Required."), f5);
    // Label9's text never changes, so it is sized once here and its pixel size converted to twips
    // for placement. ShowState only shows or hides it.
    label9_->adjustSize();
    WM::Place(label9_, kTextLeft, WM::Bottom(f5->findChild<QLabel*>(QStringLiteral("Label2"))) + 15,
              PixelsToTwipsX(label9_->width()), PixelsToTwipsY(label9_->height()));

    QGroupBox* f6 = AddFrame("Frame6", QStringLiteral("Petroleum-Regulated Substance"), 3600, 735);
    options_[4] = AddQuestion(f6, "Label7",
                              QStringLiteral("In the opinion of the groundwater professional, the sheen or residue is "
                                             "NOT a petroleum regulated substance."),
                              "Option4", yesTrue, noFalse);

    QGroupBox* f7 = AddFrame("Frame7", QStringLiteral("Laboratory Testing"), 4320, 870);
    options_[5] = AddQuestion(f7, "Label5",
                              QStringLiteral("A laboratory test has confirmed the sheen or residue is NOT a "
                                             "petroleum-regulated substance."),
                              "Option5", yesTrue, noFalse);
    auto* labJustify = new QPushButton(QStringLiteral("Justification"), f7);
    labJustify->setObjectName(QStringLiteral("cmdLabTestJustify"));
    WM::Place(labJustify, kOptionsLeft, 480, 2 * kOptionWidth, 330);
    label6_ = AddLabel(QStringLiteral("Label6"), QString(), f7);
    WM::Place(label6_, kTextLeft, WM::Bottom(f7->findChild<QLabel*>(QStringLiteral("Label5"))) + 15, 0, 0);

    QGroupBox* f8 =
        AddFrame("Frame8", QStringLiteral("Surface Water: Visual Inspection: General and Designated Use"), 5175, 1050);
    label4_ = AddLabel(QStringLiteral("Label4"), QString(), f8);
    WM::Place(label4_, kTextLeft, kRowTop, 0, 0);
    auto* types = new QGroupBox(
        QStringLiteral("Types of Surface Water for Which Visual Inspection Failed (check all that apply)"), f8);
    types->setObjectName(QStringLiteral("Frame2"));
    WM::Place(types, kTextLeft, 420, kFrameWidth - 240, 540);
    // "Pond or Lake" on the left, "Other" to its right.
    const double boxLeft[VisualInspection::kTypes] = {2280, 240};
    const double boxWidth[VisualInspection::kTypes] = {1200, 1800};
    for (int i = 0; i < VisualInspection::kTypes; ++i) {
        // Box i carries the caption of general-use class i + 1 and writes to the state's box i.
        // StartUp and SaveAnswers map that box to stored entry i + 1.
        auto* box = new QCheckBox(SWBClasses::Caption(SWBClasses::GeneralUse(i + 1)), types);
        box->setObjectName(QStringLiteral("Check1_%1").arg(i));
        WM::Place(box, boxLeft[i], kRowTop, boxWidth[i], kRowHeight);
        // setChecked in ShowState emits toggled only on a change, and then passes the same value
        // back to Tick, so the state and the box stay in agreement.
        connect(box, &QCheckBox::toggled, this, [this, i](bool ticked) { state_.Tick(i, ticked); });
        check1_[static_cast<std::size_t>(i)] = box;
    }
    // The frames are as high as the layout has them: their captions sit on the border, so
    // that the questions start right below them.
    setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
    // Red marks the hints and blue the result.
    for (QLabel* hint : {label6_, label8_, label9_})
        SetColour(hint, Qt::red);
    SetColour(label4_, Qt::blue);
    label9_->hide();
    // frames_ lets the panel hide and show every question frame together. Its last entry, Frame8,
    // is the one SizeForm sizes to.
    frames_ = {f1, f3, f4, f5, f6, f7, f8};

    // The justification panel, in the place of the questions.
    const QString captions[2] = {QStringLiteral("Justification for sheen or residue not being associated with the UST "
                                                "site."),
                                 QStringLiteral("Justification for lab testing interpretation.")};
    const char* captionNames[2] = {"Label10", "lblLabTestJustify"};
    for (int i = 0; i < 2; ++i) {
        // Each editor covers the question area of the client and stays hidden until its button
        // opens the panel.
        auto* text = new QPlainTextEdit(Client());
        text->setObjectName(QStringLiteral("txtJustification_%1").arg(i));
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        WM::Place(text, 120, 360, 6615, 5535);
        text->hide();
        txtJustification_[static_cast<std::size_t>(i)] = text;
        QLabel* caption = AddLabel(QString::fromLatin1(captionNames[i]), captions[i]);
        WM::PlaceLabel(caption, 120, 0);
        caption->hide();
        panelCaptions_[static_cast<std::size_t>(i)] = caption;
    }
    // One OK button closes either panel.
    cmdClose_ = new QPushButton(QStringLiteral("OK"), Client());
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    WM::Place(cmdClose_, 5760, 0, 975, 330);
    cmdClose_->hide();

    // The client is sized to 250 below the result frame, the same margin SizeForm uses.
    ResizeClientTwips(this, kClientWidth, WM::Bottom(f8) + 250);

    option6_->OnClick([this](int option) { Option6_Click(option); });
    // Each group's click is tagged with its question number 1..5, which matches the index of the
    // state's questions array.
    for (int q = 1; q <= VisualInspection::kQuestions; ++q)
        options_[static_cast<std::size_t>(q)]->OnClick([this, q](int option) { OptionClick(q, option); });
    connect(justify, &QPushButton::clicked, this, [this] { cmdJustification_Click(); });
    connect(labJustify, &QPushButton::clicked, this, [this] { cmdLabTestJustify_Click(); });
    connect(cmdClose_, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void SWBGUQuestions::SizeForm()
{
    SizeToBottomOf(frames_.back(), 250);
    CentreOnScreen();
}

void SWBGUQuestions::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        SizeForm();
        const SiteData& s = CurrentProject().site;
        // Stored answers and type flags are copied into the 1-based arrays Open expects; any
        // nonzero type flag counts as ticked.
        InspectionAnswers answers{};
        for (int q = 1; q <= VisualInspection::kQuestions; ++q)
            answers[static_cast<std::size_t>(q)] = s.SWBGUAnswers[q];
        std::array<bool, VisualInspection::kTypes + 1> types{};
        for (int i = 1; i <= VisualInspection::kTypes; ++i)
            types[static_cast<std::size_t>(i)] = s.SWBGUTypesFailed[i] != 0;
        txtJustification_[0]->setPlainText(GridTools::ShownFreeText(s.SWBSheenJustification));
        txtJustification_[1]->setPlainText(GridTools::ShownFreeText(s.SWBLabTestJustification));
        ShowOverMainWindow();
        // A fresh state starts with presence None, so Open's SelectPresence always sees a change
        // and runs the survey rule. A leftover value would make it return early.
        state_ = VisualInspection{};
        state_.Open(s.SWBGUPresent, answers, types);
        // ShowState comes last, so the controls are drawn only from the fully replayed state.
        ShowState();
    });
}

void SWBGUQuestions::Option6_Click(int option)
{
    // An out-of-range option raises inside Trapped. ShowState still runs, so the controls are
    // redrawn from the unchanged state.
    Trapped([this, option] { state_.SelectPresence(option); });
    ShowState();
}

void SWBGUQuestions::OptionClick(int question, int option)
{
    Trapped([this, question, option] { state_.Select(question, option); });
    ShowState();
}

void SWBGUQuestions::ShowState()
{
    option6_->Show(state_.presence);
    for (int q = 1; q <= VisualInspection::kQuestions; ++q) {
        const VisualInspection::Question& question = state_.questions[static_cast<std::size_t>(q)];
        AnswerGroup* group = options_[static_cast<std::size_t>(q)];
        group->Show(question.selected);
        // Every button of a group follows its question's open flag, so a closed question shows
        // disabled as well as blank.
        for (int i = 0; i < group->Count(); ++i)
            group->Button(i)->setEnabled(question.enabled);
    }
    for (int i = 0; i < VisualInspection::kTypes; ++i) {
        QCheckBox* box = check1_[static_cast<std::size_t>(i)];
        box->setChecked(state_.typeTicked[static_cast<std::size_t>(i)]);
        box->setEnabled(state_.typesEnabled);
    }
    // Empty texts leave the hint labels shrunk to nothing.
    ShowText(label4_, state_.label4);
    ShowText(label6_, state_.label6);
    ShowText(label8_, state_.label8);
    label9_->setVisible(state_.label9Shown);
}

bool SWBGUQuestions::GetWorkingAnswers()
{
    bool failed = false;
    Trapped([this, &failed] {
        // Example: presence No clears question 1, so Answers starts with 0, InspectionFailed is
        // false and no type is demanded.
        const bool ticked = state_.typeTicked[0] || state_.typeTicked[1];
        if (InspectionFailed(state_.Answers()) && !ticked) {
            RestoreAllCursors(this);
            // The message appears only for a failed inspection with neither box ticked; false is
            // then returned through CheckAnswers.
            MsgBox(kTypesMissing);
            failed = true;
        }
    });
    return !failed;
}

void SWBGUQuestions::SaveAnswers()
{
    SiteData& s = CurrentProject().site;
    // SWBGUPresent starts at 0, so a state with no presence chosen (None) is stored as 0, and Open
    // reads that back as Unknown.
    s.SWBGUPresent = 0;
    std::array<QString, 2> texts;
    for (std::size_t i = 0; i < 2; ++i) {
        // When StoredFreeText yields nothing, the editor is emptied too, so the window matches
        // what is stored. Both texts are kept whatever the presence is.
        texts[i] = GridTools::StoredFreeText(txtJustification_[i]->toPlainText());
        if (texts[i].isEmpty()) txtJustification_[i]->clear();
    }
    const bool present = state_.presence == VisualInspection::Yes;
    const InspectionAnswers answers = state_.Answers();
    for (int q = 1; q <= VisualInspection::kQuestions; ++q)
        s.SWBGUAnswers[q] = present ? answers[static_cast<std::size_t>(q)] : 0;
    s.SWBSheenJustification = texts[0];
    s.SWBLabTestJustification = texts[1];
    for (int i = 1; i <= VisualInspection::kTypes; ++i)
        s.SWBGUTypesFailed[i] = present && state_.typeTicked[static_cast<std::size_t>(i - 1)] ? -1 : 0;
    // Codes: Yes 1, No 2, Unknown 3. These are the values Open maps back, with 3 falling to its
    // Unknown branch.
    if (present)
        s.SWBGUPresent = 1;
    else if (state_.presence == VisualInspection::No)
        s.SWBGUPresent = 2;
    else if (state_.presence == VisualInspection::Unknown)
        s.SWBGUPresent = 3;
}

void SWBGUQuestions::OpenPanel(int which)
{
    Trapped([this, which] {
        // The busy cursor lasts only for the lambda's scope.
        BusyCursor busy(this);
        for (QGroupBox* frame : frames_)
            frame->hide();
        // Panel 0 is the sheen justification and panel 1 the lab test justification, as the two
        // buttons pass them.
        txtJustification_[static_cast<std::size_t>(which)]->show();
        panelCaptions_[static_cast<std::size_t>(which)]->show();
        cmdClose_->show();
        // OK/BACK stays disabled while the panel is open, so the panel has to be closed through
        // cmdClose_Click first.
        mnuOKBack_->setEnabled(false);
    });
}

void SWBGUQuestions::cmdClose_Click()
{
    Trapped([this] {
        BusyCursor busy(this);
        for (QGroupBox* frame : frames_)
            frame->show();
        mnuOKBack_->setEnabled(true);
        // Both editors and captions are hidden, whichever panel was open. Their text stays in
        // place for SaveAnswers.
        for (std::size_t i = 0; i < 2; ++i) {
            txtJustification_[i]->hide();
            panelCaptions_[i]->hide();
        }
        cmdClose_->hide();
    });
}

}  // namespace strativa
