#pragma once
// The user override columns of the classification grids: which grid column plays which
// part, their headings and texts, what a single key does to a cell, which cell may be
// typed into and where Enter goes next. Plain logic over texts and numbers, so every
// window of the family shares it and tests read it without a widget.

#include <QString>

#include <array>
#include <optional>

namespace strativa::UserColumns {

enum class Role { None, ConfirmSampling, CorrectiveActions, CurrentRisk, ToTier3, Monitor };

// Where Space starts from: the working value kept behind the cell, or the text shown.
enum class Source { Value, Text };

// The grid columns of the user columns (-1 for a column the grid does not have) and the
// window's variations on the common key rules.
struct Layout {
    int confirmSampling = -1;
    int correctiveActions = -1;
    int currentRisk = -1;
    int toTier3 = -1;
    int monitor = -1;
    bool confirmTakesKeys = true;     // false where the engine sets Confirm Sampling
    Source yesNoFrom = Source::Text;  // Space on Confirm Sampling, To Tier 3, Monitor
    Source riskFrom = Source::Value;  // Space on Current Risk
    bool keepUnknownRisk = false;     // a stored Current Risk outside 0..3 shows blank but stays

    // Confirm Sampling, Corrective Actions, Current Risk and To Tier 3 side by side from
    // column first on, as every grid of the family has them.
    static Layout From(int first);

    // The part a grid column plays; None for the result columns.
    Role RoleOf(int col) const;
    // Enter wraps to this column of the next row: Confirm Sampling.
    int FirstUserColumn() const { return confirmSampling; }
};

// The three heading lines of a user column.
std::array<QString, 3> HeadingLines(Role role);

bool IsYesNo(Role role);  // Confirm Sampling, To Tier 3, Monitor

// A cell's new text and the working value behind it.
struct Setting {
    QString text;
    int value = 0;
    bool operator==(const Setting&) const = default;
};

// How a stored value is shown.
Setting YesNo(int value);  // 1 "YES", anything else "NO" (0)
Setting Risk(int value);   // 0..3 blank, "N", "L", "H"; anything else blank (0)

// Space on a cell of the role, from its text or its working value. YES/NO columns: "NO"
// becomes "YES", anything else (a blank cell too) "NO"; from the value, 1 becomes 0 and
// anything else 1. Current Risk from the value counts up and returns to 0 after 3; from
// the text blank, "N", "L", "H" follow each other and any other text stays. Nothing for
// the other roles.
std::optional<Setting> SpaceSetting(Role role, Source source, const QString& text, int value);
// Y or y / N or n on a YES/NO column; N or n / L or l / H or h on Current Risk.
std::optional<Setting> LetterSetting(Role role, int keyAscii);

// Where Enter goes from (row, col) in a grid of rows and cols: one column to the right
// while there is one, else to firstUserColumn of the next row, from the last row to row 1.
struct Cell {
    int row = 0, col = 0;
    bool operator==(const Cell&) const = default;
};
Cell NextCell(int row, int col, int rows, int cols, int firstUserColumn);

// The edit gate: only the Corrective Actions cell of a data row, and only while the grid
// shows rows of results.
bool MayEdit(const Layout& layout, int row, int col, bool hasRows);

}  // namespace strativa::UserColumns
