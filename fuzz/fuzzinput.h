#pragma once
// The file a fuzz input stands for. Most inputs are the file itself. An input that begins
// with the byte 0x01 is a compact form of a large file, so that the list caps (32,767
// elements) and files of up to 2 MB are reached from inputs of a few bytes: two bytes give a
// count n (high byte first), and the file is the two header lines followed by the rest of
// the input repeated 16 n times, at most kLargest bytes in all.

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace strativa::fuzz {

inline constexpr qsizetype kLargest = 2 * 1024 * 1024;

inline QByteArray FileOf(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    if (size < 4 || data[0] != 0x01) return input.toByteArray();
    const qsizetype repeats = 16 * ((qsizetype{data[1]} << 8) | data[2]);
    const QByteArrayView unit = input.sliced(3);
    QByteArray file = "\"FILEHEADER\",\"VARN-STRATIVA-VERSION 1.20\"\r\n\"Data File for: fuzz.sva\"\r\n";
    file.reserve(std::min(kLargest, file.size() + repeats * unit.size()));
    for (qsizetype i = 0; i < repeats && file.size() + unit.size() <= kLargest; ++i)
        file.append(unit);
    return file;
}

}  // namespace strativa::fuzz
