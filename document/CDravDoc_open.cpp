// CDravDoc: opening a document file (with the conversion of old 8-bit documents), saving it, and the Save
// command. Every check that can refuse a file runs before the document is emptied, so a refused file leaves
// the document as it was.
#include "document/CDravDoc.h"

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

namespace {
// Whether the file's first bytes are UTF-16: a byte-order mark, or a zero byte, which no 8-bit document holds
// (a UTF-16 text has one in every unit of Latin text). Such a file is never converted as 8-bit text.
bool IsUtf16File(const std::wstring& path) {
    std::ifstream in(ToUtf8(path), std::ios::binary);
    char start[512];
    in.read(start, sizeof start);
    const std::string bytes(start, static_cast<std::size_t>(in.gcount()));
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return true;
    return bytes.find('\0') != std::string::npos;
}
} // namespace

void CDravDoc::LoadGuiTextsOnce() {
    if (guiTexts.empty())
        LoadGuiLanguageFiles();
}

bool CDravDoc::OnOpenDocument(const std::wstring& path) {
    // Every message of opening is made of GUI texts, also on a document never set up.
    LoadGuiTextsOnce();
    SetFileNumericLocale();
    std::wstring text;
    if (!ReadUtf16File(path, text)) {
        ReportFileAccessError(path);
        SetNumericLocale();
        return false;
    }
    std::wistringstream in(text);
    in.imbue(std::locale::classic());
    bool markerDamaged = false;
    if (!IsUnicodeDataFile(in)) {
        if (IsUtf16File(path)) {
            // A UTF-16 document whose first word is damaged: read like any other damage, never converted.
            markerDamaged = true;
        } else {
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
                    ReportFileError(path + L".old", error.value());
                    SetNumericLocale();
                    return false;
                }
            }
            if (!ConvertAnsiDocumentToUnicode(path)) {
                SetNumericLocale();
                UpdateAllViews(nullptr);
                return false;
            }
            const bool reread = ReadUtf16File(path, text);
            in.clear();
            in.str(text);
            if (!reread || !IsUnicodeDataFile(in)) {
                SetNumericLocale();
                UpdateAllViews(nullptr);
                return false;
            }
        }
    }
    if (!SeekSection(in, L"[ATTRIBUTES]")) {
        ShowMessage(GetGuiText(107));
        SetNumericLocale();
        return false;
    }
    if (ProgramPaths::WholeHundredths(GetProgramPaths().GetProgramVersion()) < DocumentVersion(in)) {
        ShowMessage(GetGuiText(213) + L". " + GetGuiText(214) + L".");
        SetNumericLocale();
        return false;
    }

    DeleteContents();
    SetupDefaultDocument();
    ReadResult result = ReadResult::Read;
    try {
        result = ReadDocument(path);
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
    // An existing file must be a regular file that may be written; a new one is tested by the save itself.
    const PathKind kind = KindOfPath(path);
    if (kind != PathKind::Missing) {
        std::wofstream test;
        if (!OpenUtf16File(test, path, std::ios::out | std::ios::in)) {
            ReportFileAccessError(path);
            return;
        }
    }
    OnSaveDocument(path);
}
