// UTF-16 code-unit conversion, the UTF-16 file opener, line and word helpers, and the 8-bit conversions.
#include "core/TextStream.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <string_view>

#include <iconv.h>

#include "core/FileAccessError.h"
#include "core/LanguageText.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Utf8.h"

namespace {

constexpr std::uint32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(std::uint32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::uint32_t UnitAt(const char* p) {
    return static_cast<unsigned char>(p[0]) | static_cast<std::uint32_t>(static_cast<unsigned char>(p[1]))
                                                  << 8;
}

void PutUnit(char*& to, std::uint32_t unit) {
    *to++ = static_cast<char>(unit & 0xFF);
    *to++ = static_cast<char>(unit >> 8);
}

// The character as it is written: a value beyond U+10FFFF as U+FFFD.
std::uint32_t Encodable(wchar_t character) {
    const auto c = static_cast<std::uint32_t>(character);
    return c > 0x10FFFF ? ReplacementCharacter : c;
}

// Puts the code units of an encodable character: one, or a surrogate pair above U+FFFF.
void PutCharacter(char*& to, std::uint32_t c) {
    if (c > 0xFFFF) {
        c -= 0x10000;
        PutUnit(to, 0xD800 + (c >> 10));
        PutUnit(to, 0xDC00 + (c & 0x3FF));
    } else {
        PutUnit(to, c);
    }
}

// The length in bytes of the character at from, and the character; 0 when the bytes up to end do not hold it
// completely. Shared by do_in and do_length so that both count alike.
std::size_t DecodeUnits(const char* from, const char* end, wchar_t& character) {
    if (end - from < 2)
        return 0;
    const std::uint32_t unit = UnitAt(from);
    if (IsHighSurrogate(unit)) {
        if (end - from < 4)
            return 0;
        const std::uint32_t next = UnitAt(from + 2);
        if (IsLowSurrogate(next)) {
            character = static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            return 4;
        }
    }
    character = static_cast<wchar_t>(unit);
    return 2;
}

std::size_t Utf16Units(wchar_t c) {
    return static_cast<std::uint32_t>(c) > 0xFFFF ? 2 : 1;
}

template <class Char> bool HasOpenFile(std::basic_istream<Char>& in) {
    std::basic_streambuf<Char>* buffer = in.rdbuf();
    if (!buffer)
        return false;
    if (auto* file = dynamic_cast<std::basic_filebuf<Char>*>(buffer))
        return file->is_open();
    return true;
}

// Reads words from the start of the stream until one equals word; false at the end, on a read error, or after
// reading stopWord when there is one. seekg does nothing on a failed stream, so a failed search stays failed.
template <class Char>
bool SearchWord(std::basic_istream<Char>& in, const std::basic_string<Char>& word, const Char* stopWord) {
    if (!HasOpenFile(in))
        return false;
    in.seekg(0);
    std::basic_string<Char> read;
    while (in >> read) {
        if (read == word)
            return true;
        if (stopWord && read == stopWord)
            return false;
    }
    return false;
}

template <class Char>
bool HasDxfSections(std::basic_istream<Char>& in,
                    bool (*find)(std::basic_istream<Char>&, const std::basic_string<Char>&)) {
    if (!HasOpenFile(in))
        return false;
    static const char* const words[] = {"HEADER", "TABLES", "ENTITIES", "EOF"};
    bool all = true;
    for (const char* word : words)
        all = find(in, std::basic_string<Char>(word, word + std::char_traits<char>::length(word))) && all;
    return all;
}

template <class Stream>
bool OpenWithCodecvt(Stream& stream, const std::wstring& path, std::ios::openmode mode) {
    // An open stream keeps its file and its facet: changing the facet in the middle of a file would lose its
    // place.
    if (stream.is_open() || path.find(L'\0') != std::wstring::npos) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    // Only regular files: a folder would be offered for conversion, a pipe or a device hold the open up or
    // never end.
    const PathKind kind = KindOfPath(path);
    if (kind != PathKind::Missing && kind != PathKind::Regular) {
        stream.setstate(std::ios::failbit);
        return false;
    }
    stream.imbue(Utf16FileLocale());
    stream.open(ToUtf8(path), mode | std::ios::binary);
    return stream.is_open();
}

// The bytes of a regular file as they stand.
bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
    bytes.clear();
    if (path.find(L'\0') != std::wstring::npos || KindOfPath(path) != PathKind::Regular)
        return false;
    std::ifstream in(ToUtf8(path), std::ios::binary);
    if (!in.is_open())
        return false;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

// 8-bit text as text-mode reading gives it on Windows: each CR LF becomes LF.
std::string WithoutCarriageReturns(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text.push_back(bytes[i]);
    return text;
}

// Writes text unit by unit, each LF as CR LF when convertLineEnds is set.
void WriteConvertingLineEnds(std::wostream& out, const std::wstring& text, bool convertLineEnds) {
    if (!convertLineEnds) {
        out << text;
        return;
    }
    std::size_t start = 0;
    for (std::size_t lf = text.find(L'\n'); lf != std::wstring::npos; lf = text.find(L'\n', start)) {
        out.write(text.data() + start, static_cast<std::streamsize>(lf - start)) << L"\r\n";
        start = lf + 1;
    }
    out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

// One iconv conversion descriptor per thread and direction; invalid when iconv lacks the code page.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (IsValid())
            iconv_close(cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool IsValid() const { return cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as possible; stops at an input that has no mapping (errno EILSEQ) or at the end.
    void Convert(char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        iconv(cd, &in, &inLeft, &out, &outLeft);
    }

private:
    iconv_t cd;
};

constexpr const char* AnsiCodePage = "WINDOWS-1252";

} // namespace

std::codecvt_base::result Simple_codecvt::do_out(state_type&, const intern_type* from,
                                                 const intern_type* fromEnd, const intern_type*& fromNext,
                                                 extern_type* to, extern_type* toEnd,
                                                 extern_type*& toNext) const {
    result r = ok;
    for (; from < fromEnd; ++from) {
        const std::uint32_t c = Encodable(*from);
        if (toEnd - to < (c > 0xFFFF ? 4 : 2)) {
            r = partial;
            break;
        }
        PutCharacter(to, c);
    }
    fromNext = from;
    toNext = to;
    return r;
}

std::codecvt_base::result Simple_codecvt::do_in(state_type&, const extern_type* from,
                                                const extern_type* fromEnd, const extern_type*& fromNext,
                                                intern_type* to, intern_type* toEnd,
                                                intern_type*& toNext) const {
    while (to < toEnd) {
        wchar_t c;
        const std::size_t bytes = DecodeUnits(from, fromEnd, c);
        if (bytes == 0)
            break;
        *to++ = c;
        from += bytes;
    }
    fromNext = from;
    toNext = to;
    return from == fromEnd ? ok : partial;
}

std::codecvt_base::result Simple_codecvt::do_unshift(state_type&, extern_type* to, extern_type*,
                                                     extern_type*& toNext) const {
    toNext = to;
    return noconv;
}

int Simple_codecvt::do_encoding() const noexcept {
    return 0;
}

bool Simple_codecvt::do_always_noconv() const noexcept {
    return false;
}

int Simple_codecvt::do_length(state_type&, const extern_type* from, const extern_type* end,
                              std::size_t max) const {
    const extern_type* p = from;
    for (std::size_t n = 0; n < max; ++n) {
        wchar_t c;
        const std::size_t bytes = DecodeUnits(p, end, c);
        if (bytes == 0)
            break;
        p += bytes;
    }
    return static_cast<int>(p - from);
}

int Simple_codecvt::do_max_length() const noexcept {
    return 4;
}

std::locale Utf16FileLocale() {
    return std::locale(std::locale::classic(), new Simple_codecvt);
}

bool OpenUtf16File(std::wifstream& stream, const std::wstring& path, std::ios::openmode mode) {
    return OpenWithCodecvt(stream, path, mode);
}

bool OpenUtf16File(std::wofstream& stream, const std::wstring& path, std::ios::openmode mode) {
    return OpenWithCodecvt(stream, path, mode);
}

bool OpenUtf16File(std::wfstream& stream, const std::wstring& path, std::ios::openmode mode) {
    return OpenWithCodecvt(stream, path, mode);
}

std::string EncodeUtf16(const std::wstring& text) {
    std::string bytes(text.size() * 4, '\0');
    char* to = bytes.data();
    for (wchar_t c : text)
        PutCharacter(to, Encodable(c));
    bytes.resize(static_cast<std::size_t>(to - bytes.data()));
    return bytes;
}

namespace {
// The size of the regular file at path, or nothing.
bool FileSize(const std::wstring& path, std::uintmax_t& size) {
    std::error_code error;
    size = std::filesystem::file_size(std::filesystem::u8path(ToUtf8(path)), error);
    return !error;
}
} // namespace

TextFileRead ReadUtf16File(const std::wstring& path, std::wstring& text) {
    text.clear();
    std::wifstream in;
    std::uintmax_t size = 0;
    if (!OpenUtf16File(in, path) || !FileSize(path, size))
        return TextFileRead::NotOpened;
    if (size > MaxTextFileBytes)
        return TextFileRead::TooLarge;
    // The file buffer's converted characters, piece by piece, into a text of the file's size: no copy of the
    // whole text is ever made. A text cut inside a code unit ends the conversion there with an exception.
    constexpr std::size_t MaxUnits = MaxTextFileBytes / 2;
    using Traits = std::wistream::traits_type;
    text.reserve(static_cast<std::size_t>(size / 2));
    std::wstreambuf& buffer = *in.rdbuf();
    try {
        while (!Traits::eq_int_type(buffer.sgetc(), Traits::eof())) {
            const auto available = static_cast<std::size_t>(buffer.in_avail());
            const std::size_t at = text.size();
            text.resize(at + available);
            text.resize(at + static_cast<std::size_t>(
                                 buffer.sgetn(text.data() + at, static_cast<std::streamsize>(available))));
            // A file that grows while it is read.
            if (text.size() > MaxUnits) {
                text.clear();
                text.shrink_to_fit();
                return TextFileRead::TooLarge;
            }
        }
    } catch (const std::exception&) {
        // What came before the cut stays.
    }
    if (!text.empty() && text[0] == L'\uFEFF')
        text.erase(0, 1);
    return TextFileRead::Read;
}

bool ReadUtf16FileReporting(const std::wstring& path, std::wstring& text) {
    switch (ReadUtf16File(path, text)) {
    case TextFileRead::Read:
        return true;
    case TextFileRead::NotOpened:
        ReportFileAccessError(path);
        return false;
    case TextFileRead::TooLarge: {
        std::uintmax_t size = 0;
        FileSize(path, size);
        ReportFileTooLarge(path, size, MaxTextFileBytes);
        return false;
    }
    }
    return false;
}

bool ReadTextFileStart(const std::wstring& path, TextFileStart& start) {
    start = TextFileStart();
    if (path.find(L'\0') != std::wstring::npos || KindOfPath(path) != PathKind::Regular ||
        !FileSize(path, start.size))
        return false;
    std::ifstream in(ToUtf8(path), std::ios::binary);
    if (!in.is_open())
        return false;
    char bytes[TextFileStartBytes];
    in.read(bytes, sizeof bytes);
    const auto count = static_cast<std::size_t>(in.gcount());
    const std::string_view head(bytes, count);
    const bool byteOrderMark = head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF");
    start.utf16 = byteOrderMark || head.find('\0') != std::string_view::npos;
    if (!start.utf16 || head.starts_with("\xFE\xFF"))
        return true;
    std::wstring units;
    for (std::size_t i = byteOrderMark ? 2 : 0; i + 1 < count; i += 2)
        units.push_back(static_cast<wchar_t>(UnitAt(bytes + i)));
    start.utf16Text = std::none_of(units.begin(), units.end(), [](wchar_t c) {
        return c < L' ' && c != L'\t' && c != L'\n' && c != L'\r';
    });
    // The first word must end inside the bytes read, or the file with them.
    const std::size_t first = units.find_first_not_of(L" \t\r\n");
    const std::size_t end = first == std::wstring::npos ? first : units.find_first_of(L" \t\r\n", first);
    const bool whole = end != std::wstring::npos || start.size <= count;
    start.unicodeMarker =
        whole && first != std::wstring::npos && units.compare(first, end - first, L"Unicode") == 0;
    return true;
}

std::wstring ReadLine(std::wistream& in) {
    std::wstring line;
    std::ios::iostate state = std::ios::goodbit;
    bool extracted = false;
    const std::wistream::sentry ok(in, true);
    if (ok) {
        try {
            std::wstreambuf& buffer = *in.rdbuf();
            std::size_t units = 0;
            for (;;) {
                const std::wistream::int_type next = buffer.sgetc();
                if (std::wistream::traits_type::eq_int_type(next, std::wistream::traits_type::eof())) {
                    state |= std::ios::eofbit;
                    break;
                }
                const wchar_t c = std::wistream::traits_type::to_char_type(next);
                if (c == L'\n') {
                    buffer.sbumpc();
                    extracted = true;
                    break;
                }
                units += Utf16Units(c);
                if (units > ReadLineMaxUnits) {
                    state |= std::ios::failbit;
                    break;
                }
                line.push_back(c);
                buffer.sbumpc();
                extracted = true;
            }
        } catch (...) {
            state |= std::ios::badbit;
        }
    }
    if (!extracted)
        state |= std::ios::failbit;
    in.setstate(state);
    std::erase(line, L'\r');
    return line;
}

std::wstring FitToUtf16Units(const std::wstring& text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t count = 0;
    for (wchar_t c : text) {
        if (units + Utf16Units(c) > maxUnits)
            break;
        units += Utf16Units(c);
        ++count;
    }
    return text.substr(0, count);
}

std::wstring LineText(const std::wstring& text) {
    std::wstring line = FitToUtf16Units(text);
    std::replace(line.begin(), line.end(), L'\r', L' ');
    std::replace(line.begin(), line.end(), L'\n', L' ');
    return line;
}

namespace {
template <class T> bool WholeWordAs(const std::wstring& word, T& value) {
    std::wistringstream number(word);
    number.imbue(std::locale::classic());
    return static_cast<bool>(number >> value) &&
           std::wistream::traits_type::eq_int_type(number.peek(), std::wistream::traits_type::eof());
}
} // namespace

bool WordAsNumber(const std::wstring& word, int& value) {
    return WholeWordAs(word, value);
}

bool WordAsNumber(const std::wstring& word, double& value) {
    return WholeWordAs(word, value);
}

std::wstring RecordOfSection(long long index, long long count, const std::wstring& section) {
    return L"record " + std::to_wstring(index + 1) + L" of " + std::to_wstring(count) + L" of section " +
           section;
}

namespace {
struct PassedOverNotes {
    bool textCut = false;
    std::wstring valuesLeft;
};

// The notes of a stream live in its word array; a copy of the stream's format starts without any.
void EraseNotes(std::ios_base::event event, std::ios_base& stream, int index) {
    void*& slot = stream.pword(index);
    if (event == std::ios_base::erase_event)
        delete static_cast<PassedOverNotes*>(slot);
    if (event != std::ios_base::imbue_event)
        slot = nullptr;
}

PassedOverNotes& NotesOf(std::wistream& in) {
    static const int index = std::ios_base::xalloc();
    void*& slot = in.pword(index);
    if (!slot) {
        slot = new PassedOverNotes;
        in.register_callback(EraseNotes, index);
    }
    return *static_cast<PassedOverNotes*>(slot);
}
} // namespace

std::wstring TakePassedOverDamage(std::wistream& in, const std::wstring& where) {
    PassedOverNotes& notes = NotesOf(in);
    std::wstring damage;
    if (notes.textCut)
        damage = L"a text of " + where + L" is longer than a line of the file keeps; its first " +
                 std::to_wstring(MaxLineTextUnits) + L" characters are read";
    if (!notes.valuesLeft.empty())
        damage += (damage.empty() ? L"" : L"; ") + where + L" holds values after those it reads (\"" +
                  notes.valuesLeft + L"\")";
    notes = PassedOverNotes();
    return damage;
}

std::wstring ReadLineCut(std::wistream& in) {
    std::wstring line = ReadLine(in);
    // ReadLine fails a line that is too long after its first units; at the end of the text it gives nothing.
    if (!in.fail() || line.empty())
        return line;
    in.clear(in.rdstate() & ~std::ios::failbit);
    in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
    NotesOf(in).textCut = true;
    return FitToUtf16Units(line);
}

void EndRecordLine(std::wistream& in, bool strict) {
    using Traits = std::wistream::traits_type;
    if (!in)
        return;
    std::wstreambuf& buffer = *in.rdbuf();
    std::wstring word;
    bool wordDone = false;
    for (Traits::int_type next = buffer.sbumpc(); !Traits::eq_int_type(next, Traits::eof());
         next = buffer.sbumpc()) {
        const wchar_t c = Traits::to_char_type(next);
        if (c == L'\n')
            break;
        if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f')
            wordDone = wordDone || !word.empty();
        else if (!wordDone && word.size() < QuotedWordLength)
            word.push_back(c);
    }
    if (strict && !word.empty())
        NotesOf(in).valuesLeft = word;
}

bool ReadLineHead(std::wistream& in, LineHead& head, std::size_t maxWord) {
    using Traits = std::wistream::traits_type;
    head = LineHead();
    if (!in)
        return false;
    try {
        std::wstreambuf& buffer = *in.rdbuf();
        if (Traits::eq_int_type(buffer.sgetc(), Traits::eof())) {
            in.setstate(std::ios::eofbit);
            return false;
        }
        bool inWord = false;
        for (;;) {
            const Traits::int_type next = buffer.sbumpc();
            if (Traits::eq_int_type(next, Traits::eof())) {
                in.setstate(std::ios::eofbit);
                break;
            }
            const wchar_t c = Traits::to_char_type(next);
            if (c == L'\n')
                break;
            if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\v' || c == L'\f') {
                inWord = false;
                continue;
            }
            if (!inWord) {
                inWord = true;
                if (head.words < 2)
                    ++head.words;
            }
            if (head.words == 1 && head.firstWord.size() <= maxWord)
                head.firstWord.push_back(c);
        }
    } catch (...) {
        in.setstate(std::ios::badbit);
        return false;
    }
    return true;
}

SectionSeek SeekSectionHeader(std::wistream& in, const std::wstring& name, HeaderMatch match,
                              PassedLines* passed) {
    static const std::wstring End = L"[END]";
    constexpr std::size_t MaxHeader = 64;
    if (passed)
        *passed = PassedLines();
    const std::size_t maxWord = std::max({name.size(), End.size(), passed ? MaxHeader : 0});
    LineHead head;
    while (ReadLineHead(in, head, maxWord)) {
        const bool alone = head.words == 1;
        if (head.firstWord == name && (alone || match == HeaderMatch::FirstWord))
            return SectionSeek::Found;
        if (alone && head.firstWord == End)
            return SectionSeek::End;
        if (!passed || head.words == 0)
            continue;
        passed->content = true;
        const std::wstring& word = head.firstWord;
        if (alone && passed->header.empty() && word.size() > 2 && word.size() <= MaxHeader &&
            word.front() == L'[' && word.back() == L']')
            passed->header = word;
    }
    return SectionSeek::EndOfText;
}

std::wstring PassedHeaderDamage(SectionSeek stop, const PassedLines& passed, const std::wstring& name) {
    if (passed.header.empty() || stop == SectionSeek::EndOfText)
        return {};
    return stop == SectionSeek::Found
               ? passed.header + L" stands before section " + name
               : L"section " + name + L" is missing: " + passed.header + L" stands in its place";
}

std::wstring SurplusRecordsDamage(const std::wstring& section) {
    return L"more records than the count of section " + section + L" says";
}

bool ReadCountLine(std::wistream& in, long long& count) {
    using Traits = std::wistream::traits_type;
    long long value = 0;
    if (!(in >> value))
        return false;
    std::wstreambuf& buffer = *in.rdbuf();
    for (Traits::int_type next = buffer.sgetc(); !Traits::eq_int_type(next, Traits::eof());
         next = buffer.snextc()) {
        const wchar_t c = Traits::to_char_type(next);
        if (c == L'\n') {
            buffer.sbumpc();
            break;
        }
        if (c != L' ' && c != L'\t' && c != L'\r') {
            in.setstate(std::ios::failbit);
            return false;
        }
    }
    count = value;
    return true;
}

bool SkipToKeyword(std::wistream& in, const std::wstring& keyword, int n) {
    if (!SearchWord(in, keyword, L"EOF"))
        return false;
    for (int i = 0; i <= n; ++i)
        ReadLine(in);
    return true;
}

bool SkipToDxfKeyword(std::wistream& in, const std::wstring& keyword, int n) {
    return SkipToKeyword(in, keyword, n);
}

bool FindWord(std::wistream& in, const std::wstring& word) {
    return SearchWord<wchar_t>(in, word, nullptr);
}

bool FindWordNarrow(std::istream& in, const std::string& word) {
    return SearchWord<char>(in, word, nullptr);
}

bool IsDxfFile(std::wistream& in) {
    return HasDxfSections<wchar_t>(in, FindWord);
}

bool IsDxfFileNarrow(std::istream& in) {
    return HasDxfSections<char>(in, FindWordNarrow);
}

std::wstring FileWord(const std::wstring& name, const wchar_t* emptyName) {
    if (name.empty())
        return emptyName;
    // White space as the readers' streams see it: those of the classic locale.
    const std::locale& classic = std::locale::classic();
    std::wstring word = name;
    for (wchar_t& c : word)
        if (std::isspace(c, classic))
            c = L'_';
    return word;
}

bool IsUnicodeDataFile(std::wistream& in) {
    std::wstring word;
    in >> word;
    return word == L"Unicode";
}

bool ConvertAnsiDocumentToUnicode(const std::wstring& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        ReportFileAccessError(path);
        return false;
    }
    SetFileNumericLocale();
    std::wstring backup = path;
    for (std::size_t at = backup.find(L".vmd"); at != std::wstring::npos; at = backup.find(L".vmd", at + 8))
        backup.replace(at, 4, L".old.vmd");
    // The copy is the old file itself, byte for byte and with its mode; a name without ".vmd" has none.
    if (backup != path) {
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::u8path(ToUtf8(path)),
                                   std::filesystem::u8path(ToUtf8(backup)),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            ReportFileError(backup, error.value());
            SetNumericLocale();
            return false;
        }
    }
    std::wostringstream text;
    text << L"Unicode ";
    WriteConvertingLineEnds(text, AnsiToWide(WithoutCarriageReturns(bytes)), true);
    if (const int error = ReplaceFileContents(path, EncodeUtf16(text.str())); error != 0) {
        ReportFileError(path, error);
        SetNumericLocale();
        return false;
    }
    return true;
}

