// The tool menus' catalogue entry in the command frame.
#pragma once

// Shows the row of the current ToolId in DSP(30)..DSP(33): name, footprint, cost, comment.
void ShowToolInfo();
