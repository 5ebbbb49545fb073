#include "platform/text.h"

int32_t CreateFontIndirectA(const LOGFONTA&) { return 0; }
bool DeleteObject(int32_t) { return false; }
int32_t SelectObject(HDC, int32_t) { return 0; }
int32_t LiveFontCount() { return 0; }
bool TextOutA(HDC, int32_t, int32_t, const char*, int32_t) { return false; }
bool GetCharABCWidthsA(HDC, uint32_t, uint32_t, ABC*) { return false; }
int32_t DrawTextA(HDC, const char*, int32_t, const RECT&, uint32_t) { return 0; }
