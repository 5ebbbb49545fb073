// The main window: its controls and menus as the player first sees them, loading, closing, the
// title banner, the menu lock and the about box.
#include "ui/frm_main.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "forms/toolkit.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "state/module_state.h"
#include "view/map_drawing.h"
#include "view/overview.h"
#include "view/text_drawing.h"

#ifndef VELBO_VERSION_MAJOR
#error "the build passes the program's version as VELBO_VERSION_MAJOR, _MINOR and _PATCH"
#endif

namespace {

// Shared by Gothic() for the labels and by the title banner's font, so a change here alters both.
const char* const GothicFace = "ＭＳ ゴシック";
FontSpec Gothic(float points) { return FontSpec{GothicFace, points}; }

constexpr Colour Navy = RGB(0, 0, 128);

// A built-in picture; until it exists the surface stays as it is (blank).
void LoadBuiltIn(Picture& picture, const char* name) {
    // The picture is loaded into a local surface first and handed over only when the load
    // succeeds, so a failed load cannot touch what the caller has already prepared in `picture`.
    Surface s;
    if (LoadEmbeddedPicture(name, s)) picture.SetPicture(std::move(s));
}

void Place(Control& c, int32_t left, int32_t top, int32_t width, int32_t height) { c.Move(left, top, width, height); }

// Makes the label `index` of `group`, dresses it and puts it on the window. With a frame, left and
// top count from the frame's corner; with a null frame they count from the window's. The returned
// reference lets the caller change alignment, border or colour afterwards.
Label& AddLabel(FrmMain& f, ControlArray<Label>& group, int16_t index, Frame* frame, int32_t left, int32_t top,
                int32_t width, int32_t height, const FontSpec& font, const std::string& caption) {
    Label& l = group.Add(index);
    Place(l, left, top, width, height);
    // Transparent because labels lie on the balloon and the status panel, whose fill has to show
    // through.
    l.SetTransparent(true);
    l.SetFont(font);
    l.SetCaption(caption);
    f.Add(l, frame);
    return l;
}

}  // namespace

// Builds the whole window without loading it. Nothing called from here may go through frmMain(),
// as ShowMessage does: the slot behind frmMain() is still empty until this constructor returns, so
// such a call would start building another window. Code that runs here works on the members
// directly.
FrmMain::FrmMain() : Form("frmMain") {
    SetCaption("Velbo  ～Ashvale～");
    SetClientSize(789, 502);
    SetBorderStyle(FormBorder::Sizable);
    SetKeyPreview(true);
    Surface icon;
    if (LoadEmbeddedPicture("icon.bmp", icon)) SetIcon(std::move(icon));

    BuildControls();
    BuildMenus();

    // Only attached here: Form_Load runs when the window is loaded, not when it is made. `cancel`
    // is passed on by reference, so a value set in Form_QueryUnload would reach the form.
    OnLoad = [this] { Form_Load(); };
    OnQueryUnload = [this](int16_t& cancel, int16_t mode) { Form_QueryUnload(cancel, mode); };
    OnKeyDown = [this](int16_t key, int16_t shift) { Form_KeyDown(key, shift); };
    OnKeyUp = [this](int16_t key, int16_t shift) { Form_KeyUp(key, shift); };
}

