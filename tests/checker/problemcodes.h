#pragma once

#include "problem.h"

#include <QStringList>

namespace tessavel::testing {

// Problems written compactly for tables: "E4:7" is an error at line 4,
// column 7; W a warning, N a note.
inline QStringList problemCodes(const checker::Problems &problems)
{
    QStringList codes;
    for (const checker::Problem &problem : problems) {
        const QChar kind = problem.severity == checker::Severity::Error     ? u'E'
                         : problem.severity == checker::Severity::Warning ? u'W'
                                                                           : u'N';
        codes.append(kind + QString::number(problem.line) + u':' + QString::number(problem.column));
    }
    return codes;
}

} // namespace tessavel::testing
