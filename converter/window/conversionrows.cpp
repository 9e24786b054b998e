/*
 * Fills the rows of the plan tree from PlanEntry values, and later writes each file's outcome into
 * the Result column of the same rows. appendPlanRows creates rows for a range of plan entries
 * through fillPlanRow, which can also refill an existing row. fillResultColumn relies on top-level
 * row i matching plan entry i and outcome i.
 */
#include "conversionrows.h"

#include <QBrush>
#include <QTreeWidget>

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

QString optionsText(const PlanEntry &entry)
{
    QStringList chosen;
    if (entry.options.numericReferences)
        chosen << u"&#NNN;"_s;
    if (entry.options.gb18030Instead)
        chosen << u"GB18030"_s;
    if (entry.options.repairDoubleConverted)
        chosen << u"修复乱码"_s;
    if (entry.options.removeBom)
        chosen << u"去掉 BOM"_s;
    // Uses full-width brackets and a full-width comma. With no option set, the action stands
    // alone.
    return chosen.isEmpty() ? QString() : u"（%1）"_s.arg(chosen.join(u"，"_s));
}

} // namespace

void fillPlanRow(QTreeWidgetItem *row, const PlanEntry &entry)
{
    // Old problem rows are removed and deleted so that a refilled row does not keep them.
    qDeleteAll(row->takeChildren());
    row->setText(FileColumn, entry.file.relativePath);
    const bool refused = !entry.file.refusal.isEmpty();
    // A refused file was never read, so it has no encoding or reason to show; its action is still
    // shown.
    row->setText(EncodingColumn, refused ? QString() : kindName(entry.verdict.kind));
    row->setText(ReasonColumn, refused ? QString() : reasonText(entry.verdict.reason));
    row->setText(ActionColumn, actionText(entry.verdict.action) + optionsText(entry));
    row->setText(ResultColumn, QString());
    const bool blocked = entry.verdict.action == Action::Blocked;
    row->setForeground(ActionColumn, blocked ? QBrush(Qt::darkRed) : QBrush());
    for (const Problem &problem : entry.verdict.problems) {
        auto *child = new QTreeWidgetItem(row);
        const QString where = problem.at.line > 0 ? u"%1:%2  "_s.arg(problem.at.line).arg(problem.at.column) : QString();
        child->setText(FileColumn, where + problem.message);
        child->setFirstColumnSpanned(true);
        if (problem.blocking)
            child->setForeground(FileColumn, QBrush(Qt::darkRed));
    }
    row->setExpanded(!entry.verdict.problems.isEmpty());
}

void appendPlanRows(QTreeWidget *rows, const Plan &plan, qsizetype from, qsizetype to)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(to - from);
    for (qsizetype i = from; i < to; ++i) {
        auto *row = new QTreeWidgetItem;
        fillPlanRow(row, plan.entries[i]);
        items.append(row);
    }
    // All rows are added to the tree in one call rather than one at a time.
    rows->addTopLevelItems(items);
    // Expansion is set again once the rows are in the tree, because setExpanded on an item that
    // belongs to no tree has no effect.
    for (QTreeWidgetItem *row : items)
        row->setExpanded(row->childCount() > 0);
}

void fillResultColumn(QTreeWidget *rows, const RunReport &report, qsizetype from, qsizetype to)
{
    // The loop stops at whichever ends first: the range, the outcomes or the rows.
    for (qsizetype i = from; i < to && i < report.outcomes.size() && i < rows->topLevelItemCount(); ++i) {
        const FileOutcome &outcome = report.outcomes[i];
        QTreeWidgetItem *row = rows->topLevelItem(int(i));
        row->setText(ResultColumn, outcomeText(outcome.result)
                                       + (outcome.message.isEmpty() ? QString() : u"：%1"_s.arg(outcome.message)));
    }
}

} // namespace tessavel::converter
