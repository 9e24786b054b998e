#include "phplintcommand.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace tessavel::checker {

using namespace Qt::StringLiterals;

QString locatePhp(const QString &program)
{
    const bool isPath = program.contains(u'/') || program.contains(u'\\');
    return isPath ? program : QStandardPaths::findExecutable(program);
}

QStringList phpLintArguments()
{
    // -n: no php.ini, so that a site's settings cannot change the verdict;
    // errors go to standard output where they are read.
    return {u"-n"_s, u"-d"_s, u"display_errors=stdout"_s, u"-d"_s, u"log_errors=0"_s, u"-l"_s};
}

PhpLintResult phpLintVerdict(bool normalExit, int exitCode, const QByteArray &output)
{
    using Outcome = PhpLintResult::Outcome;
    if (normalExit && exitCode == 0)
        return {Outcome::Clean, 0, {}};
    const QString text = QString::fromUtf8(output);
    static const QRegularExpression parseError(
        uR"((?:Parse|Fatal) error:\s*(.*?) in (?:Standard input code|-) on line (\d+))"_s);
    const QRegularExpressionMatch match = parseError.match(text);
    if (match.hasMatch())
        return {Outcome::SyntaxError, match.captured(2).toInt(), match.captured(1).trimmed()};
    return {Outcome::Failed, 0, text.trimmed().left(200)};
}

} // namespace tessavel::checker
