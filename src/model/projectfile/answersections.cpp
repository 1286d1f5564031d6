// Answer sections: the site identification, the answers of the question windows, their
// flags and the justification texts.

#include "model/projectfile/sectionkinds.h"
#include "runtime/text.h"

namespace strativa::ProjectFile {

namespace {

using S = SiteData;

// Section 1: one line per item of the site identification, its number before its value.
// Items 20, 21, 22 and 25 are 16-bit numbers, the others texts.
struct SiteItem {
    // Exactly one of the two members is set per item: a text member for text items, a 16-bit
    // number member for items 20, 21, 22 and 25.
    QString SiteInfoRecord::*text = nullptr;
    std::int16_t SiteInfoRecord::*number = nullptr;
};

// Entry i holds item i + 1, so the order is the file's item numbering. For example, item 20 is
// kSiteItems[19], RiskClass, a number.
const SiteItem kSiteItems[] = {
    {&SiteInfoRecord::LustNumber},
    {&SiteInfoRecord::USTRegNumber},
    {&SiteInfoRecord::SiteName},
    {&SiteInfoRecord::SiteAddress},
    {&SiteInfoRecord::SiteCity},
    {&SiteInfoRecord::RPName},
    {&SiteInfoRecord::RPAddress},
    {&SiteInfoRecord::RPCity},
    {&SiteInfoRecord::RPState},
    {&SiteInfoRecord::RPZip},
    {&SiteInfoRecord::RPPhone},
    {&SiteInfoRecord::GWPName},
    {&SiteInfoRecord::GWPCertNumber},
    {&SiteInfoRecord::GWPCompany},
    {&SiteInfoRecord::GWPAddress},
    {&SiteInfoRecord::GWPCity},
    {&SiteInfoRecord::GWPState},
    {&SiteInfoRecord::GWPZip},
    {&SiteInfoRecord::GWPPhone},
    {nullptr, &SiteInfoRecord::RiskClass},
    {nullptr, &SiteInfoRecord::RecommendTier3},
    {nullptr, &SiteInfoRecord::RecommendCorrAction},
    {&SiteInfoRecord::RPSentDate},
    {&SiteInfoRecord::AgencySentDate},
    {nullptr, &SiteInfoRecord::RevisedSCR},
};
// The static_assert keeps the table and the loop bounds in step: an item added to one without the
// other fails to compile.
constexpr std::int16_t kSiteItemCount = 25;
static_assert(std::size(kSiteItems) == kSiteItemCount);

// The Section is built from its number, its keyword, its error policy and, set below, its write
// and read callbacks.
Section SiteIdentificationInfo()
{
    static constexpr const char* kKeyword = "SVASITEIDENTIFICATIONINFO89348";
    Section s{1, kKeyword, OnError::Abort, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        // Each item goes on its own keyword line, so the section writes 25 lines. The reader is
        // handed one line at a time, each carrying the item number that picks its target.
        for (std::int16_t item = 1; item <= kSiteItemCount; ++item) {
            const SiteItem& target = kSiteItems[item - 1];
            BeginSection(w, kKeyword, Shape::KeywordFirst);
            w.Integer(item);
            if (target.text)
                w.Text(site.SiteInfo.*target.text);
            else
                w.Integer(site.SiteInfo.*target.number);
            w.EndLine();
        }
    };
    // An item number outside 1..25 reads nothing more: its value is left to the dispatcher.
    s.read = [](FieldReader& r, SiteData& site) {
        const std::int16_t item = r.ReadInt16();
        // Without this check, item - 1 would index outside kSiteItems.
        if (item < 1 || item > kSiteItemCount) return;
        const SiteItem& target = kSiteItems[item - 1];
        if (target.text)
            site.SiteInfo.*target.text = r.ReadText();
        else
            site.SiteInfo.*target.number = r.ReadInt16();
    };
    return s;
}

// Section 11: the bedrock category, written only when granular; read back only as 0 or 1.
Section UserBedrockCategory()
{
    static constexpr const char* kKeyword = "SVAUSERBEDROCKCATEGORY";
    Section s{11, kKeyword, OnError::Abort, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        // A value of 0 or below writes no line at all. Reading a file without this section leaves
        // BedrockGranular as it was before the read.
        if (site.BedrockGranular <= 0) return;
        BeginSection(w, kKeyword, Shape::KeywordFirst);
        w.Integer(site.BedrockGranular);
        w.EndLine();
    };
    s.read = [](FieldReader& r, SiteData& site) {
        const std::int32_t value = r.ReadInt32();
        // Any other value is dropped without an error. A line holding 2, for example, leaves the
        // held value unchanged.
        if (value == 0 || value == 1) site.BedrockGranular = value;
    };
    return s;
}

// Section 72: the plastic water line answer and the depth to groundwater.
Section PlasticWaterLineQuestions()
{
    static constexpr const char* kKeyword = "SVAPLASTICWATERLINEQUESTIONS9435";
    Section s{72, kKeyword, OnError::Abort, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        BeginSection(w, kKeyword, Shape::KeywordFirst);
        // The answer goes first, as a bare integer; the depth follows as quoted text. The reader
        // takes them in the same order.
        w.Integer(site.PWLPresentAnswer);
        w.Text(site.PWLDepthToGW);
        w.EndLine();
    };
    s.read = [](FieldReader& r, SiteData& site) {
        const std::int32_t answer = r.ReadInt32();
        QString depth = r.ReadText();
        // Both fields are read before anything is assigned, so a read that raises leaves both the
        // answer and the depth untouched.
        site.PWLPresentAnswer = answer;
        site.PWLDepthToGW = std::move(depth);
    };
    return s;
}

// Section 77: the two justifications of the visual inspection, each after its number;
// a text under any other number is dropped.
Section SWBGeneralJustifications()
{
    static constexpr const char* kKeyword = "SVASWBGENERALJUSTIFICATIONS84hfe84";
    // Index i - 1 maps number 1 to the sheen justification and number 2 to the lab test
    // justification.
    static constexpr QString SiteData::*kTexts[] = {&S::SWBSheenJustification, &S::SWBLabTestJustification};
    Section s{77, kKeyword, OnError::Abort, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        // Both numbered lines are written even when their texts are empty.
        for (std::int16_t i = 1; i <= 2; ++i) {
            BeginSection(w, kKeyword, Shape::KeywordFirst);
            w.Integer(i);
            w.Text(site.*kTexts[i - 1]);
            w.EndLine();
        }
    };
    s.read = [](FieldReader& r, SiteData& site) {
        const std::int32_t i = r.ReadInt32();
        // The text is read whatever the number, so both fields of the line are consumed even when
        // the number is then rejected.
        QString text = r.ReadText();
        if (i == 1 || i == 2) site.*kTexts[i - 1] = std::move(text);
    };
    return s;
}

// Section 84: written only when the trimmed text is not empty; read back only then.
Section SoilGasMPJustification()
{
    static constexpr const char* kKeyword = "SVASOILGASMPJUSTIFICATION71051";
    Section s{84, kKeyword, OnError::Abort, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        // Only the trimmed text reaches the file, so blanks around the justification do not
        // survive a save and reload.
        const QString text = Trim(site.SoilGasMPJustificationText);
        if (text.isEmpty()) return;
        // Unlike the other sections in this file, this one uses Shape::KeywordLine.
        BeginSection(w, kKeyword, Shape::KeywordLine);
        w.Text(text);
        w.EndLine();
    };
    s.read = [](FieldReader& r, SiteData& site) {
        const QString text = Trim(r.ReadText());
        // An empty text in the file does not clear the held justification; it keeps whatever the
        // project held before the read.
        if (!text.isEmpty()) site.SoilGasMPJustificationText = text;
    };
    return s;
}

}  // namespace

// Appends every answer section in ascending section number, from 1 to 84. Each builder (Flag,
// Slots, Values, FreeText) is given the section number, the keyword and the SiteData members it
// writes and reads.
void AddAnswerSections(SectionList& sections)
{
    // A shorthand for the shape passed to the two Values sections below.
    const auto first = Shape::KeywordFirst;
    sections.push_back(SiteIdentificationInfo());
    sections.push_back(UserBedrockCategory());
    sections.push_back(Flag(12, "SVADWWNOTPRESENT1000FT", &S::DWWNotPresent1000Ft, 1, 1));
    sections.push_back(Flag(13, "SVANDWWNOTPRESENT1000FT", &S::NDWWNotPresent1000Ft, 1, 1));
    sections.push_back(Flag(14, "SVAPWSWNOTPRESENT1MILE", &S::PWSWNotPresent1Mile, 1, 1));
    sections.push_back(Flag(15, "SVAPWSW1000FEET", &S::PWSWNotWithin1000Ft, 0, 0));
    sections.push_back(Flag(16, "SVAUSERSLCORRECTIVEACTIONTIER1YES", &S::UserSLCorrectiveActionTier1Flag, 0, 0));
    sections.push_back(Flag(17, "SVAUSERSAYSGWSOURCEWELL", &S::GWSourceWellAnswer, 0, 0));
    // This Slots section is built with onlyPositive set, an option none of the other Slots
    // sections here use.
    sections.push_back(Slots<std::int32_t>(30, "SVA97966VESRECEPTORQUESTION", OnError::Abort, {&S::VESQAnswers},
                                           kInt32Value, {.onlyPositive = true}));
    // The only section here with OnError::KeepSilently. Its two members are passed together in one
    // list, so they share the section's keyword.
    sections.push_back(Slots<std::int32_t>(32, "SVA97275SOILSOURCESOILGASRESULTS", OnError::KeepSilently,
                                           {&S::SoilGasSamplingCompleted, &S::SoilGasTargetLevelsNotExceeded},
                                           kInt32Value));
    sections.push_back(Values<std::int16_t>(64, "SVAGENERALINFOQUESTIONSSCR8484", first,
                                            {&S::AnsTEHDieselRequired, &S::AnsTEHWasteOilRequired, &S::AnsSCRConversion,
                                             &S::AnsFreeProduct, &S::AnsGWEncountered, &S::AnsBedrockBeforeGW}));
    sections.push_back(
        Values<std::int32_t>(65, "SVAOTHERGWIRECEPTORQUESTIONS43858s", first,
                             {&S::WWSurveyNotDone, &S::PWSWSurveyNotDone, &S::NoPGWSInstitutionalControl}));
    sections.push_back(FreeText(67, "SVABEDROCKJUSTIFICATION729274", &S::BedrockJustificationText));
    sections.push_back(FreeText(70, "NONGRANMONPLANJUSTIFICATION893834", &S::NonGranMonPlanJustification));
    sections.push_back(FreeText(71, "SVABEDROCKDATAJUSTIFICATION828283043", &S::BedrockDataJustificationText));
    sections.push_back(PlasticWaterLineQuestions());
    sections.push_back(
        Slots<std::int32_t>(73, "SWBDUQUESTIONS192834", OnError::Abort, {&S::SWBDUAnswers}, kInt32Value));
    sections.push_back(Slots<std::int16_t>(74, "SWBDUQUESTIONSRECEPTORTYPES85747", OnError::Abort,
                                           {&S::SWBDUTypesPresent}, kBooleanValue));
    // The SWBGUPresent member is passed as slotZero, alongside the SWBGUAnswers slots.
    sections.push_back(Slots<std::int32_t>(75, "SVASWBGENERALQUESTIONS8re7tre", OnError::Abort, {&S::SWBGUAnswers},
                                           kInt32Value, {.slotZero = &S::SWBGUPresent}));
    sections.push_back(Slots<std::int16_t>(76, "SVASWBGENERALRECEPTORTYPESPRESENT9349h", OnError::Abort,
                                           {&S::SWBGUTypesFailed}, kBooleanValue));
    sections.push_back(SWBGeneralJustifications());
    sections.push_back(FreeText(78, "767SOILGASSAMPLINGMETHODS88349", &S::SoilGasSamplingMethods));
    sections.push_back(FreeText(79, "958SOILGASSAMPLOCJUSTIFICATION84830", &S::SoilGasSampLocJustification));
    sections.push_back(SoilGasMPJustification());
}

}  // namespace strativa::ProjectFile
