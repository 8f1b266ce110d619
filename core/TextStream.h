// UTF-16 text files: the conversion facet that makes the wide file streams read and write UTF-16LE code
// units, the one opener every reader and writer uses, the line and keyword helpers, and the 8-bit
// conversions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <fstream>
#include <iosfwd>
#include <limits>
#include <locale>
#include <optional>
#include <string>

// Converts between wchar_t (32 bits here) and UTF-16LE code units: two bytes each, low byte first; characters
// above U+FFFF as surrogate pairs, and a pair read back as one character. An unpaired surrogate passes
// through as its own code unit, so every text written reads back as written; a value beyond U+10FFFF is
// written as U+FFFD. Input ending in the middle of a unit or of a pair is incomplete: the stream fails there.
class Simple_codecvt : public std::codecvt<wchar_t, char, std::mbstate_t> {
public:
    explicit Simple_codecvt(std::size_t refs = 0) : std::codecvt<wchar_t, char, std::mbstate_t>(refs) {}

protected:
    result do_out(state_type& state, const intern_type* from, const intern_type* fromEnd,
                  const intern_type*& fromNext, extern_type* to, extern_type* toEnd,
                  extern_type*& toNext) const override;
    result do_in(state_type& state, const extern_type* from, const extern_type* fromEnd,
                 const extern_type*& fromNext, intern_type* to, intern_type* toEnd,
                 intern_type*& toNext) const override;
    result do_unshift(state_type& state, extern_type* to, extern_type* toEnd,
                      extern_type*& toNext) const override;
    // 0: a character takes two or four bytes, so positions are not a fixed multiple of characters.
    int do_encoding() const noexcept override;
    bool do_always_noconv() const noexcept override;
    int do_length(state_type& state, const extern_type* from, const extern_type* end,
                  std::size_t max) const override;
    int do_max_length() const noexcept override;
};

// The classic "C" locale (decimal point, no grouping) carrying a new Simple_codecvt, which it owns.
std::locale Utf16FileLocale();

// Opens path (UTF-8 on the system side) as a UTF-16 text file: binary mode is added to mode and the stream is
// imbued with Utf16FileLocale before opening, so numbers use the decimal point whatever the global locale.
// True when the file is open; a stream that is open already, and a path that names anything but a regular
// file (a folder, a pipe, a device), are refused and fail the stream.
bool OpenUtf16File(std::wifstream& stream, const std::wstring& path, std::ios::openmode mode = std::ios::in);
bool OpenUtf16File(std::wofstream& stream, const std::wstring& path,
                   std::ios::openmode mode = std::ios::out | std::ios::trunc);
bool OpenUtf16File(std::wfstream& stream, const std::wstring& path, std::ios::openmode mode);

// The bytes that a stream with Simple_codecvt writes for text.
std::string EncodeUtf16(const std::wstring& text);

// The largest text file the program reads, in bytes. A text is held whole in memory, four bytes a character,
// and the objects read from it come on top: a document of this size already takes several gigabytes.
constexpr std::uintmax_t MaxTextFileBytes = 0x7fffffff;

enum class TextFileRead { Read, NotOpened, TooLarge };

// The whole text of the UTF-16 file at path, read once, a leading byte-order mark dropped; a text cut inside
// a code unit keeps what came before the cut. NotOpened when the file cannot be opened (OpenUtf16File);
// TooLarge, nothing read, for a file of more than MaxTextFileBytes bytes.
TextFileRead ReadUtf16File(const std::wstring& path, std::wstring& text);
// The same, telling the user why a file was not read (ReportFileAccessError, or that it is too large); true
// when it was read.
bool ReadUtf16FileReporting(const std::wstring& path, std::wstring& text);

// What the first bytes of a file tell, read without the rest of it.
struct TextFileStart {
    std::uintmax_t size = 0; // of the whole file, in bytes
    // UTF-16: a byte-order mark, or a zero byte, which no 8-bit text holds (a UTF-16 text has one in every
    // unit of Latin text).
    bool utf16 = false;
    // UTF-16 whose first units are text: no NUL and no other control character but tab, line feed and CR.
    bool utf16Text = false;
    // UTF-16 whose first word, after a byte-order mark, is "Unicode" (IsUnicodeDataFile).
    bool unicodeMarker = false;
};
// The number of bytes that ReadTextFileStart looks at.
constexpr std::size_t TextFileStartBytes = 512;
// False when the file cannot be opened (OpenUtf16File's rules).
bool ReadTextFileStart(const std::wstring& path, TextFileStart& start);

// The longest line ReadLine takes, in UTF-16 code units up to the LF, the CR included.
constexpr std::size_t ReadLineMaxUnits = 510;

// The next line without its LF (which is taken from the stream) and without any CR. A line longer than
// ReadLineMaxUnits gives its first units, never splitting a surrogate pair, and fails the stream. At the end
// of the stream it gives the empty text and fails the stream, like std::getline.
std::wstring ReadLine(std::wistream& in);

