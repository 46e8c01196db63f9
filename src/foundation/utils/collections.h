#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// Where there is no element to give, these give the element type's default.

namespace Utils::CollectionUtils {

/// From a vector or an array. An empty one draws no random number.
template <class Collection>
typename Collection::value_type GetRandom(const Collection& collection) {
    if (collection.empty()) return {};
    return collection[engine::Random::Get().Int(0, static_cast<int>(collection.size()))];
}

}  // namespace Utils::CollectionUtils

namespace GameUtils {

template <class T>
T GetRandom(const std::vector<T>& list) {
    return Utils::CollectionUtils::GetRandom(list);
}

/// An array of one element draws no random number.
template <class T, std::size_t N>
T GetRandom(const std::array<T, N>& array) {
    return N == 1 ? array.front() : Utils::CollectionUtils::GetRandom(array);
}

/// Draws without putting back. Asked for all or more, it gives the list in its own order.
template <class T>
std::vector<T> GetRandom(std::vector<T> list, int amount) {
    if (amount >= std::ssize(list)) return list;
    std::vector<T> drawn;
    while (std::ssize(drawn) < amount) {
        const auto pick =
            list.begin() + engine::Random::Get().Int(0, static_cast<int>(list.size()));
        drawn.push_back(*pick);
        list.erase(std::find(list.begin(), pick, *pick));  // The first that equals it.
    }
    return drawn;
}

template <class List>
List& Shuffle(List& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
        std::iter_swap(list.begin() + engine::Random::Get().Int(0, n), list.begin() + (n - 1));
    }
    return list;
}

/// The first `takeCount` of a shuffled copy.
template <class Sequence>
auto QueryRandom(const Sequence& sequence, int takeCount) {
    std::vector<typename Sequence::value_type> list(sequence.begin(), sequence.end());
    Shuffle(list);
    list.erase(list.begin() + std::clamp<std::ptrdiff_t>(takeCount, 0, std::ssize(list)),
               list.end());
    return list;
}

template <class T>
T Last(const std::vector<T>& list, int indexFromLast = 0) {
    if (indexFromLast < 0 || indexFromLast >= std::ssize(list)) return {};
    return list.rbegin()[indexFromLast];
}

template <class T>
T SelectItSelf(T it) {
    return it;
}

}  // namespace GameUtils
