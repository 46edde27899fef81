#pragma once

#include <QString>
#include <QTemporaryFile>

// Catches everything written to standard error (file descriptor 2) while it lives, by this
// process and by the children it starts, so that a test can read what libmdb and the
// sanitizers printed.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Stops catching (once) and returns what was written.
    QString finish();

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};