// The longest text, in UTF-16 code units, that a line of its own holds so that ReadLine reads it back whole
// (the reader's limit counts the CR of the line end): what every text the document file writes on a line of
// its own keeps, and so what the edits of such texts take.
constexpr std::size_t MaxLineTextUnits = ReadLineMaxUnits - 1;

// The longest leading part of text that fits in maxUnits UTF-16 code units, never splitting a character.
std::wstring FitToUtf16Units(const std::wstring& text, std::size_t maxUnits = MaxLineTextUnits);
// text as a line of its own that ReadLine takes back whole: line breaks become blanks, and the text is cut to
// MaxLineTextUnits.
std::wstring LineText(const std::wstring& text);

// The start of a word, in characters, that a damage message quotes.
constexpr std::size_t QuotedWordLength = 24;

// The whole of word as one number under the classic locale; false when word holds anything else.
bool WordAsNumber(const std::wstring& word, int& value);
bool WordAsNumber(const std::wstring& word, double& value);

// Where a damage message places a record: "record 1 of 2 of section [TEXT]" for the index 0.
std::wstring RecordOfSection(long long index, long long count, const std::wstring& section);

// Damage that the reader of a record passes over is noted on its stream for the reader of the section, which
// tells it: a text cut to a line's length (ReadLineCut), values left on a line after those the record reads
// (EndRecordLine). This gives the damage noted since the last call, told of where ("record 1 of 2 of section
// [TEXT]", "section [PROJECT]"), and clears the notes; empty when none.
std::wstring TakePassedOverDamage(std::wistream& in, const std::wstring& where);

// The next line as ReadLine gives it; a line longer than ReadLineMaxUnits gives its first MaxLineTextUnits,
// its rest is dropped and the cut noted on the stream, which stays good.
std::wstring ReadLineCut(std::wistream& in);
// Takes the rest of the current line; a word on it, when strict (a file whose lines hold exactly the values
// read), is noted on the stream.
void EndRecordLine(std::wistream& in, bool strict);

// What a section search needs of a line: its first word, kept up to maxWord + 1 units (enough to tell it from
// every word of up to maxWord units), and how many words the line holds: 0, 1, or 2 for two or more.
struct LineHead {
    std::wstring firstWord;
    int words = 0;
};

// Takes the next line from the stream whatever its length (the rest of a long line is dropped, never stored)
// and describes it in head. False, the stream at its end, when no character is left.
bool ReadLineHead(std::wistream& in, LineHead& head, std::size_t maxWord);

// How a section header is told: by a line that holds only its name (the document file), or by the first word
// of a line (the catalogues, whose header lines carry a comment after the name).
enum class HeaderMatch { WholeLine, FirstWord };
enum class SectionSeek { Found, End, EndOfText };

// What a section search passed before it stopped: whether a line that is not blank, and the first line that
// reads like a section header (one word in square brackets, of at most 64 characters), if any.
struct PassedLines {
    bool content = false;
    std::wstring header;
};

// Reads lines from the stream's position on until the header of name (the stream then stands after the
// header line), a line holding only "[END]", or the end of the text. Lines of any length are passed over.
// passed, when given, tells what lay between the start and the stop.
SectionSeek SeekSectionHeader(std::wistream& in, const std::wstring& name, HeaderMatch match,
                              PassedLines* passed = nullptr);

// Reads a count that stands alone on its line: white space (line ends too) before it, a decimal number, then
// nothing but blanks up to the line end, which is taken. Any other text after the number fails the stream.
bool ReadCountLine(std::wistream& in, long long& count);

// The damage of a section search for name that stopped at stop after passing a header line of another
// section: that header stands before the section, or in its place; empty when no header was passed or the
// text ended.
std::wstring PassedHeaderDamage(SectionSeek stop, const PassedLines& passed, const std::wstring& name);

// The damage of records left unread before the next header: the count of section said fewer than it holds.
std::wstring SurplusRecordsDamage(const std::wstring& section);

// The searches below take a stream whose buffer is a file buffer that is not open as "no file open" and give
// false; other streams (string streams) count as open. Each search starts at the beginning of the stream
// unless the stream has failed: a search that ran to the end without success leaves it failed, and every
// later search gives false until the caller clears the stream. Words are white-space separated and compared
// exactly.

// Finds keyword as a word, then reads n + 1 lines with ReadLine (the rest of the keyword's line and n lines
// after it). False at the end of the stream, on a read error or once the word "EOF" has been read.
bool SkipToKeyword(std::wistream& in, const std::wstring& keyword, int n);
// The same search, for the DXF import.
bool SkipToDxfKeyword(std::wistream& in, const std::wstring& keyword, int n);

// Finds word as a word; no stop at "EOF".
bool FindWord(std::wistream& in, const std::wstring& word);
bool FindWordNarrow(std::istream& in, const std::string& word);

