#pragma once

namespace sorvikrules_51_0 {

/// Reads documents of a data type. Its generated code implements and uses it; the meta data only own it.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

}  // namespace sorvikrules_51_0
