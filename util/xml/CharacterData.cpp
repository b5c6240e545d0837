#include "util/xml/CharacterData.h"

#include <algorithm>

#include "util/CaseMapping.h"
#include "util/xml/XmlText.h"

namespace quor::util::xml {
namespace {

bool skipPrefix(std::string_view& rest, std::string_view prefix) {
    const bool found = rest.starts_with(prefix);
    rest.remove_prefix(found ? prefix.size() : 0);
    return found;
}

/// Takes the text before `end` off `rest`, and `end` with it.
std::string_view takeThrough(std::string_view& rest, std::string_view end) {
    const std::string_view taken = rest.substr(0, rest.find(end));
    rest.remove_prefix(std::min(rest.size(), taken.size() + end.size()));
    return taken;
}

/// Takes the text before the first of `stops` off `rest`.
std::string_view takeUpTo(std::string_view& rest, std::string_view stops) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
}

/// A ">" inside an attribute value does not end the tag.
void skipTag(std::string_view& rest) {
    while (!rest.empty() && !skipPrefix(rest, ">")) {
        if (skipPrefix(rest, "\"")) {
            takeThrough(rest, "\"");
        } else if (skipPrefix(rest, "'")) {
            takeThrough(rest, "'");
        } else {
            takeUpTo(rest, ">\"'");
        }
    }
}

/// The reader refuses a document that names any other entity; for content that no parser has seen, such a name
/// stands for nothing, "&LT;" too.
std::string resolveReference(std::string_view name) {
    if (!name.starts_with('#') && name != toLower(name)) {
        return {};
    }
    const std::string reference = '&' + std::string(name) + ';';
    return decodeXmlText(reference.data(), reference.size());
}

}  // namespace

std::string characterData(std::string_view content) {
    std::string text;
    while (!content.empty()) {
        if (skipPrefix(content, "<![CDATA[")) {
            text += takeThrough(content, "]]>");
        } else if (skipPrefix(content, "<!--")) {
            takeThrough(content, "-->");
        } else if (skipPrefix(content, "<?")) {
            takeThrough(content, "?>");
        } else if (skipPrefix(content, "<")) {
            skipTag(content);
        } else if (skipPrefix(content, "&")) {
            text += resolveReference(takeThrough(content, ";"));
        } else {
            text += takeUpTo(content, "<&");
        }
    }
    return text;
}

}  // namespace quor::util::xml
