/*
 * Builds and drives the general questions window. It holds eight framed pairs of radio buttons
 * placed in twips. Six of them are answer groups: their buttons' ids 0 and 1 mirror a project
 * answer coded 1, 2 or 0 for none. Every click writes the button id at once into the project's
 * option field. StartUp turns stored answers into those options before showing them, and
 * SaveAnswers turns the checked buttons back into answers when the user leaves by OK/Back or Next.
 * The bedrock category and soil-source well groups have only option fields, written on click and
 * shown by ShowOptions.
 */
#include "shell/chemtypesrequired.h"

#include "model/project.h"
#include "platform/busycursor.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "questions/questionchain.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace strativa {

namespace {

// The selection state of each answer group in the project, in the window's group order.
std::array<std::int16_t*, 6> AnswerOptions(SiteData& s)
{
    GeneralQuestionOptions& o = s.GeneralOptions;
    // The order must match Answers and the order array in BuildLayout: index i pairs one option
    // field, one answer field and one button group.
    return {&o.SSOptGWTehD, &o.Option1, &o.Option6, &o.Option2, &o.Option3, &o.Option4};
}

std::array<std::int16_t*, 6> Answers(SiteData& s)
{
    // Index 0 TEH-diesel, 1 TEH-waste oil, 2 SCR conversion, 3 free product, 4 groundwater
    // encountered, 5 bedrock before groundwater, as the frames in BuildLayout name them.
    return {&s.AnsTEHDieselRequired, &s.AnsTEHWasteOilRequired, &s.AnsSCRConversion,
            &s.AnsFreeProduct,       &s.AnsGWEncountered,       &s.AnsBedrockBeforeGW};
}

void Select(QButtonGroup* group, int id)
{
    // Exclusivity is lifted while checking so that every button can be unchecked; an id that
    // matches no button, such as 2, leaves nothing selected, which an exclusive group would
    // refuse.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(group->id(b) == id);
    group->setExclusive(true);
}

}  // namespace

ChemTypesRequired::ChemTypesRequired()
    : WorkingWindow(QStringLiteral("ChemTypesRequired"), QStringLiteral("General Tier 2 Preliminary Questions"))
{
    BuildLayout();
    AddMenuCommand(QStringLiteral("mnuOKBACK"), QStringLiteral("OK/Back"), [this] { mnuOKBack_Click(); });
    AddMenuCommand(QStringLiteral("mnuNext"), QStringLiteral("Next"), [this] { mnuNext_Click(); });
    // ShowOptions reads the groups BuildLayout creates, so it must run after it.
    ShowOptions();
}

void ChemTypesRequired::BuildLayout()
{
    QWidget* client = Client();
    client->setFixedSize(TwipsToPixelsX(7710), TwipsToPixelsY(4740));

    struct Frame {
        const char* frameName;
        const char* caption;  // empty: a frame without caption, the question as a label
        const char* question;
        const char* group;
        int left, top, width, height;
    };
    static const Frame frames[] = {
        {"FraGWEncountered", "Groundwater Encountered?", "", "Option3", 0, 45, 3015, 660},
        {"FraBedrockBeforeGW", "Was Bedrock Encountered Before Groundwater?", "", "Option4", 3060, 45, 3750, 645},
        {"FraBedrockCategory", "Bedrock Category", "", "OptBedrockCategory", 45, 855, 3840, 600},
        {"FraSoilSourceWell", "GW Monitoring Well(s) at the Soil Source(s)?", "", "OptSoilSourceWell", 3930, 870, 3420,
         600},
        {"FraSCRConversion", "", "SCR Conversion?", "Option6", 45, 1530, 2535, 855},
        {"FraFreeProduct", "", "Free Product Present?", "Option2", 2610, 1530, 2655, 855},
        {"FraTEHDiesel", "", "TEH-diesel required?", "SSOptGWTehD", 90, 2475, 2055, 855},
        {"FraTEHWasteOil", "", "TEH-waste oil required?", "Option1", 2205, 2475, 2295, 855},
    };
    for (const Frame& f : frames) {
        auto* frame = new QGroupBox(QString::fromLatin1(f.caption), client);
        frame->setObjectName(QString::fromLatin1(f.frameName));
        PlaceTwips(frame, f.left, f.top, f.width, f.height);
        const QString group = QString::fromLatin1(f.group);
        // A frame without caption holds its question in a word-wrapped label, with the buttons one
        // above the other at its right; a captioned frame holds the buttons side by side.
        const bool stacked = *f.caption == '\0';
        QButtonGroup* g = nullptr;
        // The bedrock category gets its own captions, always side by side, and its group is kept
        // for the click handler and ShowOptions.
        if (group == QLatin1String("OptBedrockCategory")) {
            g = AddGroup(frame, group, QStringLiteral("Non-Granular Bedrock"), QStringLiteral("Granular Bedrock"),
                         false, 120, 240);
            bedrockGroup_ = g;
        } else {
            if (stacked) {
                auto* label = new QLabel(QString::fromLatin1(f.question), frame);
                label->setWordWrap(true);
                PlaceTwips(label, 120, 180, f.width - 1200, f.height - 240);
            }
            g = AddGroup(frame, group, QStringLiteral("Yes"), QStringLiteral("No"), stacked,
                         stacked ? f.width - 960 : 240, stacked ? 150 : 240);
            if (group == QLatin1String("OptSoilSourceWell")) soilSourceGroup_ = g;
        }
    }
    auto* note = new QLabel(
        QStringLiteral("If the Bedrock Category is \"Exempt Granular\", use regular Corvale software and guidance."),
        client);
    note->setObjectName(QStringLiteral("LblNote"));
    note->setWordWrap(true);
    PlaceTwips(note, 180, 3555, 6660, 600);

    const char* order[] = {"SSOptGWTehD", "Option1", "Option6", "Option2", "Option3", "Option4"};
    // The groups are found by object name among the window's children, since AddGroup parents each
    // group to this window and names it after the frame's group.
    for (int i = 0; i < 6; ++i)
        answerGroups_[i] = findChild<QButtonGroup*>(QString::fromLatin1(order[i]));

    // The project follows every click at once.
    for (int i = 0; i < 6; ++i)
        connect(answerGroups_[i], &QButtonGroup::idClicked, this,
                [i](int id) { *AnswerOptions(CurrentProject().site)[i] = static_cast<std::int16_t>(id); });
    // These two choices go straight to their option fields; unlike the six answers, nothing
    // converts them when the window is left.
    connect(bedrockGroup_, &QButtonGroup::idClicked, this,
            [](int id) { CurrentProject().site.GeneralOptions.OptBedrockCategory = static_cast<std::int16_t>(id); });
    connect(soilSourceGroup_, &QButtonGroup::idClicked, this,
            [](int id) { CurrentProject().site.GeneralOptions.OptSoilSourceWell = static_cast<std::int16_t>(id); });
}

