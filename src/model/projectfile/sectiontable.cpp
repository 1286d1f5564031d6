#include "model/projectfile/sectiontable.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace strativa::ProjectFile {

namespace {

SectionList BuildSections()
{
    SectionList sections;
    AddSampleSections(sections);
    AddReceptorSections(sections);
    AddAnswerSections(sections);
    AddOverrideSections(sections);
    AddMapSections(sections);
    std::sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.number < b.number; });
    for (int i = 0; i < static_cast<int>(sections.size()); ++i)
        if (sections[i].number != i + 1) throw std::logic_error("project file sections are not numbered 1..85");
    if (sections.size() != kSectionCount) throw std::logic_error("project file sections are not 85");
    return sections;
}

}  // namespace

const SectionList& Sections()
{
    static const SectionList sections = BuildSections();
    return sections;
}

const Section* FindSection(std::string_view keyword)
{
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
