#pragma once

#include <string>

#include "rules/evaluation/check/IErgebnis.h"
#include "rules/evaluation/controller/RuntimeController.h"

namespace spendenliste {

using namespace sorvikrules_51_0;

/// The rules of the data type. It serves one run on one thread, and all it is given must outlive it.
class SpendenController final : public RuntimeController {
public:
    SpendenController(RtDataStore& store, ValidationLogger& logger, const EvaluationContext& context,
                      IErgebnis& ergebnis);

    /// Adds an error for each rule and position at which the data break it.
    void pruefeRegeln();

    void notifyRuleNotEvaluated(const std::string& reason) override;

private:
    void pruefeSpende(const IterationState& spende);
    /// A rule's condition describes the error. The data are complete here, so an undecided condition holds.
    void melde(const std::string& regel, ValidType bedingung, const IndexTemplate& feld, const IterationState& position,
               const std::string& text);

    IErgebnis& ergebnis_;
    RepetitionNotUniqueErrorCache doppelteBelege_;
};

}  // namespace spendenliste
