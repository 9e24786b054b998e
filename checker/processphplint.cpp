#include "processphplint.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tessavel::checker {

using namespace Qt::StringLiterals;

ProcessPhpLint::ProcessPhpLint(QString program, int timeoutMs)
    : m_program(std::move(program)), m_timeoutMs(timeoutMs)
{
}

PhpLintResult ProcessPhpLint::lint(const QString &php) const
{
    using Outcome = PhpLintResult::Outcome;
    // A path is used as it is; a bare name is looked up on PATH, so that a
    // missing php is known before anything is started.
    const bool isPath = m_program.contains(u'/') || m_program.contains(u'\\');
    const QString program = isPath ? m_program : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty())
        return {Outcome::Unavailable, 0, {}};

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // -n: no php.ini, so that a site's settings cannot change the verdict;
    // errors go to standard output where they are read.
    process.start(program, {u"-n"_s, u"-d"_s, u"display_errors=stdout"_s, u"-d"_s, u"log_errors=0"_s, u"-l"_s});
    if (!process.waitForStarted(m_timeoutMs))
        return {Outcome::Unavailable, 0, {}};
    process.write(php.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {Outcome::TimedOut, 0, {}};
    }
    const QString output = QString::fromUtf8(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {Outcome::Clean, 0, {}};
    static const QRegularExpression parseError(
        uR"((?:Parse|Fatal) error:\s*(.*?) in (?:Standard input code|-) on line (\d+))"_s);
    const QRegularExpressionMatch match = parseError.match(output);
    if (match.hasMatch())
        return {Outcome::SyntaxError, match.captured(2).toInt(), match.captured(1).trimmed()};
    return {Outcome::Failed, 0, output.trimmed().left(200)};
}

} // namespace tessavel::checker