void FrmMain::BuildControls() {
    // Added back to front: what is added later lies above.
    Place(MapArea, 8, 0, 544, 305);
    MapArea.SetBorderStyle(BorderStyle::Single);
    MapArea.SetBackColor(ColourBlack);
    MapArea.Cls();
    MapArea.OnMouseDown = [this](int16_t b, int16_t s, float x, float y) { MapArea_MouseDown(b, s, x, y); };
    MapArea.OnMouseMove = [this](int16_t b, int16_t s, float x, float y) { MapArea_MouseMove(b, s, x, y); };
    MapArea.OnMouseUp = [this](int16_t b, int16_t s, float x, float y) { MapArea_MouseUp(b, s, x, y); };
    Add(MapArea);

    Place(MapWork, 464, 424, 201, 58);
    MapWork.SetBorderStyle(BorderStyle::Single);
    MapWork.SetBackColor(ColourBlack);
    MapWork.Cls();
    MapWork.SetVisible(false);
    Add(MapWork);

    struct Sheet {
        int16_t index;
        int32_t left;
        int32_t width;
        int32_t height;
        const char* file;
    };
    // The index is the CharArea index the drawing code uses, so rows may move but indexes may not.
    // The faces sheet, 32 wide, holds two 16-pixel faces side by side: AssistantStep takes frame 0
    // from x = 0 and frame 1 from x = 16. The sheets sit at top 800, below the 502-pixel client
    // area, and are hidden as well.
    const Sheet sheets[] = {{0, 64, 576, 496, "sprites.bmp"},
                            {1, 144, 576, 496, "masks.bmp"},
                            {2, 184, 32, 208, "faces.bmp"},
                            {3, 0, 64, 128, "scroll_buttons.bmp"}};
    for (const Sheet& s : sheets) {
        Picture& p = CharArea.Add(s.index);
        Place(p, s.left, 800, s.width, s.height);
        p.SetBackColor(ColourBlack);
        p.Cls();
        p.SetVisible(false);
        p.SetAutoSize(true);
        // Comes after Cls, so a sheet that cannot be loaded stays a blank surface and the window
        // still opens.
        LoadBuiltIn(p, s.file);
        Add(p);
    }

    // The building frame.
    Frame& building = FBOX.Add(0);
    Place(building, 8, 312, 217, 97);
    building.SetCaption("建物");
    building.SetFont(Gothic(9));
    Add(building);
    Place(PicBoard, 8, 16, 90, 74);
    PicBoard.SetBackColor(ColourBlack);
    PicBoard.Cls();
    Add(PicBoard, &building);
    AddLabel(*this, DSP, 20, &building, 104, 40, 81, 17, Gothic(9), "");
    AddLabel(*this, DSP, 21, &building, 104, 56, 81, 17, Gothic(9), "");

    // The command frame: the tool catalogue.
    Frame& command = FBOX.Add(1);
    Place(command, 232, 312, 193, 97);
    command.SetCaption("コマンド");
    command.SetFont(Gothic(9));
    Add(command);
    const char* const headings[] = {"命令", "範囲", "費用", "ｺﾒﾝﾄ"};
    for (int16_t i = 0; i < 4; ++i)
        AddLabel(*this, LBL, static_cast<int16_t>(30 + i), &command, 8, 16 + 16 * i, 57, 17, command.Font(), headings[i]);
    // The values go on after the headings and overlap them: a heading runs from x = 8 to 65, a
    // value starts at 48. Rows are 16 apart, so i = 3 gives DSP(33) at top 64; its height of 25
    // ends at 89, inside the 97-pixel frame.
    for (int16_t i = 0; i < 4; ++i)
        AddLabel(*this, DSP, static_cast<int16_t>(30 + i), &command, 48, 16 + 16 * i, 137, i == 3 ? 25 : 17, Gothic(9), "");

    // The assistant frame: balloon, message line and face.
    Frame& assistant = FBOX.Add(2);
    Place(assistant, 8, 408, 417, 89);
    Add(assistant);
    // The balloon must be added before DSP(98), or it would cover the message.
    Place(Shape1, 8, 16, 321, 65);
    Shape1.SetType(ShapeType::RoundedRectangle);
    Shape1.SetFilled(true);
    Shape1.SetFillColor(ColourWindow);
    Shape1.SetBorderColor(ColourWindowText);
    Add(Shape1, &assistant);
    AddLabel(*this, DSP, 98, &assistant, 16, 24, 305, 49, WindowFont(), "");
    // The border takes one pixel on each side, which leaves the 64 x 64 area that AssistantStep
    // stretches a face onto.
    Place(FaceArea, 336, 16, 66, 66);
    FaceArea.SetBorderStyle(BorderStyle::Single);
    FaceArea.SetBackColor(ColourWindow);
    FaceArea.Cls();
    Add(FaceArea, &assistant);

    // The status panel.
    ImgLogo.Move(560, 0, 224, 120);
    Surface logo;
    if (LoadEmbeddedPicture("logo.bmp", logo)) ImgLogo.SetPicture(std::move(logo));
    Add(ImgLogo);
    AddLabel(*this, LBL, 0, nullptr, 560, 128, 65, 17, Gothic(12), "タウン名");
    Label& town = AddLabel(*this, DSP, 0, nullptr, 632, 128, 153, 17, WindowFont(), "フリータウン");
    town.SetBorderStyle(BorderStyle::Single);
    town.SetAlignment(Alignment::Center);
    // Added ahead of the status rows and DSP(99), which lie inside it; added later, its fill would
    // hide them.
    Place(BOX, 560, 152, 225, 257);
    BOX.SetFilled(true);
    BOX.SetFillColor(ColourWindow);
    BOX.SetBorderColor(ColourWindowText);
    Add(BOX);
    const char* const rows[] = {"就任期間", "人　口", "予　算", "文　化", "技　術", "防　犯", "火　災", "公　害"};
    // Row i stands at top 160 + 24 (i - 1): 160 for i = 1, 328 for i = 8. Heading and value share
    // the index i, while the `rows` table counts from 0.
    for (int16_t i = 1; i <= 8; ++i) {
        Label& heading = AddLabel(*this, LBL, i, nullptr, 568, 160 + 24 * (i - 1), 65, 17, Gothic(12), rows[i - 1]);
        heading.SetAlignment(Alignment::Center);
        heading.SetForeColor(Navy);
        Label& value = AddLabel(*this, DSP, i, nullptr, 640, 160 + 24 * (i - 1), 137, 17, Gothic(12), "*");
        value.SetAlignment(Alignment::Right);
    }
    AddLabel(*this, DSP, 99, nullptr, 568, 384, 209, 17, Gothic(12), "");

    // Every DSP label reports its caption changes with its index. Attached last, so that
    // setting the design captions above fired nothing.
    DSP.ForEach([this](int16_t index, Label& l) { l.OnChange = [this, index] { DSP_Change(index); }; });

    TMC.SetInterval(10);
    // No game runs yet, so the timer starts switched off. TMC_Timer is not attached here either.
    TMC.SetEnabled(false);
    AddTimer(TMC);
}

