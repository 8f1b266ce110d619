// CDravDoc: construction, the document life cycle, the default set-up, adding objects and tables, lookups,
// counts, unique names, extents, result graphics, the report picture and the GUI texts.
#include "document/CDravDoc.h"

#include "document/ImageWriter.h"
#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "drafting/DrawView.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawForce.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "graphics/LoadSymbol.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

namespace {
// Turns a GUI text into a name without blanks: "My layer" becomes "My_layer". Only L' ' is
// replaced; tabs stay.
std::wstring BlanksToUnderscores(std::wstring text) {
    std::replace(text.begin(), text.end(), L' ', L'_');
    return text;
}

// Table lookup by index: entry 0 outside the table, null for an empty table.
template <class T> T* AtOrFirst(ObjectVector<T>& table, int index) {
    T* entry = table.GetAt(index);
    return entry ? entry : table.GetAt(0);
}

// Position of the first entry marked application, which is also the number of entries before it.
// Without such an entry it is the table's size: flags no, no, yes give 2; no, no, no give 3.
template <class T> int FirstApplicationIndex(const ObjectVector<T>& table) {
    int i = 0;
    for (const T& entry : table) {
        if (entry.application)
            return i;
        ++i;
    }
    return table.GetCount();
}

constexpr int ObjectRoom = 2048;
} // namespace

// Sets the back pointers and reserves room only. The tables stay without entries until
// SetupDefaultDocument or the reading of a file fills them.
CDravDoc::CDravDoc() {
    pageSettings.document = this;
    developmentSettings.owner = this;
    developmentSettings.name = L"FirstDev";
    objects.Reserve(ObjectRoom);
    renderList.Reserve(ObjectRoom);
    attributes.Reserve(64);
    layers.Reserve(256);
    textStyles.Reserve(64);
    dimensionStyles.Reserve(32);
}

// The contents go while the members are still alive. Left to the member destructors, the model's
// neighbours would go in reverse order of declaration instead of the order DeleteContents keeps.
CDravDoc::~CDravDoc() {
    DeleteContents();
    renderList.Clear(false);
}

// Order matters: what merely borrows objects (render list, picked slots) lets go first, then the
// objects are deleted, and the model is cleared last. No default entries remain, so
// SetupDefaultDocument or a reader has to follow before the tables are used.
void CDravDoc::DeleteContents() {
    renderList.Clear(false);
    ReleasePickedAll();
    // Dropping the objects changes no model: the frame elements' objects go first, then the rest.
    for (int i = objects.GetCount() - 1; i >= 0; --i) {
        // The exact type is compared, so a class derived from DrawBeam would wait for the second
        // step. Counting down keeps the indexes still to be visited valid after a removal.
        const DrawObj& object = *objects.GetAt(i);
        if (typeid(object) == typeid(DrawBeam))
            objects.RemoveAt(i, true);
    }
    objects.Clear(true);
    attributes.Clear();
    layers.Clear();
    textStyles.Clear();
    dimensionStyles.Clear();
    currentAttribute = currentLayer = currentTextStyle = currentDimensionStyle = 0;
    pageSettings.SetDefaults();
    guiTexts.clear();
    damagedSource.clear();
    model.Clear();
    // The flag is left set here; a caller that wants an unmodified document has to clear it
    // afterwards, as OnNewDocument does.
    SetModifiedFlag(true);
    model.SetResultsValid(false);
}

bool CDravDoc::OnNewDocument() {
    DeleteContents();
    SetupDefaultDocument();
    CreateStandardLayers();
    pathName.clear();
    // Comes last because DeleteContents sets the flag; cleared any earlier, a fresh document would
    // count as changed.
    SetModifiedFlag(false);
    return true;
}

void CDravDoc::OnCloseDocument() {
    DeleteContents();
}

