#pragma once

/// Marks what the host's library exports, so that calls, casts and exceptions cross its boundary.
#define QUORAPI_EXPORT __attribute__((visibility("default")))
