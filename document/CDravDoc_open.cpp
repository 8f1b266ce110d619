// CDravDoc: opening a document file (with the conversion of old 8-bit documents), saving it, and the Save
// command. Every check that can refuse a file runs before the document is emptied, so a refused file leaves
// the document as it was.
#include "document/CDravDoc.h"

#include "document/CDravDoc_sections.h"

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"
#include "report/Protocol.h"

#include <filesystem>
#include <fstream>
#include <sstream>

void CDravDoc::LoadGuiTextsOnce() {
    if (guiTexts.empty())
        LoadGuiLanguageFiles();
}

bool CDravDoc::OnOpenDocument(const std::wstring& path) {
    // Every message of opening is made of GUI texts, also on a document never set up.
    LoadGuiTextsOnce();
    SetFileNumericLocale();
    const auto refuse = [](const std::wstring& message) {
        if (!message.empty())
            ShowMessage(message);
        SetNumericLocale();
        return false;
    };
    // The first bytes decide what the file is; only a document is read, and only once.
    TextFileStart start;
    if (!ReadTextFileStart(path, start)) {
        ReportFileAccessError(path);
        return refuse(L"");
    }
    if (start.size > MaxTextFileBytes) {
        ReportFileTooLarge(path, start.size, MaxTextFileBytes);
        return refuse(L"");
    }
    // An empty file holds no document, whatever its encoding.
    if (start.size == 0)
        return refuse(GetGuiText(107));
    bool markerDamaged = false;
    if (!start.unicodeMarker) {
        if (start.utf16Text) {
            // A UTF-16 document whose first word is damaged: read like any other damage, never converted.
            markerDamaged = true;
        } else if (start.utf16) {
            return refuse(GetGuiText(107));
        } else {
            // The conversion gives two bytes for each byte of the 8-bit file.
            if (start.size > MaxTextFileBytes / 2) {
                ReportFileTooLarge(path, start.size, MaxTextFileBytes / 2);
                return refuse(L"");
            }
            if (MessageDlg(GetGuiText(233) + L" " + GetGuiText(234), 0).DoModal() != 1)
                return refuse(L"");
            // The conversion names its copy after ".vmd"; any other name gets a copy of its own first.
            if (path.find(L".vmd") == std::wstring::npos) {
                std::error_code error;
                std::filesystem::copy_file(std::filesystem::u8path(ToUtf8(path)),
                                           std::filesystem::u8path(ToUtf8(path + L".old")),
                                           std::filesystem::copy_options::overwrite_existing, error);
                if (error) {
                    ReportFileError(path + L".old", error.value());
                    return refuse(L"");
                }
            }
            const bool converted = ConvertAnsiDocumentToUnicode(path) && ReadTextFileStart(path, start);
            if (converted && start.size > MaxTextFileBytes)
                ReportFileTooLarge(path, start.size, MaxTextFileBytes);
            if (!converted || start.size > MaxTextFileBytes || !start.unicodeMarker) {
                UpdateAllViews(nullptr);
                return refuse(L"");
            }
        }
    }
    std::wstring text;
    if (!ReadUtf16FileReporting(path, text))
        return refuse(L"");
    std::wistringstream in(std::move(text));
    in.imbue(std::locale::classic());
    if (!SeekSection(in, L"[ATTRIBUTES]"))
        return refuse(GetGuiText(107));
    if (ProgramPaths::WholeHundredths(GetProgramPaths().GetProgramVersion()) < DocumentVersion(in).version)
        return refuse(GetGuiText(213) + L". " + GetGuiText(214) + L".");

    DeleteContents();
    SetupDefaultDocument();
    ReadResult result = ReadResult::Read;
    try {
        result = ReadDocument(path, in);
    } catch (const std::exception&) {
        // What was read until then stays.
    }
    if (markerDamaged && result == ReadResult::Read) {
        damagedSource = path;
        ShowMessage(L"The file " + path +
                    L" is damaged: it does not begin with the word \"Unicode\".\r\nThe drawing and the "
                    L"structural model were read completely. Saving asks before it replaces this file.");
    }
    pathName = GetProgramPaths().GetDocumentPath();
    SetModifiedFlag(false);
    SetNumericLocale();
    return true;
}

namespace {
bool IsSameFile(const std::wstring& a, const std::wstring& b) {
    if (a == b)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(std::filesystem::u8path(ToUtf8(a)), std::filesystem::u8path(ToUtf8(b)),
                                       error);
}
} // namespace

bool CDravDoc::OnSaveDocument(const std::wstring& path) {
    if (path.size() <= 4) {
        ReportFileAccessError(path);
        return false;
    }
    // A document read from a damaged file holds only what could be read: the file is replaced only when the
    // user says so.
    if (!damagedSource.empty() && IsSameFile(path, damagedSource) &&
        MessageDlg(L"The document was read from the damaged file " + path +
                       L" and holds only what could be read from it.\r\nReplace the file with the document?",
                   4)
                .DoModal() != 1)
        return false;
    if (!WriteDocument(path))
        return false;
    damagedSource.clear();
    GetProgramPaths().SetDocumentPath(path);
    pathName = path;
    SetModifiedFlag(false);
    // The report files beside the document, from the report last built for it; none before one was built.
    reportFilesWritten = model.GetBeamCount() > 0 && model.Report.HasReport() && Protocol(model).WriteReport();
    return true;
}

bool CDravDoc::OnFileSave() {
    std::wstring path = pathName;
    if (path.size() < 5) {
        path = saveAsChooser ? saveAsChooser() : std::wstring();
        if (path.size() < 5)
            return false;
    }
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, L".cad") == 0) {
        path.replace(path.size() - 4, 4, L".vmd");
        SetPathName(path);
    }
    // An existing file must be a regular file that may be written; a new one is tested by the save itself.
    const PathKind kind = KindOfPath(path);
    if (kind != PathKind::Missing) {
        std::wofstream test;
        if (!OpenUtf16File(test, path, std::ios::out | std::ios::in)) {
            ReportFileAccessError(path);
            return !pathName.empty();
        }
    }
    if (OnSaveDocument(path) && onFileSaved)
        onFileSaved();
    return !pathName.empty();
}
