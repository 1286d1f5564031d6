#pragma once
// Golden files of recorded pages: a job's drawing operations written as text, one
// operation a line, compared with tests/data/golden/<name>.txt. After a deliberate
// change, run the tests with STRATIVA_UPDATE_GOLDEN=1 to rewrite the files, and review
// them in the diff.

#include "platform/recording.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <vector>

namespace strativa::test {

// Every page as a header line (number, orientation, size) followed by its operations:
// positions in twips, then font, colours, pen and fill, and the text quoted.
QString RecordedText(const std::vector<RecordedPage>& pages);

// Compares text with dir/name.txt; on a difference the first differing lines are in the
// failure. With update the file is written instead.
::testing::AssertionResult CompareWithGolden(const QString& dir, const QString& name, const QString& text, bool update);

// The same with the repository's golden files, rewritten when STRATIVA_UPDATE_GOLDEN=1.
::testing::AssertionResult MatchesGolden(const QString& name, const QString& text);

// A file written by the program (a drawing, say) compared byte for byte with dir/fileName,
// line ends and code page included; on a difference the first differing lines are in the
// failure, with CR, control and non-ASCII bytes shown as \r and \xNN. With update the
// file is written instead.
::testing::AssertionResult CompareBytesWithGolden(const QString& dir, const QString& fileName, const QByteArray& bytes,
                                                  bool update);
::testing::AssertionResult MatchesGoldenBytes(const QString& fileName, const QByteArray& bytes);

}  // namespace strativa::test
