#pragma once

#include "phplint.h"
#include "phplintcommand.h"

#include <QObject>
#include <QTimer>

class QProcess;

namespace tessavel::checker {

// Runs `php -l` in its own process like ProcessPhpLint, but without waiting:
// start() returns at once and finished() brings the verdict from the event
// loop, so that a window stays alive while php parses. Only the latest run
// answers: a new start(), cancel() or the end of this object kills the run
// before it and drops whatever it would still have said.
class AsyncPhpLint final : public QObject
{
    Q_OBJECT

public:
    // program: "php" looks the interpreter up on PATH; a path is used as it
    // is, which is also how tests stand in for php.
    explicit AsyncPhpLint(QString program = QStringLiteral("php"), int timeoutMs = kPhpLintTimeoutMs,
                          QObject *parent = nullptr);
    ~AsyncPhpLint() override;

    void start(const QString &php);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    // Exactly once for each run that is neither cancelled nor replaced.
    void finished(const tessavel::checker::PhpLintResult &result);

private:
    void answer(const PhpLintResult &result);
    void retire(QProcess *process);
    void timedOut();

    QString m_program;
    QTimer m_timer;
    QProcess *m_process = nullptr;
    quint64 m_run = 0; // counts runs, so that a late answer of an old one is known
    bool m_running = false;
};

} // namespace tessavel::checker
