#pragma once
// Finding the row that a saved user entry or well pair belongs to: the first row, in
// row order, whose kind code and key equal the entry's, compared exactly (letter case
// included). Built once per run, so matching many entries stays linear.

#include <QHash>
#include <QString>
#include <cstdint>
#include <utility>

namespace strativa {

class FirstRowByKey {
public:
    // Rows must be added in row order; a later row with the same code and key is not the
    // first and is not kept.
    void Add(std::int32_t code, const QString& key, int row)
    {
        const std::pair<std::int32_t, QString> k{code, key};
        if (!rows_.contains(k)) rows_.insert(k, row);
    }
    // The row, or 0 when no row has the code and key.
    int Find(std::int32_t code, const QString& key) const { return rows_.value({code, key}, 0); }

private:
    QHash<std::pair<std::int32_t, QString>, int> rows_;
};

}  // namespace strativa
