#pragma once
// The shapes that sections share, as factories: a list written one section per element,
// a fixed record, a line of several globals, indexed answer lines, flags. The section
// files describe each section by its keyword, its layout and one of these.
//
// A reader keeps what it read only when the whole occurrence was read, so an error never
// leaves a half-read element or record behind.

#include "model/listbound.h"
#include "model/projectfile/sectionio.h"
#include "model/projectfile/sectiontable.h"
#include "runtime/errors.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace strativa::ProjectFile {

// How a section begins: a line of the keyword alone, followed by the element's lines,
// or the keyword as the first field of the element's line.
enum class Shape { KeywordLine, KeywordFirst };

// A file that would fill a list past kMaxListCount: the load ends, whatever the section.
class ListFull : public RuntimeError {
public:
    ListFull() : RuntimeError(err::Overflow) {}
};

inline void BeginSection(FieldWriter& w, const char* keyword, Shape shape)
{
    w.Text(keyword);
    if (shape == Shape::KeywordLine) w.EndLine();
}

struct AcceptAll {
    template <class Rec>
    bool operator()(const Rec&) const
    {
        return true;
    }
};

// The name of a list element in the load's report: its label and, for a sample, its date.
template <class Rec>
QString ElementName(const Rec& r)
{
    QString name;
    if constexpr (requires { r.Label; })
        name = r.Label;
    else if constexpr (requires { r.SampleID; })
        name = r.SampleID;
    else if constexpr (requires { r.ShortLabel; })
        name = r.ShortLabel;
    if constexpr (requires { r.DateText; }) name += QLatin1Char(' ') + r.DateText;
    return name.trimmed();
}

namespace detail {

template <class Rec, class Count, class Layout, class Accept>
Section PerElement(int number, const char* keyword, OnError onError, Shape shape, VbArray<Rec> SiteData::*list,
                   Count SiteData::*count, Layout layout, Accept accept)
{
    Section s{number, keyword, onError, {}, {}};
    s.write = [=](FieldWriter& w, const SiteData& site) {
        const VbArray<Rec>& items = site.*list;
        const int n = count ? static_cast<int>(site.*count) : items.UBound();
        // A list the reader would refuse is not written: the file could never be opened.
        CheckListCount(QString::fromLatin1(SectionNoun(number)), n);
        for (int i = 1; i <= n; ++i) {
            BeginSection(w, keyword, shape);
            Put put(w);
            layout(put, items[i]);
        }
    };
    s.read = [=](FieldReader& r, SiteData& site) {
        VbArray<Rec>& items = site.*list;
        const int n = count ? static_cast<int>(site.*count) : items.UBound();
        if (n >= kMaxListCount) throw ListFull();
        // The new element is read in place and taken away again unless it was read whole.
        items.RedimPreserve(n + 1);
        bool keep = false;
        try {
            Get get(r);
            layout(get, items[n + 1]);
            keep = accept(std::as_const(items[n + 1]));
        } catch (const RuntimeError& e) {
            QString name = ElementName(std::as_const(items[n + 1]));
            items.RedimPreserve(n);
            throw ElementError(e, std::move(name));
        } catch (...) {
            items.RedimPreserve(n);
            throw;
        }
        if (!keep) {
            items.RedimPreserve(n);
            return;
        }
        if (count) site.*count = static_cast<Count>(n + 1);
    };
    return s;
}

}  // namespace detail

// One section per element of a list with a count; the reader appends.
template <class Rec, class Count, class Layout, class Accept = AcceptAll>
Section PerElement(int number, const char* keyword, OnError onError, Shape shape, VbArray<Rec> SiteData::*list,
                   Count SiteData::*count, Layout layout, Accept accept = {})
{
    return detail::PerElement(number, keyword, onError, shape, list, count, layout, accept);
}

// The same for a list without a count (its upper bound is the count).
template <class Rec, class Layout, class Accept = AcceptAll>
Section PerElement(int number, const char* keyword, OnError onError, Shape shape, VbArray<Rec> SiteData::*list,
                   Layout layout, Accept accept = {})
{
    return detail::PerElement(number, keyword, onError, shape, list, static_cast<std::int16_t SiteData::*>(nullptr),
                              layout, accept);
}

// Lists of one record type that share their shape and layout.
template <class Rec>
struct ListEntry {
    int number;
    const char* keyword;
    VbArray<Rec> SiteData::*list;
    std::int16_t SiteData::*count;
};

template <class Rec, class Layout>
void AddLists(SectionList& sections, OnError onError, Shape shape, Layout layout,
              std::initializer_list<ListEntry<Rec>> lists)
{
    for (const ListEntry<Rec>& l : lists)
        sections.push_back(PerElement(l.number, l.keyword, onError, shape, l.list, l.count, layout));
}

struct Always {
    template <class Rec>
    bool operator()(const Rec&) const
    {
        return true;
    }
};
struct NothingAfter {
    template <class Rec>
    void operator()(Rec&) const
    {
    }
};

