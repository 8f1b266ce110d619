// CDravDoc: the program's single document. It owns the drawing objects, the attribute, layer, text-style and
// dimension-style tables with one current entry each, the page layout, the shaded-view options, the
// development record, the drawing limits, the GUI text table and the structural model, and reads and writes
// them as one document file. Split by concern over CDravDoc.cpp and the CDravDoc_*.cpp files, each opening
// with what it holds. Lengths are drawing metres.
#pragma once

#include "document/CDravDoc_records.h"
#include "core/DocDrawOptions.h"
#include "core/LanguageText.h"
#include "core/ObjectVector.h"
#include "drafting/Attribute.h"
#include "drafting/DimensionStyle.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawObj.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "model/FrameModel.h"
#include "document/PageSettings.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace gfx {
class DeviceContext;
}
class DocumentSections;
struct DocumentVersionSection;
struct TableReaders;

// The default printer's page as its device context reports it (device units and dots per inch).
struct PrinterCaps {
    int physicalWidth = 0;
    int physicalHeight = 0;
    int physicalOffsetX = 0;
    int physicalOffsetY = 0;
    int logPixelsX = 0;
    int logPixelsY = 0;
};

class CDravDoc : public DrawDocument, public PageDocument {
public:
    // How reading a document file ended.
    enum class ReadResult { Read, NotOpened, NewerVersion, Damaged };

    CDravDoc();
    ~CDravDoc() override;
    CDravDoc(const CDravDoc&) = delete;
    CDravDoc& operator=(const CDravDoc&) = delete;

    // Life cycle.
    bool IsModified() const { return modified; }
    void SetModifiedFlag(bool value) { modified = value; }
    void DeleteContents();
    bool OnNewDocument();
    void OnCloseDocument();
    void SetupDefaultDocument();
    // Opening and saving. The framework's path is GetPathName; a save without a path asks for one through the
    // save-as chooser (none installed: no save).
    bool OnOpenDocument(const std::wstring& path);
    bool OnSaveDocument(const std::wstring& path);
    // Whether the last save wrote the report files.
    bool ReportFilesWritten() const { return reportFilesWritten; }
    // The Save command, also the save before an action. False when the document still has no file name (the
    // name was cancelled, or the save under it failed); a failed save under the document's own name has told
    // the user and gives true.
    bool OnFileSave();
    std::wstring GetPathName() const { return pathName; }
    void SetPathName(const std::wstring& path) { pathName = path; }
    std::function<std::wstring()> saveAsChooser;
    // Called once the Save command has saved the document under its name: the window shows the name and
    // keeps it among the recent files, whoever gave the command.
    std::function<void()> onFileSaved;

    // The document file.
    bool WriteDocument(const std::wstring& path);
    ReadResult ReadDocument(const std::wstring& path);
    // Finds a line that holds only name (blanks around it aside) from the stream's position on and skips the
    // one legend line after it; false at a line "[END]", at the end of the text or on a failed read.
    static bool SeekSection(std::wistream& in, const std::wstring& name);
    // The same search from the start of the text, skipping legendLines lines after the header.
    static bool SeekSectionFromStart(std::wistream& in, const std::wstring& name, int legendLines);
    // Appends the objects of the nine drawing sections; false when a record could not be read.
    bool ReadDrawingObjects(std::wistream& in);
    // False, the document left as it was, when the file is not read or the placed drawing holds a value the
    // document file could not keep (which is told).
    bool InsertDrawing(const std::wstring& path);

    // GUI texts by number.
    void LoadGuiLanguageFile(int language);
    // The files of every text language; LoadGuiTextsOnce only when no texts are loaded yet.
    void LoadGuiLanguageFiles();
    void LoadGuiTextsOnce();
    std::wstring GetGuiText(int number) const override;
    // The name of a Windows RGB colour in the GUI language: GUI text 32 (by layer) for a negative colour, the
    // GUI text of ten named colours, otherwise the components ("RGB  r. g. b").
    std::wstring GetColorName(int colour) const;
    // The GUI text that names the colour; 0 for a colour without a name.
    static int ColorTextNumber(int colour);