// Fills each menu from a table and ties its items to one handler per menu, which tells them apart
// by index alone.
void FrmMain::BuildMenus() {
    struct Item {
        // The number the click handler receives, not the position in the menu: in the system menu
        // the tenth item has index 91. Changing it changes what the item does.
        int16_t index;
        const char* caption;
        bool visible;
    };
    auto group = [this](Menu& menu, ControlArray<MenuItem>& items, std::initializer_list<Item> list,
                        void (FrmMain::*handler)(int16_t)) {
        for (const Item& it : list) {
            MenuItem& item = items.Add(it.index);
            item.SetCaption(it.caption);
            item.SetVisible(it.visible);
            // Copied because `it` refers into a list that is gone by the time the player clicks;
            // the closure keeps its own index and handler.
            int16_t index = it.index;
            item.OnClick = [this, handler, index] { (this->*handler)(index); };
            menu.AddItem(item);
        }
    };
    const char* const captions[] = {"ｼｽﾃﾑ(&F)", "区画整備(&E)", "道路整備(&R)", "建設(&B)", "特殊(&S)",
                                    "設定(&P)",  "情報(&V)",     "銀行(&A)",     "ﾍﾙﾌﾟ(&H)"};
    for (int16_t i = 0; i <= 8; ++i) {
        Menu& m = barMenu.Add(i);
        m.SetCaption(captions[i]);
        // Only the system and help menus can be used until SetMenusLocked(0) enables the rest.
        m.SetEnabled(i == 0 || i == 8);
        // Menus 5 and 7 get no items below, but they have to exist because SetMenusLocked walks
        // all indexes from 0 to 8.
        m.SetVisible(i != 5 && i != 7);
    }
    group(barMenu(0), barSystem,
          {{0, "フリーマップ開始", true}, {1, "シナリオ読み込み", false}, {10, "-", true},
           {11, "続きから", true}, {12, "名前をつけて保存", true}, {13, "上書き保存", true},
           {80, "-", true}, {81, "マップ表示", true}, {90, "-", true}, {91, "閉じる", true}},
          &FrmMain::barSystem_Click);
    group(barMenu(1), barPlane,
          {{1, "取り壊し", true}, {10, "-", true}, {11, "商業用地開発", true}, {12, "宅地開発", true},
           {13, "埋め立て", true}, {14, "植林", true}, {15, "貯水池", true}},
          &FrmMain::barPlane_Click);
    group(barMenu(2), barRoad, {{1, "道路", true}, {2, "高速道路", true}}, &FrmMain::barRoad_Click);
    group(barMenu(3), barBuild,
          {{1, "学校-1", true}, {2, "学校-2", true}, {11, "交番", true}, {12, "警察署", false},
           {13, "消防団", true}, {15, "消防署", false}, {20, "-", true}, {21, "個人研究所", true},
           {22, "研究所", true}, {23, "総合研究所", false}, {30, "-", true}, {31, "町工場", true},
           {32, "工場", true}, {33, "ハイテク工場", false}, {40, "-", true}, {41, "町公園", true},
           {42, "市立公園", false}, {43, "国立公園", false}},
          &FrmMain::barBuild_Click);
    // Indexes 1 to 5 match the reward slots RewardMayorsHouse to RewardCastle. All five start
    // hidden, which leaves only item 0 in view.
    group(barMenu(4), barSpecial,
          {{0, "なし", true}, {1, "市長の家", false}, {2, "市長の別荘", false}, {3, "女神像", false},
           {4, "シンボルタワー", false}, {5, "お城", false}},
          &FrmMain::barSpecial_Click);
    group(barMenu(6), barInfo, {{1, "得点", true}, {2, "街の声", true}}, &FrmMain::barInfo_Click);
    group(barMenu(8), barHelp, {{1, "ﾊﾞｰｼﾞｮﾝ", true}}, &FrmMain::barHelp_Click);
    barMenu.ForEach([this](int16_t, Menu& m) { AddMenu(m); });
}

