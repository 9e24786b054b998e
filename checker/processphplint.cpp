/*
 * Runs php -l as a blocking child process. It finds the interpreter, starts it, feeds the text on
 * standard input, and turns the exit status and merged output into a verdict. The same time limit
 * applies to starting and to parsing.
 */
#include "processphplint.h"

#include <QProcess>

namespace tessavel::checker {

ProcessPhpLint::ProcessPhpLint(QString program, int timeoutMs)
    : m_program(std::move(program)), m_timeoutMs(timeoutMs)
{
}

PhpLintResult ProcessPhpLint::lint(const QString &php) const
{
    using Outcome = PhpLintResult::Outcome;
    const QString program = locatePhp(m_program);
    if (program.isEmpty())
        return {Outcome::Unavailable, 0, {}};

    QProcess process;
    // Merging the channels lets phpLintVerdict find the error whichever stream carries it.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, phpLintArguments());
    if (!process.waitForStarted(m_timeoutMs))
        return {Outcome::Unavailable, 0, {}};
    process.write(php.toUtf8());
    // Closing standard input ends php's input, so it can parse and exit.
    process.closeWriteChannel();
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        // The killed process gets one more second to end before the timeout result is returned.
        process.waitForFinished(1000);
        return {Outcome::TimedOut, 0, {}};
    }
    return phpLintVerdict(process.exitStatus() == QProcess::NormalExit, process.exitCode(), process.readAll());
}

} // namespace tessavel::checker