// Expects empty tables: the entries are appended, yet the current indexes and the names below
// address them by fixed positions 0 and 1. OnNewDocument empties the tables first.
void CDravDoc::SetupDefaultDocument() {
    attributes.Add(Attribute(0, 0, 1.0, 1));
    // This has to be entry 1: currentAttribute below and RebuildStructureObjects refer to it by
    // that number.
    attributes.Add(Attribute(-1, -1, 1.0, -1));
    Layer layer;
    layer.document = this;
    layers.Add(layer);
    textStyles.Add(TextStyle());
    dimensionStyles.Add(DimensionStyle());
    currentLayer = 0;
    currentAttribute = 1;
    currentTextStyle = 0;
    currentDimensionStyle = 0;
    MinDocSize = Pt(10.0, 6.0, 0.0);
    LTScale = 1.0;
    DraftingSettings::TxtStyleScale = 1.0f;
    developmentSettings.SetDefaults();
    developmentSettings.owner = this;
    model.Reset();
    CreateLoadCaseLayers();
    // The texts must be loaded before the first layer, text style and dimension style are named
    // further down, since those names are built from GUI texts 218 to 220.
    LoadGuiLanguageFiles();
    pageSettings.SetDefaults();
    // Set after SetDefaults, so that the defaults cannot replace the company name.
    pageSettings.company = GetProgramPaths().GetCompanyName();
    drawOptions.Reset();
    model.ReadMaterialLibrary();
    model.ReadSectionLibrary();
    model.ReadDesignTables();
    Globals.RC.RCFixity = true;
    Globals.RC.MinAs = true;
    model.ReadDesignDefaults();
    for (int language = 0; language < TextLanguageCount; ++language)
        model.ReadLanguageFile(language);
    // Entry 0 gets its name only now, when the GUI texts are there. The "0" matches the numbering
    // of the MakeUnique... methods, which count on from the entries present.
    if (Layer* first = layers.GetAt(0))
        first->name = BlanksToUnderscores(GetGuiText(218)) + L"0";
    if (TextStyle* first = textStyles.GetAt(0))
        first->name = BlanksToUnderscores(GetGuiText(219)) + L"0";
    if (DimensionStyle* first = dimensionStyles.GetAt(0))
        first->Name = BlanksToUnderscores(GetGuiText(220)) + L"0";
    if (DrawView* view = GetFirstView())
        view->ResetDocumentDisplay();
    // These settings are static or global, not members of the document: setting up a document
    // changes them for everything else that reads them.
    StructureDrawSettings::OffsetDistributedLoads = StructureDrawSettings::DefaultOffsetDistributedLoads;
    DraftingSettings::HatchDiagrams = DraftingSettings::DefaultHatchDiagrams;
    Globals.kN = ProgramSettings().kN;
    model.Report.SetDefaults();
    OutputLanguage = GetTextLanguage();
    StructureDrawSettings::AnnotateNodeNames = StructureDrawSettings::DefaultAnnotateNodeNames;
    StructureDrawSettings::AnnotateElementNames = StructureDrawSettings::DefaultAnnotateElementNames;
}

