// Shared pieces of the result and design chapters: result rows, table-set anchors and check marks.
#include "report/ResultTables.h"

#include "core/Escape.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"

RowKind KindOfRow(const FrameModel& model, int row) {
    const int nLC = model.GetLoadCaseCount();
    if (row < nLC)
        return RowKind::LoadCase;
    if (row == nLC)
        return RowKind::Minimum;
    if (row == nLC + 1)
        return RowKind::Maximum;
    return RowKind::Combination;
}

std::wstring RowName(const FrameModel& model, int row) {
    const int nLC = model.GetLoadCaseCount();
    if (row >= 0 && row < nLC)
        return model.GetLoadCase(row)->Name;
    if (const LoadCombination* combination = model.GetLoadCombination(row - nLC - 2);
        row > nLC + 1 && combination)
        return combination->Name;
    return {};
}

std::wstring RowAnchorName(const FrameModel& model, int row, const std::wstring& loadCasePrefix,
                           const std::wstring& combinationPrefix, const std::wstring& minimumName) {
    switch (KindOfRow(model, row)) {
    case RowKind::LoadCase:
        return row < 0 ? std::wstring() : loadCasePrefix + RowName(model, row);
    case RowKind::Minimum:
        return minimumName;
    case RowKind::Maximum:
        return {};
    case RowKind::Combination:
        return combinationPrefix + RowName(model, row);
    }
    return {};
}

std::wstring SetAnchor::Take() {
    if (written || anchor.empty())
        return HtmlNbsp;
    written = true;
    return L"<a name=\"" + EscapeMarkup(anchor) + L"\">" + HtmlNbsp + L"</a>";
}

std::wstring SetAnchor::Caption() {
    if (anchor.empty())
        return {};
    return L"<caption align=left>" + Take() + L"</caption>" + HtmlNewLine;
}

void SetAnchor::Close(std::wostream& out) {
    if (written || anchor.empty())
        return;
    written = true;
    out << L"<a name=\"" << EscapeMarkup(anchor) << L"\"></a>" << HtmlNewLine;
}

const std::wstring& CheckMark(bool holds) {
    static const std::wstring check = L"&#10003;", cross = L"&#10008;";
    return holds ? check : cross;
}

const std::wstring& SteelCheckMark(double sectionClass, double check) {
    if (sectionClass > 3.0 && check > 1e-9)
        return HtmlNbsp;
    return CheckMark(check > 1e-9);
}

std::wstring Verdict(double ratio) {
    return ratio < 1.0 + 1e-9 ? L" &lt; 1.00 " + CheckMark(true) : L" > 1.00 " + CheckMark(false);
}
