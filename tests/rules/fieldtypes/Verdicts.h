#pragma once

#include <initializer_list>
#include <string_view>

#include <gtest/gtest.h>

#include "rules/fieldtypes/api/IFeldtypVordefiniert.h"

namespace sorvikrules_51_0::test {

/// An error id, written as the number that callers rely on, and values that get it.
struct Verdict {
    int fehlerId;
    std::initializer_list<std::string_view> werte;
};

inline void expectVerdicts(const IFeldtypVordefiniert& verifier, std::initializer_list<Verdict> verdicts,
                           const IDefdatenSteuernummer* defdaten = nullptr) {
    for (const Verdict& verdict : verdicts) {
        for (const std::string_view wert : verdict.werte) {
            EXPECT_EQ(verifier.verify(wert, defdaten), verdict.fehlerId) << wert;
        }
    }
}

}  // namespace sorvikrules_51_0::test
