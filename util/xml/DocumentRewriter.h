#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/TransformationList.h"
#include "util/xml/XPathMatcher.h"

namespace quor::util::xml {

/// Follows the reader through a document and writes it to an output, with the content of the elements that a
/// `TransformationList` names replaced. It lives for one call of the reader, on its thread, and owns nothing it is
/// given.
class DocumentRewriter {
public:
    DocumentRewriter(std::string_view document, TransformationList& transformations, std::string& output);

    /// `contentStart` is the offset behind the start tag.
    void enter(const XPathStep& step, std::size_t contentStart);
    /// `contentEnd` is the offset of the end tag; for an empty-element tag that of the tag itself.
    void leave(std::size_t contentEnd, std::string_view qualifiedName);
    /// Appends what is left of the document.
    void finish() { copyUpTo(document_.size()); }

private:
    void copyUpTo(std::size_t offset);
    void replaceContent(std::size_t contentEnd, std::string_view qualifiedName);

    std::string_view document_;
    TransformationList& transformations_;
    std::string& output_;
    std::vector<XPathMatcher> paths_;
    /// How much of the document has been written or dropped.
    std::size_t position_ = 0;
    /// How many elements are open, from the one being replaced inwards.
    std::size_t depthInReplaced_ = 0;
};

}  // namespace quor::util::xml
