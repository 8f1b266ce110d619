// CDravDoc: opening a document file (with the conversion of old 8-bit documents), saving it, and the Save
// command. Every check that can refuse a file runs before the document is emptied, so a refused file leaves
// the document as it was.
#include "app/CDravDoc.h"

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "platform/sys/Utf8.h"
#include "report/Protocol.h"

#include <filesystem>
#include <fstream>

namespace {
// The file version of the document text in, 1.0 without [VERSION]; the stream is left at its end.
double PeekFileVersion(std::wistream& in) {
    in.clear();
    in.seekg(0);
    double value = 0.0;
    if (CDravDoc::SeekSection(in, L"[VERSION]") && in >> value)
        return ProgramPaths::WholeHundredths(value / 100.0);
    return 1.0;
}

bool FileExists(const std::wstring& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::u8path(ToUtf8(path)), error);
}
} // namespace

bool CDravDoc::OnOpenDocument(const std::wstring& path) {
    SetFileNumericLocale();
    std::wifstream in;
    if (!OpenUtf16File(in, path)) {
        ReportFileAccessError(path);
        SetNumericLocale();
        return false;
    }
    if (!IsUnicodeDataFile(in)) {
        in.close();
        if (MessageDlg(GetGuiText(233) + L" " + GetGuiText(234), 0).DoModal() != 1) {
            SetNumericLocale();
            return false;
        }
        // The conversion names its copy after ".vmd"; any other name gets a copy of its own first.
        if (path.find(L".vmd") == std::wstring::npos) {
            std::error_code error;
            std::filesystem::copy_file(std::filesystem::u8path(ToUtf8(path)),
                                       std::filesystem::u8path(ToUtf8(path + L".old")),
                                       std::filesystem::copy_options::overwrite_existing, error);
            if (error) {
                ReportFileAccessError(path + L".old");
                SetNumericLocale();
                return false;
            }
        }
        if (!ConvertAnsiDocumentToUnicode(path)) {
            SetNumericLocale();
            UpdateAllViews(nullptr);
            return false;
        }
        if (!OpenUtf16File(in, path) || !IsUnicodeDataFile(in)) {
            in.close();
            SetNumericLocale();
            UpdateAllViews(nullptr);
            return false;
        }
    }
    if (!SeekSection(in, L"[ATTRIBUTES]")) {
        ShowMessage(GetGuiText(107));
        in.close();
        SetNumericLocale();
        return false;
    }
    if (ProgramPaths::WholeHundredths(GetProgramPaths().GetProgramVersion()) < PeekFileVersion(in)) {
        ShowMessage(GetGuiText(213) + L". " + GetGuiText(214) + L".");
        in.close();
        SetNumericLocale();
        return false;
    }
    in.close();

    DeleteContents();
    SetupDefaultDocument();
    try {
        ReadDocument(path);
    } catch (const std::exception&) {
        // What was read until then stays.
    }
    pathName = GetProgramPaths().GetDocumentPath();
    SetModifiedFlag(false);
    SetNumericLocale();
    return true;
}

bool CDravDoc::OnSaveDocument(const std::wstring& path) {
    if (path.size() <= 4) {
        ReportFileAccessError(path);
        return false;
    }
    if (!WriteDocument(path))
        return false;
    GetProgramPaths().SetDocumentPath(path);
    pathName = path;
    SetModifiedFlag(false);
    // The report files beside the document, from the report last built for it; none before one was built.
    reportFilesWritten = model.GetBeamCount() > 0 && model.Report.HasReport() && Protocol(model).WriteReport();
    return true;
}

void CDravDoc::OnFileSave() {
    std::wstring path = pathName;
    if (path.size() < 5) {
        path = saveAsChooser ? saveAsChooser() : std::wstring();
        if (path.size() < 5)
            return;
    }
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, L".cad") == 0) {
        path.replace(path.size() - 4, 4, L".vmd");
        SetPathName(path);
    }
    // An existing file must be writable; a new one is tested by the save itself, which writes beside it
    // first.
    if (FileExists(path)) {
        std::wofstream test;
        if (!OpenUtf16File(test, path, std::ios::out | std::ios::in)) {
            ReportFileAccessError(path);
            return;
        }
    }
    OnSaveDocument(path);
}
