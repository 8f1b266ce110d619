// The load-case page's decisions.
#include "dialogs/structural/LoadCaseRules.h"

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "drafting/Layer.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawTLoad.h"
#include "element/DistributedLoad.h"
#include "model/FrameModel.h"
#include "element/Imperfection.h"
#include "element/PointLoad.h"
#include "element/TemperatureLoad.h"

#include <array>

// Maps the types 1 to 8 to text numbers by position: type 1 gives 8, type 5 gives 235 and type 8
// gives 5. Every other type gives 0, which LoadCaseTypeText turns into an empty text without
// looking one up.
int LoadCaseTypeTextNumber(int type) {
    constexpr std::array<int, 8> texts = {8, 9, 10, 11, 235, 236, 237, 5};
    return type >= 1 && type <= 8 ? texts[static_cast<std::size_t>(type - 1)] : 0;
}

std::wstring LoadCaseTypeText(const CDravDoc& doc, int type) {
    const int number = LoadCaseTypeTextNumber(type);
    return number ? doc.GetGuiText(number) : std::wstring();
}

StoredComment StoreComment(const std::wstring& typed) {
    // A comment of exactly the maximum length is kept whole. One character more sets the cut flag,
    // by which the page knows that it has to show its notice.
    if (typed.size() <= static_cast<std::size_t>(MaxCommentLength))
        return {typed, false};
    return {typed.substr(0, MaxCommentLength), true};
}

std::wstring LoadCaseLegend(const CDravDoc& doc, const std::wstring& name) {
    return doc.GetGuiText(143) + (Globals.kN ? L" [kN] - " : L" [N] - ") + name;
}

int AddNewLoadCase(CDravDoc& doc) {
    FrameModel& model = doc.model;
    auto loadCase = std::make_unique<LoadCase>(&model);
    loadCase->Name = model.MakeLoadCaseName();
    // Copied because the load case is moved into the model two lines below, while the name is
    // still needed for the layers.
    const std::wstring name = loadCase->Name;
    // The count before the addition is the position of the appended load case: with 3 cases the
    // new one has index 3.
    const int index = model.GetLoadCaseCount();
    model.AddLoadCase(std::move(loadCase));
    doc.CreateResultLayersFor(name);
    model.SetCurrentLoadCase(index);
    model.InitNodeResults();
    // A layer of this name may exist already; it is then used as it is and no second one is added.
    if (!doc.HasLayer(name)) {
        Layer layer(name, 4, true);
        layer.application = true;
        doc.AddLayer(std::move(layer));
    }
    doc.SetModifiedFlag(true);
    model.SetResultsValid(false);
    return index;
}

bool CycleLoadCaseType(CDravDoc& doc, int index) {
    LoadCase* loadCase = doc.model.GetLoadCase(index);
    // The first load case keeps its type. False tells the caller that nothing was changed.
    if (index == 0 || !loadCase)
        return false;
    loadCase->LoadType = NextLoadCaseType(loadCase->LoadType);
    doc.SetModifiedFlag(true);
    doc.model.SetResultsValid(false);
    return true;
}

int LoadCaseDeletionNotice(const std::wstring& name) {
    return name == L"LC01" ? 84 : 0;
}

namespace {
// The load case of the load a symbol shows; empty for any other object or a load that is gone.
std::wstring LoadCaseOfSymbol(DrawObj* object) {
    // The element loads are reached through their common base Load. A node load is handled in its
    // own branch, which returns directly.
    const Load* load = nullptr;
    if (auto* d = dynamic_cast<DrawDistributed*>(object))
        load = d->GetLoad();
    else if (auto* p = dynamic_cast<DrawPointLoad*>(object))
        load = p->GetLoad();
    else if (auto* t = dynamic_cast<DrawTLoad*>(object))
        load = t->GetLoad();
    else if (auto* i = dynamic_cast<DrawImperfection*>(object))
        load = i->GetImperfection();
    else if (auto* n = dynamic_cast<DrawNodeLoad*>(object)) {
        const NodeLoad* nodeLoad = n->GetLoad();
        return nodeLoad ? nodeLoad->LoadCaseName : std::wstring();
    }
    return load ? load->LoadCaseName : std::wstring();
}
} // namespace

int DeleteLoadCase(CDravDoc& doc, int index) {
    FrameModel& model = doc.model;
    const LoadCase* loadCase = model.GetLoadCase(index);
    if (!loadCase || LoadCaseDeletionNotice(loadCase->Name) != 0)
        return -1;
    // A copy, because the record is gone after RemoveLoadCase and the name is still needed to
    // delete the result layers.
    const std::wstring name = loadCase->Name;
    // The symbols go before the loads, since a symbol's load case can be found only through its
    // load. Running backwards keeps the remaining indices valid, and the repeated test against the
    // count covers a deletion that takes more than one object with it.
    for (int i = doc.GetObjectCount() - 1; i >= 0; --i)
        if (i < doc.GetObjectCount() && LoadCaseOfSymbol(doc.GetObject(i)) == name)
            doc.DeleteObjectAt(i);
    // Loads drawn by no symbol would otherwise pass to a new load case of the same name.
    model.RemoveLoadsOfLoadCase(name);
    // The combinations refer to the load case by name and would otherwise keep an entry for a case
    // that no longer exists.
    for (int i = 0; i < model.GetLoadCombinationCount(); ++i)
        model.GetLoadCombination(i)->Remove(name);
    model.RemoveLoadCase(name);
    doc.DeleteResultLayersFor(name);
    // The load case before the deleted one becomes current: deleting index 3 selects 2, and index
    // 0 stays 0.
    const int current = index > 0 ? index - 1 : 0;
    model.SetCurrentLoadCase(current);
    doc.SetModifiedFlag(true);
    model.SetResultsValid(false);
    doc.RemoveResultGraphics();
    return current;
}
