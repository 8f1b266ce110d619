// Text made safe for the place it is written to in a web page or an XML file: element text and attribute
// values, URLs of local files and their fragments, and string literals of a page's script.
#pragma once

#include <string>

// text with &, <, >, " and ' replaced by character references: it reads as the same text in HTML or XML
// element content and inside an attribute value in either kind of quotes, and never becomes markup. A
// character that XML 1.0 does not admit (a control character other than tab, LF and CR, a surrogate, U+FFFE,
// U+FFFF) becomes U+FFFD, so that an XML file stays well-formed.
std::wstring EscapeMarkup(const std::wstring& text);

// text percent-encoded as a URL part: every character but the unreserved ones (letters A-Z and a-z, digits,
// "-", ".", "_", "~") and those in keep becomes the %XX of its UTF-8 bytes.
std::wstring PercentEncode(const std::wstring& text, const std::wstring& keep = L"");

// The "file://" URL of a local file: the absolute path (a relative one taken from the current folder),
// percent-encoded with its slashes kept, so a blank, "#", "%", "?" or a non-Latin letter of a name stays part
// of the name. A fragment, when not empty, follows after "#", percent-encoded whole.
std::wstring FileUrl(const std::wstring& path, const std::wstring& fragment = L"");

// text as a double-quoted string literal of a page's script, the quotes included: backslash and both quotes
// escaped, line ends and other control characters, "<", ">" and "&" written as \uXXXX, so the literal can
// neither end early nor close the script element around it.
std::wstring ScriptString(const std::wstring& text);
