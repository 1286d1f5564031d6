#include "model/projectfile/projectreader.h"

#include "model/projectfile/codepage.h"
#include "model/projectfile/fieldreader.h"
#include "model/projectfile/sectionkinds.h"
#include "model/projectfile/sectiontable.h"
#include "runtime/errors.h"
#include "runtime/text.h"

namespace strativa::ProjectFile {

namespace {

void Abort(LoadReport& report, const RuntimeError& e)
{
    report.messages.push_back(ErrorMessage(e, ErrorForm::NumberCommaText));
    report.aborted = true;
}

// True when the load goes on after the error.
bool HandleSectionError(LoadReport& report, const Section& section, const RuntimeError& e)
{
    switch (section.onError) {
        case OnError::DropWithMessage:
            report.messages.push_back(ErrorMessage(e, ErrorForm::NumberBlankText));
            return true;
        case OnError::DropSilently:
        case OnError::KeepSilently:
            return true;
        case OnError::Abort:
            break;
    }
    Abort(report, e);
    return false;
}

}  // namespace

LoadReport ReadProject(QByteArrayView bytes, SiteData& site)
{
    LoadReport report;
    FieldReader reader(bytes);
    try {
        for (int i = 0; i < 3; ++i)
            reader.Next();
        while (!reader.AtEnd()) {
            const Section* section = FindSection(TrimBlanks(reader.Next().bytes));
            if (!section) continue;
            try {
                section->read(reader, site);
            } catch (const ListFull&) {
                throw;  // no list grows past its cap, whatever the section
            } catch (const std::exception& e) {
                if (!HandleSectionError(report, *section, AsRuntimeError(e))) return report;
            }
        }
    } catch (const std::exception& e) {
        Abort(report, AsRuntimeError(e));
    }
    return report;
}

bool IsProjectHeader(QByteArrayView firstLine)
{
    const QString line =
        FromWindows1252(std::string_view(firstLine.data(), static_cast<std::size_t>(firstLine.size())));
    return Trim(line).toUpper().contains(QLatin1String("VARN-STRATIVA-VERSION"));
}

}  // namespace strativa::ProjectFile
