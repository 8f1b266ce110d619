// FrameModel: the readers of the material library, the section library and the report language files. The
// libraries hold records in the program's own layout, so they are read under the program's version whatever
// document was read last; a damaged record stops the reading, keeps what was read and tells the user.
#include <exception>
#include <fstream>

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "model/FrameModel.h"
#include "sections/ModelRecord.h"

using namespace ModelRecord;

namespace {

void ReportDamagedCatalogue(const std::wstring& path, const std::wstring& failure, int kept,
                            const wchar_t* kind) {
    ShowMessage(L"The file " + path + L" is damaged: " + failure +
                L".\r\nReading stopped there; the library keeps the " + std::to_wstring(kept) + L" " + kind +
                L" read before.");
}

std::wstring ExceptionText(const std::exception& e) {
    const std::string what = e.what();
    return L"the reading failed (" + std::wstring(what.begin(), what.end()) + L")";
}

} // namespace

bool FrameModel::ReadMaterialLibrary() {
    const std::wstring path = GetProgramPaths().GetMaterialFile();
    std::wifstream in;
    if (!OpenUtf16File(in, path)) {
        ReportFileAccessError(path);
        return false;
    }
    if (ReadTag(in) != L"Material")
        return false;
    ScopedFileVersion programVersion(GetProgramPaths().GetProgramVersion());
    LibraryMaterials.Clear(true);
    std::wstring failure;
    try {
        SkipLine(in);
        int count = 0;
        if (!ReadInt(in, count) || count < 0)
            failure = L"no valid count of materials";
        for (int i = 0; failure.empty() && i < count; ++i) {
            auto material = std::make_unique<Material>();
            material->ReadText(in);
            if (in.fail())
                failure = L"material " + std::to_wstring(i + 1) + L" of " + std::to_wstring(count) +
                          L" cannot be read";
            else
                AddLibraryMaterial(std::move(material));
        }
    } catch (const std::exception& e) {
        failure = ExceptionText(e);
    }
    in.close();
    ResultsValid = false;
    if (failure.empty())
        return true;
    ReportDamagedCatalogue(path, failure, GetLibraryMaterialCount(), L"materials");
    return false;
}

bool FrameModel::ReadSectionLibrary() {
    const std::wstring path = GetProgramPaths().GetSectionFile();
    std::wifstream in;
    if (!OpenUtf16File(in, path)) {
        ReportFileAccessError(path);
        return false;
    }
    if (ReadTag(in) != L"Profilant(3D)")
        return false;
    ScopedFileVersion programVersion(GetProgramPaths().GetProgramVersion());
    LibrarySections.Clear(true);
    std::wstring failure;
    try {
        if (!SeekSection(in, L"[SECTIONS]", 13))
            return false;
        // The list ends with the type code 100 or with the file.
        constexpr int EndOfList = 100;
        for (int i = 1; failure.empty() && !AtEnd(in); ++i) {
            int type = 0;
            if (!ReadInt(in, type)) {
                failure = L"section " + std::to_wstring(i) + L" has no type code";
                break;
            }
            if (type == EndOfList)
                break;
            // The library holds generic and steel sections only.
            std::unique_ptr<Section> section =
                type == Section::TypeGeneric || (type >= Section::TypeSteelI && type <= Section::TypeSteelT)
                    ? NewSectionOfType(type)
                    : nullptr;
            if (!section) {
                failure = L"section " + std::to_wstring(i) + L" has the type " + std::to_wstring(type) +
                          L", which is no library section type";
                break;
            }
            section->ReadText(in);
            if (in.fail())
                failure = L"section " + std::to_wstring(i) + L" cannot be read";
            else
                AddLibrarySection(std::move(section));
        }
    } catch (const std::exception& e) {
        failure = ExceptionText(e);
    }
    in.close();
    if (failure.empty()) {
        ResultsValid = false;
        return true;
    }
    ReportDamagedCatalogue(path, failure, GetLibrarySectionCount(), L"sections");
    return false;
}

bool FrameModel::ReadLanguageFile(int language) {
    const std::wstring path = GetProgramPaths().GetReportLanguageFile(language);
    std::wifstream in;
    if (!OpenUtf16File(in, path)) {
        ReportFileAccessError(path);
        return false;
    }
    if (ReadTag(in) != L"Language-file")
        return false;
    try {
        SkipLine(in);
        Report.LoadLanguageFile(in, language);
    } catch (const std::exception& e) {
        ShowMessage(L"The file " + path + L" is damaged: " + ExceptionText(e) + L".");
        return false;
    }
    return true;
}