// No earlier state is remembered: unlocking enables all nine menus, including those BuildMenus
// left disabled.
void FrmMain::SetMenusLocked(int16_t Locked) {
    for (int16_t i = 0; i <= 8; ++i) barMenu(i).SetEnabled(Locked == 0);
}

void FrmMain::Form_Load() {
    InitMapView();
    DrawTitleBanner();
}

void FrmMain::DrawTitleBanner() {
    CreateTextFont(64, 128, -30, 0, GothicFace);
    // The font is selected only for this one text, and the handle it replaces is kept so that it
    // can be put back.
    int32_t previous = SelectObject(MapArea.hDC(), G.TextFont);
    DrawShadowText(MapArea, 48, 96, "VELBO", RGB(255, 127, 63), RGB(191, 63, 31), 120);
    // Without this the picture would still hold the font when Form_QueryUnload deletes it.
    SelectObject(MapArea.hDC(), previous);
}

void FrmMain::Form_QueryUnload(int16_t&, int16_t) {
    // The close is never cancelled and nothing asks to save.
    if (OverviewWindowExists()) UnloadOverviewWindow();
    // Zero means that no font was ever made, so there is nothing to delete.
    if (G.TextFont != 0) DeleteObject(G.TextFont);  // TextFont keeps its old value
}

// The doubled line ends make the second and fourth lines empty, and no line end follows the last.
// For 1, 2, 3 the first line reads "Velbo Version 1.2.3".
std::string AboutBoxText(int major, int minor, int revision) {
    const std::string crlf = "\r\n";
    return "Velbo Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision) +
           crlf + crlf + "Special thanks: Tobi Renwick and Mara Quillon" + crlf + crlf +
           "Copyright (C) 2026 the Velbo developers";
}

// The help menu has a single item, so the index is ignored.
void FrmMain::barHelp_Click(int16_t) {
    MsgBox(AboutBoxText(VELBO_VERSION_MAJOR, VELBO_VERSION_MINOR, VELBO_VERSION_PATCH), MsgButtons::Ok,
           MsgIcon::None, "VELBO");
}

namespace {
// The one owner of the main window, shared by frmMain() and ResetMainWindow(). Being local to the
// function, the pointer is set up at the first call, whatever the order in which other globals are
// initialised.
std::unique_ptr<FrmMain>& MainWindowSlot() {
    static std::unique_ptr<FrmMain> window;
    return window;
}
}  // namespace

FrmMain& frmMain() {
    auto& slot = MainWindowSlot();
    // The slot is filled only once the constructor has finished; later calls return the same
    // window.
    if (!slot) slot = std::make_unique<FrmMain>();
    return *slot;
}

// References obtained from frmMain() earlier dangle after this, so callers must fetch the window
// again. With no window made, it does nothing.
void ResetMainWindow() { MainWindowSlot().reset(); }
