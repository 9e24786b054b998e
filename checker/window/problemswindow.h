#pragma once

#include "problem.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace tessavel::checker {

// The list of what the template check found: kind, line:column, message
// and the text it is about. Not modal: the user fixes the editor with the
// list open. Choosing a row asks for its problem to be shown in the editor.
class ProblemsWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit ProblemsWindow(QWidget *parent = nullptr);

    // text is what was checked, for the offending text of each problem.
    void showProblems(const QString &text, const Problems &problems);
    // The editor changed since the check: positions no longer hold, so the
    // rows can no longer be chosen until the next check.
    void markOutdated();

    QTreeWidget *list() const { return m_list; }
    QLabel *summary() const { return m_summary; }

signals:
    void problemChosen(const tessavel::checker::Problem &problem);

private:
    void choose(QTreeWidgetItem *item);

    QLabel *m_summary = nullptr;
    QTreeWidget *m_list = nullptr;
    Problems m_problems;
    bool m_outdated = false;
};

} // namespace tessavel::checker