bool CopyAnsiDxfToUnicode(const std::wstring& source, const std::wstring& target, bool convertLineEnds) {
    std::string bytes;
    if (!ReadFileBytes(source, bytes))
        return false;
    SetFileNumericLocale();
    const std::wstring text = AnsiToWide(WithoutCarriageReturns(bytes));
    bool written = false;
    std::wofstream out;
    if (OpenUtf16File(out, target)) {
        WriteConvertingLineEnds(out, text, convertLineEnds);
        out.close();
        written = !out.fail();
    }
    SetNumericLocale();
    return written;
}

std::string WideToAnsi(const std::wstring& text) {
    thread_local Iconv toAnsi(AnsiCodePage, "WCHAR_T");
    std::string result(text.size(), '?');
    if (!toAnsi.IsValid()) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (static_cast<std::uint32_t>(text[i]) < 0x80)
                result[i] = static_cast<char>(text[i]);
        return result;
    }
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(wchar_t);
    char* out = result.data();
    std::size_t outLeft = result.size();
    while (inLeft > 0) {
        toAnsi.Convert(in, inLeft, out, outLeft);
        if (inLeft == 0 || outLeft == 0)
            break;
        // No mapping: the '?' already in place stays.
        in += sizeof(wchar_t);
        inLeft -= sizeof(wchar_t);
        ++out;
        --outLeft;
    }
    result.resize(result.size() - outLeft);
    return result;
}

