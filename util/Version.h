#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quor::util {

inline constexpr std::string_view FILE_VERSION_TEXT = "2024, 41, 2, 4";
inline constexpr std::string_view PRODUCT_VERSION_TEXT = "41, 2, 4, 0";

/// A version number of four parts, the most significant first. A value type.
class Version {
public:
    Version() : Version(0, 0, 0, 0) {}
    Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth)
        : parts_{first, second, third, fourth} {}
    explicit Version(std::string_view text) { parse(text); }
    /// Null reads as the empty text.
    explicit Version(const char* text) : Version(std::string_view(text != nullptr ? text : "")) {}
    Version(const Version&) = default;
    Version& operator=(const Version&) = default;
    virtual ~Version() = default;

    /// Takes each run of digits as a part, until one exceeds 32767. Missing parts are 0. Answers `isValid`.
    bool parse(std::string_view text);
    /// Whether the version was parsed from a text with at least four parts.
    bool isValid() const { return valid_; }
    /// Four parts, or more when the text had more.
    const std::vector<std::int16_t>& getParts() const { return parts_; }

    /// The setters cut the value to 16 bits.
    void setFirst(int value) { parts_[0] = static_cast<std::int16_t>(value); }
    void setSecond(int value) { parts_[1] = static_cast<std::int16_t>(value); }
    void setThird(int value) { parts_[2] = static_cast<std::int16_t>(value); }
    void setFourth(int value) { parts_[3] = static_cast<std::int16_t>(value); }

    /// "39, 2, 0, 0"; the empty text when all four parts are 0.
    std::string toString() const;

    /// -1, 0 or 1, by the first four parts.
    static int compare(const Version& a, const Version& b);
    bool operator==(const Version& other) const { return compare(*this, other) == 0; }
    std::strong_ordering operator<=>(const Version& other) const { return compare(*this, other) <=> 0; }

private:
    bool valid_ = false;
    std::vector<std::int16_t> parts_;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

/// The third version text that the plug-in reports to its host, beside those of product and file.
std::string getVersionText();
std::unique_ptr<Version> makeFileVersion();
std::unique_ptr<Version> makeProductVersion();

}  // namespace quor::util
