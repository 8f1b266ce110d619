// ReportStream: the wide string stream a report piece is built in. It formats under the classic locale, so
// the report's numbers carry the decimal point whatever locale the program runs under.
#pragma once

#include <locale>
#include <sstream>

class ReportStream : public std::wostringstream {
public:
    ReportStream() { imbue(std::locale::classic()); }
};
