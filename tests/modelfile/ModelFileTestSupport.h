// Helpers of the document-file and catalogue tests: UTF-16 files written byte by byte, a document around the
// model's sections, and a fixture that puts the program-wide settings back after each test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/ProgramPaths.h"
#include "core/Globals.h"
#include "core/LanguageText.h"
#include "model/FrameModel.h"
#include "platform/sys/Prompt.h"
#include "tests/support/ProgramSettingsGuard.h"

// A new path in the system's temporary folder, unique in this run.
inline std::filesystem::path TempPath(const std::string& name) {
    static std::atomic<int> counter{0};
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-modelfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder / (std::to_string(counter++) + "-" + name);
}

// The bytes of text as UTF-16LE without a byte-order mark, written independently of the program's facet.
inline std::string Utf16Bytes(const std::wstring& text) {
    std::string bytes;
    auto unit = [&bytes](unsigned u) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    };
    for (wchar_t c : text) {
        const auto code = static_cast<unsigned>(c);
        if (code > 0xFFFF) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::wstring WidePath(const std::filesystem::path& path) {
    return path.wstring();
}

// A document as the document writer lays it out: header, [VERSION], one settings section with a drawing text,
// then the model's sections and "[END]". version is the [VERSION] value (the program version times 100); a
// negative version leaves [VERSION] out.
inline std::wstring DocumentAround(const std::wstring& modelText, int version = 218,
                                   const std::wstring& drawingText = L"Text 1.0 2.0 [NODES] [END] [BEAMS]") {
    std::wstring text =
        L"Unicode Data File for Velmora.      (C) Orvane Software\r\n" + std::wstring(69, L'-') + L"\r\n";
    if (version >= 0)
        text += L"\r\n[VERSION]\r\nFile version: e.g. 190 = 1.90\r\n" + std::to_wstring(version) + L"\r\n";
    text += L"\r\n[TEXTS]\r\nlegend\r\n1\r\n" + drawingText + L"\r\n";
    return text + modelText + L"\r\n[END]\r\n";
}

// Writes text as a document file and gives its path.
inline std::wstring WriteDocument(const std::wstring& text, const std::string& name = "doc.vmd") {
    const std::filesystem::path path = TempPath(name);
    WriteBytes(path, Utf16Bytes(text));
    return WidePath(path);
}

// Every program-wide setting that reading a document or a catalogue changes, as at program start; the
// prompts of a test are answered and recorded.
class ModelFileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    static void ResetSettings() {
        ProgramPaths& paths = GetProgramPaths();
        paths.SetFileVersion(paths.GetProgramVersion());
        paths.SetProgramFolder(L"");
        paths.SetMaterialPath(L"");
        paths.SetSectionPath(L"");
        SetTextLanguage(0);
    }

    // The texts shown since the test began.
    std::vector<std::wstring> Messages() const { return prompt.Texts(); }

    ProgramSettingsGuard settings;
    ScriptedPrompt prompt;
};

// Whether text holds part.
inline bool Holds(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}
