#pragma once

namespace sorvikrules_51_0 {

// Repetitions count from 1. These values have a fixed meaning wherever an index or a USB number is stored.

/// In a pattern: any value matches.
inline constexpr int INDEX_UNSPECIFIED = 0;
/// In a template: the index that the running iteration has on this layer.
inline constexpr int INDEX_CURRENT = -1;
/// No USB number, or a layer that takes no index.
inline constexpr int INDEX_NONE = -2;
/// Every repetition; together with a semantic key, the one repetition that carries the key.
inline constexpr int INDEX_ALL = -4;
/// No repetition carries the semantic key that was asked for.
inline constexpr int INDEX_UNRESOLVED = -5;
/// The repetition that carries the semantic key of the running iteration.
inline constexpr int INDEX_ALL_IN_CONTAINER = -6;

}  // namespace sorvikrules_51_0
