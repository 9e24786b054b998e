#pragma once

#include "conversionplan.h"
#include "conversionrun.h"
#include "progressmonitor.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class QTreeWidget;

namespace tessavel {
class UrlOpener;
}

namespace tessavel::converter {

// "模板编码转换": the plan of a conversion, file by file, then its run with
// progress and a working Cancel, its result, what else moves with a site,
// and undo. Not modal, resizable. The engine works on a thread of its own;
// this window only polls it, so it answers throughout.
class ConversionWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ConversionWindow(UrlOpener &urls, QWidget *parent = nullptr);
    ~ConversionWindow() override;

    // Makes a plan for the files and folders and shows it; writes nothing.
    void showPlanFor(const QStringList &paths, Encoding target);

    // For tests and the panel: what the window is doing.
    bool isBusy() const;
    const Plan &plan() const { return m_plan; }
    const RunReport &lastReport() const { return m_report; }

    static QString checklistText();

signals:
    void planShown();
    void runFinished();
    void undoFinished();

private:
    void buildLayout();
    void replan();
    void startRun();
    void cancel();
    void undo();
    void openBackupFolder();
    void toggleOption(const std::function<bool &(FileOptions &)> &option);
    void startWork(std::function<void()> work, std::function<void()> done);
    void pollProgress();
    void setIdle(bool idle);
    void inSlices(qsizetype count, std::function<void(qsizetype, qsizetype)> slice, std::function<void()> then);
    Encoding chosenTarget() const;

    UrlOpener &m_urls;
    QStringList m_paths;
    Plan m_plan;
    RunReport m_report;
    ProgressMonitor m_monitor;
    QThread *m_worker = nullptr;
    std::function<void()> m_whenDone;
    // Bumped whenever rows are filled anew, so a slower fill left over from
    // before stops.
    int m_fillGeneration = 0;
    QTimer *m_poll = nullptr;

    QComboBox *m_target = nullptr;
    QLineEdit *m_extensions = nullptr;
    QPushButton *m_recheck = nullptr;
    QTreeWidget *m_rows = nullptr;
    QList<QPushButton *> m_optionButtons;
    QPushButton *m_start = nullptr;
    QPushButton *m_cancel = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_checklist = nullptr;
    QPushButton *m_undo = nullptr;
    QPushButton *m_openBackup = nullptr;
};

} // namespace tessavel::converter
