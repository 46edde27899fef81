/*
 * Points descriptor 2 at a temporary file until finish() puts the saved descriptor back and reads
 * the file; m_saved is -1 while there is nothing to restore.
 */
#include "tests/support/StderrCapture.h"

#include <cstdio>
#include <unistd.h>

StderrCapture::StderrCapture() {
    if (!m_file.open())
        return;
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    if (m_saved >= 0)
        ::dup2(m_file.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
    finish();
}

QString StderrCapture::finish() {
    if (m_saved < 0)
        return m_text;
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
    m_file.seek(0);
    m_text = QString::fromUtf8(m_file.readAll());
    return m_text;
}
