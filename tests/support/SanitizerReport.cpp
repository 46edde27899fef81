#include "tests/support/SanitizerReport.h"

#include <QStringList>

namespace {

// Frames of the sanitizer's runtime and of the C libraries under both sides say nothing of
// who made the faulty call.
bool isRuntimeFrame(const QString& frame) {
    for (const char* runtime : {"__interceptor_", "__asan", "__sanitizer", "libasan", "libubsan",
                                "libc.so", "libglib", "libstdc++"}) {
        if (frame.contains(QLatin1String(runtime)))
            return true;
    }
    return false;
}

// The first frame of the report's stack outside the runtime tells where it happened.
bool reportedInLibmdb(const QStringList& lines, qsizetype errorLine) {
    for (qsizetype i = errorLine + 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!line.startsWith(QLatin1Char('#')) || isRuntimeFrame(line))
            continue;
        return line.contains(QLatin1String("libmdb"));
    }
    return false;
}

} // namespace

SanitizerReport sanitizerReport(const QString& log) {
    if (log.contains(QLatin1String("runtime error:")))
        return SanitizerReport::InOurCode;
    const QStringList lines = log.split(QLatin1Char('\n'));
    SanitizerReport found = SanitizerReport::None;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains(QLatin1String("ERROR: AddressSanitizer")) &&
            !lines[i].contains(QLatin1String("ERROR: LeakSanitizer")))
            continue;
        if (!reportedInLibmdb(lines, i))
            return SanitizerReport::InOurCode;
        found = SanitizerReport::InLibmdb;
    }
    return found;
}
