/*
 * Holds the eight surface water classes in one constant table and looks them up by class number,
 * or by type number within designated or general use, raising a subscript error outside each
 * range. General-use type i is class 6 + i, so both type numberings land in the one table. The
 * string accessors copy a Latin-1 label from the table into a new QString on every call.
 */
#include "model/swbclasses.h"

#include "runtime/errors.h"

namespace strativa::SWBClasses {

const std::array<SWBClass, kCount>& All()
{
    // A function-local static, built once; typeIndex restarts at 1 for the two general-use rows,
    // classes 7 and 8.
    static constexpr std::array<SWBClass, kCount> classes = {{
        {1, true, 1, "B(CW): Cold Water", "DU-BCW", "B(CW)", "B(CW)", " DU: B(CW); Designated Use, Cold Water ",
         "DU:B(CW)", "Designated Use, Cold Water (B:CW)", "GW to Surface Water: Designated Use - Cold Water - B(CW)"},
        {2, true, 2, "B(WW): Warm Water", "DU-BWW", "B(WW)", "B(WW)", " DU: B(WW); Designated Use, Warm Water ",
         "DU:B(WW)", "Designated Use, Warm Water (B:WW)", "GW to Surface Water: Designated Use - Warm Water - B(WW)"},
        {3, true, 3, "B(LR): Limited Resources", "DU-BLR", "B(LR)", "B(LR)",
         " DU: B(LR); Designated Use, Limited Resources ", "DU:B(LR)", "Designated Use, Limited Resource (B:LR)",
         "GW to Surface Water: Designated Use - Limited Resources - B(LR)"},
        {4, true, 4, "B(LW): Lakes and Wetlands", "DU-BLW", "B(LW)", "B(LW)",
         " DU: B(LW); Designated Use, Lakes and Wetlands ", "DU:B(LW)", "Designated Use, Lakes and Wetlands (B:LW)",
         "GW to Surface Water: Designated Use - Lakes & Wetlands - B(LW)"},
        {5, true, 5, "C, Drinking Water", "DU-C", "C", "C", " DU: C; Designated Use, Drinking Water ", "DU:C",
         "Designated Use, Drinking Water (C)", "GW to Surface Water: Designated Use - Drinking Water - C"},
        {6, true, 6, "SOL, State Owned Lake", "DU-SOL", "SOL", "SOL", " DU: SOL; Designated Use, State-Owned Lakes ",
         "DU:SOL", "Designated Use, State Owned Lake (SOL)",
         "GW to Surface Water: Designated Use - State Owned Lake - SOL"},
        {7, false, 1, "Other", "GU-ASW", "ASW", "GU(ASW)", " GU: ASW; General Use, All Surface Water ", "GU:ASW",
         "General Use, All Surface Water", "GW to Surface Water: General Use - All Surface Water - ASW"},
        {8, false, 2, "Pond or Lake", "GU-PL", "PL", "GU(PL)", " GU: PL; General Use, Ponds and Lakes ", "GU:PL",
         "General Use, Ponds and Lakes", "GW to Surface Water: General Use - Ponds and Lakes - PL"},
    }};
    return classes;
}

const SWBClass& Class(int number)
{
    // Class 1 is element 0; numbers 0 and 9 both raise.
    if (number < 1 || number > kCount) Raise(err::SubscriptOutOfRange);
    return All()[static_cast<std::size_t>(number - 1)];
}

const SWBClass& DesignatedUse(int i)
{
    // The designated-use range is checked first, so i = 7 raises here even though class 7 exists.
    if (i < 1 || i > kDesignatedUseTypes) Raise(err::SubscriptOutOfRange);
    return Class(i);
}

const SWBClass& GeneralUse(int i)
{
    if (i < 1 || i > kGeneralUseTypes) Raise(err::SubscriptOutOfRange);
    // Example: GeneralUse(2) is class 6 + 2 = 8, the PL row.
    return Class(kDesignatedUseTypes + i);
}

QString Caption(const SWBClass& c)
{
    // The label is a pointer into the static table; the QString built from it belongs to the
    // caller.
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

QString ReceptorTitle(const SWBClass& c)
{
    return QString::fromLatin1(c.receptorTitle);
}

QString MapCode(const SWBClass& c)
{
    return QString::fromLatin1(c.mapCode);
}

QString MapTypeName(const SWBClass& c)
{
    return QString::fromLatin1(c.mapTypeName);
}

QString MapTitle(const SWBClass& c)
{
    return QString::fromLatin1(c.mapTitle);
}

QString TypeName(const SWBClass& c)
{
    return QString::fromLatin1(c.typeName);
}

}  // namespace strativa::SWBClasses
