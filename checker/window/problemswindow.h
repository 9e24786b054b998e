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
    // phpPending: PHP's verdict is still to come, and the list says so.
    // The row the user is on stays current when the same problem is listed
    // again with PHP's verdict added.
    void showProblems(const QString &text, const Problems &problems, bool phpPending = false);
    // The editor changed since the check: positions no longer hold, so the
    // rows can no longer be chosen until the next check.
    void markOutdated();
    // PHP's verdict will not come after all.
    void dropPhpPending();

    QTreeWidget *list() const { return m_list; }
    QLabel *summary() const { return m_summary; }
    QLabel *phpStatus() const { return m_phpStatus; }
    bool isPhpPending() const { return m_phpPending; }

signals:
    void problemChosen(const tessavel::checker::Problem &problem);
    // The user closed the list; nobody is waiting for the rest of the check.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void choose(QTreeWidgetItem *item);

    QLabel *m_summary = nullptr;
    QLabel *m_phpStatus = nullptr;
    QTreeWidget *m_list = nullptr;
    Problems m_problems;
    bool m_outdated = false;
    bool m_phpPending = false;
};

} // namespace tessavel::checker
