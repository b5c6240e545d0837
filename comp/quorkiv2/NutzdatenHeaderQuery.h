#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "util/xml/XmlQuery.h"
#include "util/xml/XmlResultSet.h"

namespace quor::kiv2 {

/// The questions that are put to a request document, and the verdict on their answers. It serves one read on one
/// thread.
class NutzdatenHeaderQuery {
public:
    /// Adds its queries to `root`, which it does not keep. `blockLimit` is the data type's "allowMultipleData".
    NutzdatenHeaderQuery(util::xml::XmlQuery& root, std::uint32_t blockLimit);

    /// Answers a result code and, on success, the receiver of the first block as it stands in the document.
    /// Only the first fault is reported, with one log line unless it is the number of blocks.
    int evaluate(const util::xml::XmlResultSet& result, std::string& empfaenger, std::string& empfaengerId) const;

private:
    int checkInfos(const util::xml::XmlResultSet& result) const;
    int readEmpfaenger(const util::xml::XmlResultSet& result, std::string& empfaenger, std::string& empfaengerId) const;
    int checkBlockLimit(const util::xml::XmlResultSet& result) const;

    std::uint32_t blockLimit_;
    std::size_t blockRow_;
    std::size_t infoRow_;
    std::size_t empfaengerRow_;
    std::size_t empfaengerIdRow_;
};

}  // namespace quor::kiv2
