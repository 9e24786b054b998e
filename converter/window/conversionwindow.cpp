/*
 * Plans an encoding conversion of the chosen paths, runs it and can undo it, keeping the heavy
 * work on one background thread at a time. Replanning, running and undoing each go through
 * startWork, which starts a WorkThread, polls the shared ProgressMonitor on a timer and, once the
 * thread ends, calls a done callback on the GUI thread that stores the result and updates the
 * widgets. Each of these actions returns early while isBusy, so at most one worker exists. Results
 * land in m_plan and m_report, and tree rows are filled in slices tied to m_fillGeneration, so
 * that a newer fill stops an older one.
 */
#include "conversionwindow.h"

#include "conversionrows.h"
#include "targetchoice.h"
#include "urlopener.h"
#include "workerpool.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

// Often enough for a progress bar that moves, seldom enough to cost nothing.
constexpr int kPollMilliseconds = 50;

// Not QThread::create(), whose std::future brings in thread-local storage
// through the dynamic loader, which the package would then depend on.
class WorkThread final : public QThread
{
public:
    // The work is taken by value and runs once, on the new thread, when start() is called.
    explicit WorkThread(std::function<void()> work)
        : m_work(std::move(work))
    {
    }

protected:
    void run() override
    {
        // Lowered before the work runs, so any threads the work starts inherit the lower priority
        // too.
        lowerThisThreadsPriority();
        m_work();
    }

private:
    std::function<void()> m_work;
};

// Uses one decimal and base 1024, so 1536 bytes reads as "1.5 KB".
QString sizeText(qint64 bytes)
{
    return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

ConversionWindow::ConversionWindow(UrlOpener &urls, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_urls(urls)
{
    // The object name lets tests and the panel find the window by name.
    setObjectName(u"模板编码转换"_s);
    setWindowTitle(u"模板编码转换"_s);
    // Closing only hides the window, so the plan, the last report and its undo survive until the
    // next showPlanFor.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Runs only while a worker is busy: startWork starts it and the worker's finished handler
    // stops it.
    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMilliseconds);
    connect(m_poll, &QTimer::timeout, this, &ConversionWindow::pollProgress);
    buildLayout();
    resize(860, 560);
    // Nothing is running yet: Start is enabled, Cancel is not, and Undo stays off until a report
    // has a manifest.
    setIdle(true);
}

// A QThread must not be destroyed while it runs, so the wait comes before the delete.
ConversionWindow::~ConversionWindow()
{
    // A run in progress stops at the next file; every file is then old or new.
    m_monitor.cancelRequested = true;
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
    }
}

