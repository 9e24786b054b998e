/*
 * Helpers over findings: whether a list holds any error, and the two words each severity is shown
 * with, a keyword for tools and a Chinese caption for the problem list.
 */
#include "problem.h"

#include <algorithm>

namespace tessavel::checker {

bool hasError(const Problems &problems)
{
    return std::any_of(problems.cbegin(), problems.cend(),
                       [](const Problem &problem) { return problem.severity == Severity::Error; });
}

QString severityKeyword(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("error");
    case Severity::Warning:
        return QStringLiteral("warning");
    case Severity::Note:
        return QStringLiteral("note");
    }
    // Both switches cover all three severities. The empty string is reached only by a value
    // outside the enum.
    return {};
}

QString severityCaption(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return QStringLiteral("错误");
    case Severity::Warning:
        return QStringLiteral("警告");
    case Severity::Note:
        return QStringLiteral("提示");
    }
    return {};
}

} // namespace tessavel::checker
