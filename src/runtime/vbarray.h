#pragma once
// Dynamic arrays with the bounds of the system's model. A list is dimensioned
// 0..count and used from index 1; per-chemical arrays run 0..7. Every access is
// checked: an index outside the bounds raises error 9, never undefined behaviour.

#include "runtime/errors.h"

#include <cstddef>
#include <vector>

namespace strativa {

template <class T>
class VbArray {
public:
    VbArray() : items_(1) {}  // 0..0, as an emptied list
    explicit VbArray(int upper, int lower = 0) { Redim(upper, lower); }

    // Dimensions the array afresh, lower..upper, every element default-constructed.
    void Redim(int upper, int lower = 0)
    {
        if (upper < lower - 1) Raise(err::SubscriptOutOfRange);
        std::vector<T> fresh(static_cast<std::size_t>(upper - lower + 1));
        items_.swap(fresh);
        lower_ = lower;
    }
    // Changes the upper bound and keeps the elements that still fit.
    void RedimPreserve(int upper)
    {
        if (upper < lower_ - 1) Raise(err::SubscriptOutOfRange);
        items_.resize(static_cast<std::size_t>(upper - lower_ + 1));
    }

    int LBound() const { return lower_; }
    int UBound() const { return lower_ + static_cast<int>(items_.size()) - 1; }
    bool Contains(long long i) const { return i >= lower_ && i <= UBound(); }

    T& operator[](long long i) { return items_[Slot(i)]; }
    const T& operator[](long long i) const { return items_[Slot(i)]; }

    // Elements in index order, for loops that visit every element.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const VbArray&) const = default;

private:
    std::size_t Slot(long long i) const
    {
        if (!Contains(i)) Raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - lower_);
    }

    std::vector<T> items_;
    int lower_ = 0;
};

// A two-dimensional array, each dimension with its own bounds.
template <class T>
class VbArray2 {
public:
    VbArray2() { Redim(0, 0); }
    VbArray2(int upper1, int upper2, int lower1 = 0, int lower2 = 0) { Redim(upper1, upper2, lower1, lower2); }

    void Redim(int upper1, int upper2, int lower1 = 0, int lower2 = 0)
    {
        if (upper1 < lower1 - 1 || upper2 < lower2 - 1) Raise(err::SubscriptOutOfRange);
        lo1_ = lower1;
        lo2_ = lower2;
        n1_ = upper1 - lower1 + 1;
        n2_ = upper2 - lower2 + 1;
        std::vector<T> fresh(static_cast<std::size_t>(n1_) * static_cast<std::size_t>(n2_));
        items_.swap(fresh);
    }

    int LBound(int dim) const { return dim == 1 ? lo1_ : lo2_; }
    int UBound(int dim) const { return dim == 1 ? lo1_ + n1_ - 1 : lo2_ + n2_ - 1; }

    T& operator()(long long i, long long j) { return items_[Slot(i, j)]; }
    const T& operator()(long long i, long long j) const { return items_[Slot(i, j)]; }

    bool operator==(const VbArray2&) const = default;

private:
    std::size_t Slot(long long i, long long j) const
    {
        if (i < lo1_ || i >= lo1_ + n1_ || j < lo2_ || j >= lo2_ + n2_) Raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(i - lo1_) * static_cast<std::size_t>(n2_) + static_cast<std::size_t>(j - lo2_);
    }

    std::vector<T> items_;
    int lo1_ = 0, lo2_ = 0, n1_ = 0, n2_ = 0;
};

// An emptied list: no elements past the unused element 0 (and, with a count, a count of 0).
template <class T>
void Empty(VbArray<T>& list)
{
    list.Redim(0);
}

template <class T, class Count>
void Empty(Count& count, VbArray<T>& list)
{
    count = 0;
    list.Redim(0);
}

}  // namespace strativa
