// Writing an exported file.
#include "exchange/ExchangeFile.h"

#include <fstream>

#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "platform/sys/Utf8.h"

bool WriteExchangeFile(const std::wstring& path, const std::string& bytes) {
    std::ofstream file;
    if (!path.empty() && path.find(L'\0') == std::wstring::npos)
        file.open(ToUtf8(path), std::ios::binary | std::ios::trunc);
    if (!file.is_open()) {
        ReportFileAccessError(path);
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (file.fail()) {
        ShowMessage(L"The file " + path + L" could not be written completely.");
        return false;
    }
    return true;
}