// True when "HEADER", "TABLES", "ENTITIES" and "EOF" all occur, in any order.
bool IsDxfFile(std::wistream& in);
bool IsDxfFileNarrow(std::istream& in);

// name as one word: every white-space character becomes "_", an empty name becomes emptyName. The readers
// of the document file take names word by word, so a blank inside a name would shift every later value.
std::wstring FileWord(const std::wstring& name, const wchar_t* emptyName);

// Reads the first word; true when it is exactly "Unicode", the first word of a UTF-16 document.
bool IsUnicodeDataFile(std::wistream& in);

// Whether the number just read is a whole word: the stream stands at white space or at the end of its text.
// Otherwise ("1.5" read as an integer, "1e300" as a count, "1.5x" as a real) the stream fails.
bool EndsWord(std::wistream& in);

// Reads an integer written as a whole word, decimal digits after an optional sign, into value; any other word
// and a value outside low to high fail the stream. value changes only on success.
bool ReadFileInt(std::wistream& in, int& value, int low = std::numeric_limits<int>::min(),
                 int high = std::numeric_limits<int>::max());

// Reads a flag written as 0 or 1 into flag; any other word fails the stream. flag changes only on success.
bool ReadFlag(std::wistream& in, bool& flag);

// The largest magnitude of a real number that the document file and the catalogues hold. Values within it
// stay finite through the sums, differences and products of two that the drawing and the model form of them.
inline constexpr double MaxFileReal = 1e100;
// Whether value is finite and at most MaxFileReal in magnitude.
bool IsFileReal(double value);
// Reads a real number written as a whole word into value; another word, and a number that IsFileReal
// refuses, fail the stream. value changes only on success.
bool ReadFileReal(std::wistream& in, double& value);

// How the reader of a section takes its real numbers: the records' readers refuse one that IsFileReal
// refuses (ReadFileReal); the readers of the settings sections take any finite number.
enum class FileRealRule { Bounded, Finite };

// A real number that the reader of its section refuses: the text it is written as, the section's header
// (empty before a section is named) and the rule that refuses it.
struct UnkeptReal {
    std::wstring text;
    std::wstring section;
    FileRealRule rule = FileRealRule::Bounded;
};

// Reads each real number written to the streams it watches back from the text it is written as, as the
// readers do, and keeps the first that the rule of its section refuses. A watched stream writes every value
// as before, character for character.
class FileRealCheck {
public:
    // Adds the check to the stream's locale. The stream writes under the rule Bounded until NameSection
    // names its section. The check must outlive the stream's writing.
    void Watch(std::wostream& stream);
    // Keeps value as refused unless an earlier one was kept.
    void Keep(const UnkeptReal& value);
    bool Passed() const { return !refused; }
    // The value kept first; only when the check did not pass.
    const UnkeptReal& First() const { return *refused; }

private:
    std::optional<UnkeptReal> refused;
};

// The reals written to stream from here on belong to the section of header, read under rule; nothing when
// no check watches the stream.
void NameSection(std::wostream& stream, const std::wstring& header,
                 FileRealRule rule = FileRealRule::Bounded);

// The bound of IsFileReal as messages give it: "±1e+100".
std::wstring FileRealBound();
// What a message tells of a refused value: "the value <text> of section <header> lies beyond ±1e+100"
// (Bounded) or "... is not a finite number" (Finite).
std::wstring DescribeUnkeptReal(const UnkeptReal& value);

// Rewrites the 8-bit document at path in the UTF-16 form after copying it, byte for byte and with its mode,
// to path with every ".vmd" replaced by ".old.vmd" (a path without ".vmd" gets no copy here): "Unicode " and
// then the old text, each line ended by CR LF. The rewrite keeps the file's mode and links and never leaves
// it half written. The numeric locale is left at the one of files for the caller, who reads the converted
// file next. Shows the file-access message when the document cannot be read, the copy cannot be written or
// the document cannot be rewritten; false then, and the document is left as it was.
bool ConvertAnsiDocumentToUnicode(const std::wstring& path);

// Writes a UTF-16 copy of the 8-bit file source to target; with convertLineEnds each line end becomes CR LF,
// without it a bare LF. True when the whole copy was written. Reports nothing; restores the numeric locale.
bool CopyAnsiDxfToUnicode(const std::wstring& source, const std::wstring& target, bool convertLineEnds);

// Text in the 8-bit code page, Windows-1252; characters it lacks become '?'.
std::string WideToAnsi(const std::wstring& text);
// Windows-1252 text as wide text; the five bytes that code page leaves undefined become U+0081, U+008D,
// U+008F, U+0090 and U+009D, as on Windows.
std::wstring AnsiToWide(const std::string& text);
// Text of the code page codePage (an iconv name such as "CP1250" or "CP936") as wide text into result; a byte
// that does not decode stands for the character of its value. False, result unchanged, when the code page is
// unknown.
bool CodePageToWide(const std::string& text, const char* codePage, std::wstring& result);