namespace {
// The text decoded by the converter from; a byte it cannot decode stands for the character of the same value.
std::wstring Decode(Iconv& from, const std::string& text) {
    std::wstring result(text.size(), L'\0');
    if (!from.IsValid()) {
        for (std::size_t i = 0; i < text.size(); ++i)
            result[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
        return result;
    }
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* out = reinterpret_cast<char*>(result.data());
    std::size_t outLeft = result.size() * sizeof(wchar_t);
    while (inLeft > 0) {
        from.Convert(in, inLeft, out, outLeft);
        if (inLeft == 0 || outLeft == 0)
            break;
        const wchar_t undefined = static_cast<unsigned char>(*in);
        std::memcpy(out, &undefined, sizeof undefined);
        ++in;
        --inLeft;
        out += sizeof(wchar_t);
        outLeft -= sizeof(wchar_t);
    }
    result.resize(result.size() - outLeft / sizeof(wchar_t));
    return result;
}
} // namespace

std::wstring AnsiToWide(const std::string& text) {
    thread_local Iconv fromAnsi("WCHAR_T", AnsiCodePage);
    return Decode(fromAnsi, text);
}

bool CodePageToWide(const std::string& text, const char* codePage, std::wstring& result) {
    Iconv from("WCHAR_T", codePage);
    if (!from.IsValid())
        return false;
    result = Decode(from, text);
    return true;
}

bool IsFileReal(double value) {
    return value >= -MaxFileReal && value <= MaxFileReal;
}

bool ReadFileReal(std::wistream& in, double& value) {
    double read = 0.0;
    if (!(in >> read) || !EndsWord(in))
        return false;
    if (!IsFileReal(read)) {
        in.setstate(std::ios::failbit);
        return false;
    }
    value = read;
    return true;
}

namespace {

// The number output of a watched stream: the base formatting, and a look at each real by the check.
class CheckedRealPut : public std::num_put<wchar_t> {
public:
    explicit CheckedRealPut(FileRealCheck& check) : check(check) {}

