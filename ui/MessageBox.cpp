#include "ui/MessageBox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

std::function<void(const QString&, const QString&)>& handler() {
    static std::function<void(const QString&, const QString&)> current;
    return current;
}

} // namespace

namespace MessageBox {

void critical(const QString& title, const QString& text) {
    if (handler()) {
        handler()(title, text);
        return;
    }
    // Nobody can answer a dialog on the offscreen platform; the text has gone to stderr.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    QMessageBox::critical(nullptr, title, text);
}

void setHandler(std::function<void(const QString&, const QString&)> handler_) {
    handler() = std::move(handler_);
}

} // namespace MessageBox
