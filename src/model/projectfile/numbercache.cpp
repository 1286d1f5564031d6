/*
 * Memoizes float-to-text and text-to-double conversions in fixed tables of 4096 slots, each key
 * hashed to exactly one slot. A collision overwrites the slot, so a lookup either matches its key
 * exactly or converts anew.
 */
#include "model/projectfile/numbercache.h"

#include "runtime/numbertext.h"
#include "runtime/numparse.h"

#include <QString>
#include <bit>

namespace strativa::ProjectFile {

namespace {

std::size_t SlotOf(std::uint64_t hash, std::size_t size)
{
    // Multiplies by a 64-bit golden-ratio constant and keeps the top 12 bits; the mask needs
    // `size` to be a power of two.
    return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> 52) & (size - 1);
}

}  // namespace

std::string_view SingleTextMemo::Text(float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    Slot& slot = slots_[SlotOf(bits, kSize)];
    // A length of 0 marks an empty slot, so a zero-filled slot never matches.
    if (slot.length == 0 || slot.bits != bits) {
        const QByteArray text = SingleText(value).toLatin1();
        // The returned view points into overflow_ and lasts only until the next overflowing text.
        if (static_cast<std::size_t>(text.size()) > slot.text.size()) {
            slot.length = 0;
            overflow_ = text;
            return {overflow_.constData(), static_cast<std::size_t>(overflow_.size())};
        }
        slot.bits = bits;
        slot.length = static_cast<std::uint8_t>(text.size());
        std::memcpy(slot.text.data(), text.constData(), slot.length);
    }
    return {slot.text.data(), slot.length};
}

double NumberMemo::Value(std::string_view field)
{
    // An empty field bypasses the memo because length 0 means an empty slot.
    if (field.size() > kLongest || field.empty())
        return ToDouble(QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size())));
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : field)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    Slot& slot = slots_[SlotOf(hash, kSize)];
    // A hash collision fails this comparison and just converts again.
    if (slot.length != field.size() || std::memcmp(slot.text.data(), field.data(), field.size()) != 0) {
        const double value = ToDouble(QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size())));
        slot.length = static_cast<std::uint8_t>(field.size());
        std::memcpy(slot.text.data(), field.data(), field.size());
        slot.value = value;
    }
    return slot.value;
}

}  // namespace strativa::ProjectFile
