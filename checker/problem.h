#pragma once

#include <QList>
#include <QString>

namespace tessavel::checker {

enum class Severity { Error, Warning, Note };

// One finding of the template check. line and column are 1-based and count
// characters as the user sees them: a character outside the Basic
// Multilingual Plane counts once, a tab counts once. offset and length are
// UTF-16 indexes into the checked text, ready for a text cursor's selection.
struct Problem
{
    Severity severity = Severity::Error;
    int line = 0;
    int column = 0;
    QString message;
    qsizetype offset = 0;
    qsizetype length = 0;
};

using Problems = QList<Problem>;

bool hasError(const Problems &problems);

// "error", "warning" or "note": the words editors and CI jobs expect.
QString severityKeyword(Severity severity);
// The word the problem list shows: "错误", "警告" or "提示".
QString severityCaption(Severity severity);

} // namespace tessavel::checker
