#pragma once

#include "phplint.h"

#include <QByteArray>
#include <QStringList>

namespace tessavel::checker {

// How long php may take before its verdict is given up on; a parse of even a
// large page takes a fraction of a second, so this only catches a php that
// hangs.
inline constexpr int kPhpLintTimeoutMs = 10000;

// How php is asked for its verdict, the same whether the asker waits for it
// or goes on with other work. -l only parses: nothing of the text is run.

// The interpreter to start: a path is used as it is, a bare name is looked
// up on PATH. Empty when php is not there, so that a missing php is known
// before anything is started.
QString locatePhp(const QString &program);

// The arguments of `php -l` reading the text from standard input.
QStringList phpLintArguments();

// What php's exit and its merged output say about the text.
PhpLintResult phpLintVerdict(bool normalExit, int exitCode, const QByteArray &output);

} // namespace tessavel::checker
