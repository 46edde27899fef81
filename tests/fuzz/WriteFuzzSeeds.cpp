// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzzer's league seeds of one Jet version into a folder: jet_fuzz_seeds FOLDER
// jet3|jet4. scripts/fuzz runs it.

#include "tests/fuzz/FuzzSeeds.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3 || (arguments[2] != u"jet3" && arguments[2] != u"jet4")) {
        std::fprintf(stderr, "usage: jet_fuzz_seeds FOLDER jet3|jet4\n");
        return 2;
    }
    const QStringList written =
        writeFuzzSeeds(arguments[1], arguments[2] == u"jet3" ? JetVersion::Jet3 : JetVersion::Jet4);
    for (const QString& path : written)
        std::printf("%s\n", qPrintable(path));
    return written.isEmpty() ? 1 : 0;
}
