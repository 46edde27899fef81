// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

// Runs `run` as a user without privileges and hands back its text: permission bits do not
// stop root from reading, so a test running as root checks them from a child process that
// has given its rights up (as "nobody"). Anyone else runs it in place. The files it touches
// must be reachable by that user.
QString asUnprivilegedUser(const std::function<QString()>& run);

// Whether the tests run as root, where permission bits stop no one.
bool runningAsRoot();
