#pragma once
// The 85 section kinds of the project file: keyword, writer, reader and what an error
// inside the reader does to the load. The writer calls them in file order; the reader's
// dispatcher finds them by keyword, whatever order the file has.

#include "model/projectfile/fieldreader.h"
#include "model/projectfile/fieldwriter.h"
#include "model/sitedata.h"
#include "runtime/errors.h"

#include <functional>
#include <string_view>
#include <vector>

namespace strativa::ProjectFile {

// What an error inside a section's reader does.
enum class OnError {
    DropWithMessage,  // the element read is dropped and the error shown; the load goes on
    DropSilently,     // the element read is dropped; the load goes on
    KeepSilently,     // the section stores nothing; the load goes on
    Abort,            // the load ends with the error shown
};

struct Section {
    int number = 0;  // place in the file order, 1..85
    const char* keyword = nullptr;
    OnError onError = OnError::Abort;
    // Writes every occurrence of the section (none, one, or one per element).
    std::function<void(FieldWriter&, const SiteData&)> write;
    // Reads one occurrence, right after its keyword.
    std::function<void(FieldReader&, SiteData&)> read;
};

using SectionList = std::vector<Section>;

inline constexpr int kSectionCount = 85;

// The first line of the file: its two fields.
inline constexpr char kHeaderKeyword[] = "FILEHEADER";
inline constexpr char kHeaderVersion[] = "VARN-STRATIVA-VERSION 1.20";

// Whether the writer writes section `number` for every site, whatever it holds.
bool WrittenForEverySite(int number);

// An error inside a list section's reader, with the name of the element it was reading
// (its label and date, where the element has them), for the load's report.
class ElementError : public RuntimeError {
public:
    ElementError(const RuntimeError& cause, QString name) : RuntimeError(cause), name_(std::move(name)) {}
    const QString& name() const { return name_; }

private:
    QString name_;
};

// What one occurrence of section `number` holds, in the user's words ("groundwater sample").
const char* SectionNoun(int number);

// All sections, in file order.
const SectionList& Sections();
// The section of a keyword (exact and case-sensitive), or nullptr.
const Section* FindSection(std::string_view keyword);

// Each family adds its sections.
void AddSampleSections(SectionList& sections);
void AddReceptorSections(SectionList& sections);
void AddAnswerSections(SectionList& sections);
void AddOverrideSections(SectionList& sections);
void AddMapSections(SectionList& sections);

}  // namespace strativa::ProjectFile
