/*
 * Registers allocators under names with an object factory and creates objects through them. A name
 * without an allocator yields null; a registered one yields a new object per call, destroyed once
 * the last counted pointer to it is gone.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "quorapi/print/ObjectFactory.h"

namespace quor::print2 {
namespace {

struct Counted : BaseObject {
    Counted() { ++alive; }
    ~Counted() override { --alive; }

    static inline int alive = 0;
    bool initialised = false;
};

struct InitialisingAllocator : ObjectAllocator<Counted> {
    void initInstance(BaseObject* instance) override { static_cast<Counted*>(instance)->initialised = true; }
};

TEST(ObjectFactory, MakesObjectsThatLiveAsLongAsTheyAreHeld) {
    ObjectFactory factory;
    EXPECT_TRUE(factory.registerAllocator("Gezaehlt", new InitialisingAllocator));
    // The name is taken, so this allocator is refused and the cast to `Counted` below still
    // succeeds.
    EXPECT_FALSE(registerObjectAllocator<BaseObject>(factory, "Gezaehlt"));
    EXPECT_FALSE(factory.registerAllocator("Nichts", nullptr));
    EXPECT_EQ(factory.createObject("Nichts"), nullptr);

    auto first = factory.createObject("Gezaehlt");
    auto sameObject = boost::dynamic_pointer_cast<Counted>(first);
    ASSERT_NE(sameObject, nullptr);
    EXPECT_TRUE(sameObject->initialised);
    EXPECT_NE(factory.createObject("Gezaehlt"), first);

    std::ostringstream description;
    first->dump(description);
    EXPECT_THAT(description.str(), testing::EndsWith("Counted, Referenzen: 2"));

    // The second object was held only by a temporary in the comparison above, so `sameObject` now
    // keeps the one `Counted` left.
    first.reset();
    EXPECT_EQ(Counted::alive, 1);
    sameObject.reset();
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace
}  // namespace quor::print2
