#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/meta/display/DarstellungsInformation.h"

namespace sorvikrules_51_0 {

class IDefdatenSteuernummer;

/// What the caller supplies for one rule run. It must outlive the run's store and controller, which only read it, on
/// their thread.
struct EvaluationContext {
    /// The definition data of the predefined field types. Not owned; may be null.
    const IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellung;
    /// What the rules take for now.
    boost::posix_time::ptime evaluationTime;
};

}  // namespace sorvikrules_51_0
