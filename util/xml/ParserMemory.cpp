/*
 * Puts a link in front of every block it hands out and keeps the blocks in a doubly linked ring,
 * so that the destructor can free those still in use. The memory itself comes from the global
 * manager of Xerces-C, which must therefore still exist when this object ends.
 */
#include "util/xml/ParserMemory.h"

#include <limits>
#include <new>
#include <utility>

#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace quor::util::xml {

using xercesc::XMLPlatformUtils;

ParserMemory::~ParserMemory() {
    for (Link* link = ring_.next; link != &ring_;) {
        // The successor is read before the block that holds it is freed.
        XMLPlatformUtils::fgMemoryManager->deallocate(std::exchange(link, link->next));
    }
}

xercesc::MemoryManager* ParserMemory::getExceptionMemoryManager() {
    return XMLPlatformUtils::fgMemoryManager->getExceptionMemoryManager();
}

void* ParserMemory::allocate(XMLSize_t size) {
    // Otherwise the sum below could wrap round and yield a block that is too small.
    if (size > std::numeric_limits<XMLSize_t>::max() - sizeof(Link)) {
        throw xercesc::OutOfMemoryException();
    }
    auto* link = new (XMLPlatformUtils::fgMemoryManager->allocate(sizeof(Link) + size)) Link{&ring_, ring_.next};
    link->next->previous = link;
    ring_.next = link;
    return link + 1;
}

void ParserMemory::deallocate(void* memory) {
    if (memory == nullptr) {
        return;
    }
    // Steps back from the caller's pointer to the link that allocate put before it.
    Link* link = static_cast<Link*>(memory) - 1;
    link->previous->next = link->next;
    link->next->previous = link->previous;
    XMLPlatformUtils::fgMemoryManager->deallocate(link);
}

}  // namespace quor::util::xml
