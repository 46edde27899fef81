// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Modal messages go through here, so tests can answer them and an offscreen run never blocks.
namespace MessageBox {

void critical(const QString& title, const QString& text);
// A yes/no question; true for yes. Offscreen and unanswered, the answer is no.
bool question(const QString& title, const QString& text);

// Replaces the dialog (a test's preset answer); an empty function restores it.
void setHandler(std::function<void(const QString& title, const QString& text)> handler);
void setQuestionHandler(std::function<bool(const QString& title, const QString& text)> handler);

} // namespace MessageBox
