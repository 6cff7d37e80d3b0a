#pragma once

#include <QSize>
#include <QString>

class ChangeRecord;

// The steps of the record's last change as tab-separated lines under a header, one step a line,
// for a spreadsheet: with each step's side, its decision value, whether the check finds it right
// ("sim", "não"), and on a slanted side its extents and how the value came (see DecisionSum in
// StepText.h), where it has them. The change's sides and their check are the ones shared by
// everything that reads that change (see ChangeAnalysis.h).
QString StepsTable(const ChangeRecord& Record, QSize Picture);
