// The Info menu's two screens over the map picture: the score and the citizen's voice.
// Both draw on frmMain().MapArea while the game timer is off and the menus are locked; the
// press on the map that closes them (or skips the typing) is the map's mouse handler.
#pragma once

// The score (population / 100 x rating) in large shadowed digits on a white page. Returns as
// soon as the screen is drawn.
void ShowScoreScreen();

// A citizen's face speaking a fixed remark typed out one character per 150 ms, letting the
// window's events run between characters. Returns when the typing has ended (InfoMode is then
// InfoVoice and the whole remark is shown) or the screen was closed during it (InfoMode
// InfoNone, nothing more drawn).
void ShowCitizenVoice();