    // Views: the program's view registers itself; tests register a stand-in.
    DrawView* GetFirstView() override { return firstView; }
    void SetFirstView(DrawView* view) { firstView = view; }
    void UpdateAllViews(DrawObj* hint) override;
    std::function<void(DrawObj*)> onUpdateAllViews;

    // Objects and tables.
    void AddObject(std::unique_ptr<DrawObj> object) override;
    DrawObj* GetObject(int i) const { return objects.GetAt(i); }
    int GetObjectCount() const { return objects.GetCount(); }
    // Removes object i from the drawing and deletes it; the picked slots let go of it first.
    void DeleteObjectAt(int i);
    // The trial of an edit before it is made: whether the file keeps every real of the records of the objects
    // that add appends to the drawing. They are taken away again: the drawing holds what it held.
    bool AdditionsKept(const std::function<void()>& add);
    void AddLayer(Layer layer);
    void AddTextStyle(TextStyle style);
    // Inserts layer before entry index, the current layer staying the same layer; false (nothing added) when
    // index is no valid index or the table is full.
    bool InsertLayer(Layer layer, int index);
    // Appends a dimension style; false when the table is full.
    bool AddDimensionStyle(DimensionStyle style);
    Attribute* GetAttribute(int index) override;
    int FindOrAddAttribute(const Attribute& attribute) override;
    int GetAttributeCount() const { return attributes.GetCount(); }
    int GetLayerCount() override { return layers.GetCount(); }
    Layer* GetLayer(int index) override;
    int GetTextStyleCount() override { return textStyles.GetCount(); }
    TextStyle* GetTextStyle(int index) override;
    int GetDimensionStyleCount() override { return dimensionStyles.GetCount(); }
    DimensionStyle* GetDimensionStyle(int index) override;
    std::wstring GetCurrentLayerName() override;
    int GetCurrentAttributeIndex() override { return currentAttribute; }
    Layer* FindLayer(const std::wstring& name);
    TextStyle* FindTextStyle(const std::wstring& name);
    DimensionStyle* FindDimensionStyle(const std::wstring& name);
    int FindLayerIndex(const std::wstring& name) const { return layers.IndexOfName(name); }
    int FindTextStyleIndex(const std::wstring& name) const { return textStyles.IndexOfName(name); }
    int FindDimensionStyleIndex(const std::wstring& name) const { return dimensionStyles.IndexOfName(name); }
    bool HasLayer(const std::wstring& name) const { return FindLayerIndex(name) >= 0; }
    bool HasTextStyle(const std::wstring& name) const { return FindTextStyleIndex(name) >= 0; }
    bool HasDimensionStyle(const std::wstring& name) const { return FindDimensionStyleIndex(name) >= 0; }
    TextStyle* FindTextStyleByMetrics(double height, double width, double angle, int colour);
    int GetFirstApplicationLayerIndex() const;
    int GetApplicationLayerCount() const { return layers.GetCount() - GetFirstApplicationLayerIndex(); }
    int GetFirstApplicationTextStyleIndex() const;
    int GetApplicationTextStyleCount() const {
        return textStyles.GetCount() - GetFirstApplicationTextStyleIndex();
    }
    int CountLines() const;
    int CountRectangles() const;
    int CountPolyLines() const;
    int CountUserGraphs() const;
    int CountTexts() const;
    int CountPoints() const;
    int CountCircles() const;
    int CountArcs() const;
    int CountLinearDimensions() const;
    std::wstring MakeUniqueLayerName();
    std::wstring MakeUniqueTextStyleName();
    std::wstring MakeUniqueDimStyleName();

    // Shared attributes and table edits.
    int FindAttributeIndex(const Attribute& attribute) const;
    bool HasAttribute(const Attribute& attribute) const;
    Attribute* FindOrAddAttribute(int colour, int lineType, double lineTypeScale, int thickness);
    void DeleteLayer(const std::wstring& name);
    void DeleteTextStyle(const std::wstring& name);
    void DeleteDimensionStyle(const std::wstring& name);
    // False, renaming nothing, when no entry has the old name.
    bool RenameLayer(const std::wstring& oldName, const std::wstring& newName);
    bool RenameTextStyle(const std::wstring& oldName, const std::wstring& newName);
    bool RenameDimensionStyle(const std::wstring& oldName, const std::wstring& newName);

