// Report-view lists.
#include "dialogs/structural/ReportList.h"

#include <QTreeWidget>

void SetReportColumns(QTreeWidget* list, const std::vector<ReportColumn>& columns) {
    QStringList headings;
    for (const ReportColumn& column : columns)
        headings << QString::fromStdWString(column.heading);
    // The columns must exist before their widths and alignments are set in the loop.
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const ReportColumn& column = columns[static_cast<std::size_t>(i)];
        list->setColumnWidth(i, column.width);
        list->headerItem()->setTextAlignment(i, column.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        // The alignment is kept on the list itself as a property per column, "centred0" for the
        // first, where SetReportRows looks it up. Columns must therefore be set before rows; an
        // unset property reads as false.
        list->setProperty(("centred" + std::to_string(i)).c_str(), column.centred);
    }
}

void SetReportRows(QTreeWidget* list, const std::vector<std::vector<std::wstring>>& rows, bool editable) {
    const int count = static_cast<int>(rows.size());
    // Surplus rows go from the end, so the items before them stay: with 5 items and 3 rows, items
    // 4 and 3 are taken out. Taking an item hands it over, hence the delete.
    while (list->topLevelItemCount() > count)
        delete list->takeTopLevelItem(list->topLevelItemCount() - 1);
    while (list->topLevelItemCount() < count) {
        auto* item = new QTreeWidgetItem;
        // Set on new items only; existing ones keep their flags.
        if (editable)
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        list->addTopLevelItem(item);
    }
    for (int r = 0; r < count; ++r) {
        QTreeWidgetItem* item = list->topLevelItem(r);
        const std::vector<std::wstring>& texts = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
            item->setText(c, QString::fromStdWString(texts[static_cast<std::size_t>(c)]));
            if (list->property(("centred" + std::to_string(c)).c_str()).toBool())
                item->setTextAlignment(c, Qt::AlignHCenter);
        }
    }
}
