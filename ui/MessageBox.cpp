// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

// Sends a message to the handler set for its kind, if there is one; without one it shows a modal
// dialog, or nothing on the offscreen platform. Each handler lives in a function's static
// variable, empty at first and returned by reference, so that the setters assign the very object
// that critical() and question() call.
std::function<void(const QString&, const QString&)>& handler() {
    static std::function<void(const QString&, const QString&)> current;
    return current;
}

std::function<bool(const QString&, const QString&)>& questionHandler() {
    static std::function<bool(const QString&, const QString&)> current;
    return current;
}

// Nobody can answer a dialog on the offscreen platform.
bool offscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

} // namespace

namespace MessageBox {

void critical(const QString& title, const QString& text) {
    if (handler()) {
        handler()(title, text);
        return;
    }
    // The text has gone to stderr as well.
    if (offscreen())
        return;
    QMessageBox::critical(nullptr, title, text);
}

bool question(const QString& title, const QString& text) {
    // Asked before the platform check, so a handler's answer counts offscreen too.
    if (questionHandler())
        return questionHandler()(title, text);
    if (offscreen())
        return false;
    // No is the default button, so Enter pressed at once does not agree.
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void setHandler(std::function<void(const QString&, const QString&)> handler_) {
    handler() = std::move(handler_);
}

void setQuestionHandler(std::function<bool(const QString&, const QString&)> handler_) {
    questionHandler() = std::move(handler_);
}

} // namespace MessageBox
