#pragma once

#include "phplint.h"

namespace tessavel::checker {

// Runs `php -l` in its own process on the text, fed through standard input,
// with a time limit. -l only parses: nothing of the text is run.
class ProcessPhpLint final : public PhpLint
{
public:
    // program: "php" looks the interpreter up on PATH.
    explicit ProcessPhpLint(QString program = QStringLiteral("php"), int timeoutMs = 10000);

    PhpLintResult lint(const QString &php) const override;

private:
    QString m_program;
    int m_timeoutMs;
};

} // namespace tessavel::checker
