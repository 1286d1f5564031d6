/*
 * Holds the surface water body classes in one fixed table: six entries marked true, then two
 * marked false, each with a caption, a receptor code, a summary name and a type name. Class looks
 * up by position in the table, DesignatedUse and GeneralUse by position within their kind, and the
 * getters turn a class's Latin-1 literals into QStrings.
 */
#include "questions/swbclasses.h"

#include "runtime/errors.h"

namespace strativa::SWBClasses {

const std::array<SWBClass, kCount>& All()
{
    static constexpr std::array<SWBClass, kCount> classes = {{
        {1, true, 1, "B(CW): Cold Water", "DU-BCW", "B(CW)", "B(CW)"},
        {2, true, 2, "B(WW): Warm Water", "DU-BWW", "B(WW)", "B(WW)"},
        {3, true, 3, "B(LR): Limited Resources", "DU-BLR", "B(LR)", "B(LR)"},
        {4, true, 4, "B(LW): Lakes and Wetlands", "DU-BLW", "B(LW)", "B(LW)"},
        {5, true, 5, "C, Drinking Water", "DU-C", "C", "C"},
        {6, true, 6, "SOL, State Owned Lake", "DU-SOL", "SOL", "SOL"},
        {7, false, 1, "Other", "GU-ASW", "ASW", "GU(ASW)"},
        {8, false, 2, "Pond or Lake", "GU-PL", "PL", "GU(PL)"},
    }};
    return classes;
}

const SWBClass& Class(int number)
{
    // Outside 1 to kCount raises SubscriptOutOfRange instead of reading past the array; for
    // example, Class(8) is All()[7].
    if (number < 1 || number > kCount) Raise(err::SubscriptOutOfRange);
    return All()[static_cast<std::size_t>(number - 1)];
}

const SWBClass& DesignatedUse(int i)
{
    // The kind's own range is checked first, so DesignatedUse can never return a class from beyond
    // the designated-use count.
    if (i < 1 || i > kDesignatedUseTypes) Raise(err::SubscriptOutOfRange);
    return Class(i);
}

const SWBClass& GeneralUse(int i)
{
    // General-use numbers continue after the designated-use ones, so they depend on those entries
    // coming first in the table.
    if (i < 1 || i > kGeneralUseTypes) Raise(err::SubscriptOutOfRange);
    return Class(kDesignatedUseTypes + i);
}

QString Caption(const SWBClass& c)
{
    return QString::fromLatin1(c.caption);
}

QString ReceptorCode(const SWBClass& c)
{
    return QString::fromLatin1(c.receptorCode);
}

QString SummaryName(const SWBClass& c)
{
    return QString::fromLatin1(c.summaryName);
}

QString TypeName(const SWBClass& c)
{
    return QString::fromLatin1(c.typeName);
}

}  // namespace strativa::SWBClasses
