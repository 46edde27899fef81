#pragma once

#include <QString>

enum class SanitizerReport {
    None,
    // AddressSanitizer caught libmdb (which is not instrumented, so only through the
    // functions the sanitizer intercepts, or a fault): inside the reading child that is what
    // the isolation contains.
    InLibmdb,
    // Anything else, every UndefinedBehaviorSanitizer report included: a fault of ours.
    InOurCode,
};

// Looks for sanitizer reports in what a run wrote to standard error.
SanitizerReport sanitizerReport(const QString& log);
