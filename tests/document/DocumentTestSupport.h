// Helpers of the document tests: a program folder with hand-written GUI language files and the catalogues,
// UTF-16 files written byte by byte, a sample drawing of every stored kind, and a fixture that answers
// prompts and puts the program-wide settings back.
#pragma once

#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "core/LanguageText.h"
#include "drafting/DraftingSettings.h"
#include "platform/sys/Prompt.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

std::filesystem::path TempFolder();
std::filesystem::path TempPath(const std::string& name);
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// text as UTF-16LE code units, without byte-order mark.
std::string Utf16Bytes(const std::wstring& text);
std::wstring FromUtf16Bytes(const std::string& bytes);
std::wstring PathOf(const std::filesystem::path& path);

// GUI texts of the test program folder: text n is "T<n>" except the ones the document uses by number.
std::wstring GuiTextOf(int n);
constexpr int GuiTextCount = 240;

// Adds one object of every kind that the document file stores, on layer 0 with attribute 1.
void AddSampleDrawing(CDravDoc& doc);

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<CDravDoc> NewDocument();

    ProgramSettingsGuard settings;
    ScriptedPrompt prompt;
    std::wstring savedFolder;
    float savedTextScale = 1.0f;
    double savedDiagramScale = 0.0;
    bool savedHatch = true;
};
