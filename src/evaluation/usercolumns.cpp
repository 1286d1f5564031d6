/*
 * Holds the plain rules behind the user columns. Layout maps grid columns to roles, and Setting
 * pairs a cell's text with the working value behind it. SpaceSetting and LetterSetting turn a key
 * into the next Setting, or into nothing when the key does not apply. NextCell and MayEdit decide
 * where Enter goes and which cell may be edited. No grid is touched here.
 */
#include "evaluation/usercolumns.h"

#include "evaluation/classcodes.h"
#include "runtime/text.h"

namespace strativa::UserColumns {

Layout Layout::From(int first)
{
    Layout layout;
    // From(4) places the four columns at 4, 5, 6 and 7; monitor stays -1.
    layout.confirmSampling = first;
    layout.correctiveActions = first + 1;
    layout.currentRisk = first + 2;
    layout.toTier3 = first + 3;
    return layout;
}

Role Layout::RoleOf(int col) const
{
    // Tested first because an absent column is also -1 and would otherwise match a negative col.
    if (col < 0) return Role::None;
    if (col == confirmSampling) return Role::ConfirmSampling;
    if (col == correctiveActions) return Role::CorrectiveActions;
    if (col == currentRisk) return Role::CurrentRisk;
    if (col == toTier3) return Role::ToTier3;
    if (col == monitor) return Role::Monitor;
    return Role::None;
}

std::array<QString, 3> HeadingLines(Role role)
{
    switch (role) {
        case Role::ConfirmSampling:
            return {QStringLiteral(" "), QStringLiteral("Confirm."), QStringLiteral("Samp.")};
        case Role::CorrectiveActions:
            return {QStringLiteral("Corrective"), QStringLiteral("Action(s)"), QStringLiteral("Completed")};
        case Role::CurrentRisk:
            return {QStringLiteral(" "), QStringLiteral("Current"), QStringLiteral("Risk")};
        case Role::ToTier3:
            return {QStringLiteral(" "), QStringLiteral("To"), QStringLiteral("Tier 3")};
        case Role::Monitor:
            return {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Monitor")};
        case Role::None:
            break;
    }
    return {};
}

bool IsYesNo(Role role)
{
    return role == Role::ConfirmSampling || role == Role::ToTier3 || role == Role::Monitor;
}

Setting YesNo(int value)
{
    // The value is normalised: YesNo(5) carries the text for 5 and the value 0.
    return {YesNoText(value), value == 1 ? 1 : 0};
}

Setting Risk(int value)
{
    return {CurrentRiskText(value), value >= 0 && value <= 3 ? value : 0};
}

std::optional<Setting> SpaceSetting(Role role, Source source, const QString& text, int value)
{
    if (IsYesNo(role)) {
        // From the text, only an exact "NO" after trimming flips to YES; from the value, 0 or 2
        // give YES and only 1 gives NO.
        const bool yes = source == Source::Text ? Trim(text) == QLatin1String("NO") : value != 1;
        return YesNo(yes ? 1 : 0);
    }
    if (role != Role::CurrentRisk) return std::nullopt;
    if (source == Source::Value) {
        const int next = value + 1;
        // Value 3 gives 4, which wraps to 0; value 1 gives 2, shown as "L".
        return Risk(next > 3 ? 0 : next);
    }
    static const QString kCycle[] = {QString(), QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("H")};
    const QString shown = Trim(text);
    for (int v = 0; v <= 3; ++v)
        if (shown == kCycle[v]) return Risk(v == 3 ? 0 : v + 1);
    return std::nullopt;
}

std::optional<Setting> LetterSetting(Role role, int keyAscii)
{
    // Upper-casing lets y, n, l and h act like Y, N, L and H.
    const QChar key = QChar(static_cast<char16_t>(keyAscii)).toUpper();
    if (IsYesNo(role)) {
        if (key == QLatin1Char('Y')) return YesNo(1);
        if (key == QLatin1Char('N')) return YesNo(0);
        return std::nullopt;
    }
    if (role != Role::CurrentRisk) return std::nullopt;
    if (key == QLatin1Char('N')) return Risk(1);
    if (key == QLatin1Char('L')) return Risk(2);
    if (key == QLatin1Char('H')) return Risk(3);
    return std::nullopt;
}

Cell NextCell(int row, int col, int rows, int cols, int firstUserColumn)
{
    if (col + 1 <= cols - 1) return {row, col + 1};
    // From the last row the walk goes back to row 1, never to heading row 0.
    return {row + 1 > rows - 1 ? 1 : row + 1, firstUserColumn};
}

bool MayEdit(const Layout& layout, int row, int col, bool hasRows)
{
    // Row 0 is the heading row, so headings are never editable.
    return hasRows && row >= 1 && col == layout.correctiveActions;
}

}  // namespace strativa::UserColumns
