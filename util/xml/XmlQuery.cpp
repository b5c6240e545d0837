#include "util/xml/XmlQuery.h"

namespace quor::util::xml {

XmlQuery XmlQuery::root() {
    return {"/", UNLIMITED};
}

XmlQuery XmlQuery::root(std::string xpath) {
    return root(XmlQuery(std::move(xpath), UNLIMITED));
}

XmlQuery XmlQuery::root(const XmlQuery& query) {
    XmlQuery result = root();
    result.addQuery(query);
    return result;
}

std::size_t XmlQuery::addQuery(const XmlQuery& query) {
    // The copy comes first because a query may be added to itself.
    children_.push_back(XmlQuery(query));
    return children_.size() - 1;
}

}  // namespace quor::util::xml