void ConversionWindow::buildLayout()
{
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(u"转换为"_s));
    // Each item carries its Encoding as int data, which chosenTarget reads back.
    m_target = makeTargetChoice();
    top->addWidget(m_target);
    top->addWidget(new QLabel(u"扩展名"_s));
    m_extensions = new QLineEdit(FileFilter::defaultExtensions().join(u' '));
    m_extensions->setObjectName(u"扩展名"_s);
    top->addWidget(m_extensions, 1);
    m_recheck = new QPushButton(u"重新检查"_s);
    top->addWidget(m_recheck);
    layout->addLayout(top);

    m_rows = new QTreeWidget;
    m_rows->setObjectName(u"转换计划"_s);
    m_rows->setColumnCount(ColumnCount);
    m_rows->setHeaderLabels({u"文件"_s, u"编码"_s, u"依据"_s, u"处理"_s, u"结果"_s});
    m_rows->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_rows->setUniformRowHeights(true);
    m_rows->header()->setSectionResizeMode(FileColumn, QHeaderView::Stretch);
    layout->addWidget(m_rows, 1);

    auto *options = new QHBoxLayout;
    options->addWidget(new QLabel(u"所选文件："_s));
    // Each button holds an accessor to one bool in FileOptions; a click flips that bool on every
    // selected file through toggleOption.
    const auto addOption = [&](const QString &text, std::function<bool &(FileOptions &)> option) {
        auto *button = new QPushButton(text);
        connect(button, &QPushButton::clicked, this, [this, option] { toggleOption(option); });
        options->addWidget(button);
        m_optionButtons.append(button);
    };
    // The doubled ampersand shows one literal '&' instead of marking a keyboard mnemonic.
    addOption(u"无法写出的字符用 &&#NNN;"_s, [](FileOptions &o) -> bool & { return o.numericReferences; });
    addOption(u"改用 GB18030"_s, [](FileOptions &o) -> bool & { return o.gb18030Instead; });
    addOption(u"修复双重转换乱码"_s, [](FileOptions &o) -> bool & { return o.repairDoubleConverted; });
    addOption(u"去掉 BOM"_s, [](FileOptions &o) -> bool & { return o.removeBom; });
    options->addStretch(1);
    layout->addLayout(options);

    auto *run = new QHBoxLayout;
    m_start = new QPushButton(u"开始转换"_s);
    m_cancel = new QPushButton(u"取消"_s);
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"转换进度"_s);
    run->addWidget(m_start);
    run->addWidget(m_cancel);
    run->addWidget(m_progress, 1);
    layout->addLayout(run);
    m_status = new QLabel;
    m_status->setObjectName(u"转换状态"_s);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_status);

    m_checklist = new QLabel(checklistText());
    m_checklist->setObjectName(u"整站清单"_s);
    m_checklist->setWordWrap(true);
    m_checklist->setVisible(false);
    layout->addWidget(m_checklist);

    auto *after = new QHBoxLayout;
    m_undo = new QPushButton(u"撤销本次转换"_s);
    m_openBackup = new QPushButton(u"打开备份文件夹"_s);
    after->addWidget(m_undo);
    after->addWidget(m_openBackup);
    after->addStretch(1);
    layout->addLayout(after);

    connect(m_recheck, &QPushButton::clicked, this, &ConversionWindow::replan);
    // Changing the target plans again at once, while the extensions only take effect on Enter or
    // Recheck.
    connect(m_target, &QComboBox::currentIndexChanged, this, &ConversionWindow::replan);
    connect(m_extensions, &QLineEdit::returnPressed, this, &ConversionWindow::replan);
    connect(m_start, &QPushButton::clicked, this, &ConversionWindow::startRun);
    connect(m_cancel, &QPushButton::clicked, this, &ConversionWindow::cancel);
    connect(m_undo, &QPushButton::clicked, this, &ConversionWindow::undo);
    connect(m_openBackup, &QPushButton::clicked, this, &ConversionWindow::openBackupFolder);
}

QString ConversionWindow::checklistText()
{
    return u"整站换编码时还要做的（本程序不会改动它们）：\n"
           "☐ caches/configs/system.php 中的 charset\n"
           "☐ caches/configs/database.php 中的 charset\n"
           "☐ 清空 caches/caches_template/（模板缓存）\n"
           "☐ 在后台重新生成静态 HTML"_s;
}

Encoding ConversionWindow::chosenTarget() const
{
    // The cast is valid only because every combo item's data was stored as int(Encoding).
    return static_cast<Encoding>(m_target->currentData().toInt());
}

bool ConversionWindow::isBusy() const
{
    return m_worker != nullptr;
}

// Both the paths and the target are taken from the caller; changing the target here must not
// trigger a second replan, hence the signal blocker.
void ConversionWindow::showPlanFor(const QStringList &paths, Encoding target)
{
    m_paths = paths;
    {
        const QSignalBlocker blocker(m_target);
        m_target->setCurrentIndex(m_target->findData(int(target)));
    }
    // Drops the previous run's report so its results no longer show.
    m_report = {};
    m_checklist->setVisible(false);
    show();
    raise();
    activateWindow();
    replan();
}

