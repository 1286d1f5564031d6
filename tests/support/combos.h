#pragma once
// A window's drop-down list as the user sees and uses it: its entries, and an entry chosen
// (which raises the list's Click).

#include <QComboBox>
#include <QStringList>

namespace strativa::test {

inline QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

inline void Choose(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

}  // namespace strativa::test
