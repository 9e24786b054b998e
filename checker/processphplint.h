#pragma once

#include "phplint.h"
#include "phplintcommand.h"

namespace tessavel::checker {

// Runs `php -l` in its own process on the text, fed through standard input,
// and waits for its verdict within a time limit: for the command line, which
// has nothing else to do meanwhile. A window asks AsyncPhpLint instead.
class ProcessPhpLint final : public PhpLint
{
public:
    // program: "php" looks the interpreter up on PATH.
    explicit ProcessPhpLint(QString program = QStringLiteral("php"), int timeoutMs = kPhpLintTimeoutMs);

    PhpLintResult lint(const QString &php) const override;

private:
    QString m_program;
    int m_timeoutMs;
};

} // namespace tessavel::checker
