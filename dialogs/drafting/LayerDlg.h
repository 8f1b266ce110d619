// LayerDlg: the layer manager (template 147). It lists the user layers (those before the first application
// layer) with visibility, lock, colour, thickness and line type, makes the clicked layer current, toggles
// the flags and restyles the layer through the choosers, none of which offers a by-layer value.
#pragma once

#include "dialogs/drafting/DrawingTableDlg.h"

class Attribute;
class Layer;

class LayerDlg : public DrawingTableDlg {
    Q_OBJECT
public:
    // layerImage: the application's image 7, shown beside each name.
    explicit LayerDlg(CDravDoc* doc, QWidget* parent = nullptr, QIcon layerImage = {});

    // A new layer with the current layer's look and flags, before the program's layers; it becomes current.
    void OnNew() override;
    // Removes the current layer unless it is the first or the only user layer; its objects go to layer 0.
    void OnDelete() override;

protected:
    int ListId() const override { return 1045; }
    int CurrentNameId() const override { return 1048; }
    std::vector<Column> Columns() const override;
    std::vector<std::wstring> EntryNames() const override;
    std::vector<std::wstring> Cells(const std::wstring& name) const override;
    QIcon EntryIcon() const override { return image; }
    std::wstring CurrentEntry() const override;
    void SetCurrentEntry(const std::wstring& name) override;
    bool CanDelete() const override;
    void EditCell(int column) override;
    bool HasEntry(const std::wstring& name) const override;
    void RenameEntry(const std::wstring& oldName, const std::wstring& newName) override;

private:
    Layer* CurrentLayer() const;
    int UserLayerCount() const;
    // The layer takes the look of the attribute, found or added in the document's table.
    void SetAttribute(Layer& layer, const Attribute& attribute);

    QIcon image;
};
