#pragma once
// A DXF file read back as text for the map tests: each entity of its section on one line,
// its items joined by '|' ("CIRCLE| 8 |sv_point| 10 | 150 | ..."), and the file again from
// such lines.

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace strativa::test::dxf {

// The items of a file: its lines without their CR LF.
inline QList<QByteArray> Items(const QByteArray& file)
{
    QList<QByteArray> items = file.split('\n');
    if (!items.isEmpty() && items.back().isEmpty()) items.removeLast();
    for (QByteArray& item : items)
        if (item.endsWith('\r')) item.chop(1);
    return items;
}

// Each entity of the section as one line: its items after the "0" that starts it, joined
// by '|'. Items come in code and value pairs, so a value of "0" (a layer) starts nothing.
inline std::vector<std::string> Entities(const QByteArray& file)
{
    const QList<QByteArray> items = Items(file);
    std::vector<std::string> entities;
    const qsizetype end = items.size() - 4;  // before 0 / ENDSEC / 0 / EOF
    for (qsizetype i = 4; i + 1 < end; i += 2) {
        if (items[i] == "0") {
            entities.push_back(items[i + 1].toStdString());
        } else if (!entities.empty()) {
            entities.back() += "|" + items[i].toStdString() + "|" + items[i + 1].toStdString();
        }
    }
    return entities;
}

// The whole file that holds the given entities, written as Entities gives them.
inline QByteArray FileOf(const std::vector<std::string>& entities)
{
    QByteArray file(" 0 \r\nSECTION\r\n 2 \r\nENTITIES\r\n");
    for (const std::string& e : entities)
        file += "0\r\n" + QByteArray::fromStdString(e).replace('|', "\r\n") + "\r\n";
    return file + " 0 \r\nENDSEC\r\n 0 \r\nEOF\r\n";
}

// How many entities of each kind lie on each layer ("TEXT@sv_mwtext"), with the polylines'
// vertices and sequence ends counted on their own layers too.
inline std::map<std::string, int> Counts(const QByteArray& file)
{
    std::map<std::string, int> counts;
    for (const std::string& e : Entities(file)) {
        const QList<QByteArray> items = QByteArray::fromStdString(e).split('|');
        // kind | 8 | layer | ...
        ++counts[items.value(0).toStdString() + "@" + items.value(2).toStdString()];
    }
    return counts;
}

// The entities of the parts, one after the other.
inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace strativa::test::dxf