void ConversionWindow::replan()
{
    // With no paths there is nothing to plan; while a worker runs, a new one must not start.
    if (isBusy() || m_paths.isEmpty())
        return;
    // The paths, the settings and the filter are copied here on the GUI thread, so the worker
    // never reads the widgets.
    const QStringList paths = m_paths;
    const ConversionSettings settings{chosenTarget(), std::nullopt};
    const FileFilter filter = FileFilter::fromExtensions(m_extensions->text().split(u' ', Qt::SkipEmptyParts));
    // Stops any slice fill still running from an earlier plan before its rows are cleared.
    ++m_fillGeneration;
    m_rows->clear();
    m_status->setText(u"正在检查……"_s);
    // Shared by both lambdas: the worker writes into it, and the done callback moves it out on the
    // GUI thread after the thread has ended.
    auto plan = std::make_shared<Plan>();
    startWork([=, this] { *plan = makePlan(paths, settings, filter, &m_monitor); },
              [=, this] {
                  m_plan = std::move(*plan);
                  // Cleared again because rows may have been added while the worker ran.
                  m_rows->clear();
                  // planShown is emitted only after the last slice, so a listener sees every row.
                  inSlices(m_plan.entries.size(),
                           [this](qsizetype from, qsizetype to) { appendPlanRows(m_rows, m_plan, from, to); },
                           [this] { emit planShown(); });
                  m_status->setText(u"%1 个文件：转换 %2，已是目标编码 %3，纯 ASCII %4，跳过 %5，受阻 %6。确认后点“开始转换”。"_s
                                        .arg(m_plan.entries.size())
                                        .arg(m_plan.count(Action::Convert))
                                        .arg(m_plan.count(Action::AlreadyInTarget))
                                        .arg(m_plan.count(Action::AsciiOnly))
                                        .arg(m_plan.count(Action::SkipBinary))
                                        .arg(m_plan.count(Action::Blocked)));
              });
}

// Affects only the selected file rows; rows with a parent are problem lines and are skipped. Row i
// maps to plan entry i, and pressing the same button twice restores the value.
void ConversionWindow::toggleOption(const std::function<bool &(FileOptions &)> &option)
{
    if (isBusy())
        return;
    const QList<QTreeWidgetItem *> selected = m_rows->selectedItems();
    for (QTreeWidgetItem *row : selected) {
        if (row->parent())
            continue;
        const int index = m_rows->indexOfTopLevelItem(row);
        bool &value = option(m_plan.entries[index].options);
        value = !value;
        // Recomputes the entry under its new options before the row is redrawn from it.
        reexamine(m_plan, index);
        fillPlanRow(row, m_plan.entries[index]);
    }
}

void ConversionWindow::startRun()
{
    // A plan with no file to convert starts no run.
    if (isBusy() || m_plan.count(Action::Convert) == 0)
        return;
    auto report = std::make_shared<RunReport>();
    // The worker gets its own copy of the plan, so m_plan can be replaced on the GUI thread
    // without sharing it.
    const Plan plan = m_plan;
    m_status->setText(u"正在转换……"_s);
    startWork([=, this] { *report = runPlan(plan, &m_monitor); },
              [=, this] {
                  m_report = std::move(*report);
                  inSlices(m_report.outcomes.size(),
                           [this](qsizetype from, qsizetype to) { fillResultColumn(m_rows, m_report, from, to); }, {});
                  // Any run-level error replaces the per-outcome counts entirely.
                  QString text = m_report.error.isEmpty()
                                     ? u"已转换 %1，未改动 %2，跳过 %3，受阻 %4，失败 %5"_s.arg(m_report.count(FileOutcome::Converted))
                                           .arg(m_report.count(FileOutcome::LeftAlone))
                                           .arg(m_report.count(FileOutcome::Skipped))
                                           .arg(m_report.count(FileOutcome::Blocked))
                                           .arg(m_report.count(FileOutcome::Failed))
                                     : m_report.error;
                  if (m_report.cancelled)
                      text += u"；已取消，未处理 %1 个"_s.arg(m_report.count(FileOutcome::NotReached));
                  if (!m_report.backupFolder.isEmpty())
                      text += u"。原文件备份在 %1"_s.arg(m_report.backupFolder);
                  m_status->setText(text);
                  // The checklist is shown after every finished run, including a cancelled one.
                  m_checklist->setVisible(true);
                  emit runFinished();
              });
}

void ConversionWindow::cancel()
{
    // The worker sees this at its next check; Cancel is disabled so a second press does nothing
    // more.
    m_monitor.cancelRequested = true;
    m_cancel->setEnabled(false);
}