    // Extents.
    std::pair<double, double> GetDrawingExtents(bool limits) override;
    Pt GetExtentsMax() override;
    Pt GetExtentsMin() override;
    std::pair<Pt, Pt> GetExtentsMinMax() override;
    Pt GetExtentsCenter();

    // Result graphics: the program's result diagrams go, the user's diagrams stay.
    void RemoveResultGraphics();
    // Draws the visible drawing into an image and saves it as the report picture; false when nothing was
    // saved.
    bool SavePicture(DrawView& view);

    // The program's layers and the result display (CDravDoc_results.cpp). Layers of existing names are kept.
    void CreateStandardLayers();
    void CreateResultLayersFor(const std::wstring& caseName);
    void CreateResultLayers();
    void CreateLoadCaseLayers();
    void DeleteResultLayersFor(const std::wstring& caseName);
    void DeleteResultLayers();
    void HideResultLayers();
    void MarkApplicationLayers();
    void ShowStructureLayers(bool on);
    void ShowLayer(const std::wstring& name);
    void HideLayer(const std::wstring& name);
    // Result index: load cases, combinations, "Min", "Max", "MinMax" (kind 1: six reaction envelopes from
    // "MinX"); kind 0 to 20. Switches the result's layers on and writes the legend.
    void ShowResult(int index, int kind);
    void ShowDevelopmentLayers();
    // Replaces the objects on the layer "Development" by the development drawing of developmentSettings.
    void BuildDevelopment();
    // Back to the model view of the selected case; without a view nothing happens.
    void ResetResultView() override;
    // Told by ResetResultView: the view leaves the development display, the result bar refills its kinds.
    std::function<void()> onResultViewReset;
    // The case part of the result-layer names of an envelope, of a result index and of a result row (load
    // cases, "Min", "Max", combinations): an envelope's name gets "_" while a load case or combination has it.
    std::wstring GetEnvelopeLayerCase(bool max) const;
    std::wstring GetResultLayerCase(int index) const;
    std::wstring GetResultRowLayerCase(int row) const;
    // The legend of a result kind, which the case name follows.
    std::wstring GetResultLegend(int kind) const;

    // Selection and picked objects.
    DrawObj* FindObjectNear(const Pt& point, bool second);
    DrawObj* GetSelectedObject(int n) const;
    bool IsApplicationObjectSelected();
    // Extend and Trim refuse, with the message naming the command and changing nothing, a result that the
    // file could not keep.
    void ExtendPickedObject();
    void TrimPickedObject(const Pt& point);
    // Whether the file keeps what change makes of the picked pair (first, second), tried on copies of the two
    // with what it adds to the drawing, which is then taken away again; otherwise the message naming the
    // command. A change that fails, or a pair without copies, counts as kept. The drawing is as it was.
    bool PickedChangeKept(const std::function<bool(DrawObj& first, DrawObj& second)>& change,
                          const std::wstring& command);
    void DeselectAll();
    // The view's pick: the first slot when it is empty (the second emptied), else the second.
    void PickObject(DrawObj* object);
    DrawObj* GetPickedFirst() const { return pickedFirst; }
    DrawObj* GetPickedSecond() const { return pickedSecond; }
    // Window selection starts with no picked objects.
    void ClearPickedObjects() { ReleasePickedAll(); }
    // Explodes object i: the pieces are added by the object, then it is deleted (slots released first).
    bool ExplodeObject(int i);

    // Render list.
    void PrepareRender(Pt eye, DrawView& view, gfx::DeviceContext& dc);
    bool AppendToRenderList(DrawObj* object) override;
    bool IsRenderMode() override { return drawOptions.renderMode; }
    int GetRenderCount() const { return renderList.GetCount(); }
    DrawObj* GetRenderObject(int i) const { return renderList.GetAt(i); }
    void ClearRenderList() { renderList.Clear(false); }

