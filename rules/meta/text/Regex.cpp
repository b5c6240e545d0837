/*
 * Wraps PCRE2 so that patterns are compiled once and then matched against whole UTF-8 texts.
 * `Regex` owns the compiled code, which matching only reads. `RegexMatcher` owns the match data
 * that each attempt writes to, and therefore the state of one run. Its group offsets are read from
 * that data after a successful attempt.
 */
#include "rules/meta/text/Regex.h"

#include <cstdint>
#include <new>
#include <stdexcept>

// Must stand before the include: it maps the generic names to the 8-bit functions and types that
// the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace sorvikrules_51_0 {

namespace {

// The start is tied to the offset of the attempt and the end to the end of the subject. The engine
// goes on trying until both fit, so "a|ab" matches "ab".
constexpr std::uint32_t WHOLE_UTF8_TEXT = PCRE2_ANCHORED | PCRE2_ENDANCHORED | PCRE2_UTF;

template <typename T>
T* allocated(T* object) {
    if (object == nullptr) {
        throw std::bad_alloc();
    }
    return object;
}

/// Where there is no JIT compiler this fails, and matching uses the interpreter.
pcre2_code* accelerated(pcre2_code* code) {
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
    return code;
}

pcre2_code* compile(const std::string& pattern, int options) {
    // The smart pointer frees the context also when the pattern is refused below.
    const std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        allocated(pcre2_compile_context_create(nullptr)), &pcre2_compile_context_free);
    // What "." refuses must not depend on how the library was built.
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
    pcre2_set_bsr(context.get(), PCRE2_BSR_UNICODE);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.c_str()), PCRE2_ZERO_TERMINATED,
                      static_cast<std::uint32_t>(options) | WHOLE_UTF8_TEXT, &error, &errorOffset, context.get());
    if (code == nullptr) {
        throw std::runtime_error("Pattern " + pattern + " nicht valide");
    }
    return accelerated(code);
}

bool match(const pcre2_code* code, std::string_view subject, std::size_t offset, pcre2_match_data* data) {
    // An empty view may hold a null pointer, so an empty literal stands in for it.
    const auto* bytes = reinterpret_cast<PCRE2_SPTR>(subject.empty() ? "" : subject.data());
    int result = pcre2_match(code, bytes, subject.size(), offset, 0, data, nullptr);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT) {
        // The compiled code has a small stack; the interpreter keeps its frames on the heap.
        result = pcre2_match(code, bytes, subject.size(), offset, PCRE2_NO_JIT, data, nullptr);
    }
    // Negative results are no match or an error. Zero would mean too few offset pairs, but the
    // match data is sized from the pattern.
    return result > 0;
}

}  // namespace

void Regex::FreeCode::operator()(pcre2_code* code) const {
    pcre2_code_free(code);
    // PCRE2 keeps its last block of executable memory, which is lost when it is unloaded together with a plug-in.
    pcre2_jit_free_unused_memory(nullptr);
}

Regex::Regex(const std::string& pattern, int options) : code_(compile(pattern, options)) {}

// `pcre2_code_copy` does not copy the JIT code, so the copy is compiled for it again. A moved-from
// pattern gives another empty one.
Regex::Regex(const Regex& other)
    : code_(other.code_ ? accelerated(allocated(pcre2_code_copy(other.code_.get()))) : nullptr) {}

Regex& Regex::operator=(const Regex& other) {
    // The copy is made first, so if that throws, the old pattern is still in place.
    return *this = Regex(other);
}

bool Regex::passtGanz(std::string_view subject) const {
    return RegexMatcher(*this, subject).passtGanz();
}

void RegexMatcher::FreeMatchData::operator()(pcre2_match_data* data) const {
    pcre2_match_data_free(data);
}

RegexMatcher::RegexMatcher(const Regex& pattern, std::string_view subject)
    : subject_(subject),
      pattern_(&pattern),
      matchData_(pattern.code_ ? allocated(pcre2_match_data_create_from_pattern(pattern.code_.get(), nullptr))
                               : nullptr) {}

bool RegexMatcher::passtGanz() {
    // Starts over, so that earlier calls of `findeNaechste` do not matter.
    offset_ = 0;
    // The offsets are compared as well because "\K" in a pattern can move the reported start.
    return findeNaechste() && gruppe(0) == std::pair(std::size_t{0}, subject_.size());
}

bool RegexMatcher::findeNaechste() {
    if (!matchData_ || !match(pattern_->code_.get(), subject_, offset_, matchData_.get())) {
        return false;
    }
    matched_ = true;
    // After an empty match the offset stays where it was, and another call tries the same place
    // again.
    offset_ = gruppe(0).second;
    return true;
}

std::pair<std::size_t, std::size_t> RegexMatcher::gruppe(std::size_t i) const {
    if (!matched_ || i >= anzahlGruppen()) {
        return {0, 0};
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(matchData_.get());
    // The offsets lie in pairs: group 1 has its start at 2 and its end at 3.
    return {offsets[2 * i], offsets[2 * i + 1]};
}

std::string RegexMatcher::gruppeText(std::size_t i) const {
    const auto [start, end] = gruppe(i);
    // A group that took no part has to be caught here, since `substr` would throw for its offset.
    return start == PCRE2_UNSET ? std::string() : std::string(subject_.substr(start, end - start));
}

std::size_t RegexMatcher::anzahlGruppen() const {
    return matchData_ ? pcre2_get_ovector_count(matchData_.get()) : 0;
}

}  // namespace sorvikrules_51_0
