// The score file "Z_Pik.dat": the best score and its holder, two CR LF lines in code page 932.
#include "state/ScoreFile.h"

#include "state/Cp932.h"
#include "state/FileBytes.h"
#include "state/LeadingNumber.h"
#include "state/Numbers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Takes the next line from the front of the bytes. A carriage return ends a line and a line
// feed right behind it is dropped with it; a line feed on its own stays in the line. The last
// line may end at the end of the file. Nothing is returned once every byte has been read.
std::optional<std::string_view> takeLine(std::string_view& bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    const size_t end = bytes.find('\r');
    const std::string_view line = bytes.substr(0, end);
    if (end == std::string_view::npos) {
        bytes = {};
        return line;
    }
    bytes.remove_prefix(end + 1);
    if (bytes.starts_with('\n')) {
        bytes.remove_prefix(1);
    }
    return line;
}

std::optional<ScoreRecord> parseScoreFile(std::string_view bytes) {
    const std::optional<std::string_view> scoreLine = takeLine(bytes);
    const std::optional<std::string_view> nameLine = takeLine(bytes);
    if (!scoreLine || !nameLine) {
        return std::nullopt;
    }
    const std::optional<int32_t> score = leadingNumber(*scoreLine);
    if (!score) {
        return std::nullopt;
    }
    return ScoreRecord{*score, fromCp932(*nameLine)};
}

// Whether the read gives all the reader needs: the whole of a regular file, or the start of a
// longer one in which both lines end.
bool readFarEnough(const FileHead& head) {
    return head.found == FileFound::RegularFile &&
           (head.whole || std::ranges::count(head.bytes, '\r') >= 2);
}

// The reset writes its score as "300" and the name entry as " 850"; both go through here.
bool writeScoreLines(const std::filesystem::path& file, std::string_view scoreLine,
                     std::string_view hiNameUtf8) {
    const std::optional<std::string> name = toCp932(hiNameUtf8);
    if (!name) {
        return false;
    }
    std::string bytes(scoreLine);
    bytes += kLineEnd;
    bytes += *name;
    bytes += kLineEnd;
    return replaceFileBytes(file, bytes);
}

} // namespace

ScoreRecord readScoreFile(const std::filesystem::path& file) {
    const FileHead head = readFileHead(file, kScoreFileReadLimit);
    const bool judged = readFarEnough(head);
    if (judged) {
        if (std::optional<ScoreRecord> record = parseScoreFile(head.bytes)) {
            return *std::move(record);
        }
    }
    // A file found wanting, or none at all, is written anew and whatever it held is lost. Anything
    // else (no plain file, one that cannot be opened, one too long to judge) is left exactly as
    // it is. Either way, and also when the writing fails, the defaults serve.
    if (judged || head.found == FileFound::Nothing) {
        writeScoreLines(file, decimal(kDefaultHiScore), kDefaultHiName);
    }
    return ScoreRecord{kDefaultHiScore, std::string(kDefaultHiName)};
}

bool writeScoreFile(const std::filesystem::path& file, int32_t hiScore,
                    std::string_view hiNameUtf8) {
    return writeScoreLines(file, decimalWithBlank(hiScore), hiNameUtf8);
}
