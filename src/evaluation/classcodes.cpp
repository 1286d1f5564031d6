/*
 * Turns numeric class and type codes into their display texts by position in a consecutive list,
 * so a code's text depends on its distance from the first code of its set.
 */
#include "evaluation/classcodes.h"

#include <initializer_list>

namespace strativa {

namespace {

// The text of a code in a consecutive code set that starts at `first`; empty outside it.
QString TextOf(int code, int first, std::initializer_list<const char*> texts)
{
    const int i = code - first;
    // A code below first or past the end of the list gives an empty text and is never read out of
    // range.
    if (i < 0 || i >= static_cast<int>(texts.size())) return QString();
    return QString::fromLatin1(texts.begin()[i]);
}

}  // namespace

QString GWIClass::Text(int code)
{
    // Starting at NA, -1, code -1 gives "N/A" and code 5 gives "CNE".
    return TextOf(code, NA, {"N/A", "NE", "NSC", "N", "L", "H", "CNE"});
}

QString SLClass::Text(int code)
{
    return TextOf(code, NA, {"N/A", "NSC", "H", "N"});
}

QString VaporClass::Text(int code)
{
    return TextOf(code, NA, {"N/A", "N", "L", "H", "<3D.P."});
}

QString ReceptorType::Name(int typeCode)
{
    // PWSW, 22, lies outside the consecutive run from 1 to 12, so it is matched first; codes 13 to
    // 21 give empty.
    if (typeCode == PWSW) return QStringLiteral("PWSW");
    return TextOf(typeCode, PGWS,
                  {"PGWS", "DWW", "NDWW", "PWL", "B(CW)", "B(WW)", "B(LR)", "B(LW)", "C", "SOL", "GU(ASW)", "GU(PL)"});
}

QString YesNoText(int value)
{
    // Only exactly 1 is YES; any other value is NO.
    return value == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString CurrentRiskText(int value)
{
    // Values 1 to 3 give N, L and H; 0 and every other value give empty.
    return TextOf(value, 1, {"N", "L", "H"});
}

}  // namespace strativa
