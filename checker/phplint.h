#pragma once

#include <QString>

namespace tessavel::checker {

struct PhpLintResult
{
    enum class Outcome { Clean, SyntaxError, Unavailable, TimedOut, Failed };
    Outcome outcome = Outcome::Clean;
    int line = 0;    // of a syntax error, 1-based
    QString message; // PHP's own words for a syntax error, or why it failed
};

// PHP's parser as a service: tells whether a PHP text parses. The checker
// asks it through this seam, so that tests can stand in for a machine
// without php.
class PhpLint
{
public:
    virtual ~PhpLint() = default;
    virtual PhpLintResult lint(const QString &php) const = 0;
};

} // namespace tessavel::checker
