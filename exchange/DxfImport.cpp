// DXF import: reading the file, the command flow and the messages.
#include "exchange/DxfImport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/CDravDoc.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "exchange/DxfImporter.h"
#include "platform/sys/Utf8.h"

namespace {

constexpr int kNotDxfText = 145;

// The whole file; false when it cannot be opened or read.
bool ReadBytes(const std::wstring& path, std::string& bytes) {
    if (path.find(L'\0') != std::wstring::npos)
        return false;
    std::error_code error;
    if (std::filesystem::is_directory(ToUtf8(path), error))
        return false;
    std::ifstream file(ToUtf8(path), std::ios::binary);
    if (!file.is_open())
        return false;
    std::ostringstream content;
    char buffer[65536];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
        content.write(buffer, file.gcount());
    if (file.bad())
        return false;
    bytes = content.str();
    return true;
}

// The file name of path (what follows the last "/") with its ASCII letters in lower case.
std::wstring LowerFileName(const std::wstring& path) {
    std::wstring name = path.substr(path.find_last_of(L'/') + 1);
    for (wchar_t& c : name)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return name;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void ReportDamage(const std::wstring& path, const std::wstring& place) {
    ShowMessage(L"The file " + path + L" is damaged: " + place + L". Nothing was imported.");
}

} // namespace

std::optional<DxfFile> LoadDxfFile(CDravDoc& doc, const std::wstring& path) {
    std::string bytes;
    if (!ReadBytes(path, bytes)) {
        ReportFileAccessError(path);
        return std::nullopt;
    }
    const std::wstring name = LowerFileName(path);
    if (!EndsWith(name, L".dxf")) {
        ShowMessage(doc.GetGuiText(kNotDxfText));
        return std::nullopt;
    }
    const std::wstring text = DecodeDxfBytes(bytes, EndsWith(name, L".uni.dxf"));
    std::wistringstream words(text);
    if (!IsDxfFile(words)) {
        ShowMessage(doc.GetGuiText(kNotDxfText));
        return std::nullopt;
    }
    DxfPairs read = ReadDxfPairs(text);
    if (!read.failure.empty()) {
        ReportDamage(path, read.failure);
        return std::nullopt;
    }
    return DxfFile{path, std::move(read.pairs)};
}

bool ImportDxf(CDravDoc& doc, const DxfFile& file, const DxfImportOptions& options) {
    DrawView* view = doc.GetFirstView();
    if (!view)
        return false;
    for (int value : {options.scale, options.textScale})
        if (value < kDxfMinScale || value > kDxfMaxScale)
            return false;
    DxfImporter importer(doc, *view, options, file.pairs);
    try {
        importer.Interpret();
    } catch (const DxfDamage& damage) {
        ReportDamage(file.path, L"line " + std::to_wstring(damage.pair->line + 1) +
                                    L", the value of group code " + std::to_wstring(damage.pair->code) +
                                    L", \"" + TrimDxfValue(damage.pair->value) + L"\", should be " +
                                    damage.expected);
        return false;
    }
    importer.Commit();
    doc.SetModifiedFlag(true);
    doc.UpdateAllViews(nullptr);
    if (const std::vector<const DxfPair*>& cut = importer.CutTexts(); !cut.empty()) {
        const std::wstring limit = std::to_wstring(MaxLineTextUnits);
        const std::wstring first = L"line " + std::to_wstring(cut.front()->line + 1);
        ShowMessage(cut.size() == 1
                        ? L"The text on " + first + L" of the file " + file.path + L" is longer than the " +
                              limit + L" characters a text of the drawing keeps: it was cut to its first " +
                              limit + L" characters."
                        : std::to_wstring(cut.size()) + L" texts of the file " + file.path +
                              L" are longer than the " + limit +
                              L" characters a text of the drawing keeps (the first on " + first +
                              L"): each was cut to its first " + limit + L" characters.");
    }
    return true;
}

bool ImportDxf(CDravDoc& doc, const std::wstring& path,
               const std::function<std::optional<DxfImportOptions>()>& askOptions) {
    if (!doc.GetFirstView())
        return false;
    const std::optional<DxfFile> file = LoadDxfFile(doc, path);
    if (!file)
        return false;
    const std::optional<DxfImportOptions> options = askOptions ? askOptions() : DxfImportOptions();
    if (!options)
        return false;
    return ImportDxf(doc, *file, *options);
}
