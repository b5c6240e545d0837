#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;

namespace sorvikrules_51_0 {

/// A compiled UTF-8 pattern that only ever matches a whole text. Any number of threads may match with one at once.
/// Compiling is expensive: keep the object.
class Regex {
public:
    /// `options` are further PCRE2 compile options. The pattern ends at its first zero byte.
    /// Throws `std::runtime_error` when it does not compile.
    explicit Regex(const std::string& pattern, int options = 0);
    Regex(const Regex& other);
    Regex(Regex&& other) noexcept = default;
    Regex& operator=(const Regex& other);
    Regex& operator=(Regex&& other) noexcept = default;
    ~Regex() = default;

    /// Short for a `RegexMatcher` that is asked once. A moved-from pattern matches nothing.
    bool passtGanz(std::string_view subject) const;

private:
    friend class RegexMatcher;

    struct FreeCode {
        void operator()(pcre2_real_code_8* code) const;
    };
    std::unique_ptr<pcre2_real_code_8, FreeCode> code_;
};

/// One run of a pattern over a subject; both must outlive it unchanged. It belongs to one thread.
/// A subject that is not UTF-8, or any other failure of the engine, reads as no match.
class RegexMatcher {
public:
    RegexMatcher(const Regex& pattern, std::string_view subject);

    /// Whether the pattern matches the whole subject.
    bool passtGanz();
    /// One attempt from where the last match ended.
    bool findeNaechste();

    /// The byte offsets of a group of the last match; group 0 is the match itself.
    /// Both are `std::string::npos` for a group that took no part, and 0 beyond the last group.
    std::pair<std::size_t, std::size_t> gruppe(std::size_t i) const;
    std::string gruppeText(std::size_t i) const;
    /// The number of capture groups plus one.
    std::size_t anzahlGruppen() const;

private:
    struct FreeMatchData {
        void operator()(pcre2_real_match_data_8* data) const;
    };

    std::string_view subject_;
    const Regex* pattern_;
    std::unique_ptr<pcre2_real_match_data_8, FreeMatchData> matchData_;
    std::size_t offset_ = 0;
    bool matched_ = false;
};

}  // namespace sorvikrules_51_0
