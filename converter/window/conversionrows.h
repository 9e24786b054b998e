#pragma once

#include "conversionplan.h"
#include "conversionrun.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tessavel::converter {

// The plan as rows of a tree widget: one per file, its problems as child
// rows with their line and column. Row i belongs to plan entry i.
void fillPlanRows(QTreeWidget *rows, const Plan &plan);
void fillPlanRow(QTreeWidgetItem *row, const PlanEntry &entry);
void fillResultColumn(QTreeWidget *rows, const RunReport &report);

enum PlanColumn { FileColumn, EncodingColumn, ReasonColumn, ActionColumn, ResultColumn, ColumnCount };

} // namespace tessavel::converter
