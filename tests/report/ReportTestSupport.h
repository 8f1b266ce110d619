// Report tests: a model whose report texts are their numbers ("T<n>" in English, "D<n>" in German, so a
// test sees which text stands where), fixed program and document paths, builders of model objects, and the
// program-wide settings the report reads put back after each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DesignTables.h"
#include "core/Globals.h"
#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "report/Protocol.h"
#include "tests/support/ProgramSettingsGuard.h"

// Loads report texts "<prefix><n>" for n from 0 to count - 1 as the texts of language.
void LoadNumberedTexts(ReportSettings& settings, int language, const std::wstring& prefix, int count = 409);

// The piece of text from the first from on (from included) to the next to after it (to included); empty
// when either is missing.
std::wstring Between(const std::wstring& text, const std::wstring& from, const std::wstring& to);
// text with every CR LF made a bare LF, as the golden files hold it.
std::wstring WithLf(const std::wstring& text);
// A golden file of tests/report/golden as text (UTF-8 on disk).
std::wstring ReadGolden(const std::string& name);
// Compares line by line and names the first line that differs.
void ExpectSameLines(const std::wstring& actual, const std::wstring& expected);
// The bytes of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// UTF-16LE bytes as text.
std::wstring DecodeUtf16(const std::string& bytes);

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Model objects, added to the model and returned.
    Node* AddNode(const std::wstring& name, double x, double z);
    void AddSupport(Node* node, double x, double z, double yy, double angle = 0.0);
    Material* AddMaterial(const std::wstring& name, int type, double fyk);
    Section* AddGenericSection(const std::wstring& series, const std::wstring& name);
    Section* AddSection(std::unique_ptr<Section> section, const std::wstring& series,
                        const std::wstring& name);
    VexaBeam* AddBeam(const std::wstring& name, const std::wstring& start, const std::wstring& end,
                      const std::wstring& series, const std::wstring& section, const std::wstring& material);

    // The cantilever: N01 fixed at (0, 0), N02 at (4, 0), element FE01 of section SE R1 and steel S235, a
    // distributed load of -5 kN/m over its length and a node load of -10 kN at N02, both in LC01.
    void BuildCantilever();
    // The two-bay frame N01-N02-N03-N05-N06 with the middle column N04-N03, all elements of section SE 01
    // (A 0.01 m², h 0.3 m) in steel S235 (7850 kg/m³), FE05 a truss member, with self-weight and a load of
    // every kind: load cases LC01 (G, "dead load"), LC02 (Q, "office"), LC03 (W), LC04 (temperature), the
    // combinations LCB01 and LCB02, distributed, point and temperature loads, imperfections, a node force
    // and a settlement.
    void BuildTwoBayFrame();

    // A designed frame with a piece of every kind the result chapters tell apart: N01 (0, 0) fixed, N02
    // (0, 4), N03 (6, 4), N04 (6, 0) pinned, N05 (12, 4) on a roller, N06 (12, 0) held in z; FE01 N01-N02
    // and FE02 N02-N03 steel IPE 300 (S235), FE03 N04-N03 timber 200 x 200 (C24), FE04 N03-N05 concrete
    // 300 x 500 (C25/30), FE05 N02-N04 a truss member, FE06 N04-N06 a concrete beam on an elastic foundation;
    // load cases LC01 (G) and LC02 (Q), the combinations LCB01 (1.35 LC01 + 1.5 LC02, gammaM 1.1) and LCB02
    // (LC01 + 1.5 LC02); analysed with the shipped concrete design tables. Stability checks asked for FE01,
    // FE02 and FE03. False when the tables are missing or the analysis fails.
    bool BuildDesignedFrame();
    // Every chapter and sub-option of the report on.
    void SwitchAllChaptersOn();

    // The piece one chapter writer appends.
    template <class Write> std::wstring Chapter(Write write) {
        model.Report.DocumentText.clear();
        write(report);
        return model.Report.DocumentText;
    }

    ProgramSettingsGuard settings; // before the model, whose set-up writes some of the settings
    FrameModel model;
    Protocol report{model};

private:
    std::wstring savedFolder, savedDocument, savedBrowser;
    int savedLanguage = 0, savedOutputLanguage = 0;
};
