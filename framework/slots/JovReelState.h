// The motion of one reel along its strip: it waits, spins, runs out, lands past its stop and slides back onto it.
#pragma once

enum eJovReelPhase {
    kJovReel_AtRest = 0,
    kJovReel_StartDelay = 1,
    kJovReel_Spinning = 2,
    kJovReel_RunOut = 3,
    kJovReel_BounceBack = 4,
};

struct sJovReelState {
    int index = 0;
    int rows = 3;
    int cellHeight = 1;
    int length = 1; // entries on the strip
    int speed = 0;  // pixels in a thirtieth of a second; with a negative one the symbols move down
    float spinTime = 0;

    eJovReelPhase state = kJovReel_AtRest;
    bool stopped = false; // false until the first landing
    int stop = 0;         // the entry that comes to rest in the top row
    float position = 0;   // of the top cell, in pixels along the strip

    // The spin under way.
    bool skipDelay = false;
    int direction = 1;
    int magnitude = 0;
    float duration = 0;
    float elapsed = 0;
    float runOut = 0;

    int StripPixels() const { return length * cellHeight; }
    int TopEntry() const { return static_cast<int>(position) / cellHeight; }
    // How far the top entry has left its cell.
    int TopOffset() const { return static_cast<int>(position) % cellHeight; }
    // Brings a value of less than a strip's length before or behind the strip onto it.
    float Wrapped(float pixels) const;

    void Start(int newStop, bool withoutDelay);
    void Process(float dt);
    // Leaves the reel at most `seconds` of spinning; it still runs out and lands.
    void Hurry(float seconds);
    void PlaceOnStop();
    void RestOnStop();

private:
    bool Step(float pixels);
    void SnapToCrossedBoundary();
    void Land();
};
