// Table cells of the report chapters: a start fragment (one of the header or data cell starts), the pieces
// of the content in order, and the matching end fragment.
#pragma once

#include <ostream>
#include <string>

#include "report/HtmlFragments.h"

template <class... Parts>
void HeadCell(std::wostream& out, const std::wstring& start, const Parts&... parts) {
    out << start;
    (out << ... << parts);
    out << HtmlHeadCellEnd;
}

template <class... Parts>
void DataCell(std::wostream& out, const std::wstring& start, const Parts&... parts) {
    out << start;
    (out << ... << parts);
    out << HtmlCellEnd;
}