// Appends drawing objects for what the model holds and removes none, so a second call on the same
// drawing would double them. The objects are tied to the model by name. Beams come before nodes
// and supports; SavePicture draws in list order, so later objects are painted over earlier ones.
void CDravDoc::RebuildStructureObjects() {
    auto add = [this](std::unique_ptr<DrawObj> object, const wchar_t* layer) {
        object->attributeIndex = 1;
        object->SetLayerName(layer);
        AddObject(std::move(object));
    };
    for (int i = 0; i < model.GetBeamCount(); ++i) {
        auto beam = std::make_unique<DrawBeam>(this);
        beam->SetName(model.GetBeam(i)->Name);
        add(std::move(beam), L"Beams");
    }
    for (int i = 0; i < model.GetNodeCount(); ++i) {
        auto node = std::make_unique<DrawNode>(this);
        node->SetName(model.GetNode(i)->Name);
        add(std::move(node), L"Nodes");
    }
    for (int i = 0; i < model.GetNodeCount(); ++i) {
        if (!model.GetNode(i)->GetSupport())
            continue;
        auto support = std::make_unique<DrawSupport>(this);
        support->SetName(model.GetNode(i)->Name);
        add(std::move(support), L"Supports");
    }
    // The load case layers are created before the symbols that show the loads.
    CreateLoadCaseLayers();
    // The load symbols: node loads node by node, then each kind of element load element by element.
    auto addAll = [this](std::vector<std::unique_ptr<DrawObj>> symbols) {
        // Unlike the objects above, the symbols are added as they come, without setting attribute
        // or layer here.
        for (std::unique_ptr<DrawObj>& symbol : symbols)
            AddObject(std::move(symbol));
    };
    for (int i = 0; i < model.GetNodeCount(); ++i)
        addAll(MakeNodeLoadSymbols(*this, *model.GetNode(i)));
    // The kind is the outer loop: with two beams the order is distributed loads of beam 0, of beam
    // 1, then point loads of beam 0, of beam 1, and so on.
    for (ElementLoadKind kind : {ElementLoadKind::Distributed, ElementLoadKind::Point,
                                 ElementLoadKind::Temperature, ElementLoadKind::Imperfection})
        for (int i = 0; i < model.GetBeamCount(); ++i)
            addAll(MakeElementLoadSymbols(*this, *model.GetBeam(i), model.GetBeam(i)->Name, kind));
}

void CDravDoc::UpdateAllViews(DrawObj* hint) {
    // Without a callback nothing happens; calling an empty std::function would throw.
    if (onUpdateAllViews)
        onUpdateAllViews(hint);
}

void CDravDoc::AddObject(std::unique_ptr<DrawObj> object) {
    if (!object)
        return;
    object->SetDocument(this);
    // Ownership passes to the list only when Add succeeds. If it refuses the object, the
    // unique_ptr still holds it and deletes it on return; the caller is not told, so a raw pointer
    // kept from before must not be used unchecked.
    if (objects.Add(object.get()))
        object.release();
}

// One call can remove several objects, also some at lower indexes. Indexes and counts taken before
// the call are therefore no longer valid after it.
void CDravDoc::DeleteObjectAt(int i) {
    DrawObj* object = objects.GetAt(i);
    if (!object)
        return;
    // A structural object takes its model object and the objects that belong to it along; all are found
    // first, then deleted by identity. The render list, rebuilt at every shaded paint, may borrow parts of
    // them: it lets go of everything.
    const std::vector<DrawObj*> drawing(objects.begin(), objects.end());
    renderList.Clear(false);
    for (DrawObj* victim : RunDeletionCascade(*object, drawing)) {
        // The position is searched anew for each victim because every removal shifts the entries
        // behind it. A victim that is not in the drawing is skipped.
        const auto at = std::find(objects.begin(), objects.end(), victim);
        if (at == objects.end())
            continue;
        // The picked slots are emptied while the object still exists, so they cannot point to a
        // deleted one.
        ReleasePicked(victim);
        objects.RemoveAt(static_cast<int>(at - objects.begin()), true);
    }
}

// An empty range gives true: an edit that adds nothing has nothing the file could not keep.
bool CDravDoc::ObjectsKeptFrom(int first) {
    for (int i = first; i < objects.GetCount(); ++i)
        if (!objects.GetAt(i)->RecordKept())
            return false;
    return true;
}

void CDravDoc::DeleteObjectsFrom(int first) {
    // Counts down from the end. When a cascade has taken more than one object, i may lie past the
    // new end; DeleteObjectAt then finds no object and returns.
    for (int i = objects.GetCount() - 1; i >= first; --i)
        DeleteObjectAt(i);
}

// With 5 objects before and 3 added, objects 5 to 7 are tested and then deleted. The answer is
// taken before the deletion. Only appended objects are taken back: any other change that add
// makes, to a table for instance, stays.
bool CDravDoc::AdditionsKept(const std::function<void()>& add) {
    const int before = objects.GetCount();
    add();
    const bool kept = ObjectsKeptFrom(before);
    DeleteObjectsFrom(before);
    return kept;
}

