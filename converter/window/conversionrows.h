#pragma once

#include "conversionplan.h"
#include "conversionrun.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tessavel::converter {

// The plan as rows of a tree widget: one per file, its problems as child
// rows with their line and column. Row i belongs to plan entry i.
// Rows from..to (exclusive) of the plan, appended; a large plan is filled
// a slice at a time so that the window keeps answering.
void appendPlanRows(QTreeWidget *rows, const Plan &plan, qsizetype from, qsizetype to);
void fillPlanRow(QTreeWidgetItem *row, const PlanEntry &entry);
void fillResultColumn(QTreeWidget *rows, const RunReport &report, qsizetype from, qsizetype to);

enum PlanColumn { FileColumn, EncodingColumn, ReasonColumn, ActionColumn, ResultColumn, ColumnCount };

} // namespace tessavel::converter
