// Saving and loading games: the save file of 106 lines, written whole or not at all, and read
// whole into storage of its own before it replaces the running game.
//
// The file, in CP932 with CR LF line ends:
//   1      "v1.00" (read back as any text)
//   2      PlayerName, the whole line
//   3      Years,Month,MonthTick
//   4      Budget, a decimal number that reads back to the same double
//   5      RewardFlags(0..50), two hexadecimal digits each
//   6..106 map column x on line 6 + x: for y = 0..100 CellType(x, y) then CellSub(x, y), two
//          hexadecimal digits each (the low byte of the 16-bit value), 404 characters
#include "ui/save_load.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/toolkit.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "rules/town_totals.h"
#include "state/ini_text.h"
#include "state/lenient_number.h"
#include "state/module_state.h"
#include "ui/assistant.h"
#include "ui/cls_dialog.h"
#include "ui/frm_main.h"
#include "ui/status_panel.h"
#include "ui/tool_menus.h"
#include "view/map_drawing.h"

namespace {

const std::string Crlf = "\r\n";
constexpr int SaveLineCount = 106;
constexpr int FirstMapLine = 6;
// No line of a sound file comes near this; a longer one (a file of zeros, a picture) is refused.
constexpr size_t MaxLineBytes = 1u << 20;
// Far above the largest file the game writes (a name of MaxLineBytes and 41 KB of map); a
// larger file is not read at all.
constexpr size_t MaxSaveFileBytes = size_t{8} << 20;

const std::string SaveFilter = std::string("ヴェルボゲームデータ(*.QfN)") + '\0' + "*.QfN";
const char* const LoadDialogFlags = "2588676";
const char* const SaveDialogFlags = "2588678";

enum class ReadOutcome { Read, CannotOpen, Malformed };

// ".QfN" appended unless the path already ends in the extension in any case. The extension is
// ASCII, so comparing the last four bytes is comparing the last four characters.
std::string WithSaveExtension(const std::string& path) {
    if (path.size() >= 4) {
        std::string tail = path.substr(path.size() - 4);
        for (char& c : tail)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (tail == ".qfn") return path;
    }
    return path + ".QfN";
}

void AppendHexPair(std::string& out, int16_t value) {
    static const char digits[] = "0123456789ABCDEF";
    unsigned byte = static_cast<uint16_t>(value) & 0xFFu;
    out.push_back(digits[byte >> 4]);
    out.push_back(digits[byte & 0xFu]);
}

// The mayor's name as it goes into line 2, or false when the line could not bring it back
// unchanged: a character CP932 lacks, a line break, or a name longer than any line a load reads.
bool NameLine(const std::string& name, std::string& line) {
    bool fits = true;
    line = Utf8ToAnsi(name, &fits);
    return fits && line.find_first_of("\r\n") == std::string::npos && line.size() <= MaxLineBytes;
}

// The 106 lines of the running game; false (nothing built) when the name cannot be written.
bool SaveFileBytes(std::string& out) {
    std::string name;
    if (!NameLine(G.PlayerName, name)) return false;
    out.clear();
    out.reserve(static_cast<size_t>(SaveLineCount) * 406 + name.size());
    out += "v1.00" + Crlf;
    out += name + Crlf;
    out += std::to_string(G.Years) + "," + std::to_string(G.Month) + "," + std::to_string(G.MonthTick) + Crlf;
    // The shortest fixed-point text that reads back to the same double, free of the user's
    // locale: the game's whole-number budgets come out as plain digits.
    char budget[400];
    auto written = std::to_chars(budget, budget + sizeof budget, G.Budget, std::chars_format::fixed);
    out.append(budget, written.ec == std::errc() ? written.ptr : budget);
    out += Crlf;
    for (int16_t flag : G.RewardFlags) AppendHexPair(out, flag);
    out += Crlf;
    for (int x = 0; x < MapArraySize; ++x) {
        for (int y = 0; y < MapArraySize; ++y) {
            AppendHexPair(out, G.CellType(x, y));
            AppendHexPair(out, G.CellSub(x, y));
        }
        out += Crlf;
    }
    return true;
}

// The first 106 lines of the bytes, without their CR LF or LF ends; a last line without an end
// counts. False when there are fewer, or a line is longer than any line a save holds.
bool SplitSaveLines(std::string_view bytes, std::vector<std::string_view>& lines) {
    lines.clear();
    size_t pos = 0;
    while (static_cast<int>(lines.size()) < SaveLineCount && pos < bytes.size()) {
        size_t lf = bytes.find('\n', pos);
        std::string_view line = bytes.substr(pos, lf == std::string_view::npos ? std::string_view::npos : lf - pos);
        pos = lf == std::string_view::npos ? bytes.size() : lf + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A line may hold MaxLineBytes before its CR, as long as the longest name the writer takes.
        if (line.size() > MaxLineBytes) return false;
        lines.push_back(line);
    }
    return static_cast<int>(lines.size()) == SaveLineCount;
}

// A finite decimal number with blanks around it and nothing else, read without the user's locale.
bool ReadDecimal(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan".
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return false;
    const char* end = text.data() + text.size();
    auto read = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(value)) return false;
    if (negative) value = -value;
    return true;
}

