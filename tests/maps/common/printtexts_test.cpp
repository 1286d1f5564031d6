#include "maps/common/printtexts.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(SavedPrintTextsTest, StoredTrimmedWithoutDoubleQuotesAndRestoredTrimmed)
{
    MapCoordinates saved{"old", "old", "old", "old", "old"};
    // Boxes: print scale, map X, map Y, page left, page bottom. Blanks only are trimmed, and
    // an empty box replaces what was stored.
    SavedPrintTexts::Store({"  50 ", "", "1\"2", " a b ", "\t3"}, saved);
    EXPECT_EQ(saved, (MapCoordinates{"", "1''2", "a b", "\t3", "50"}));

    // A text kept with blanks around it comes back trimmed.
    EXPECT_EQ(SavedPrintTexts::Restored({" 10 ", "20", "", " 1.5", "2 "}), (PrintTexts{"2", "10", "20", "", "1.5"}));
}

}  // namespace
}  // namespace strativa