    void AutoDimension();

    // Printer metrics and diagram scaling. The printer source gives the default printer's capabilities, or
    // nothing when there is no printer.
    void UpdatePrinterMetrics();
    std::function<std::optional<PrinterCaps>()> printerSource;
    // Told the page orientation of every layout read from a file (true: landscape), for the application's
    // default printer settings.
    std::function<void(bool landscape)> onPrinterOrientation;
    void ScaleGraphs(double value);

    // DrawDocument.
    double GetPrintScale() override { return pageSettings.GetPrintScale(); }
    bool IsPSCompatible() override { return pageSettings.PSCompatible; }
    void SetModifiedFlag() override { modified = true; }
    void SetResultsValid(bool valid) override { model.SetResultsValid(valid); }
    FrameModel* GetModel() override { return &model; }
    const DocDrawOptions* GetDrawOptions() override { return &drawOptions; }

    // Rebuilds the drawing objects of the structural model after reading; the structural graphics fill it.
    void RebuildStructureObjects();

    PageSettings pageSettings;
    DocDrawOptions drawOptions;
    DevelopmentSettings developmentSettings;
    DravViewSettings viewSettings;
    Pt MinDocSize{10.0, 6.0, 0.0};
    double LTScale = 1.0;
    std::wstring documentText;
    LanguageTable guiTexts;
    FrameModel model;
    int currentAttribute = 0;
    int currentLayer = 0;
    int currentTextStyle = 0;
    int currentDimensionStyle = 0;

private:
    template <class T> int CountExactly() const;
    // The sections of a document file; damage is kept in the section reader. A settings value that cannot be
    // read takes its default and the reading goes on; other damage stops it where it is.
    void ReadSettings(DocumentSections& sections, double version, bool& frameDocument);
    void ReadOwnSettings(DocumentSections& sections, double version);
    void ReadTables(DocumentSections& sections, double version, const TableReaders& readers);
    void ReadDrawingObjects(DocumentSections& sections);
    // The [VERSION] value divided by 100, 1.0 without the section; searched from the start. Damage: an
    // unknown header stands where the section belongs, or its value names no version the program knows (no
    // number, not whole hundredths, below 1.0, or below 1.3 in a document that holds its model), which is
    // then read as the program's version.
    static DocumentVersionSection DocumentVersion(std::wistream& in);
    // Reads the document from the text of its file, whose marker has been tested.
    ReadResult ReadDocument(const std::wstring& path, std::wistream& in);
    // Lets go of the picked slots that name object.
    void ReleasePicked(const DrawObj* object);
    void ReleasePickedAll() { pickedFirst = pickedSecond = nullptr; }
    // Whether the file keeps every real of the records of the objects from index first on.
    bool ObjectsKeptFrom(int first);
    // Removes and deletes the objects from index first on.
    void DeleteObjectsFrom(int first);

    ObjectPtrVector<DrawObj> objects;
    ObjectPtrVector<DrawObj> renderList;
    DrawObj* pickedFirst = nullptr;  // not owned
    DrawObj* pickedSecond = nullptr; // not owned
    ObjectVector<Attribute> attributes;
    ObjectVector<Layer> layers;
    ObjectVector<TextStyle> textStyles;
    ObjectVector<DimensionStyle> dimensionStyles;
    DrawView* firstView = nullptr; // not owned
    bool modified = false;
    bool reportFilesWritten = false;
    std::wstring pathName;
    // The file the document was read from when it was damaged: saving over it asks first.
    std::wstring damagedSource;
};

// The message of a command whose result the document file could not keep: "<command>: the result would lie
// beyond ±1e+100, which a document cannot keep. Nothing was changed."
void ReportResultNotKept(const std::wstring& command);

// Reads a text style's face name from the rest of the line: tabs removed, leading blanks dropped, cut to 31
// characters. Shared by the document reader and the insertion.
void ReadTextStyleRecord(std::wistream& in, TextStyle& style, double version);
