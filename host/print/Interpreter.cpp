/*
 * Turns a page description into a document by walking its steps once, from top to bottom. The
 * structure is checked before the first step runs, so a misplaced element stops the print before
 * any fixation does. Callbacks and builder work on the same variables and the same budget.
 */
#include "host/print/Interpreter.h"

#include "host/print/Callbacks.h"
#include "host/print/DocumentBuilder.h"
#include "host/print/Structure.h"
#include "host/print/Styles.h"
#include "host/print/Variables.h"

namespace quor::host {

Document interpret(const Element& root, const print2::ObjectFactory& factory, print2::FormatState& state,
                   Budget& budget) {
    const ElementClasses classes(root);
    checkStructure(root, classes);
    Variables variables(state.openScope(print2::SCOPE_GLOBAL), budget);
    Callbacks callbacks(factory, state, variables, budget);
    DocumentBuilder builder(classes, variables, budget);
    const Styles styles(root, callbacks);

    const auto carryOut = [&](const Element& step) {
        if (step.name == "fixierungsklasse") {
            callbacks.runFixation(step);
        } else if (step.name == "globalevariablen") {
            variables.define(step);
        } else if (const Element* style = styles.choose(step)) {
            // An output for which no style is chosen adds nothing to the document.
            builder.add(*style);
        }
    };
    for (const Element& section : root.children) {
        // Both sections are treated alike; the others hold definitions, not steps.
        if (section.name == "fixierungen" || section.name == "laufdaten") {
            for (const Element& step : section.children) {
                carryOut(step);
            }
        }
    }
    return builder.take();
}

}  // namespace quor::host
