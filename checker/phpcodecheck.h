#pragma once

#include "problem.h"

#include <QList>
#include <QStringView>

namespace tessavel::checker {

// How much of PHP's grammar a piece of template code must follow.
enum class CodeMode {
    Expression,     // a condition or an echoed value: one expression
    ExpressionList, // arguments: expressions separated by commas
    Statements,     // {php} and <?php ?> code: only quotes and brackets
};

// A finding inside a piece of code, placed in the text the code came from.
struct CodeFinding
{
    Severity severity = Severity::Error;
    qsizetype offset = 0;
    qsizetype length = 0;
    QString message;
};

// Finds what PHP's parser would reject in code, without running it: quotes
// that are not PHP's, strings left open, brackets that do not pair, an
// operator without its operand, two operands without an operator. Stops at
// the first error, as the parser does. Also warns where a modulus is not a
// number. code starts at baseOffset in the checked text.
QList<CodeFinding> checkPhpCode(QStringView code, qsizetype baseOffset, CodeMode mode);

} // namespace tessavel::checker