QButtonGroup* ChemTypesRequired::AddGroup(QWidget* frame, const QString& name, const QString& first,
                                          const QString& second, bool stacked, int left, int top)
{
    auto* group = new QButtonGroup(this);
    group->setObjectName(name);
    const QString captions[2] = {first, second};
    // Side by side the category's captions need more room than Yes and No.
    const bool wide = name == QLatin1String("OptBedrockCategory");
    // Side by side, the second button starts 60 twips after the first one's width: 240 + 840 + 60
    // = 1140 for No, 240 + 1980 + 60 = 2280 for Granular Bedrock.
    const int widths[2] = {wide ? 1980 : 840, wide ? 1650 : 840};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(captions[i], frame);
        b->setObjectName(name + QLatin1Char('_') + QString::number(i));
        if (stacked)
            PlaceTwips(b, left, top + i * 300, widths[i], 285);
        else
            PlaceTwips(b, left + i * (widths[0] + 60), top, widths[i], 285);
        // The ids 0 and 1 are the values stored in the option fields and the buttons SaveAnswers
        // tests.
        group->addButton(b, i);
    }
    return group;
}

void ChemTypesRequired::ShowOptions()
{
    SiteData& s = CurrentProject().site;
    const auto options = AnswerOptions(s);
    for (int i = 0; i < 6; ++i)
        Select(answerGroups_[i], *options[i]);
    Select(bedrockGroup_, s.GeneralOptions.OptBedrockCategory);
    Select(soilSourceGroup_, s.GeneralOptions.OptSoilSourceWell);
}

void ChemTypesRequired::StartUp()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        adjustSize();
        WindowMetrics::CentreOnScreen(this);
        show();
        HideMainWindow();
        SiteData& s = CurrentProject().site;
        const auto answers = Answers(s);
        const auto options = AnswerOptions(s);
        for (int i = 0; i < 6; ++i) {
            // An answer of 1 selects button 0 and 2 selects button 1; any other answer keeps the
            // option the project already holds.
            if (*answers[i] == 1) *options[i] = 0;
            if (*answers[i] == 2) *options[i] = 1;
        }
        // Shown again because the loop may have changed the options that were shown before it.
        ShowOptions();
    });
}

void ChemTypesRequired::SaveAnswers()
{
    SiteData& s = CurrentProject().site;
    const auto answers = Answers(s);
    for (int i = 0; i < 6; ++i) {
        *answers[i] = 0;
        // An answer is reset to 0 first, so a group with neither button checked saves 0.
        if (answerGroups_[i]->button(0)->isChecked()) *answers[i] = 1;
        if (answerGroups_[i]->button(1)->isChecked()) *answers[i] = 2;
    }
}

void ChemTypesRequired::ShutDown()
{
    ShowMainWindow();
    hide();
}

void ChemTypesRequired::mnuOKBack_Click()
{
    StoreAndShutDown(ErrorForm::TextCommaNumber, [this] { SaveAnswers(); });
}

void ChemTypesRequired::mnuNext_Click()
{
    Guarded(ErrorForm::TextCommaNumber, [this] {
        BusyCursor busy(this);
        SaveAnswers();
        // The window is unloaded before the question chain starts the window after this one; when
        // StartAfter reports false, the main window comes back instead.
        Unload();
        if (!QuestionChain::StartAfter(objectName())) ShowMainWindow();
    });
}

}  // namespace strativa
