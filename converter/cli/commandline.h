#pragma once

#include <QStringList>

namespace tessavel::converter {

// Exit statuses of tessavel-convert.
enum ExitStatus { AllWell = 0, SomethingBlocked = 1, BadUsage = 2 };

// Runs tessavel-convert with its arguments (without the program name),
// writing to out and err; returns the exit status.
int runCommandLine(const QStringList &arguments, FILE *out, FILE *err);

} // namespace tessavel::converter
