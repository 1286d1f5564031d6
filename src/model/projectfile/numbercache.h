#pragma once
// Small direct-mapped memos of the runtime's number conversions for the project file:
// a site repeats the same few numbers many times (codes, -999, a well's coordinates at
// every date), and converting them is most of the time a save or an open takes. A memo
// gives exactly what the conversion gives; it only skips repeating it.

#include <QByteArray>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace strativa::ProjectFile {

// Single -> its general text (SingleText), keyed by the bit pattern.
class SingleTextMemo {
public:
    SingleTextMemo() : slots_(kSize) {}
    // The text of `value`, in Latin-1 bytes.
    std::string_view Text(float value);

private:
    static constexpr std::size_t kSize = 4096;
    struct Slot {
        std::uint32_t bits = 0;
        std::uint8_t length = 0;  // 0: empty
        std::array<char, 23> text{};
    };
    std::vector<Slot> slots_;
    QByteArray overflow_;  // a text too long for a slot (none of the general forms is)
};

// A numeric field's bytes -> its value (ToDouble), for fields of up to 15 characters.
class NumberMemo {
public:
    NumberMemo() : slots_(kSize) {}
    // The value of the field; a field that is no number raises what ToDouble raises.
    double Value(std::string_view field);

private:
    static constexpr std::size_t kSize = 4096;
    static constexpr std::size_t kLongest = 15;
    struct Slot {
        std::uint8_t length = 0;  // 0: empty
        std::array<char, kLongest> text{};
        double value = 0;
    };
    std::vector<Slot> slots_;
};

}  // namespace strativa::ProjectFile