void ReportResultNotKept(const std::wstring& command) {
    ShowMessage(command + L": the result would lie beyond " + FileRealBound() +
                L", which a document cannot keep. Nothing was changed.");
}

void CDravDoc::ReleasePicked(const DrawObj* object) {
    // The slots are tested independently, since both may name the same object.
    if (pickedFirst == object)
        pickedFirst = nullptr;
    if (pickedSecond == object)
        pickedSecond = nullptr;
}

// Keeps the user's layers in front of the application's. With an application layer first at index
// 2, the new layer takes index 2 and the application layer moves to 3.
// GetFirstApplicationLayerIndex and the counts built on it rely on this order.
void CDravDoc::AddLayer(Layer layer) {
    layer.document = this;
    layer.application = false;
    if (layer.name.empty())
        layer.name = MakeUniqueLayerName();
    const int first = GetFirstApplicationLayerIndex();
    // Without application layers the index equals the count, which is no valid place for InsertAt,
    // so the layer is appended.
    if (first < layers.GetCount())
        layers.InsertAt(layer, first);
    else
        layers.Add(layer);
}

// Follows the same rule as AddLayer: a new style goes before the first application style, and an
// empty name is replaced by a unique one.
void CDravDoc::AddTextStyle(TextStyle style) {
    if (style.name.empty())
        style.name = MakeUniqueTextStyleName();
    const int first = GetFirstApplicationTextStyleIndex();
    if (first < textStyles.GetCount())
        textStyles.InsertAt(style, first);
    else
        textStyles.Add(style);
}

bool CDravDoc::InsertLayer(Layer layer, int index) {
    layer.document = this;
    if (!layers.InsertAt(layer, index))
        return false;
    // Adjusted only after a successful insertion. With current layer 3, inserting at 3 moves it to
    // 4, while inserting at 4 leaves 3.
    if (index <= currentLayer)
        ++currentLayer;
    return true;
}

bool CDravDoc::AddDimensionStyle(DimensionStyle style) {
    style.document = this;
    return dimensionStyles.Add(style);
}

Attribute* CDravDoc::GetAttribute(int index) {
    return AtOrFirst(attributes, index);
}
Layer* CDravDoc::GetLayer(int index) {
    return AtOrFirst(layers, index);
}
TextStyle* CDravDoc::GetTextStyle(int index) {
    return AtOrFirst(textStyles, index);
}
DimensionStyle* CDravDoc::GetDimensionStyle(int index) {
    return AtOrFirst(dimensionStyles, index);
}

std::wstring CDravDoc::GetCurrentLayerName() {
    const Layer* layer = GetLayer(currentLayer);
    return layer ? layer->name : std::wstring();
}

// An unknown name gives entry 0, so a result does not prove that the name exists; HasLayer tells
// that. FindTextStyle works the same way.
Layer* CDravDoc::FindLayer(const std::wstring& name) {
    Layer* layer = layers.FindByName(name);
    return layer ? layer : layers.GetAt(0);
}

TextStyle* CDravDoc::FindTextStyle(const std::wstring& name) {
    TextStyle* style = textStyles.FindByName(name);
    return style ? style : textStyles.GetAt(0);
}

// No fallback here, unlike the layer and text style lookups: an unknown name gives null, which the
// caller has to test.
DimensionStyle* CDravDoc::FindDimensionStyle(const std::wstring& name) {
    return dimensionStyles.FindByName(name);
}

TextStyle* CDravDoc::FindTextStyleByMetrics(double height, double width, double angle, int colour) {
    // The reals are compared exactly, without tolerance, and the first match wins; the style's
    // name plays no part.
    for (TextStyle& style : textStyles)
        if (style.height == height && style.width == width && style.angle == angle && style.colour == colour)
            return &style;
    return nullptr;
}

int CDravDoc::GetFirstApplicationLayerIndex() const {
    return FirstApplicationIndex(layers);
}
int CDravDoc::GetFirstApplicationTextStyleIndex() const {
    return FirstApplicationIndex(textStyles);
}

