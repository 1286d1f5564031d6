#pragma once
// How the question windows' answers are kept in the site data. A selection is the index of
// the chosen option button (element 0 the affirmative one), -1 for none.

#include <cstdint>

namespace strativa::AnswerCodec {

// Stored 1 selects element 0, 2 element 1, and with `options` 3 also 3 element 2; any other
// value selects nothing.
int Selection(std::int32_t stored, int options = 2);
// Element 0 stores 1, element 1 stores 2, element 2 stores 3; no selection stores 0.
std::int32_t Stored(int selection);

// A "not" flag of the groundwater ingestion questions: 1 for No, 0 for Yes. A question that
// loads Yes first selects No only for a stored 1; one that loads No first selects Yes only
// for a stored 0.
int FlagSelection(std::int32_t flag, bool yesFirst);
std::int32_t FlagStored(int selection, bool yesFirst);

}  // namespace strativa::AnswerCodec
