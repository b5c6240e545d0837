#pragma once

#include <cstddef>

#include <xercesc/framework/MemoryManager.hpp>

namespace quor::util::xml {

/// The heap of one parser, which it must outlive. At its end it frees what the parser has lost: Xerces-C leaks a
/// content model of the DOCTYPE when an error interrupts it. One thread at a time.
class ParserMemory final : public xercesc::MemoryManager {
public:
    ParserMemory() = default;
    ~ParserMemory() override;

    ParserMemory(const ParserMemory&) = delete;
    ParserMemory& operator=(const ParserMemory&) = delete;

    xercesc::MemoryManager* getExceptionMemoryManager() override;
    /// Throws the `OutOfMemoryException` of Xerces-C.
    void* allocate(XMLSize_t size) override;
    void deallocate(void* memory) override;

private:
    /// Stands before each block and links it into the ring of those in use.
    struct Link {
        Link* previous;
        Link* next;
    };

    static_assert(sizeof(Link) % alignof(std::max_align_t) == 0);

    Link ring_{&ring_, &ring_};
};

}  // namespace quor::util::xml