    void Name(const std::wstring& header, FileRealRule rule) const {
        section = header;
        sectionRule = rule;
    }

protected:
    iter_type do_put(iter_type out, std::ios_base& stream, char_type fill, double value) const override {
        Look(stream, value);
        return std::num_put<wchar_t>::do_put(out, stream, fill, value);
    }
    iter_type do_put(iter_type out, std::ios_base& stream, char_type fill, long double value) const override {
        Look(stream, value);
        return std::num_put<wchar_t>::do_put(out, stream, fill, value);
    }

private:
    template <class Real> void Look(const std::ios_base& stream, Real value) const {
        // A value within half the bound reads back within it in every notation; the others are written and
        // read back here as the stream writes them.
        if (!check.Passed() || std::fabs(value) <= MaxFileReal / 2)
            return;
        std::wostringstream text;
        text.imbue(std::locale::classic());
        text.flags(stream.flags());
        text.precision(stream.precision());
        text << value;
        std::wistringstream back(text.str());
        back.imbue(std::locale::classic());
        double read = 0.0;
        if (!(back >> read) || (sectionRule == FileRealRule::Bounded && !IsFileReal(read)))
            check.Keep({ShortestText(value), section, sectionRule});
    }

    // The value as a message gives it: the shortest text that reads back as the value ("1e+101", "inf").
    template <class Real> static std::wstring ShortestText(Real value) {
        char buffer[64];
        const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::wstring(buffer, written.ptr);
    }

