#include "rules/evaluation/identifiers/IndexVectors.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "rules/meta/text/StringUtil.h"
#include "rules/meta/text/WholeNumber.h"

namespace sorvikrules_51_0 {
namespace {

std::size_t checkedPosition(const std::vector<int>& indices, int position) {
    if (position < 0 || position >= indexCount(indices)) {
        throw std::out_of_range("Fehlerhafter Aufruf: unter " + intToString(indexCount(indices)) +
                                " Indizes gibt es keinen an der Position " + intToString(position) + ".");
    }
    return static_cast<std::size_t>(position);
}

}  // namespace

int indexAt(const std::vector<int>& indices, int position) {
    return indices[checkedPosition(indices, position)];
}

int& indexAt(std::vector<int>& indices, int position) {
    return indices[checkedPosition(indices, position)];
}

std::vector<int> subVector(const std::vector<int>& source, int from, int to) {
    const int size = indexCount(source);
    if (from < 0 || from > size || to < from) {
        throw std::invalid_argument("Value for params i_from (" + intToString(from) + "), i_to (" + intToString(to) +
                                    ") and the size of input vector i_source (" + intToString(size) +
                                    ") are incompatible.");
    }
    if (from == size) {
        return {};
    }
    std::vector<int> result(source.begin() + from, source.begin() + std::min(to, size));
    result.resize(static_cast<std::size_t>(to - from));
    return result;
}

int positionOf(const std::vector<int>& values, int value) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

bool suffixEquals(const std::vector<int>& a, const std::vector<int>& b, int start) {
    return a.size() == b.size() && start >= 0 && start < indexCount(a) &&
           std::equal(a.begin() + start, a.end(), b.begin() + start);
}

int parseIndex(std::string_view text) {
    if (const auto index = StringUtil::toNumber(text)) {
        return *index;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(int));
}

std::vector<int> parseIndexList(std::string_view text) {
    std::vector<std::string> pieces;
    StringUtil::split(text, ',', pieces);
    std::vector<int> indices(pieces.size());
    std::transform(pieces.begin(), pieces.end(), indices.begin(), parseIndex);
    return indices;
}

}  // namespace sorvikrules_51_0