// Compares exact types, so an object of a derived class is not counted with its base, as it would
// be with dynamic_cast.
template <class T> int CDravDoc::CountExactly() const {
    int n = 0;
    for (DrawObj* object : objects)
        if (typeid(*object) == typeid(T))
            ++n;
    return n;
}

int CDravDoc::CountLines() const {
    return CountExactly<DrawLine>();
}
int CDravDoc::CountRectangles() const {
    return CountExactly<DrawRect>();
}
int CDravDoc::CountPolyLines() const {
    return CountExactly<DrawPolyLine>();
}
int CDravDoc::CountTexts() const {
    return CountExactly<DrawTxt>();
}
int CDravDoc::CountPoints() const {
    return CountExactly<DrawPoint>();
}
int CDravDoc::CountCircles() const {
    return CountExactly<DrawCircle>();
}
int CDravDoc::CountArcs() const {
    return CountExactly<DrawArc>();
}
int CDravDoc::CountLinearDimensions() const {
    return CountExactly<DrawLinearDimension>();
}

int CDravDoc::CountUserGraphs() const {
    int n = 0;
    // The type test comes first because it makes the static_cast valid. Result diagrams are left
    // out; they are the ones RemoveResultGraphics deletes.
    for (DrawObj* object : objects)
        if (typeid(*object) == typeid(DrawGraph) && static_cast<DrawGraph*>(object)->userGraph)
            ++n;
    return n;
}

namespace {
// Appends "n" until the name is free: for "My layer" and 3 it tries "My_layer3", "My_layer3n",
// "My_layer3nn". exists must turn false at some point, which a finite table ensures.
template <class Exists> std::wstring UniqueName(const std::wstring& text, int number, Exists exists) {
    std::wstring name = BlanksToUnderscores(text) + std::to_wstring(number);
    while (exists(name))
        name += L'n';
    return name;
}
} // namespace

std::wstring CDravDoc::MakeUniqueLayerName() {
    // The number is the count of layers before the application's. After a deletion it can repeat:
    // with 0, 1, 2 and 1 deleted, the count 2 meets the existing 2, and the suffix settles it.
    return UniqueName(GetGuiText(218), GetFirstApplicationLayerIndex(),
                      [this](const std::wstring& n) { return HasLayer(n); });
}

std::wstring CDravDoc::MakeUniqueTextStyleName() {
    return UniqueName(GetGuiText(219), GetFirstApplicationTextStyleIndex(),
                      [this](const std::wstring& n) { return HasTextStyle(n); });
}

std::wstring CDravDoc::MakeUniqueDimStyleName() {
    // Dimension styles are numbered by the whole table, as they are not split into user and
    // application entries.
    return UniqueName(GetGuiText(220), dimensionStyles.GetCount(),
                      [this](const std::wstring& n) { return HasDimensionStyle(n); });
}

// Has two results. With limits and no isometric view it gives the upper right corner and stores it
// in MinDocSize, so the call changes the document. Otherwise it gives a width and height and
// stores nothing. Objects on hidden layers do not count.
std::pair<double, double> CDravDoc::GetDrawingExtents(bool limits) {
    DrawView* view = GetFirstView();
    const bool isometric = view && view->GetProjectionMode() == 4;
    // Starting from MinDocSize means the limits can grow but not shrink here. Starting the minima
    // at 0 keeps the origin inside the extents.
    double maxX = limits ? MinDocSize.x : 0.01;
    double maxY = limits ? MinDocSize.y : 0.01;
    double minX = 0.0;
    double minY = 0.0;
    LayerLookup layers;
    for (DrawObj* object : objects) {
        const Layer* layer = layers.Of(*object);
        if (!layer || !layer->visible)
            continue;
        maxX = std::max(maxX, object->GetMaxX());
        maxY = std::max(maxY, object->GetMaxY());
        minX = std::min(minX, object->GetMinX());
        minY = std::min(minY, object->GetMinY());
    }
    // The order matters, as maxY uses the already scaled maxX: 10 by 6 gives maxX 8.66 and maxY
    // 5.0 + 6 = 11.0. The factors are the cosine and tangent of 30 degrees.
    if (isometric) {
        maxX *= 0.8660254;
        maxY = maxX * 0.57735 + maxY;
    }
    if (limits && !isometric) {
        MinDocSize = Pt(maxX, maxY, 0.0);
        return {maxX, maxY};
    }
    double w = maxX - minX;
    double h = maxY - minY;
    // Neither side may be less than 0.3 of the other: 1 by 10 becomes 3 by 10, and 20 by 1 becomes
    // 20 by 6. This also keeps a flat drawing, such as one horizontal line, from having hardly any
    // height.
    if (0.3 * h > w)
        w = 0.3 * h;
    if (0.3 * w > h)
        h = 0.3 * w;
    return {w, h};
}