    FileRealCheck& check;
    mutable std::wstring section;
    mutable FileRealRule sectionRule = FileRealRule::Bounded;
};

const CheckedRealPut* CheckOf(const std::wostream& stream) {
    return dynamic_cast<const CheckedRealPut*>(&std::use_facet<std::num_put<wchar_t>>(stream.getloc()));
}

} // namespace

void FileRealCheck::Watch(std::wostream& stream) {
    stream.imbue(std::locale(stream.getloc(), new CheckedRealPut(*this)));
}

void FileRealCheck::Keep(const UnkeptReal& value) {
    if (!refused)
        refused = value;
}

void NameSection(std::wostream& stream, const std::wstring& header, FileRealRule rule) {
    if (const CheckedRealPut* check = CheckOf(stream))
        check->Name(header, rule);
}

std::wstring FileRealBound() {
    std::wostringstream bound;
    bound.imbue(std::locale::classic());
    bound << L'\u00B1' << MaxFileReal;
    return bound.str();
}

std::wstring DescribeUnkeptReal(const UnkeptReal& value) {
    std::wstring text = L"the value " + value.text;
    if (!value.section.empty())
        text += L" of section " + value.section;
    return text + (value.rule == FileRealRule::Bounded ? L" lies beyond " + FileRealBound()
                                                       : std::wstring(L" is not a finite number"));
}

bool EndsWord(std::wistream& in) {
    using Traits = std::wistream::traits_type;
    // White space as the readers' streams see it: that of the classic locale.
    static const std::ctype<wchar_t>& classic = std::use_facet<std::ctype<wchar_t>>(std::locale::classic());
    const Traits::int_type next = in.rdbuf()->sgetc();
    if (Traits::eq_int_type(next, Traits::eof()) ||
        classic.is(std::ctype_base::space, Traits::to_char_type(next)))
        return true;
    in.setstate(std::ios::failbit);
    return false;
}

bool ReadFileInt(std::wistream& in, int& value, int low, int high) {
    int read = 0;
    if (!(in >> read) || !EndsWord(in))
        return false;
    if (read < low || read > high) {
        in.setstate(std::ios::failbit);
        return false;
    }
    value = read;
    return true;
}

bool ReadFlag(std::wistream& in, bool& flag) {
    int value = 0;
    if (!ReadFileInt(in, value, 0, 1))
        return false;
    flag = value == 1;
    return true;
}
