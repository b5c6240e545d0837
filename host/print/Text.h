#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quor::host {

/// Which page of how many, from 1.
struct PageNumber {
    int page;
    int total;
};

/// A UTF-8 text with gaps for the page numbers, which are known last. The gaps are kept apart from the characters, so
/// that no text from outside can pass for one. A value type.
class Text {
public:
    enum class Gap { PAGE, TOTAL };

    Text() = default;
    explicit Text(std::string_view characters) : characters_(characters) {}
    explicit Text(Gap gap) : gaps_{{0, gap}} {}

    void append(const Text& other);

    /// The text with its gaps left out.
    const std::string& characters() const { return characters_; }
    std::string filled(PageNumber number) const;

    bool hasGaps() const { return !gaps_.empty(); }
    /// Whether printing it would leave no mark.
    bool isBlank() const;
    /// About the bytes it takes.
    std::size_t size() const { return characters_.size() + gaps_.size() * sizeof(PlacedGap); }

private:
    struct PlacedGap {
        std::size_t position;
        Gap gap;
    };

    std::string characters_;
    std::vector<PlacedGap> gaps_;
};

}  // namespace quor::host
