/*
 * Lays out the seven Yes/No answer groups of the groundwater ingestion questions and mirrors
 * GWIngestionAnswers in them. A click reaches Option_Click, which updates the answers, including
 * the link between the two public water supply well pairs, and then repaints every group through
 * ShowAnswers. showing_ keeps that repaint from feeding back into the answers. StartUp loads the
 * answers from the site data and UpDate stores them back.
 */
#include "questions/frmgwingestionquestions.h"

#include "model/project.h"
#include "platform/twips.h"
#include "questions/answergroup.h"
#include "questions/questionlayout.h"

#include <QGroupBox>
#include <QLabel>

namespace strativa {

namespace QL = QuestionLayout;
using Pair = GWIngestionAnswers::Pair;

FrmGWIngestionQuestions::FrmGWIngestionQuestions()
    : QuestionWindow(QStringLiteral("FrmGWIngestionQuestions"), QStringLiteral("Groundwater Ingestion"))
{
    BuildLayout();
    AddWaysOut(QStringLiteral("mnuOKBack"), QStringLiteral("OK/Back"));
}

void FrmGWIngestionQuestions::BuildLayout()
{
    QWidget* client = Client();
    // Positions below are in twips; the client is a fixed 8160 by 5940 twips, converted to pixels.
    client->setFixedSize(TwipsToPixelsX(8160), TwipsToPixelsY(5940));
    const QStringList yesNo = {QStringLiteral("Yes"), QStringLiteral("No")};
    const double frameWidth = 7920;

    // The survey frames: the statement on the left, Yes above No on the right.
    struct Survey {
        const char* frame;
        const char* caption;
        const char* label;
        const char* statement;
        Pair pair;
        const char* group;
        double top;
    };
    // The institutional-control frame at top 6000 lies below the 5940 twip client and is hidden
    // below in any case; its answers are still loaded and stored.
    const Survey surveys[] = {
        {"FraWWSurvey", "Water Supply Well Survey", "LblWWSurvey",
         "A survey for water supply wells within 1,000** feet has been completed.", GWIngestionAnswers::WWSurvey,
         "OptWWSurvey", 120},
        {"FraPWSWSurvey", "Public Water Supply Wells", "LblPWSWSurvey",
         "A survey for public water supply wells within 1** mile of the soil and groundwater sources has been "
         "completed.",
         GWIngestionAnswers::PWSWSurvey, "OptPWSWSurvey", 2850},
        {"FraPGWSIC", "Protected Groundwater Source, Institutional Control", "LblPGWSIC",
         "An institutional control exists prohibiting use of the protected groundwater source within 1,000 feet of "
         "the soil and groundwater sources.",
         GWIngestionAnswers::PGWSIC, "OPtPGWSIC", 6000},
    };
    for (const Survey& s : surveys) {
        QGroupBox* frame = QL::AddFrame(client, QString::fromLatin1(s.frame), QString::fromLatin1(s.caption), 120,
                                        s.top, frameWidth, 1020);
        QL::AddStatement(frame, QString::fromLatin1(s.label), QString::fromLatin1(s.statement), 120, 360, 6480, 540);
        // groups_ is indexed by Pair, so each frame's group lands at its pair's position whatever
        // the order of the frames.
        groups_[s.pair] = QL::AddAnswers(frame, QString::fromLatin1(s.group), yesNo, 6840, 345, 840, QL::Stack::Down);
    }
    // Nothing ever shows the institutional control.
    findChild<QGroupBox*>(QStringLiteral("FraPGWSIC"))->hide();

    // The well frames: the question as the caption, Yes left of No.
    struct Wells {
        const char* frame;
        const char* caption;
        Pair pair;
        const char* group;
        double top;
    };
    const Wells wells[] = {
        {"FraDWW", "Drinking Water Wells are present within 1,000** feet?", GWIngestionAnswers::DWW, "OptDWW", 1230},
        {"FraNDWW", "Non-Drinking Water Wells are present within 1,000** feet?", GWIngestionAnswers::NDWW, "OptNDWW",
         2040},
        {"FraPWSW", "Public Water Supply Wells are present within 1** mile?", GWIngestionAnswers::PWSW, "OptPWSW",
         3960},
    };
    for (const Wells& w : wells) {
        const bool pwsw = w.pair == GWIngestionAnswers::PWSW;
        // The public water supply frame is taller so it can also hold the 1,000 feet question and
        // its second pair.
        QGroupBox* frame = QL::AddFrame(client, QString::fromLatin1(w.frame), QString::fromLatin1(w.caption), 120,
                                        w.top, frameWidth, pwsw ? 1380 : 720);
        groups_[w.pair] = QL::AddAnswers(frame, QString::fromLatin1(w.group), yesNo, 240, 360, 840, QL::Stack::Across);
        if (pwsw) {
            auto* label =
                new QLabel(QStringLiteral("Public Water Supply Wells are present within 1,000** feet?"), frame);
            label->setObjectName(QStringLiteral("LblPWSW1000Ft"));
            // The 1,000 feet label sits between the 1 mile answers at 360 and its own answers at
            // 1020.
            PlaceTwips(label, 240, 735, 7440, 255);
            groups_[GWIngestionAnswers::PWSW1000Ft] =
                QL::AddAnswers(frame, QStringLiteral("optPWSW1000Ft"), yesNo, 240, 1020, 840, QL::Stack::Across);
        }
    }

    QL::AddStatement(client, QStringLiteral("LblFootnote"),
                     QStringLiteral("** Distances are measured from the soil sources or the suspected source(s) of "
                                    "the petroleum release."),
                     120, 5460, frameWidth, 360);

    // Handlers are attached only once every pair's group exists; all seven pairs are created
    // above.
    for (int p = 0; p < GWIngestionAnswers::kPairs; ++p) {
        const auto pair = static_cast<Pair>(p);
        groups_[p]->OnClick([this, pair](int option) { Option_Click(pair, option); });
    }
}

void FrmGWIngestionQuestions::Option_Click(Pair pair, int option)
{
    // While ShowAnswers repaints, a group's handler would otherwise feed the shown selection back
    // into the answers.
    if (showing_) return;
    answers_.Select(pair, option);
    // Repaints all pairs because a click can change a linked pair too: No on the 1 mile pair also
    // shows No on the 1,000 feet pair.
    ShowAnswers();
}

void FrmGWIngestionQuestions::ShowAnswers()
{
    // Showing a selection runs the group's handler, which the answers have already run.
    showing_ = true;
    for (int p = 0; p < GWIngestionAnswers::kPairs; ++p) {
        const int selected = answers_.Selected(static_cast<Pair>(p));
        // A pair with no selection is cleared, which runs no handler.
        if (selected < 0)
            groups_[p]->Clear();
        else
            groups_[p]->Select(selected);
    }
    showing_ = false;
}

void FrmGWIngestionQuestions::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        // Resets every pair to no selection before loading, so nothing from an earlier opening
        // remains.
        answers_ = GWIngestionAnswers();
        answers_.Load(CurrentProject().site);
        ShowAnswers();
        adjustSize();
        CentreOnScreen();
        ShowOverMainWindow();
    });
}

void FrmGWIngestionQuestions::UpDate()
{
    answers_.Store(CurrentProject().site);
}

}  // namespace strativa
