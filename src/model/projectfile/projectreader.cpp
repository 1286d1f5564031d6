#include "model/projectfile/projectreader.h"

#include "model/projectfile/codepage.h"
#include "model/projectfile/fieldreader.h"
#include "model/projectfile/sectionkinds.h"
#include "model/projectfile/sectiontable.h"
#include "runtime/errors.h"
#include "runtime/text.h"

#include <QStringList>

#include <algorithm>
#include <bitset>
#include <optional>

namespace strativa::ProjectFile {

namespace {

// How many characters of a skipped run the report shows.
constexpr std::size_t kShownSkipped = 40;

// Line numbers of positions asked in increasing order; CR LF, CR and LF each end a line.
class LineCounter {
public:
    explicit LineCounter(std::string_view data) : data_(data) {}

    std::int64_t At(std::size_t pos)
    {
        pos = std::min(pos, data_.size());
        for (; counted_ < pos; ++counted_) {
            const char c = data_[counted_];
            if (c == '\r' || (c == '\n' && (counted_ == 0 || data_[counted_ - 1] != '\r'))) ++line_;
        }
        return line_;
    }

private:
    std::string_view data_;
    std::size_t counted_ = 0;
    std::int64_t line_ = 1;
};

// The start of a skipped run as the report shows it: control characters as blanks.
QString ShownText(std::string_view bytes)
{
    const bool more = bytes.size() > kShownSkipped;
    QString text = FromWindows1252(bytes.substr(0, kShownSkipped));
    for (QChar& c : text)
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0)) c = QLatin1Char(' ');
    return QLatin1Char('"') + text.trimmed() + (more ? QStringLiteral("...\"") : QStringLiteral("\""));
}

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

class Reading {
public:
    Reading(QByteArrayView bytes, SiteData& site)
        : data_(bytes.data(), static_cast<std::size_t>(bytes.size())),
          reader_(bytes, LastField::MayBeCut),
          lines_(data_),
          site_(site)
    {
    }

    LoadReport Run()
    {
        std::size_t start = 0;
        try {
            ReadHeader();
            while (!reader_.AtEnd()) {
                start = reader_.Position();
                const Field keyword = reader_.Next();
                const Section* section = keyword.cut ? nullptr : FindSection(TrimBlanks(keyword.bytes));
                if (!section) {
                    Skipped(start);
                    continue;
                }
                EndSkippedRun();
                Seen(section->number);
                if (!ReadSection(*section, start)) break;
            }
            EndSkippedRun();
        } catch (const std::exception& e) {
            EndSkippedRun();
            Abort(start, QString(), AsRuntimeError(e));
        } catch (...) {
            EndSkippedRun();
            Abort(start, QString(), RuntimeError(51));
        }
        const bool endsWithLine = !data_.empty() && data_.back() == '\n';
        if (!endsWithLine || !cutIn_.isEmpty() || reader_.EndedInsideText())
            CutShort(endsWithLine);
        else
            CheckForMissingSections();
        return std::move(report_);
    }

private:
    void ReadHeader()
    {
        const Field keyword = reader_.Next();
        const Field version = reader_.Next();
        reader_.Next();
        thisVersion_ = !keyword.cut && !version.cut && TrimBlanks(keyword.bytes) == kHeaderKeyword &&
                       TrimBlanks(version.bytes) == kHeaderVersion;
    }

    void Seen(int number)
    {
        if (number < lastSection_) inOrder_ = false;
        lastSection_ = std::max(lastSection_, number);
        seen_[static_cast<std::size_t>(number)] = true;
    }

    // The line of the last character that is no line end.
    std::int64_t LastLine() const
    {
        std::size_t last = data_.size();
        while (last > 0 && IsLineEnd(data_[last - 1]))
            --last;
        return LineCounter(data_).At(last == 0 ? 0 : last - 1);
    }

    // The file ends inside its last line (or lacks the LF of it), inside a text, or inside
    // an element, which ran past the end: where, and what was cut there.
    void CutShort(bool endsWithLine)
    {
        report_.cutShort = true;
        if (data_.empty()) return;
        report_.cutWhere = QStringLiteral("%1 line %2")
                               .arg(endsWithLine ? QStringLiteral("after") : QStringLiteral("in"))
                               .arg(LastLine());
        if (!cutIn_.isEmpty()) report_.cutWhere += QStringLiteral(", in the ") + cutIn_;
    }

    // A file of this version that lost nothing else, whose sections came in the writer's
    // order, every section of every site among them up to the last one read, and which
    // ends at a line end before one that the writer writes for every site, was cut short
    // there. Files of other versions, and files put together otherwise, may lack sections:
    // they are taken as they are.
    void CheckForMissingSections()
    {
        if (!thisVersion_ || !inOrder_ || report_.problemCount > 0) return;
        for (int number = 1; number <= kSectionCount; ++number) {
            if (!WrittenForEverySite(number) || seen_[static_cast<std::size_t>(number)]) continue;
            if (number < lastSection_) return;  // a section missing before the last one read
            report_.cutShort = true;
            report_.cutWhere = QStringLiteral("after line %1, before the %2")
                                   .arg(LastLine())
                                   .arg(QString::fromLatin1(SectionNoun(number)));
            return;
        }
    }

    // True when the load goes on after the section.
    bool ReadSection(const Section& section, std::size_t start)
    {
        try {
            section.read(reader_, site_);
            return true;
        } catch (const ListFull& e) {
            Abort(start, SectionNoun(section.number), e);  // no list grows past its cap
        } catch (const ElementError& e) {
            return Handle(section, start, e.name(), e);
        } catch (const RuntimeError& e) {
            return Handle(section, start, QString(), e);
        } catch (const std::exception& e) {
            Abort(start, SectionNoun(section.number), AsRuntimeError(e));  // out of memory ends the load
        }
        return false;
    }