// Three comma-separated numbers, each rounded half to even into the 16-bit range.
bool ReadCalendar(std::string_view line, SavedGame& game) {
    int16_t* targets[3] = {&game.Years, &game.Month, &game.MonthTick};
    for (int i = 0; i < 3; ++i) {
        size_t comma = line.find(',');
        if ((comma == std::string_view::npos) != (i == 2)) return false;
        double value = 0;
        if (!ReadDecimal(line.substr(0, comma), value)) return false;
        value = RoundHalfEven(value);
        if (value < -32768.0 || value > 32767.0) return false;
        *targets[i] = static_cast<int16_t>(value);
        if (comma != std::string_view::npos) line.remove_prefix(comma + 1);
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The pair of characters at `pos` read as hexadecimal: the digits from its start, 0 when there
// are none, and 0 for a pair past the end of the line.
int16_t HexPairAt(std::string_view line, size_t pos) {
    int16_t value = 0;
    for (size_t k = pos; k < pos + 2 && k < line.size(); ++k) {
        int digit = HexDigit(line[k]);
        if (digit < 0) break;
        value = static_cast<int16_t>(value * 16 + digit);
    }
    return value;
}

// Only a regular file of at most MaxSaveFileBytes is read: a device or a pipe can neither hang
// nor flood the load.
ReadOutcome ReadSaveFile(const std::string& path, SavedGame& game) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes, MaxSaveFileBytes)) return ReadOutcome::CannotOpen;
    return ReadSavedGame(bytes, game) ? ReadOutcome::Read : ReadOutcome::Malformed;
}

clsDialog GameFileDialog(const char* flags, const char* title) {
    clsDialog dialog;
    dialog.FilterPattern = SaveFilter;
    dialog.DefaultFolder = ProgramFolder();
    dialog.SelectFlags = flags;
    dialog.SelectTitle = title;
    return dialog;
}

bool AskOverwrite(const std::string& path) {
    std::string text = FileNameOf(path) + Crlf + "データを上書きしますか？" + Crlf + "今までのデータは消えてしまいます。";
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, "データの上書き確認") == MsgResult::Yes;
}

const char* const NameRefusal = "市長さんのお名前に保存できない文字があるため、\r\nデータを保存できませんでした。";

}  // namespace

bool ReadSavedGame(std::string_view bytes, SavedGame& game) {
    std::vector<std::string_view> lines;
    if (!SplitSaveLines(bytes, lines)) return false;
    // Line 1, the version, is not used. A CR inside the name line would keep the game from ever
    // being saved again (the name could not be written back): it reads as a blank, as the
    // settings writer writes line breaks.
    std::string name(lines[1]);
    std::replace(name.begin(), name.end(), '\r', ' ');
    std::replace(name.begin(), name.end(), '\n', ' ');
    game.PlayerName = AnsiToUtf8(name);
    if (!ReadCalendar(lines[2], game)) return false;
    if (!ReadDecimal(lines[3], game.Budget)) return false;
    for (size_t i = 0; i < game.RewardFlags.size(); ++i) game.RewardFlags[i] = HexPairAt(lines[4], 2 * i);
    for (int x = 0; x < MapArraySize; ++x) {
        std::string_view column = lines[static_cast<size_t>(FirstMapLine - 1 + x)];
        for (int y = 0; y < MapArraySize; ++y) {
            size_t at = 4 * static_cast<size_t>(y);
            game.CellType(x, y) = HexPairAt(column, at);
            game.CellSub(x, y) = HexPairAt(column, at + 2);
        }
    }
    return true;
}

