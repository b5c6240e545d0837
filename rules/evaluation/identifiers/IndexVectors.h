#pragma once

#include <string_view>
#include <vector>

namespace sorvikrules_51_0 {

// Functions on vectors of repetition indices. They keep no state.

/// The element at `position`. Throws `std::out_of_range` when there is none.
int indexAt(const std::vector<int>& indices, int position);
int& indexAt(std::vector<int>& indices, int position);
/// The number of indices, in the type that positions and layers have.
inline int indexCount(const std::vector<int>& indices) {
    return static_cast<int>(indices.size());
}

/// The elements from `from` up to `to`, padded with zeros: [7, 8, 9] from 1 to 5 is [8, 9, 0, 0], but from 3 to 5 it is
/// empty. Throws `std::invalid_argument` when `from` lies outside the source or behind `to`.
std::vector<int> subVector(const std::vector<int>& source, int from, int to);
/// The position of the first element equal to `value`, or -1.
int positionOf(const std::vector<int>& values, int value);
/// Whether both have the same size, reach `start`, and are equal from there on.
bool suffixEquals(const std::vector<int>& a, const std::vector<int>& b, int start);

/// An optional sign and decimal digits within the range of `int`. Throws `boost::bad_lexical_cast` for anything else.
int parseIndex(std::string_view text);
/// Indices separated by ",", each read by `parseIndex`.
std::vector<int> parseIndexList(std::string_view text);

}  // namespace sorvikrules_51_0
