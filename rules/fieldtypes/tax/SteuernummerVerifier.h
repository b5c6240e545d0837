#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/fieldtypes/api/IDefdatenSteuernummer.h"
#include "rules/fieldtypes/api/VerifierBase.h"
#include "rules/fieldtypes/tax/NegativmusterTabelle.h"
#include "rules/meta/text/RegexCache.h"

namespace sorvikrules_51_0 {

/// The type "Steuernummer". Its internal form has 13 digits; its display form is the number as its Land prints it,
/// "@" and the Land number: "9181081508155" is shown as "181/815/08155@91".
/// Wrong definition data make a check throw: a Negativmuster that does not compile, or a wrong count of factors.
class SteuernummerVerifier final : public VerifierBase<SteuernummerVerifier> {
public:
    /// Without definition data only the form is tested.
    int verify(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    /// The result is not verified. Throws `std::runtime_error` without definition data, or when the value has no "@".
    ConvertResult convertFromOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid numbers only. Throws `std::runtime_error` without definition data.
    ConvertResult convertToOberflaeche(std::string_view wert, const IDefdatenSteuernummer* defdaten) const override;

    /// The check of everything that has the form of a tax number; without definition data every value passes.
    /// The value must match `muster`, whose first two groups, if it has any, are the tax office.
    /// `bufaBekannt` is the caller's verdict on that office.
    int pruefeSteuernummer(std::string_view wert, const IDefdatenSteuernummer* defdaten, const Regex& muster,
                           bool bufaBekannt) const;

    /// The pattern of a Land's display form. It lives as long as the verifier. Its groups are office digits,
    /// district, distinguishing number, check digit and Land number.
    const Regex& getOberflaechenMuster(const ISteuernummerFormat& format) const;

    /// Empty for a valid value.
    std::string getFehlermeldung(std::string_view wert, const IDefdatenSteuernummer* defdaten) const;

private:
    /// Nothing when the value is no display form of the Land that `landText` names.
    std::optional<std::string> leseOberflaeche(std::string_view wert, std::string_view landText,
                                               const IDefdatenSteuernummer& defdaten) const;

    mutable RegexCache muster_;  ///< Of the display forms.
    mutable NegativmusterTabelle negativmuster_;
};

}  // namespace sorvikrules_51_0