    bool Handle(const Section& section, std::size_t start, const QString& name, const RuntimeError& e)
    {
        QString what = QString::fromLatin1(SectionNoun(section.number));
        if (!name.isEmpty()) what += QLatin1Char(' ') + name;
        if (e.number() == err::InputPastEndOfFile && reader_.AtEnd()) cutIn_ = what;
        switch (section.onError) {
            case OnError::DropWithMessage:
            case OnError::DropSilently:
            case OnError::KeepSilently:
                // Each class goes on with the next field; what it dropped is reported all the same.
                ++report_.dropped;
                Add(start, what, ErrorMessage(e, ErrorForm::NumberBlankText));
                restOfDropped_ = true;
                return true;
            case OnError::Abort:
                break;
        }
        Abort(start, what, e);
        return false;
    }

    void Abort(std::size_t start, const QString& what, const RuntimeError& e)
    {
        report_.aborted = true;
        Add(start, what, ErrorMessage(e, ErrorForm::NumberCommaText));
    }

    void Add(std::size_t start, const QString& what, const QString& error)
    {
        ++report_.problemCount;
        if (report_.problems.size() < LoadReport::kListed) report_.problems.push_back({lines_.At(start), what, error});
    }

    void Skipped(std::size_t start)
    {
        if (!run_) {
            run_ = start;
            runAfterDrop_ = restOfDropped_;
        }
        ++runFields_;
        ++report_.skippedFields;
        report_.skippedBytes += static_cast<std::int64_t>(reader_.Position() - start);
    }

    // A run of skipped fields is one problem, shown by its first characters.
    void EndSkippedRun()
    {
        restOfDropped_ = false;
        if (!run_) return;
        if (runAfterDrop_) {  // the rest of a dropped element: counted, but listed with the element
            run_.reset();
            runFields_ = 0;
            return;
        }
        const std::size_t start = *run_;
        const QString count =
            runFields_ == 1 ? QStringLiteral("1 field skipped") : QStringLiteral("%1 fields skipped").arg(runFields_);
        if (report_.problems.size() < LoadReport::kListed) {
            const std::string_view bytes = data_.substr(start, reader_.Position() - start);
            Add(start, count + QStringLiteral(": ") + ShownText(bytes), QString());
        } else {
            Add(start, count, QString());
        }
        run_.reset();
        runFields_ = 0;
    }

    std::string_view data_;
    FieldReader reader_;
    LineCounter lines_;
    SiteData& site_;
    LoadReport report_;
    bool thisVersion_ = false;  // the header is the one this version writes
    bool inOrder_ = true;       // the sections came in file order
    int lastSection_ = 0;
    std::bitset<kSectionCount + 1> seen_;
    QString cutIn_;                   // the element or section that ran past the end of the file
    std::optional<std::size_t> run_;  // where the run of skipped fields in progress began
    std::int64_t runFields_ = 0;
    bool restOfDropped_ = false;  // the fields that follow are what a dropped element left unread
    bool runAfterDrop_ = false;
};

QString Count(std::int64_t n, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? one : many));
}

}  // namespace

LoadReport ReadProject(QByteArrayView bytes, SiteData& site)
{
    return Reading(bytes, site).Run();
}

void AbortLoad(LoadReport& report, const QString& error)
{
    report.aborted = true;
    ++report.problemCount;
    if (report.problems.size() < LoadReport::kListed) report.problems.push_back({0, QString(), error});
}

QString LoadMessage(const QString& path, const LoadReport& report)
{
    if (report.Complete()) return QString();
    QStringList lines;
    lines << (report.aborted ? QStringLiteral("The file %1 could not be read to its end.")
                             : QStringLiteral("Not everything in the file %1 could be read."))
                 .arg(path);
    QStringList counts;
    if (report.dropped > 0) counts << Count(report.dropped, "element dropped", "elements dropped");
    if (report.skippedFields > 0)
        counts << QStringLiteral("%1 (%2) skipped")
                      .arg(Count(report.skippedFields, "field", "fields"), Count(report.skippedBytes, "byte", "bytes"));
    if (report.cutShort)
        counts << QStringLiteral("the file ends cut short") +
                      (report.cutWhere.isEmpty() ? QString() : QLatin1Char(' ') + report.cutWhere);
    if (!counts.isEmpty()) lines << counts.join(QStringLiteral(", ")) + QLatin1Char('.');
    for (const LoadProblem& p : report.problems) {
        QString line = p.line > 0 ? QStringLiteral("line %1").arg(p.line) : QString();
        if (!p.what.isEmpty()) line += (line.isEmpty() ? QString() : QStringLiteral(", ")) + p.what;
        if (!p.error.isEmpty()) line += (line.isEmpty() ? QString() : QStringLiteral(": ")) + p.error;
        lines << line;
    }
    const std::int64_t unlisted = report.problemCount - static_cast<std::int64_t>(report.problems.size());
    if (unlisted > 0) lines << QStringLiteral("... and %1 more.").arg(unlisted);
    lines << QStringLiteral("The project keeps no file name: Save will ask where to save it.");
    return lines.join(QLatin1Char('\n'));
}

bool IsProjectHeader(QByteArrayView firstLine)
{
    const QString line =
        FromWindows1252(std::string_view(firstLine.data(), static_cast<std::size_t>(firstLine.size())));
    return Trim(line).toUpper().contains(QLatin1String("VARN-STRATIVA-VERSION"));
}

}  // namespace strativa::ProjectFile
