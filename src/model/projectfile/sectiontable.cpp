/*
 * Assembles the 85 project file sections from the five family builders into one table, built once
 * on first use. It answers three lookups on that table: a section's noun by number, whether the
 * writer emits it for every site, and a section by keyword. Sections() owns the table.
 * FindSection's map holds pointers into that same static vector, which is never changed after it
 * is built, so the pointers stay valid.
 */
#include "model/projectfile/sectiontable.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace strativa::ProjectFile {

namespace {

// Indexed by section number less one.
constexpr const char* kNouns[kSectionCount] = {
    "site identification line",
    "soil sample",
    "soil sample ignore-list line",
    "groundwater sample",
    "groundwater sample ignore-list line",
    "soil gas sample",
    "drinking water well",
    "non-drinking water well",
    "public water supply well",
    "public water supply well within-1,000-ft line",
    "bedrock category",
    "no-drinking-water-well flag",
    "no-non-drinking-water-well flag",
    "no-public-water-supply-well flag",
    "public-water-supply-well-within-1,000-ft flag",
    "soil corrective action flag",
    "groundwater source well flag",
    "receptor identification map range",
    "receptor identification map coordinates",
    "printer shift values",
    "receptor and well pair",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor",
    "vapour receptor answer",
    "plastic water line",
    "soil gas results",
    "plastic water line user entry",
    "surface water body receptor",
    "surface water body receptor",
    "surface water body receptor",
    "surface water body receptor",
    "surface water body receptor",
    "surface water body receptor",
    "surface water body receptor",
    "surface water body receptor",
    "soil gas receptor map settings",
    "soil gas receptor map range",
    "soil gas contour ranges",
    "soil gas contour print settings",
    "corrective action map range",
    "corrective action map coordinates",
    "vapour risk user entry",
    "soil contour default level mask",
    "soil contour user level mask",
    "soil contour print settings",
    "soil contour ranges",
    "soil contour user levels",
    "groundwater contour default level mask",
    "groundwater contour user level mask",
    "groundwater contour print settings",
    "groundwater contour ranges",
    "groundwater contour user levels",
    "soil leaching user entries",
    "groundwater ingestion summary user entry",
    "granular reclassification user entry",
    "groundwater receptor map print settings",
    "groundwater receptor map range",
    "general answers",
    "groundwater receptor survey answers",
    "soil gas map masks",
    "bedrock justification",
    "non-granular point not monitored",
    "non-granular point not risk-classified",
    "non-granular monitoring plan justification",
    "bedrock data justification",
    "plastic water line answers",
    "surface water body answer",
    "surface water body receptor type",
    "surface water body general answer",
    "surface water body type failed",
    "surface water body justifications",
    "soil gas sampling methods",
    "soil gas sampling location justification",
    "granular monitoring map print settings",
    "non-granular monitoring map print settings",
    "water supply well user entry",
    "water supply well sample",
    "soil gas monitoring plan justification",
    "soil gas monitoring plan row",
};

// The sections written for every site, reset values included, in file order.
constexpr int kEverySite[] = {1,  18, 19, 20, 32, 42, 43, 46, 47, 52, 53, 57, 58, 59,
                              60, 63, 64, 65, 66, 67, 70, 71, 72, 75, 77, 78, 79};

// The families may append their sections in any order. Sorting by number then lets a single pass
// prove the numbers run 1, 2, 3 and so on with no gap or repeat.
SectionList BuildSections()
{
    SectionList sections;
    AddSampleSections(sections);
    AddReceptorSections(sections);
    AddAnswerSections(sections);
    AddOverrideSections(sections);
    AddMapSections(sections);
    std::sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.number < b.number; });
    // A gap or a duplicate shows at the first mismatch: numbers 1, 2, 2, 4 fail at index 2, where
    // 3 was expected. A list of more than 85 fails at index 85, where 86 is not allowed.
    for (int i = 0; i < static_cast<int>(sections.size()); ++i)
        if (sections[i].number != i + 1) throw std::logic_error("project file sections are not numbered 1..85");
    // Catches a list numbered 1..n with n below 85, which the loop above accepts.
    if (sections.size() != kSectionCount) throw std::logic_error("project file sections are not 85");
    return sections;
}

}  // namespace

const SectionList& Sections()
{
    // Built on the first call only. A logic_error from BuildSections reaches that caller.
    static const SectionList sections = BuildSections();
    return sections;
}

const char* SectionNoun(int number)
{
    // Numbers outside 1..85, such as 0 or 86, get the generic noun instead of reading past kNouns.
    return number >= 1 && number <= kSectionCount ? kNouns[number - 1] : "section";
}

bool WrittenForEverySite(int number)
{
    // A linear search of the 27 fixed numbers: 18 is found, 2 is not.
    return std::find(std::begin(kEverySite), std::end(kEverySite), number) != std::end(kEverySite);
}

const Section* FindSection(std::string_view keyword)
{
    // Built once, from the sorted table. If two sections share a keyword, emplace keeps the first
    // one inserted, which is the lower section number.
    static const auto byKeyword = [] {
        std::unordered_map<std::string_view, const Section*> map;
        for (const Section& s : Sections())
            map.emplace(s.keyword, &s);
        return map;
    }();
    const auto it = byKeyword.find(keyword);
    return it == byKeyword.end() ? nullptr : it->second;
}

}  // namespace strativa::ProjectFile
