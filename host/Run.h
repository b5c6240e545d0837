#pragma once

#include <iosfwd>

namespace quor::host {

/// All of quorhost: drives the request that the command line names through the plug-in, and answers the exit status.
/// The outcome goes to `out`; the log and all complaints go to `err`. One run at a time.
int run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace quor::host
