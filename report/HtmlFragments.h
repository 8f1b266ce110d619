// The HTML fragments every report page is built from: line ends, table, row and cell tags, inline tags, the
// non-breaking space and the decimal character references of Greek letters and mathematical signs.
#pragma once

#include <string>

// Plain text: the line end, the separator of the values of one text line, one blank.
inline const std::wstring HtmlNewLine = L"\r\n";
inline const std::wstring FieldSeparator = L"  ";
inline const std::wstring HtmlSpace = L" ";

// Tables, captions, rows and cells. A piece that begins and ends with a line end puts its tag on a line of
// its own; the data cell starts do not end their line, the data cell end does.
inline const std::wstring HtmlNbsp = L"&#160;";
inline const std::wstring HtmlTableBegin = L"\r\n<table cellspacing=0>\r\n";
inline const std::wstring HtmlTableEnd = L"\r\n</table>\r\n";
inline const std::wstring HtmlCaptionBegin = L"\r\n<caption align=left>\r\n";
inline const std::wstring HtmlCaptionEnd = L"\r\n</caption>\r\n";
inline const std::wstring HtmlRowBegin = L"\r\n<tr>\r\n";
inline const std::wstring HtmlRowEnd = L"\r\n</tr>\r\n";
inline const std::wstring HtmlHeadCell = L"\r\n<th>\r\n";
inline const std::wstring HtmlHeadCellLeft = L"\r\n<th align=left>\r\n";
inline const std::wstring HtmlHeadCellCenter = L"\r\n<th align=center>\r\n";
inline const std::wstring HtmlHeadCellRight = L"\r\n<th align=right>\r\n";
inline const std::wstring HtmlHeadCellEnd = L"\r\n</th>\r\n";
inline const std::wstring HtmlCell = L"<td>";
inline const std::wstring HtmlCellLeft = L"<td align=left>";
inline const std::wstring HtmlCellCenter = L"<td align=center>";
inline const std::wstring HtmlCellRight = L"<td align=right>";
inline const std::wstring HtmlCellEnd = L"</td>\r\n";
inline const std::wstring HtmlEmptyCell = L"<td>&#160;</td>";
inline const std::wstring HtmlEmptyHeadCell = L"<th>&#160;</th>";

// Line break, rule, inline tags.
inline const std::wstring HtmlBreak = L"\r\n<br>\r\n";
inline const std::wstring HtmlRule = L"\r\n<hr>\r\n";
inline const std::wstring HtmlBold = L"<b>";
inline const std::wstring HtmlBoldEnd = L"</b>";
inline const std::wstring HtmlItalic = L"<i>";
inline const std::wstring HtmlItalicEnd = L"</i>";
inline const std::wstring HtmlTeletype = L"<tt>";
inline const std::wstring HtmlTeletypeEnd = L"</tt>";
inline const std::wstring HtmlSup = L"<sup>";
inline const std::wstring HtmlSupEnd = L"</sup>";
inline const std::wstring HtmlSub = L"<sub>";
inline const std::wstring HtmlSubEnd = L"</sub>";
inline const std::wstring HtmlAnchor = L"<a>";
inline const std::wstring HtmlAnchorEnd = L"</a>";
inline const std::wstring HtmlUnderline = L"<u>";
inline const std::wstring HtmlUnderlineEnd = L"</u>";

// Decimal character references, never the character itself.
inline const std::wstring HtmlCopySign = L"&#169;";
inline const std::wstring HtmlPlusMinus = L"&#177;";
inline const std::wstring HtmlAlpha = L"&#945;";
inline const std::wstring HtmlBeta = L"&#946;";
inline const std::wstring HtmlGamma = L"&#947;";
inline const std::wstring HtmlDelta = L"&#948;";
inline const std::wstring HtmlEpsilon = L"&#949;";
inline const std::wstring HtmlZeta = L"&#950;";
inline const std::wstring HtmlEta = L"&#951;";
inline const std::wstring HtmlTheta = L"&#952;";
inline const std::wstring HtmlKappa = L"&#954;";
inline const std::wstring HtmlLambda = L"&#955;";
inline const std::wstring HtmlMu = L"&#956;";
inline const std::wstring HtmlNu = L"&#957;";
inline const std::wstring HtmlXi = L"&#958;";
inline const std::wstring HtmlPi = L"&#960;";
inline const std::wstring HtmlRho = L"&#961;";
inline const std::wstring HtmlSigma = L"&#963;";
inline const std::wstring HtmlTau = L"&#964;";
inline const std::wstring HtmlPhi = L"&#966;";
inline const std::wstring HtmlCapitalPhi = L"&#934;";
inline const std::wstring HtmlPsi = L"&#968;";
inline const std::wstring HtmlOmega = L"&#969;";
inline const std::wstring HtmlThetaSymbol = L"&#977;";
inline const std::wstring HtmlLessEqual = L"&#8804;";
inline const std::wstring HtmlGreaterEqual = L"&#8805;";
inline const std::wstring HtmlNotEqual = L"&#8800;";
inline const std::wstring HtmlEmptySet = L"&#8709;";
inline const std::wstring HtmlSquareRoot = L"&#8730;";
inline const std::wstring HtmlSquared = L"&#178;";
inline const std::wstring HtmlCubed = L"&#179;";
inline const std::wstring HtmlMicro = L"&#181;";
inline const std::wstring HtmlApprox = L"&#8776;";
inline const std::wstring HtmlProduct = L"&#8719;";
inline const std::wstring HtmlSum = L"&#8721;";
inline const std::wstring HtmlIntegral = L"&#8747;";
inline const std::wstring HtmlPerMille = L"&#8240;";
inline const std::wstring HtmlCheckMark = L"&#10003;";
inline const std::wstring HtmlHeavyCheckMark = L"&#10004;";
inline const std::wstring HtmlBallotX = L"&#10007;";
inline const std::wstring HtmlHeavyBallotX = L"&#10008;";
