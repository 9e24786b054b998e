#include "asyncphplint.h"

#include <QProcess>

namespace tessavel::checker {

AsyncPhpLint::AsyncPhpLint(QString program, int timeoutMs, QObject *parent)
    : QObject(parent), m_program(std::move(program))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(timeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &AsyncPhpLint::timedOut);
}

AsyncPhpLint::~AsyncPhpLint()
{
    cancel();
    // Killed runs not yet reaped go with this object; a killed process ends
    // at once, so waiting for it here is brief.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000);
        }
    }
}

void AsyncPhpLint::start(const QString &php)
{
    using Outcome = PhpLintResult::Outcome;
    cancel();
    m_running = true;
    const quint64 run = m_run;
    const QString program = locatePhp(m_program);
    if (program.isEmpty()) {
        // Said from the event loop like every other verdict, so that the
        // asker is never called back from inside start().
        QTimer::singleShot(0, this, [this, run] {
            if (run == m_run && m_running)
                answer({Outcome::Unavailable, 0, {}});
        });
        return;
    }

    auto *process = new QProcess(this);
    m_process = process;
    process->setProcessChannelMode(QProcess::MergedChannels);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        if (process != m_process)
            return;
        answer(phpLintVerdict(status == QProcess::NormalExit, exitCode, process->readAll()));
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // A crash or a failed write is followed by finished(), which judges
        // it; a php that cannot be started is as good as none.
        if (process == m_process && error == QProcess::FailedToStart)
            answer({Outcome::Unavailable, 0, {}});
    });
    m_timer.start();
    process->start(program, phpLintArguments());
    if (process != m_process || process->state() == QProcess::NotRunning)
        return;
    process->write(php.toUtf8());
    process->closeWriteChannel();
}

void AsyncPhpLint::cancel()
{
    ++m_run;
    m_running = false;
    m_timer.stop();
    if (m_process)
        retire(m_process);
}

void AsyncPhpLint::answer(const PhpLintResult &result)
{
    m_timer.stop();
    if (m_process)
        retire(m_process);
    m_running = false;
    ++m_run;
    emit finished(result);
}

void AsyncPhpLint::retire(QProcess *process)
{
    m_process = nullptr;
    disconnect(process, nullptr, this, nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Gone once the system has reaped it; if this object goes first, the
    // process goes with it, already killed.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}

void AsyncPhpLint::timedOut()
{
    if (m_running)
        answer({PhpLintResult::Outcome::TimedOut, 0, {}});
}

} // namespace tessavel::checker
