/*
 * The soil gas question window for four chemicals' soil sources. Each row is a frame with two
 * TRUE/FALSE answers, sampling completed and target levels not exceeded, plus a Clear button for
 * the second answer. The constructor builds the rows and adds OK/Back and Next. StartUp decodes
 * the stored codes through AnswerCodec and shows the window. UpDate encodes every row's two
 * selections back into the site arrays at indices 1 to 4, while completed_ and passed_ hold row k
 * at k - 1. A Click Me button shows HelpText in a message box.
 */
#include "questions/soilsoilgasfrm.h"

#include "model/project.h"
#include "platform/dialogs.h"
#include "platform/twips.h"
#include "questions/answercodecs.h"
#include "questions/answergroup.h"
#include "questions/questionlayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace strativa {

namespace QL = QuestionLayout;

SoilSoilGasFrm::SoilSoilGasFrm()
    : QuestionWindow(QStringLiteral("SoilSoilGasFrm"), QStringLiteral("Soil Vapor: Soil Gas Questions"))
{
    BuildLayout();
    AddWaysOut(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"));
}

void SoilSoilGasFrm::BuildLayout()
{
    QWidget* client = Client();
    // Only the width is fixed here; SizeAndCenterForm sets the height from the last frame.
    resize(TwipsToPixelsX(8640), height());
    const QStringList trueFalse = {QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    const double frameWidth = 8400;

    auto* help = new QPushButton(QStringLiteral("Click Me"), client);
    help->setObjectName(QStringLiteral("CmdHelp"));
    PlaceTwips(help, 120, 120, 1215, 375);
    connect(help, &QPushButton::clicked, this, [this] { CmdHelp_Click(); });

    struct Row {
        const char* chemical;  // as the captions name it
        const char* clear;
    };
    // Table order sets row order, Benzene as row 1 through TEH-D as row 4, and row k uses index k
    // of the site arrays.
    const Row rows[4] = {
        {"Benzene", "cmdResetBExceeded"},
        {"Toluene", "cmdResetTExceeded"},
        {"Ethylbenzene", "cmdResetEExceeded"},
        {"TEH-D", "cmdResetDExceeded"},
    };
    for (int k = 1; k <= 4; ++k) {
        const QString chemical = QString::fromLatin1(rows[k - 1].chemical);
        // Frames are 1470 twips apart and 1350 high: row 1 is at 630 and row 4 at 630 + 3 × 1470 =
        // 5040, ending at 6390.
        QGroupBox* frame = QL::AddFrame(client, QStringLiteral("Frame%1").arg(k),
                                        QStringLiteral("Soil Gas Sampling at the %1 Source for Soil").arg(chemical),
                                        120, 630 + (k - 1) * 1470, frameWidth, 1350);
        // TRUE sits at 120 and FALSE at 1020, ending at 1860, clear of the statement at 2040.
        completed_[k - 1] =
            QL::AddAnswers(frame, QStringLiteral("Option%1").arg(k), trueFalse, 120, 390, 840, QL::Stack::Across);
        QL::AddStatement(
            frame, QStringLiteral("LblCompleted%1").arg(k),
            QStringLiteral("Soil gas sampling has been completed at the soil source location for %1.").arg(chemical),
            2040, 405, frameWidth - 2160, 480);
        passed_[k - 1] =
            QL::AddAnswers(frame, QStringLiteral("OptPassed%1").arg(k), trueFalse, 120, 930, 840, QL::Stack::Across);
        auto* passed = new QLabel(QStringLiteral("Soil gas target levels (B and T) are not exceeded."), frame);
        passed->setObjectName(QStringLiteral("LblPassed%1").arg(k));
        PlaceTwips(passed, 2040, 945, 5040, 255);
        auto* clear = new QPushButton(QStringLiteral("Clear"), frame);
        clear->setObjectName(QString::fromLatin1(rows[k - 1].clear));
        PlaceTwips(clear, frameWidth - 1080, 885, 960, 345);
        // k is captured by value, so each Clear button clears only its own row.
        connect(clear, &QPushButton::clicked, this, [this, k] { cmdResetExceeded_Click(k); });
        // Ends as row 4's frame, the bottom that SizeAndCenterForm sizes the window to.
        lastFrame_ = frame;
    }
}

QString SoilSoilGasFrm::HelpText()
{
    return QStringLiteral(
               "If you have passed soil gas sampling at a soil source (2 samples): select True for both questions.") +
           QStringLiteral("\n\n") +
           QStringLiteral(
               "If you have failed soil gas sampling at a soil source (even if you have only one soil gas "
               "sample at the source): ") +
           QStringLiteral(
               "select True for the first question (Soil gas sampling has been completed ...) and False for "
               "the second question (Soil gas target levels are not exceeded.).") +
           QStringLiteral("\n\n") +
           QStringLiteral(
               "If you have not done soil gas sampling at a soil source, or have not completed soil gas "
               "sampling (i.e. first soil gas sample passed, have not done second): ") +
           QStringLiteral(
               "select False for the first question. Do not answer the second question (use Clear if you "
               "need to clear an answer to the second question).");
}

void SoilSoilGasFrm::CmdHelp_Click()
{
    MsgBox(HelpText());
}

void SoilSoilGasFrm::cmdResetExceeded_Click(int k)
{
    passed_[k - 1]->Clear();
}

void SoilSoilGasFrm::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        LoadAnswers();
        SizeAndCenterForm();
        ShowOverMainWindow();
    });
}

void SoilSoilGasFrm::LoadAnswers()
{
    const SiteData& site = CurrentProject().site;
    auto load = [](AnswerGroup* group, std::int32_t stored) {
        // A code that decodes to a negative selection clears the group instead of selecting an
        // option.
        const int selected = AnswerCodec::Selection(stored);
        if (selected >= 0)
            group->Select(selected);
        else
            group->Clear();
    };
    for (int k = 1; k <= 4; ++k) {
        // The site arrays are read from 1 to 4; element 0 is not touched here.
        load(completed_[k - 1], site.SoilGasSamplingCompleted[k]);
        load(passed_[k - 1], site.SoilGasTargetLevelsNotExceeded[k]);
    }
}

void SoilSoilGasFrm::SaveAnswers()
{
    SiteData& site = CurrentProject().site;
    for (int k = 1; k <= 4; ++k) {
        // Each selection is encoded with the same codec that LoadAnswers decodes with.
        site.SoilGasSamplingCompleted[k] = AnswerCodec::Stored(completed_[k - 1]->Selected());
        site.SoilGasTargetLevelsNotExceeded[k] = AnswerCodec::Stored(passed_[k - 1]->Selected());
    }
}

void SoilSoilGasFrm::UpDate()
{
    // Because the trap reports and returns, a failed save does not stop OK/Back or Next from going
    // on to close the window.
    RunReported(ErrorForm::TextCommaNumber, [this] { SaveAnswers(); });
}

void SoilSoilGasFrm::SizeAndCenterForm()
{
    // The window ends 500 twips below row 4's frame.
    SizeToBottomOf(lastFrame_, 500);
    CentreOnScreen();
}

}  // namespace strativa
