// One page of a help screen.
#pragma once

struct SHelpScreenInfo {
    bool common = false;        // in the app's "helpscreens" folder rather than among the machine's pictures
    const char* file = nullptr; // a template's name has no extension: the math model's code completes it
};
