#pragma once

#include "problem.h"

#include <QStringView>

namespace tessavel::checker {

class PhpLint;

// Checks template text against the template language: blocks that do not
// pair, code that PHP cannot parse, pc tags that fetch nothing, attributes
// left empty, the loop's own counter changed by hand, braces that are not
// tags. Problems come in text order. The text is only read; no part of it
// is run.
Problems checkTemplate(QStringView text);

// The same, and when that finds no error, the text compiled to PHP goes
// through lint for PHP's own verdict; lint's skip or failure is a note.
Problems checkTemplate(QStringView text, const PhpLint &lint);

} // namespace tessavel::checker
