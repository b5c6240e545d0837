#pragma once

namespace sorvikrules_51_0 {

/// Writes documents of a data type. Its generated code implements and uses it; the meta data only own it.
/// Which threads may use it is for that code to say.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

}  // namespace sorvikrules_51_0