void LoadGame() {
    FrmMain& main = frmMain();
    if (main.TMC.Enabled() &&
        MsgBox("今までゲームを中止します。", MsgButtons::YesNo, MsgIcon::Information, "VELBO") != MsgResult::Yes)
        return;

    clsDialog dialog = GameFileDialog(LoadDialogFlags, "ヴェルボ：続きから");
    std::string chosen = dialog.OpenFile(main);
    if (chosen.empty()) return;
    std::string path = WithSaveExtension(chosen);

    // Nothing of the running game (or the title screen) changes unless the whole file is sound.
    auto game = std::make_unique<SavedGame>();
    switch (ReadSaveFile(path, *game)) {
    case ReadOutcome::CannotOpen:
        ShowMessage(FileNameOf(path) + Crlf + "このファイルを開けませんでした。");
        return;
    case ReadOutcome::Malformed:
        ShowMessage(FileNameOf(path) + Crlf + "ゲームデータとして読めませんでした。");
        return;
    case ReadOutcome::Read:
        break;
    }

    G.SaveFilePath = path;
    G.PlayerName = std::move(game->PlayerName);
    G.Years = game->Years;
    G.Month = game->Month;
    G.MonthTick = game->MonthTick;
    G.Budget = game->Budget;
    G.RewardFlags = game->RewardFlags;
    G.CellType = game->CellType;
    G.CellSub = game->CellSub;

    // What the file does not hold starts afresh, in this order.
    RefreshSpecialMenu(0);
    G.GrowthGate = 0.1f;
    G.Population = G.Pollution = G.Crime = G.FireRisk = G.Technology = G.Culture = 0;
    G.Rating = 0;
    G.ViewX = 32;
    G.ViewY = 37;
    RecountTotals();
    DrawMapAll();
    G.ScrollDirection = ScrollNone;
    G.ToolId = 7;
    ShowToolInfo();
    main.TMC.SetEnabled(true);
    main.SetMenusLocked(0);
    main.InfoMode = InfoNone;

    ShowMessage(G.PlayerName + "市長" + Crlf + "おかえりなさい。ゆっくり、休むことはできましたか？");
}

void SaveGame(int16_t Overwrite) {
    FrmMain& main = frmMain();
    if (!main.TMC.Enabled()) return;
    ShowMessage("たまには、ゆっくり休んでください。");

    std::string name;
    if (!NameLine(G.PlayerName, name)) {
        ShowMessage(NameRefusal);
        return;
    }

    std::string path;
    if (Overwrite != 0 && !G.SaveFilePath.empty()) {
        if (!AskOverwrite(G.SaveFilePath)) return;
        path = WithSaveExtension(G.SaveFilePath);
    } else {
        clsDialog dialog = GameFileDialog(SaveDialogFlags, "ヴェルボ：データ保存");
        std::string chosen = dialog.SaveFile(main);
        if (chosen.empty()) return;
        path = WithSaveExtension(chosen);
        // The dialog asked only about the name as typed; the longer name may be a file too.
        if (path != chosen && FileExists(path) && !AskOverwrite(path)) return;
    }

    // Written from the state of the moment the dialog closed; the game kept ticking behind it.
    std::string bytes;
    if (!SaveFileBytes(bytes)) {
        ShowMessage(NameRefusal);
        return;
    }
    if (!WriteFileAtomic(path, bytes)) {
        ShowMessage(FileNameOf(path) + Crlf + "データを保存できませんでした。");
        return;
    }
    G.SaveFilePath = path;
    ShowMessage("今までのことは、ワタシが責任を持って、" + Crlf + "記録しておきました。");
}
