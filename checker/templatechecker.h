#pragma once

#include "problem.h"

#include <QStringView>

namespace tessavel::checker {

class PhpLint;
struct PhpLintResult;

// Checks template text against the template language: blocks that do not
// pair, code that PHP cannot parse, pc tags that fetch nothing, attributes
// left empty, the loop's own counter changed by hand, braces that are not
// tags. Problems come in text order. The text is only read; no part of it
// is run.
Problems checkTemplate(QStringView text);

// Whether PHP's verdict on the compiled text (compileTemplate) is worth
// asking for, after the check above found problems.
bool wantsPhpVerdict(const Problems &problems);

// problems, the check's own, with PHP's verdict on the compiled text added
// where it belongs: a syntax error on its template line, a skip or failure
// as a note.
Problems withPhpVerdict(QStringView text, Problems problems, const PhpLintResult &result);

// checkTemplate(text), and when that finds no error, the text compiled to
// PHP goes through lint, waited for, for PHP's own verdict; lint's skip or failure is a note.
Problems checkTemplate(QStringView text, const PhpLint &lint);

} // namespace tessavel::checker