Pt CDravDoc::GetExtentsMax() {
    return GetExtentsMinMax().second;
}

Pt CDravDoc::GetExtentsMin() {
    return GetExtentsMinMax().first;
}

std::pair<Pt, Pt> CDravDoc::GetExtentsMinMax() {
    // GetExtentsMin and GetExtentsMax in one pass: each (1, 1) without a visible object.
    bool any = false;
    Pt min(1.0, 1.0, 0.0), max(1.0, 1.0, 0.0);
    LayerLookup layers;
    for (DrawObj* object : objects) {
        const Layer* layer = layers.Of(*object);
        if (!layer || !layer->visible)
            continue;
        const double maxX = object->GetMaxX();
        const double maxY = object->GetMaxY();
        const double minX = object->GetMinX();
        const double minY = object->GetMinY();
        // The first visible object replaces the starting (1, 1) instead of being merged with it;
        // otherwise a drawing from 20 to 30 would get the minimum 1.
        max = any ? Pt(std::max(max.x, maxX), std::max(max.y, maxY), 0.0) : Pt(maxX, maxY, 0.0);
        min = any ? Pt(std::min(min.x, minX), std::min(min.y, minY), 0.0) : Pt(minX, minY, 0.0);
        any = true;
    }
    return {min, max};
}

Pt CDravDoc::GetExtentsCenter() {
    const auto [min, max] = GetExtentsMinMax();
    return Pt((max.x + min.x) / 2.0, (max.y + min.y) / 2.0, 0.0);
}

void CDravDoc::RemoveResultGraphics() {
    // Counts down because DeleteObjectAt shortens the list. The result layers go after the objects
    // that were drawn for the results.
    for (int i = objects.GetCount() - 1; i >= 0; --i) {
        DrawObj* object = objects.GetAt(i);
        if ((typeid(*object) == typeid(DrawGraph) && !static_cast<DrawGraph*>(object)->userGraph) ||
            typeid(*object) == typeid(DrawForce))
            DeleteObjectAt(i);
    }
    DeleteResultLayers();
}

bool CDravDoc::SavePicture(DrawView& view) {
    const std::wstring file = GetProgramPaths().GetReportPictureFile();
    // Tested before the zoom is touched, so a program without a picture file leaves the view
    // alone.
    if (file.empty())
        return false;
    // The drawing fills the window for the picture; the previous zoom comes back however the picture ends.
    view.ZoomAll();
    struct RestoreZoom {
        DrawView& view;
        ~RestoreZoom() { view.ZoomPrevious(); }
    } restoreZoom{view};
    // Declared after restoreZoom and thus destroyed before it: the device context is gone when the
    // zoom is put back.
    std::unique_ptr<gfx::DeviceContext> windowDC = view.CreateWindowDC();
    if (!windowDC)
        return false;
    view.OnPrepareDC(*windowDC);
    const auto [extentsMin, extentsMax] = GetExtentsMinMax();
    const gfx::Point max = view.WorldToScreen(extentsMax);
    const gfx::Point min = view.WorldToScreen(extentsMin);
    // The image reaches from the screen origin to the far corner of the drawing. Screen y grows
    // downwards, so the lowest world point has the largest y and gives the height: corners at (20,
    // 560) and (780, 30) make 780 by 560.
    const int width = max.x;
    const int height = min.y;
    std::unique_ptr<gfx::DeviceContext> image = windowDC->CreateImageContext(width, height);
    if (!image)
        return false;
    // The image context gets the same preparation as the window's, on which the size was worked
    // out.
    view.OnPrepareDC(*image);
    for (DrawObj* object : objects) {
        const Layer* layer = object->GetLayer();
        if (layer && layer->visible)
            object->Draw(view, *image);
    }
    if (!SaveImage(*image, file))
        return false;
    const double r = static_cast<double>(width) / static_cast<double>(height);
    // Fits the picture into 600 by 360, whose ratio is 1.66667: 1000 by 500 gives width 600, 720
    // by 480 gives 360 * 1.5 = 540. Set only once the image is saved.
    model.Report.ImageWidth = r > 1.66667 ? 600 : static_cast<int>(360.0 * r);
    return true;
}

