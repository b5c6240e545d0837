#pragma once

namespace sorvikrules_51_0 {

/// The answer of one check of a predefined field type: either the verifier's error id, which is still to be
/// reported, or the result of a failed conversion, which has been reported already. A value type.
class VerifierResult {
public:
    static constexpr VerifierResult ausFehlerId(int fehlerId) { return {fehlerId, 1, true}; }
    static constexpr VerifierResult ausErgebnis(int ergebnis) { return {0, ergebnis, false}; }

    /// 0 for a valid value. It only counts when the verifier ran.
    constexpr int getFehlerId() const { return fehlerId_; }
    /// What the format hands to its caller when the verifier did not run.
    constexpr int getErgebnis() const { return ergebnis_; }
    constexpr bool isVonVerifier() const { return vonVerifier_; }

private:
    constexpr VerifierResult(int fehlerId, int ergebnis, bool vonVerifier)
        : fehlerId_(fehlerId), ergebnis_(ergebnis), vonVerifier_(vonVerifier) {}

    int fehlerId_;
    int ergebnis_;
    bool vonVerifier_;
};

}  // namespace sorvikrules_51_0
