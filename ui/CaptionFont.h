// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's captions: Arial 9 pt, or its metric twin Liberation Sans where Arial is not
// installed.
QFont captionFont();
