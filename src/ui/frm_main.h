// The main window frmMain: the map picture, the building, command and assistant frames, the
// status panel, the menus and the game timer, with the window's own fields.
//
// The windows' code and the clock reach the window through frmMain(): frmMain().DSP(98),
// frmMain().TMC.Enabled(), frmMain().barSpecial(3). The rules and the map view below never name
// it: they report through their own interfaces, which ui/town_windows.cpp implements.
// Controls and fields are public members named as the game names them; indexed groups are
// ControlArrays addressed by index (only the listed indexes exist).
//
// The event handlers are members too (Form_Load, MapArea_MouseDown, TMC_Timer, barBuild_Click,
// ...): the window's events call them, and tests call them directly. Each is defined in the
// source file of the topic it belongs to (see the comment at each group below), so that topic's
// owner fills it in there.
#pragma once

#include <cstdint>
#include <string>

#include "forms/control.h"
#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/picture.h"
#include "forms/timer.h"

// InfoMode: which info screen covers the map.
constexpr int16_t InfoNone = 0;
constexpr int16_t InfoScore = 1;
constexpr int16_t InfoVoice = 2;
constexpr int16_t InfoVoiceTyping = -2;
constexpr int16_t InfoVoiceSkip = 1002;

class FrmMain : public Form {
public:
    FrmMain();
    ~FrmMain() override = default;

    // --- Controls --------------------------------------------------------------------------
    Picture MapArea;               // the map view; the banner and info screens draw on it
    Picture MapWork;               // hidden work picture for one-cell redraws
    ControlArray<Picture> CharArea;  // hidden sheets: 0 sprites, 1 masks, 2 faces, 3 scroll buttons
    ControlArray<Frame> FBOX;      // 0 building, 1 command, 2 assistant
    Picture PicBoard;              // preview of the building under the pointer (in FBOX(0))
    Shape Shape1;                  // the speech balloon (in FBOX(2))
    Picture FaceArea;              // the assistant's face, 64 x 64 inside its border (in FBOX(2))
    ImageBox ImgLogo;              // the title logo
    Shape BOX;                     // background of the status panel
    // DSP: 0 town name, 1-8 status values, 20-21 building under the pointer, 30-33 tool
    // catalogue, 98 the assistant's message line, 99 the mayor line.
    ControlArray<Label> DSP;
    // LBL: headings; 0 town name, 1-8 status rows, 30-33 tool catalogue.
    ControlArray<Label> LBL;
    Timer TMC;                     // the game tick, 10 ms; on exactly while a game runs

    // --- Menus -----------------------------------------------------------------------------
    ControlArray<Menu> barMenu;  // 0 System ... 8 Help; 5 and 7 hidden
    ControlArray<MenuItem> barSystem;
    ControlArray<MenuItem> barPlane;
    ControlArray<MenuItem> barRoad;
    ControlArray<MenuItem> barBuild;
    ControlArray<MenuItem> barSpecial;
    ControlArray<MenuItem> barInfo;
    ControlArray<MenuItem> barHelp;

    // --- Fields of the window (0 when the window is made; never saved) ----------------------
    int16_t DragTool = 0;      // the land or road tool a press applied (1..8), or 0
    int32_t LastMouseX = 0;    // last pointer position over MapArea, in pixels
    int32_t LastMouseY = 0;
    int32_t TalkLen = 0;       // mouth movements for the current message
    int32_t TalkPos = 0;       // mouth movements made so far
    int32_t TalkDelaySec = 0;  // seconds after the talk before the next tutorial text
    int16_t InfoMode = 0;      // InfoNone, InfoScore, InfoVoice, InfoVoiceTyping, InfoVoiceSkip
    int32_t FaceFrame = 0;     // the tick's mouth frame: 0 closed, 1 open
    int32_t FaceTick = 0;      // ticks since the last mouth movement, 0..2
    int32_t FaceNextTime = 0;  // tick count after which the next tutorial text may appear

    // --- Procedures of the window (ui/frm_main.cpp) ----------------------------------------
    // Enables (Locked 0) or disables (any other value) barMenu(0) to barMenu(8).
    void SetMenusLocked(int16_t Locked);
    // The tilted "VELBO" on the map picture; the new text font stays in G.TextFont.
    void DrawTitleBanner();

    // --- Event handlers --------------------------------------------------------------------
    // ui/frm_main.cpp
    void Form_Load();
    void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);
    void barHelp_Click(int16_t Index);
    // ui/map_input.cpp: the keys of the window and the mouse on the map picture.
    void Form_KeyDown(int16_t KeyCode, int16_t Shift);
    void Form_KeyUp(int16_t KeyCode, int16_t Shift);
    void MapArea_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void MapArea_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void MapArea_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // ui/assistant.cpp: a change of any DSP caption (the message line starts the talk).
    void DSP_Change(int16_t Index);
    // clock/tick.cpp: the game tick; the start-up joins it to TMC's timer event.
    void TMC_Timer();
    // ui/system_menu.cpp
    void barSystem_Click(int16_t Index);
    // ui/tool_menus.cpp
    void barPlane_Click(int16_t Index);
    void barRoad_Click(int16_t Index);
    void barBuild_Click(int16_t Index);
    void barSpecial_Click(int16_t Index);
    // ui/info_screens.cpp
    void barInfo_Click(int16_t Index);

private:
    void BuildControls();
    void BuildMenus();
};

// The main window. Made (not loaded) at the first call; Main loads and shows it.
FrmMain& frmMain();
// Destroys the main window and its window, running none of its events; the next frmMain()
// makes a fresh one. For tests.
void ResetMainWindow();

// The about box's text for a program version: five lines joined by CR LF.
std::string AboutBoxText(int major, int minor, int revision);
