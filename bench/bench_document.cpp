// Opening and saving a document of 10,000 drawing objects and a 500-element frame model.
#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawTxt.h"
#include "platform/sys/Prompt.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {
class QuietPrompt : public Prompt {
public:
    PromptAnswer Ask(const std::wstring&, const std::wstring&, PromptButtons buttons) override {
        return DefaultAnswer(buttons);
    }
};

std::wstring DocumentPath() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "large.vmd").string();
    return std::wstring(path.begin(), path.end());
}

void Fill(CDravDoc& doc) {
    const std::wstring layer = doc.GetLayer(0)->name;
    for (int i = 0; i < 10000; ++i) {
        std::unique_ptr<DrawObj> object;
        if (i % 10 == 0)
            object = std::make_unique<DrawTxt>(&doc, Pt(i * 0.01, 1.0, 0), L"Label " + std::to_wstring(i));
        else
            object = std::make_unique<DrawLine>(&doc, Pt(i * 0.01, 0, 0), Pt(i * 0.01 + 0.5, 2.0, 0));
        object->SetLayerName(layer);
        doc.AddObject(std::move(object));
    }
    FrameModel& model = doc.model;
    for (int i = 0; i <= 500; ++i)
        model.AddNode(std::make_unique<Node>(i * 0.5, (i % 2) * 0.25))->Name = model.MakeNodeName();
    for (int i = 0; i < 500; ++i) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = model.MakeBeamName();
        beam->StartNodeName = model.GetNode(i)->Name;
        beam->EndNodeName = model.GetNode(i + 1)->Name;
        model.AddBeam(std::move(beam));
    }
}

void BM_SaveDocument(benchmark::State& state) {
    QuietPrompt prompt;
    ScopedPrompt installed(prompt);
    CDravDoc doc;
    doc.OnNewDocument();
    Fill(doc);
    const std::wstring path = DocumentPath();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.WriteDocument(path));
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond);

void BM_OpenDocument(benchmark::State& state) {
    QuietPrompt prompt;
    ScopedPrompt installed(prompt);
    const std::wstring path = DocumentPath();
    {
        CDravDoc doc;
        doc.OnNewDocument();
        Fill(doc);
        doc.WriteDocument(path);
    }
    CDravDoc doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.OnOpenDocument(path));
    state.counters["objects"] = doc.GetObjectCount();
    state.counters["elements"] = doc.model.GetBeamCount();
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);
} // namespace
