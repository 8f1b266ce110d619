// The report-view lists of the load-case page and the load-combination dialog over a tree control: columns
// with their headings and widths, and rows written in place, so that a list refilled from within one of its
// own click notifications keeps the item being clicked alive.
#pragma once

#include <string>
#include <vector>

class QTreeWidget;

struct ReportColumn {
    std::wstring heading;
    int width = 100;
    bool centred = false;
};

void SetReportColumns(QTreeWidget* list, const std::vector<ReportColumn>& columns);
// The rows, one text per column: rows beyond them go, missing ones are added (editable when asked), and
// every row's texts are written; a centred column's texts are centred.
void SetReportRows(QTreeWidget* list, const std::vector<std::vector<std::wstring>>& rows,
                   bool editable = false);
