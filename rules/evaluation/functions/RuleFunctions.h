#pragma once

// All built-in rule functions, for the generated code.
//
// Each takes the controller first, also when it does not need it, and runs on the controller's thread. Occurrences are
// given as one identifier, or as a position with one template or with a list of them. Missing data never make a
// function fail: they show as flags or as `UNDECIDED`. So does a filter on a template, since other data might make it
// choose other occurrences. Wrong generated code throws a standard exception.

#include "rules/evaluation/functions/Aggregates.h"
#include "rules/evaluation/functions/Counts.h"
#include "rules/evaluation/functions/DateRanges.h"
#include "rules/evaluation/functions/Dates.h"
#include "rules/evaluation/functions/Presence.h"
#include "rules/evaluation/functions/SingleValues.h"
#include "rules/evaluation/functions/Structure.h"
#include "rules/evaluation/functions/TextChecks.h"
#include "rules/evaluation/functions/ValueLists.h"
