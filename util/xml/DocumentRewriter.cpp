/*
 * Copies a document to the output in stretches and puts transformed text in place of the content
 * of matching elements. Entering such an element writes everything up to its content; leaving it
 * runs the transformations and moves the position past the old content. Calls of enter and leave
 * must be paired like the tags, and finish comes last to write the remainder.
 */
#include "util/xml/DocumentRewriter.h"

#include <algorithm>
#include <utility>

namespace quor::util::xml {

namespace {

bool matchesFully(const XPathMatcher& path) {
    return path.getMatch() == XPathMatch::FULL;
}

}  // namespace

DocumentRewriter::DocumentRewriter(std::string_view document, TransformationList& transformations, std::string& output)
    : document_(document), transformations_(transformations), output_(output) {
    // Matcher i belongs to entry i; replaceContent relies on the shared index.
    for (const TransformationList::Entry& entry : transformations.getEntries()) {
        paths_.emplace_back(XPath::parse(entry.xpath));
    }
    output_.reserve(output_.size() + document.size());
}

void DocumentRewriter::enter(const XPathStep& step, std::size_t contentStart) {
    for (XPathMatcher& path : paths_) {
        path.enter(step);
    }
    // A match inside an element being replaced is only counted, not replaced by itself: it is part
    // of the old content of the outer one.
    if (depthInReplaced_ > 0) {
        ++depthInReplaced_;
    } else if (std::any_of(paths_.begin(), paths_.end(), matchesFully)) {
        depthInReplaced_ = 1;
        copyUpTo(contentStart);
    }
}

void DocumentRewriter::leave(std::size_t contentEnd, std::string_view qualifiedName) {
    // Must run before the matchers leave, as replaceContent asks them which entries match this
    // element.
    if (depthInReplaced_ > 0 && --depthInReplaced_ == 0) {
        replaceContent(contentEnd, qualifiedName);
    }
    for (XPathMatcher& path : paths_) {
        path.leave();
    }
}

void DocumentRewriter::copyUpTo(std::size_t offset) {
    if (offset > position_) {
        output_ += document_.substr(position_, offset - position_);
        position_ = offset;
    }
}

void DocumentRewriter::replaceContent(std::size_t contentEnd, std::string_view qualifiedName) {
    constexpr std::string_view EMPTY_TAG_END = "/>";
    // For <a/> at offset 10, enter moved the position to 14, while the content end is 10. For
    // <a></a> both are 13.
    const bool emptyTag = position_ > contentEnd;
    std::string oldContent(emptyTag ? std::string_view() : document_.substr(position_, contentEnd - position_));
    position_ = std::max(position_, contentEnd);

    bool needsEndTag = false;
    for (std::size_t entry = 0; entry < paths_.size(); ++entry) {
        if (!matchesFully(paths_[entry])) {
            continue;
        }
        // The first entry uses the old content up; further ones add to what it wrote.
        const std::string content =
            transformations_.getEntries()[entry].function->transform(std::exchange(oldContent, {}));
        // Opens the empty tag once, at the first text that is not empty: <a/> with "x" becomes
        // <a>x</a>. If all results are empty, it stays <a/>.
        if (emptyTag && !needsEndTag && !content.empty()) {
            output_.resize(output_.size() - std::min(output_.size(), EMPTY_TAG_END.size()));
            output_ += '>';
            needsEndTag = true;
        }
        // Recorded before appending, so the offset is where the content begins in the output,
        // counting anything the output held beforehand.
        transformations_.addReplacement(entry, {output_.size(), content.size()});
        output_ += content;
    }
    if (needsEndTag) {
        output_.append("</").append(qualifiedName) += '>';
    }
}

}  // namespace quor::util::xml