// One fixed record. Written when `when` says so; `after` completes a record read.
template <class Rec, class Layout, class When = Always, class After = NothingAfter>
Section Record(int number, const char* keyword, Shape shape, Rec SiteData::*member, Layout layout, When when = {},
               After after = {})
{
    Section s{number, keyword, OnError::Abort, {}, {}};
    s.write = [=](FieldWriter& w, const SiteData& site) {
        if (!when(site.*member)) return;
        BeginSection(w, keyword, shape);
        Put put(w);
        layout(put, site.*member);
    };
    s.read = [=](FieldReader& r, SiteData& site) {
        Rec rec = site.*member;
        Get get(r);
        layout(get, rec);
        after(rec);
        site.*member = std::move(rec);
    };
    return s;
}

// One line of several numeric globals of one type, always written.
template <class T>
Section Values(int number, const char* keyword, Shape shape, std::vector<T SiteData::*> members)
{
    Section s{number, keyword, OnError::Abort, {}, {}};
    s.write = [=](FieldWriter& w, const SiteData& site) {
        BeginSection(w, keyword, shape);
        Put put(w);
        for (T SiteData::*m : members)
            put.Field(site.*m);
        put.EndLine();
    };
    s.read = [=](FieldReader& r, SiteData& site) {
        std::vector<T> values(members.size());
        Get get(r);
        for (T& v : values)
            get.Field(v);
        for (std::size_t i = 0; i < members.size(); ++i)
            site.*members[i] = values[i];
    };
    return s;
}

// A flag: the keyword alone, written while the global holds `written`; reading sets it
// to `read`.
inline Section Flag(int number, const char* keyword, std::int32_t SiteData::*global, std::int32_t written,
                    std::int32_t read)
{
    Section s{number, keyword, OnError::Abort, {}, {}};
    s.write = [=](FieldWriter& w, const SiteData& site) {
        if (site.*global == written) BeginSection(w, keyword, Shape::KeywordLine);
    };
    s.read = [=](FieldReader&, SiteData& site) { site.*global = read; };
    return s;
}

// A free text on a keyword-first line, always written.
inline Section FreeText(int number, const char* keyword, QString SiteData::*text)
{
    return Record(number, keyword, Shape::KeywordFirst, text, [](auto& io, auto& t) {
        io.Text(t);
        io.EndLine();
    });
}

// Indexed answer lines: one keyword-first line per slot i of the arrays, holding i
// (32-bit) and the value of each array at i. The reader stores the values only when i
// names a slot in use (lowest..the arrays' last index); any other index stores nothing,
// or is error 9 where `indexError` says so.
struct SlotRules {
    bool onlyPositive = false;  // write only the slots whose first value is > 0
    bool indexError = false;    // an index out of bounds is an error, not skipped
    int lowest = 1;
    // When set, a first line with index 0 carries this global (read back by index 0).
    std::int32_t SiteData::*slotZero = nullptr;
};

template <class T, class Value>
Section Slots(int number, const char* keyword, OnError onError, std::vector<VbArray<T> SiteData::*> arrays, Value value,
              SlotRules rules = {})
{
    Section s{number, keyword, onError, {}, {}};
    s.write = [=](FieldWriter& w, const SiteData& site) {
        Put put(w);
        if (rules.slotZero) {
            BeginSection(w, keyword, Shape::KeywordFirst);
            put.I16(std::int16_t{0});
            put.I32(site.*rules.slotZero);
            put.EndLine();
        }
        const VbArray<T>& first = site.*arrays.front();
        for (std::int32_t i = 1; i <= first.UBound(); ++i) {
            if (rules.onlyPositive && !(first[i] > 0)) continue;
            BeginSection(w, keyword, Shape::KeywordFirst);
            put.I32(i);
            for (VbArray<T> SiteData::*a : arrays)
                value(put, (site.*a)[i]);
            put.EndLine();
        }
    };
    s.read = [=](FieldReader& r, SiteData& site) {
        Get get(r);
        int i = 0;
        get.Index(i, Width::Bits32, INT32_MIN, INT32_MAX);
        const int last = (site.*arrays.front()).UBound();
        const bool inBounds = i >= rules.lowest && i <= last;
        if (!inBounds && rules.indexError) Raise(err::SubscriptOutOfRange);
        std::vector<T> values(arrays.size());
        for (T& v : values)
            value(get, v);
        if (rules.slotZero && i == 0) {
            if constexpr (std::is_same_v<T, std::int32_t>) site.*rules.slotZero = values.front();
            return;
        }
        if (!inBounds) return;
        for (std::size_t k = 0; k < arrays.size(); ++k)
            (site.*arrays[k])[i] = values[k];
    };
    return s;
}

// Value kinds of Slots.
inline constexpr auto kInt32Value = [](auto& io, auto& v) { io.I32(v); };
inline constexpr auto kBooleanValue = [](auto& io, auto& v) { io.Bool(v); };

}  // namespace strativa::ProjectFile