void CDravDoc::LoadGuiLanguageFiles() {
    // Every text language, Spanish included: English first, since its file decides which texts exist.
    for (int language = 0; language < TextLanguageCount; ++language)
        LoadGuiLanguageFile(language);
}

// Language 0 rebuilds the table line by line; the others fill in their text at the same line
// position. Loading language 0 again therefore drops the other languages' texts, which must be
// loaded after it.
void CDravDoc::LoadGuiLanguageFile(int language) {
    const std::wstring path = GetProgramPaths().GetGuiLanguageFile(language);
    std::wifstream in;
    if (!OpenUtf16File(in, path)) {
        ReportFileAccessError(path);
        return;
    }
    std::wstring word;
    // A file without the marker is left without a message, and the texts loaded so far stay.
    if (!(in >> word) || word != L"GUILanguage-file")
        return;
    // Paired with SetNumericLocale at the end. The early returns lie before it and the loop is
    // left by break, so the locale is put back on those ways out.
    SetFileNumericLocale();
    if (language == 0)
        guiTexts.clear();
    // Skips the rest of the marker's line, so that text 0 is the line after it.
    ReadLine(in);
    // A line longer than the reader's limit ends the file: what was read stays, nothing loops.
    for (std::size_t i = 0; in.good(); ++i) {
        const std::wstring line = ReadLine(in);
        // A last line without a line break sets eof but not fail: it passes this test, is stored,
        // and in.good() then ends the loop.
        if (in.fail() && !in.eof())
            break;
        if (in.eof() && line.empty() && in.fail()) {
            // A final line break: the empty last text.
            if (language == 0)
                guiTexts.emplace_back();
            break;
        }
        if (language == 0) {
            guiTexts.emplace_back();
            guiTexts.back().SetText(line, 0);
        } else if (i < guiTexts.size()) {
            // Lines beyond the number of English texts are dropped.
            guiTexts[i].SetText(line, language);
        }
    }
    SetNumericLocale();
}

std::wstring CDravDoc::GetGuiText(int number) const {
    return LookupText(guiTexts, number);
}

int CDravDoc::ColorTextNumber(int colour) {
    if (colour < 0)
        return 32;
    struct Named {
        int colour;
        int text;
    };
    // The values have red in the lowest byte, as Windows stores colours: 0x0000FF is red, 0xFF0000
    // blue.
    static constexpr Named names[] = {{0x000000, 244}, {0x0000FF, 238}, {0x00FF00, 240}, {0x00FFFF, 239},
                                      {0x787878, 245}, {0xB4B4B4, 246}, {0xFF0000, 242}, {0xFF00FF, 243},
                                      {0xFFFF00, 241}, {0xFFFFFF, 247}};
    // Only an exact match has a name; 0x0000FE gives 0.
    for (const Named& n : names)
        if (n.colour == colour)
            return n.text;
    return 0;
}

std::wstring CDravDoc::GetColorName(int colour) const {
    const int text = ColorTextNumber(colour);
    // 0 can serve as "no name" because no entry of the table uses it as a text number.
    return text != 0 ? GetGuiText(text) : ColorText(colour);
}
