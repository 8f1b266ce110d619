// DrawingTableDlg: the base of the managers of the document's named tables (layers, dimension styles, text
// styles). A list shows the entries sorted by name, one column per value ("✓" or "-" for flags); the current
// entry is selected and named in a static text; a click on a cell of the current entry changes that value,
// a name is renamed in place (blanks become "_", a name already present is refused), "N&ew" adds an entry
// and "&Delete" removes the current one, never the first. Every action changes the document at once, so OK
// and Cancel only close the dialog; a double click in the list acts as OK.
#pragma once

#include "platform/ui/Dialog.h"

#include <QIcon>

#include <string>
#include <vector>

class CDravDoc;
class QTreeWidget;
class QTreeWidgetItem;

class DrawingTableDlg : public Dialog {
    Q_OBJECT
public:
    // A list column: heading GUI text (with a suffix), alignment and width in pixels.
    struct Column {
        int heading;
        const wchar_t* suffix;
        Qt::Alignment alignment;
        int width;
    };

    DrawingTableDlg(CDravDoc* doc, QWidget* parent);

    // The document the dialog edits; null without one.
    CDravDoc* GetActiveDocument() const { return document; }
    QTreeWidget* List() const;

    // Refills the list from the document and selects the current entry's row.
    void FillList();
    // The list's current row changed to the entry of that name: it becomes the current entry.
    void OnItemChanged(const std::wstring& name);
    // A click on a column of the current entry's row: column 0 does nothing; any other column changes its
    // value, and then the document is marked modified and the list refilled, also when a chooser was
    // cancelled.
    void OnClickList(int column);
    // The name typed in place for the current entry: ignored when empty or, blanks turned into "_", the name
    // of an entry; otherwise the entry and every object naming it are renamed.
    void OnEndLabelEdit(const std::wstring& text);
    virtual void OnNew() = 0;
    virtual void OnDelete() = 0;

    std::wstring currentName; // shown in the static text of the current entry

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

    // The form's control ids.
    virtual int ListId() const = 0;
    virtual int CurrentNameId() const = 0;
    virtual std::vector<Column> Columns() const = 0;
    // The listed entries' names, in table order.
    virtual std::vector<std::wstring> EntryNames() const = 0;
    // The texts of columns 1 and up of the named entry.
    virtual std::vector<std::wstring> Cells(const std::wstring& name) const = 0;
    virtual QIcon EntryIcon() const { return {}; }
    // The current entry's name; empty when there is none.
    virtual std::wstring CurrentEntry() const = 0;
    virtual void SetCurrentEntry(const std::wstring& name) = 0;
    // "&Delete" is enabled while this holds.
    virtual bool CanDelete() const = 0;
    // Changes the value of the column (above 0) of the current entry.
    virtual void EditCell(int column) = 0;
    virtual bool HasEntry(const std::wstring& name) const = 0;
    virtual void RenameEntry(const std::wstring& oldName, const std::wstring& newName) = 0;

    // GUI text n of the document; empty without one.
    std::wstring GuiText(int n) const;

private:
    void SetupList();
    void ShowCurrentName();
    QTreeWidgetItem* FindRow(const std::wstring& name) const;

    CDravDoc* document; // not owned
    bool filling = false;
};
