// FrameModel: the XML export of the nodes, their names and undeformed coordinates. The file is UTF-8 and says
// so in its declaration; names are escaped, so that every name gives well-formed XML.
#include <fstream>
#include <locale>
#include <sstream>

#include "core/FileAccessError.h"
#include "core/Escape.h"
#include "model/FrameModel.h"
#include "platform/sys/Utf8.h"

void FrameModel::WriteXml() {
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n" << L"<velmora>\r\n";
    for (const Node* node : Nodes) {
        out << L"<Node>\r\n";
        out << L"  <Name>" << EscapeMarkup(node->Name) << L"</Name>\r\n";
        out << L"  <OrgX>" << node->OrgX << L"</OrgX>\r\n";
        out << L"  <OrgZ>" << node->OrgZ << L"</OrgZ>\r\n";
        out << L"</Node>\r\n";
    }
    out << L"</velmora>\r\n";
    XmlBuffer = out.str();
}

bool FrameModel::SaveXml(const std::wstring& path) {
    std::ofstream file;
    if (path.find(L'\0') == std::wstring::npos)
        file.open(ToUtf8(path), std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        ReportFileAccessError(path);
        return false;
    }
    WriteXml();
    const std::string bytes = ToUtf8(XmlBuffer);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return !file.fail();
}
