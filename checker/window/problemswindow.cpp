/*
 * Shows a template check's problems as rows of a tree list, with a line of counts above it and a
 * label while PHP's verdict is still awaited. showProblems rebuilds everything from the given
 * problems. It keeps a copy in m_problems and stores each row's index into that copy as the row's
 * data, so choose can map a clicked or activated row back to its Problem and emit problemChosen.
 * markOutdated disables the list and replaces the summary until the next showProblems clears
 * m_outdated. While outdated, choose ignores rows and showProblems does not carry the chosen row
 * over.
 */
#include "problemswindow.h"

#include "escapecloses.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace tessavel::checker {

using namespace Qt::StringLiterals;

namespace {

// Long spans (a whole line, a whole tag) are cut so that the column stays
// readable; line breaks would break the row.
QString offendingText(const QString &text, const Problem &problem)
{
    // mid clamps the span to the text, so a span running past the end yields only what is there
    // rather than failing.
    QString shown = text.mid(problem.offset, problem.length);
    // Carriage returns are dropped and line feeds become spaces, so "a\r\nb" shows as "a b".
    shown.replace(u"\r"_s, QString()).replace(u'\n', u' ');
    constexpr qsizetype kLongest = 60;
    // A 75-character span keeps its first 60 characters plus the ellipsis, 61 in all.
    if (shown.size() > kLongest)
        shown = shown.left(kLongest) + u'…';
    return shown;
}

} // namespace

ProblemsWindow::ProblemsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(u"problemsWindow"_s);
    setWindowTitle(u"检查模板"_s);
    resize(600, 260);

    m_summary = new QLabel(this);
    m_summary->setObjectName(u"problemSummary"_s);
    m_summary->setTextFormat(Qt::PlainText);

    m_phpStatus = new QLabel(u"正在用 PHP 检查…"_s, this);
    m_phpStatus->setObjectName(u"phpStatus"_s);
    m_phpStatus->setTextFormat(Qt::PlainText);
    m_phpStatus->hide();

    m_list = new QTreeWidget(this);
    m_list->setObjectName(u"problemList"_s);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({u"类别"_s, u"行:列"_s, u"说明"_s, u"原文"_s});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->setAccessibleName(u"检查结果"_s);
    // Clicking and activating a row both ask for the problem, so a row can be chosen from the
    // keyboard as well.
    connect(m_list, &QTreeWidget::itemClicked, this, &ProblemsWindow::choose);
    connect(m_list, &QTreeWidget::itemActivated, this, &ProblemsWindow::choose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_phpStatus);
    layout->addWidget(m_list, 1);
    // Keeps the summary at the top when there is no list below it.
    layout->addStretch();
    addEscapeCloses(this);
}

namespace {

// Line and column are left out of the comparison: offset, length, severity and message must all
// match.
bool sameProblem(const Problem &a, const Problem &b)
{
    return a.offset == b.offset && a.length == b.length && a.severity == b.severity && a.message == b.message;
}

} // namespace

void ProblemsWindow::showProblems(const QString &text, const Problems &problems, bool phpPending)
{
    // The row the user chose, if the list still holds (not outdated).
    std::optional<Problem> current;
    // Only a row that is both current and selected counts as chosen. Row 0, made current below
    // without selecting it, is therefore not carried over.
    if (!m_outdated && m_list->currentItem() && m_list->currentItem()->isSelected()) {
        const int index = m_list->currentItem()->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < m_problems.size())
            current = m_problems[index];
    }
    m_problems = problems;
    m_outdated = false;
    m_list->clear();
    m_list->setEnabled(true);
    int errors = 0;
    int warnings = 0;
    // Column 0 of each row keeps its index into problems; choose reads it back against m_problems,
    // which holds this same list.
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const Problem &problem = problems[i];
        // Each bool adds 0 or 1.
        errors += problem.severity == Severity::Error;
        warnings += problem.severity == Severity::Warning;
        auto *item = new QTreeWidgetItem(m_list, {severityCaption(problem.severity),
                                                  QString::number(problem.line) + u':' + QString::number(problem.column),
                                                  problem.message, offendingText(text, problem)});
        item->setData(0, Qt::UserRole, int(i));
        item->setToolTip(2, problem.message);
    }
    if (problems.isEmpty()) {
        m_summary->setText(u"没有发现问题。"_s);
    } else {
        // Notes are whatever is neither error nor warning: 5 problems with 2 errors and 1 warning
        // give 2 notes.
        const qsizetype notes = problems.size() - errors - warnings;
        QStringList counts;
        // Only nonzero counts are named, so 2 errors and no warnings or notes give a single part
        // and no separator.
        if (errors > 0)
            counts.append(u"%1 个错误"_s.arg(errors));
        if (warnings > 0)
            counts.append(u"%1 个警告"_s.arg(warnings));
        if (notes > 0)
            counts.append(u"%1 个提示"_s.arg(notes));
        m_summary->setText(u"发现 "_s + counts.join(u"、"_s) + u"。选中一行，编辑框会选中相应的文字。"_s);
    }
    m_phpPending = phpPending;
    m_phpStatus->setVisible(phpPending);
    m_list->setVisible(!problems.isEmpty());
    // With no problems there is no row to make current.
    if (problems.isEmpty())
        return;
    qsizetype row = 0;
    // A chosen problem that appears again keeps its selection at its new position; otherwise, or
    // with nothing chosen, row 0 is used.
    if (current) {
        const auto same = std::find_if(problems.cbegin(), problems.cend(),
                                       [&](const Problem &problem) { return sameProblem(problem, *current); });
        if (same != problems.cend())
            row = same - problems.cbegin();
    }
    // Only a carried-over choice is selected. Otherwise row 0 is made current without selection,
    // so nothing looks chosen and the next call does not treat it as the user's row.
    m_list->setCurrentItem(m_list->topLevelItem(int(row)), 0,
                           current ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                   : QItemSelectionModel::NoUpdate);
}

void ProblemsWindow::dropPhpPending()
{
    m_phpPending = false;
    m_phpStatus->hide();
}

void ProblemsWindow::closeEvent(QCloseEvent *event)
{
    // QWidget's handler accepts the event, so closed is emitted unless something has ignored it
    // since.
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void ProblemsWindow::markOutdated()
{
    // Read before dropPhpPending clears it.
    const bool wasPending = m_phpPending;
    dropPhpPending();
    // An empty list with no verdict awaited keeps its "no problems" summary. An empty list that
    // was still waiting for PHP is marked, since that verdict no longer applies to this text.
    if (m_outdated || (m_problems.isEmpty() && !wasPending))
        return;
    m_outdated = true;
    m_list->setEnabled(false);
    m_summary->setText(u"编辑框的内容已改动，按 F7 重新检查。"_s);
}

void ProblemsWindow::choose(QTreeWidgetItem *item)
{
    // Rows of an outdated list point at positions that no longer hold, so they emit nothing.
    if (m_outdated || !item)
        return;
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index >= 0 && index < m_problems.size())
        emit problemChosen(m_problems[index]);
}

} // namespace tessavel::checker