void ConversionWindow::undo()
{
    // Only a run that wrote a manifest can be undone.
    if (isBusy() || m_report.manifestPath.isEmpty())
        return;
    const QString manifest = m_report.manifestPath;
    // The undo's report stays local, so m_report keeps its manifest and backup folder afterwards.
    auto report = std::make_shared<RunReport>();
    m_status->setText(u"正在撤销……"_s);
    startWork([=, this] { *report = undoRun(manifest, &m_monitor); },
              [=, this] {
                  QString text = u"已恢复 %1 个文件"_s.arg(report->count(FileOutcome::Restored));
                  if (const qsizetype conflicts = report->count(FileOutcome::Conflict))
                      text += u"；%1 个文件在转换后又被改动，未恢复"_s.arg(conflicts);
                  if (const qsizetype failed = report->count(FileOutcome::Failed))
                      text += u"；%1 个失败"_s.arg(failed);
                  // An error overrides every count gathered before it.
                  if (!report->error.isEmpty())
                      text = report->error;
                  m_status->setText(text);
                  emit undoFinished();
              });
}

void ConversionWindow::openBackupFolder()
{
    if (!m_report.backupFolder.isEmpty())
        m_urls.open(QUrl::fromLocalFile(m_report.backupFolder));
}

void ConversionWindow::startWork(std::function<void()> work, std::function<void()> done)
{
    // The monitor is reset before the thread starts, so the first poll never shows the previous
    // job's totals.
    m_monitor.reset();
    m_whenDone = std::move(done);
    m_worker = new WorkThread(std::move(work));
    // The finished signal comes from the worker thread, but with this as the context the lambda
    // runs on the GUI thread; wait() then makes sure run() has fully returned before the thread is
    // deleted.
    connect(m_worker, &QThread::finished, this, [this] {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
        m_poll->stop();
        // One last poll shows the final bar; since m_worker is already null, it leaves the status
        // text to the done callback.
        pollProgress();
        // The callback is taken out before being called, so it runs once even if it starts new
        // work.
        if (auto done = std::exchange(m_whenDone, {}))
            done();
        // Idle is set after done, so Undo and the backup button reflect the new report.
        setIdle(true);
    });
    m_progress->setValue(0);
    setIdle(false);
    m_poll->start();
    m_worker->start();
}

void ConversionWindow::inSlices(qsizetype count, std::function<void(qsizetype, qsizetype)> slice,
                                std::function<void()> then)
{
    // About 10 ms of work a slice on a slow machine.
    constexpr qsizetype kRowsPerSlice = 250;
    // Starting a fill makes every older fill's generation stale, so the older one returns at its
    // next slice.
    const int generation = ++m_fillGeneration;
    // Held by shared_ptr because each queued step must reach the same function so it can schedule
    // the next one.
    auto step = std::make_shared<std::function<void(qsizetype)>>();
    *step = [=, this](qsizetype from) {
        if (generation != m_fillGeneration)
            return;
        // Worked example: with 600 rows the slices are 0..250, 250..500 and 500..600, and then
        // runs after the last.
        const qsizetype to = std::min(count, from + kRowsPerSlice);
        slice(from, to);
        if (to < count)
            QTimer::singleShot(0, this, [step, to] { (*step)(to); });
        else if (then)
            then();
    };
    (*step)(0);
}

void ConversionWindow::pollProgress()
{
    const qint64 total = m_monitor.bytesTotal;
    const qint64 done = m_monitor.bytesDone;
    // Bytes in thousands keep the bar's int range for trees of any size.
    m_progress->setRange(0, int(std::max<qint64>(1, total / 1024)));
    // Worked example: with 3 GiB in total the range is 0..3145728, within int; an empty total
    // still gives a range of 1, and done is capped at total.
    m_progress->setValue(int(std::min(done, total) / 1024));
    // While idle, the status line keeps the result text rather than the progress.
    if (isBusy()) {
        m_status->setText(u"%1 / %2 个文件，%3 / %4  %5"_s.arg(m_monitor.filesDone.load())
                              .arg(m_monitor.filesTotal.load())
                              .arg(sizeText(done), sizeText(total), m_monitor.currentFile()));
    }
}

void ConversionWindow::setIdle(bool idle)
{
    m_start->setEnabled(idle);
    // Cancel is enabled only while a worker runs; everything else only while idle.
    m_cancel->setEnabled(!idle);
    m_recheck->setEnabled(idle);
    m_target->setEnabled(idle);
    m_extensions->setEnabled(idle);
    for (QPushButton *button : m_optionButtons)
        button->setEnabled(idle);
    m_undo->setEnabled(idle && !m_report.manifestPath.isEmpty());
    m_openBackup->setEnabled(idle && !m_report.backupFolder.isEmpty());
}

} // namespace tessavel::converter
