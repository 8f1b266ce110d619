// The fixture of the structural drawing tests: a new document of the test program folder, a plane view of
// known scale (32 pixels per metre, the world origin at device (500, 400), print scale 1:100, so 3200 device
// units per metre of paper) and a recording context; a small model built by hand; the program-wide display
// settings put back after each test.
#pragma once

#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"

#include "graphics/StructureDrawSettings.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class Node;
class Support;
class VexaBeam;

class StructureTest : public DocumentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new document, view and model in place of the current ones (for a table of cases in one test).
    void NewModel();
    // A new document and view as New leaves them, for reading a file into.
    void EmptyDocument();
    FrameModel& Model() { return doc->model; }
    // A node at (x, z) with the next default name.
    Node* AddNode(double x, double z);
    // An element between two named nodes, with the model's material "S235" (steel) and section "SE G1".
    VexaBeam* AddBeam(const std::wstring& start, const std::wstring& end);
    Support* AddSupport(const std::wstring& node, double x, double z, double yy, double angle = 0.0);
    // The drawing objects of the model as the document reader makes them.
    void Rebuild() { doc->RebuildStructureObjects(); }
    // The first drawing object of exactly type T showing the named model object, or null.
    template <class T> T* Find(const std::wstring& name) {
        for (int i = 0; i < doc->GetObjectCount(); ++i) {
            DrawObj* object = doc->GetObject(i);
            if (typeid(*object) == typeid(T) && static_cast<T*>(object)->GetName() == name)
                return static_cast<T*>(object);
        }
        return nullptr;
    }
    int IndexOf(const DrawObj* object) const;
    // "Beam FE01", "Node N01", "Support N01", "PointLoad PL01" (load symbols by their load's name), in list
    // order, structural objects only.
    std::vector<std::wstring> StructureObjects() const;
    std::vector<std::wstring> NodeNames();
    // Ends every edit command: the marks of all nodes cleared.
    void ClearMarks();
    // Device point of a world point in the view.
    gfx::Point Device(double x, double y) { return view->WorldToScreen(Pt(x, y, 0)); }

    std::unique_ptr<CDravDoc> doc;
    std::unique_ptr<TestView> view;
    gfx::RecordingDC dc;

private:
    struct Saved;
    std::shared_ptr<Saved> saved;
};

// The calls of the context that drew a segment from a to b (LineTo from the current position).
bool HasLine(const gfx::RecordingDC& dc, gfx::Point a, gfx::Point b);
// The number of Polyline calls with n points.
int CountPolylines(const gfx::RecordingDC& dc, std::size_t n);
