/*
 * Builds one validator per VAT prefix and finds it again by that prefix. The constructor fills the
 * map through add, which asks each validator for its own key; afterwards getValidator just reads.
 * Callers get plain pointers, while the registry keeps ownership. A further country needs its
 * include and one add call in the constructor.
 */
#include "rules/fieldtypes/vat/UstIdNrValidatorRegistry.h"

#include <utility>

#include "rules/fieldtypes/vat/AustriaValidator.h"
#include "rules/fieldtypes/vat/BelgienValidator.h"
#include "rules/fieldtypes/vat/BritannienValidator.h"
#include "rules/fieldtypes/vat/BulgarienValidator.h"
#include "rules/fieldtypes/vat/DaenemarkValidator.h"
#include "rules/fieldtypes/vat/DeutschlandValidator.h"
#include "rules/fieldtypes/vat/EstlandValidator.h"
#include "rules/fieldtypes/vat/FinnlandValidator.h"
#include "rules/fieldtypes/vat/FrankreichValidator.h"
#include "rules/fieldtypes/vat/GriechenlandValidator.h"
#include "rules/fieldtypes/vat/IrlandValidator.h"
#include "rules/fieldtypes/vat/ItalienValidator.h"
#include "rules/fieldtypes/vat/KroatienValidator.h"
#include "rules/fieldtypes/vat/LettlandValidator.h"
#include "rules/fieldtypes/vat/LitauenValidator.h"
#include "rules/fieldtypes/vat/LuxemburgValidator.h"
#include "rules/fieldtypes/vat/MaltaValidator.h"
#include "rules/fieldtypes/vat/NiederlandeValidator.h"
#include "rules/fieldtypes/vat/PolenValidator.h"
#include "rules/fieldtypes/vat/PortugalValidator.h"
#include "rules/fieldtypes/vat/RumaenienValidator.h"
#include "rules/fieldtypes/vat/SchwedenValidator.h"
#include "rules/fieldtypes/vat/SlowakeiValidator.h"
#include "rules/fieldtypes/vat/SlowenienValidator.h"
#include "rules/fieldtypes/vat/SpanienValidator.h"
#include "rules/fieldtypes/vat/TschechienValidator.h"
#include "rules/fieldtypes/vat/UngarnValidator.h"
#include "rules/fieldtypes/vat/ZypernValidator.h"

namespace sorvikrules_51_0 {

// The local static is constructed by the first call, and the language makes concurrent first calls
// wait for it. If construction throws, the next call tries again.
const UstIdNrValidatorRegistry& UstIdNrValidatorRegistry::getInstance() {
    static const UstIdNrValidatorRegistry instance;
    return instance;
}

// The validator for economic identification numbers is kept outside the map, because it shares the
// German rule but accepts a leading 0. A search for "DE" must not find it. The order of the add
// calls has no effect as long as the prefixes differ.
UstIdNrValidatorRegistry::UstIdNrValidatorRegistry()
    : wIdNrValidator_(std::make_unique<DeutschlandValidator>(/*erlaubeFuehrendeNull=*/true)) {
    add(std::make_unique<AustriaValidator>());
    add(std::make_unique<BelgienValidator>());
    // One class serves two prefixes, so two objects are needed, each with its own text as key.
    add(std::make_unique<BritannienValidator>("GB"));
    add(std::make_unique<BritannienValidator>("XI"));
    add(std::make_unique<BulgarienValidator>());
    add(std::make_unique<DaenemarkValidator>());
    // This one refuses a leading 0, unlike the instance in wIdNrValidator_.
    add(std::make_unique<DeutschlandValidator>(/*erlaubeFuehrendeNull=*/false));
    add(std::make_unique<EstlandValidator>());
    add(std::make_unique<FinnlandValidator>());
    add(std::make_unique<FrankreichValidator>());
    add(std::make_unique<GriechenlandValidator>());
    add(std::make_unique<IrlandValidator>());
    add(std::make_unique<ItalienValidator>());
    add(std::make_unique<KroatienValidator>());
    add(std::make_unique<LettlandValidator>());
    add(std::make_unique<LitauenValidator>());
    add(std::make_unique<LuxemburgValidator>());
    add(std::make_unique<MaltaValidator>());
    add(std::make_unique<NiederlandeValidator>());
    add(std::make_unique<PolenValidator>());
    add(std::make_unique<PortugalValidator>());
    add(std::make_unique<RumaenienValidator>());
    add(std::make_unique<SchwedenValidator>());
    add(std::make_unique<SlowakeiValidator>());
    add(std::make_unique<SlowenienValidator>());
    add(std::make_unique<SpanienValidator>());
    add(std::make_unique<TschechienValidator>());
    add(std::make_unique<UngarnValidator>());
    // The last change to the map: add is private, and the single instance is const.
    add(std::make_unique<ZypernValidator>());
}

// Matches the prefix exactly, including case. The pointer stays owned by the registry, so a caller
// must not delete it, and must test it for null before use.
const IUstIdNrValidator* UstIdNrValidatorRegistry::getValidator(std::string_view prefix) const {
    const auto found = validators_.find(prefix);
    return found == validators_.end() ? nullptr : found->second.get();
}

// Takes ownership of a validator, which must not be null because it is asked for its key at once.
void UstIdNrValidatorRegistry::add(std::unique_ptr<const IUstIdNrValidator> validator) {
    // The key is a view, not a copy, so the text behind it must live as long as the map entry.
    // Moving the unique_ptr does not move the validator itself, so a view into the object stays
    // valid.
    const std::string_view prefix = validator->getLaenderkuerzel();
    // An existing entry wins: emplace does not replace it, so a second validator with the same
    // prefix would have no effect.
    validators_.emplace(prefix, std::move(validator));
}

}  // namespace sorvikrules_51_0
